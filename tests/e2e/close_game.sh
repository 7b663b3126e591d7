#!/usr/bin/env bash
# Starts the real game on the current display, closes it the way a player
# would and checks that it ends with status 0: close_game.sh GAME escape|corner|motion
# "motion" sends Escape behind some seconds' worth of pointer motion from a
# fast mouse; the game must still see the key at once. Taking one motion
# event per frame it would need well over the minute allowed below.
set -u
game=$(realpath "$1")
how=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
ln -s "$source_dir/assets" "$work/assets"
ln -s "$source_dir/sounds" "$work/sounds"
cp -r "$source_dir/level" "$work/level"
cd "$work"

LD_PRELOAD="${QUELMARSH_GAME_PRELOAD:-}" "$game" 2>"$work/stderr.log" &
pid=$!
# --sync waits until the window exists; no fixed sleeps.
if ! timeout 60 xdotool search --sync --onlyvisible --name "^Quelmarsh$" >/dev/null; then
    echo "the game window did not appear" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
case "$how" in
    escape) xdotool key Escape ;;
    corner)
        width=$(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1] }')
        xdotool mousemove $((width - 10)) 10 click 1 ;;
    motion)
        moves=()
        for ((i = 0; i < 6000; i++)); do
            moves+=(mousemove $((400 + i % 300)) $((300 + i % 200)))
        done
        xdotool "${moves[@]}" key Escape ;;
esac
if ! timeout 60 tail --pid="$pid" -f /dev/null; then
    echo "the game did not end" >&2
    kill -9 "$pid" 2>/dev/null
    exit 1
fi
wait "$pid"
status=$?
if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status" >&2
    cat "$work/stderr.log" >&2
    exit 1
fi
if grep -q "Could not load level" "$work/stderr.log"; then
    echo "a shipped level failed to load" >&2
    exit 1
fi
echo "closed by $how with status 0"
