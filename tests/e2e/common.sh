# What the end-to-end scripts share; each sources it after taking its
# arguments. The game runs in a private working folder (the current folder
# from here on) with the source tree's pictures and sounds; `pid` is the
# running game's, stopped if a script ends early.
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
ln -s "$source_dir/assets" "$work/assets"
ln -s "$source_dir/sounds" "$work/sounds"
cd "$work" || exit 1

# Files of the working folder that a failure shows beside the game's stderr.
shown_on_failure=()

# The shipped levels, for scripts that start the game on them.
copy_shipped_levels() { cp -r "$source_dir/level" "$work/level"; }

fail() {
    echo "$1" >&2
    local file
    for file in "$work/stderr.log" "${shown_on_failure[@]}"; do
        [ -f "$file" ] && cat "$file" >&2
    done
    exit 1
}

# Starts the game (GAME, as the script got it) with the given options, with
# the sanitizer builds' preload, and waits until its window shows; --sync
# waits without fixed sleeps.
start_game() {
    LD_PRELOAD="${QUELMARSH_GAME_PRELOAD:-}" "$game" "$@" 2>"$work/stderr.log" &
    pid=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^Quelmarsh$" >/dev/null ||
        fail "the game window did not appear"
}

# Asks again and again until the command succeeds; what is expected gets a
# minute to show.
wait_until() {
    local what=$1
    shift
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "the game did not show $what"
    done
}

# Waits for the game to end (after whatever closed it) with status 0.
expect_clean_end() {
    timeout 60 tail --pid="$pid" -f /dev/null || fail "the game did not end"
    wait "$pid"
    local status=$?
    pid=
    ((status == 0)) || fail "the game ended with status $status"
}
