#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks how the installed
# `quelmarsh` command prepares a player's game folder in a temporary home:
# game_folder.sh CMAKE BUILD_DIR
set -u
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix=$work/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"; then
    cat "$work/install.log" >&2
    exit 1
fi
launcher=$prefix/bin/quelmarsh
shipped=$prefix/share/quelmarsh

# The real game needs a display; in its place a stand-in notes the folder it
# was started in.
record=$work/started-in
cat >"$prefix/libexec/quelmarsh/quelmarsh" <<EOF
#!/bin/sh
pwd -P >"$record"
printf '%s\n' "\$@" >"$record.arguments"
EOF

failures=0
check() {
    local what=$1
    shift
    if ! "$@"; then
        echo "FAILED: $what" >&2
        failures=$((failures + 1))
    fi
}
same_bytes() { cmp -s "$1" "$2"; }
# Compares a file with printf's %b rendering of the expected text.
has_bytes() { [ "$(od -An -c "$1")" = "$(printf '%b' "$2" | od -An -c)" ]; }
links_to() { [ -L "$1" ] && [ "$(readlink "$1")" = "$2" ]; }
no_part_files() { [ -z "$(find "$1" -name '.*')" ]; }

# Starts LAUNCHER from / with the given environment (HOME and XDG_DATA_HOME
# only); its status, stderr and the folder the game started in are kept.
start() {
    local launcher=$1
    shift
    rm -f "$record"
    (cd / && env -u HOME -u XDG_DATA_HOME "$@" "$launcher" 2>"$work/stderr")
    status=$?
}
started_in() { [ -f "$record" ] && [ "$(cat "$record")" = "$(cd "$1" && pwd -P)" ]; }
succeeded() {
    if [ "$status" -ne 0 ] || [ -s "$work/stderr" ]; then
        cat "$work/stderr" >&2
        return 1
    fi
}

home=$work/home
folder=$home/.local/share/quelmarsh
mkdir -p "$home"

