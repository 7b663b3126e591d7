#!/usr/bin/env bash
# Starts the real game on the current display, closes it the way a player
# would and checks that it ends with status 0: close_game.sh GAME escape|corner|motion
# "motion" sends Escape behind some seconds' worth of pointer motion from a
# fast mouse; the game must still see the key at once. Taking one motion
# event per frame it would need well over the minute it is given to end.
set -u
game=$(realpath "$1")
how=$2
source "$(dirname "$0")/common.sh"
copy_shipped_levels

start_game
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
expect_clean_end
grep -q "Could not load level" "$work/stderr.log" && fail "a shipped level failed to load"
echo "closed by $how with status 0"