# --- first start: the folder is made and seeded ------------------------------
start "$launcher" HOME="$home"
check "first start succeeds" succeeded
check "the game runs in the player's folder" started_in "$folder"
check "assets/ is the installed one" links_to "$folder/assets" "$shipped/assets"
check "sounds/ is the installed one" links_to "$folder/sounds" "$shipped/sounds"
check "the atlas is found through assets/" test -s "$folder/assets/textures.png"
check "the music is found through sounds/" test -s "$folder/sounds/Island Whip.wav"
for file in "$shipped"/level/*.txt; do
    check "level/${file##*/} is seeded" same_bytes "$file" "$folder/level/${file##*/}"
done

# --- two first starts at once (a double click) --------------------------------
# Each start opens the "go" FIFO, says it is ready and waits for its line;
# both lines are written once both are ready, so they run side by side.
twice=$work/twice
mkdir -p "$twice"
mkfifo "$work/ready" "$work/go"
exec 8<>"$work/ready" 9<>"$work/go"
pids=""
for run in 1 2; do
    (
        exec 3<"$work/go" 8>&- 9>&-
        echo ready >"$work/ready"
        read -r _ <&3
        cd / && exec env -u XDG_DATA_HOME HOME="$twice" "$launcher" 2>"$work/stderr-$run" 3<&-
    ) &
    pids="$pids $!"
done
read -r _ <&8
read -r _ <&8
printf 'go\ngo\n' >&9
both_started=0
for pid in $pids; do
    wait "$pid" || both_started=1
done
exec 8>&- 9>&-
check "two starts at once both succeed" test "$both_started" -eq 0
check "two starts at once write nothing on stderr" test ! -s "$work/stderr-1" -a ! -s "$work/stderr-2"
check "two starts at once list every shipped name once" \
    same_bytes "$shipped/level/l_summary.txt" "$twice/.local/share/quelmarsh/level/l_summary.txt"

# --- an index that is a link is left alone -------------------------------------
# One link points at a file outside the game folder, one at nothing yet.
for target in existing dangling; do
    linked=$work/linked-$target
    mkdir -p "$linked/.local/share/quelmarsh/level"
    index_link=$linked/.local/share/quelmarsh/level/l_summary.txt
    outside=$work/outside-$target
    [ "$target" = existing ] && printf 'elsewhere\n' >"$outside"
    ln -s "$outside" "$index_link"
    start "$launcher" HOME="$linked"
    check "a start with a $target linked index succeeds" test "$status" -eq 0
    if [ "$target" = existing ]; then
        check "an index linked elsewhere is not written through" has_bytes "$outside" 'elsewhere\n'
    else
        check "a dangling index link is not written through" test ! -e "$outside"
    fi
    check "the $target index link stays a link" links_to "$index_link" "$outside"
    check "one line on stderr names the linked index" \
        test "$(wc -l <"$work/stderr")" -eq 1 -a -n "$(grep -F "$index_link" "$work/stderr")"
    check "no level is added beside a $target linked index, which could not list it" \
        test ! -e "$linked/.local/share/quelmarsh/level/1.txt"
done

# --- a level that is a link is left alone --------------------------------------
linked=$work/linked-level
mkdir -p "$linked/.local/share/quelmarsh/level"
printf 'mine, elsewhere' >"$work/outside-level"
level_link=$linked/.local/share/quelmarsh/level/1.txt
ln -s "$work/outside-level" "$level_link"
start "$launcher" HOME="$linked"
check "a start with a linked level succeeds" test "$status" -eq 0
check "a linked level is not written through" has_bytes "$work/outside-level" 'mine, elsewhere'
check "the level link stays a link" links_to "$level_link" "$work/outside-level"
check "one line on stderr names the linked level" \
    test "$(wc -l <"$work/stderr")" -eq 1 -a -n "$(grep -F "$level_link" "$work/stderr")"
check "the other levels are seeded beside a linked one" \
    same_bytes "$shipped/level/$(sed -n 2p "$shipped/level/l_summary.txt").txt" \
    "$linked/.local/share/quelmarsh/level/$(sed -n 2p "$shipped/level/l_summary.txt").txt"

# --- the player plays and edits ----------------------------------------------
# The second and third shipped levels, by their names in the shipped index.
second=$(sed -n 2p "$shipped/level/l_summary.txt")
third=$(sed -n 3p "$shipped/level/l_summary.txt")
# Their own level "mine" is listed in a hand-made index without its final line
# break, with a Windows line end on the second level and without the third;
# they changed level 1 and deleted the file of the second level.
printf 'my own level' >"$folder/level/mine.txt"
printf 'my version of level 1' >"$folder/level/1.txt"
rm "$folder/level/$second.txt"
printf '1\n%s\r\nmine' "$second" >"$folder/level/l_summary.txt"

# --- an upgrade ships more levels --------------------------------------------
# "Insel 4" is listed as the shipped index's last line, without a line break;
# "../escape" names a file outside level/; preset_9 is not listed at all.
printf 'level four' >"$shipped/level/Insel 4.txt"
printf 'not a level' >"$shipped/escape.txt"
printf 'preset nine' >"$shipped/level/preset_9.txt"
printf '../escape\nInsel 4' >>"$shipped/level/l_summary.txt"

start "$launcher" HOME="$home"
check "second start succeeds" succeeded
check "the new level is added" same_bytes "$shipped/level/Insel 4.txt" "$folder/level/Insel 4.txt"
check "the new preset is added" same_bytes "$shipped/level/preset_9.txt" "$folder/level/preset_9.txt"
check "a shipped level the player lacks comes back" same_bytes "$shipped/level/$second.txt" "$folder/level/$second.txt"
check "the player's level 1 is kept" has_bytes "$folder/level/1.txt" 'my version of level 1'
check "the player's own level is kept" has_bytes "$folder/level/mine.txt" 'my own level'
check "a level the player unlisted keeps its file" same_bytes "$shipped/level/$third.txt" "$folder/level/$third.txt"
check "only the new level's name is appended, on a line of its own" \
    has_bytes "$folder/level/l_summary.txt" "1\\n$second\\r\\nmine\\nInsel 4\\n"
check "nothing is written outside level/" test ! -e "$folder/escape.txt"
check "no part files are left" no_part_files "$folder/level"

cp "$folder/level/l_summary.txt" "$work/index-after-second-start"
start "$launcher" HOME="$home"
check "third start succeeds" succeeded
check "a start with nothing new leaves the index alone" \
    same_bytes "$work/index-after-second-start" "$folder/level/l_summary.txt"

# --- a folder of the player's own in place of a link -------------------------
rm "$folder/sounds"
mkdir "$folder/sounds"
printf 'my sound' >"$folder/sounds/step.wav"
start "$launcher" HOME="$home"
check "start with the player's own sounds/ succeeds" succeeded
check "the player's own sounds/ is kept" has_bytes "$folder/sounds/step.wav" 'my sound'
check "nothing is added to the player's own sounds/" test "$(ls -A "$folder/sounds")" = step.wav

# --- a moved installation is followed ----------------------------------------
cp -a "$prefix" "$work/moved"
start "$work/moved/bin/quelmarsh" HOME="$home"
check "start from the moved installation succeeds" succeeded
check "assets/ follows the moved installation" links_to "$folder/assets" "$work/moved/share/quelmarsh/assets"

# --- where the folder is ---------------------------------------------------
start "$launcher" HOME="$home" XDG_DATA_HOME="$work/data"
check "start with XDG_DATA_HOME succeeds" succeeded
check "XDG_DATA_HOME holds the folder" started_in "$work/data/quelmarsh"
check "levels are seeded there" same_bytes "$shipped/level/1.txt" "$work/data/quelmarsh/level/1.txt"

(cd "$home" && env HOME="$home" XDG_DATA_HOME=relative "$launcher" 2>"$work/stderr")
check "a relative XDG_DATA_HOME is ignored" started_in "$folder"
check "nothing is made below a relative XDG_DATA_HOME" test ! -e "$home/relative"

# --- options reach the game; help and version make no folder ----------------
(cd "$home" && env HOME="$home" "$launcher" --window 1280x720 2>"$work/stderr")
check "the options reach the game" has_bytes "$record.arguments" '--window\n1280x720\n'
for option in --help --version; do
    rm -f "$record.arguments"
    (cd / && env -u XDG_DATA_HOME HOME="$work/no-home" "$launcher" "$option" 2>"$work/stderr")
    check "$option starts the game" has_bytes "$record.arguments" "$option\\n"
    check "$option makes no game folder" test ! -e "$work/no-home"
done

# --- a folder that cannot be made ----------------------------------------------
# A path below a regular file cannot be created, not even by root.
printf 'a file' >"$work/a-file"
start "$launcher" HOME="$home" XDG_DATA_HOME="$work/a-file/data"
check "an uncreatable folder ends with a non-zero status" test "$status" -ne 0
check "an uncreatable folder is named on stderr" \
    grep -qF "quelmarsh: cannot create the game folder $work/a-file/data/quelmarsh" "$work/stderr"
check "the game does not start without its folder" test ! -e "$record"

start "$launcher"
check "without HOME the status is non-zero" test "$status" -ne 0
check "without HOME the reason is on stderr" grep -qF "quelmarsh: HOME is not set" "$work/stderr"

if [ "$failures" -ne 0 ]; then
    echo "$failures checks failed" >&2
    exit 1
fi
echo "the installed launcher prepares the game folder"
