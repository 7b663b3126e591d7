#!/usr/bin/env bash
# The real game on a 1920 x 1080 display, as a player meets the window and
# the remembered settings: started with --window 1280x720 it opens a window
# of that size; F11 makes it full screen and Alt+Enter a window again; the
# effects get louder; the next start without options opens the same window
# with the louder effects, which get louder still.
#   window_and_settings.sh GAME
set -u
game=$(realpath "$1")
source "$(dirname "$0")/common.sh"
copy_shipped_levels
shown_on_failure=(settings.txt)

# Where the game's window is and how large, as "X,Y WIDTHxHEIGHT"; a switch
# makes it anew, so it is looked up every time. The place counts too: the
# game moves a new window to the middle of the screen right after showing
# it, and a click sent before that would land beside it.
window_place() {
    local id
    id=$(xdotool search --onlyvisible --name "^Quelmarsh$" 2>/dev/null | tail -n 1)
    [ -n "$id" ] || return 1
    (eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" && echo "${X:-},${Y:-} ${WIDTH:-}x${HEIGHT:-}")
}
shows_window() { [ "$(window_place)" = "$1" ]; }
remembers() { grep -qx "$1" settings.txt 2>/dev/null; }

finish() {
    xdotool key Escape
    expect_clean_end
}

# The effects' "+" of the main menu in a 1280 x 720 window centred on the
# screen: at (456, 383) in the window, whose scale is 2/3.
louder_effects=(776 563)

start_game --window 1280x720
wait_until "a 1280 x 720 window in the middle" shows_window "320,180 1280x720"
xdotool mousemove 960 540
xdotool key F11
wait_until "full screen after F11" shows_window "0,0 1920x1080"
wait_until "full screen remembered" remembers "display fullscreen"
xdotool key alt+Return
wait_until "the window again after Alt+Enter" shows_window "320,180 1280x720"
wait_until "the window remembered" remembers "display window"
remembers "window 1280x720" || fail "the window's size was not remembered"
xdotool mousemove "${louder_effects[@]}" click 1
wait_until "louder effects remembered" remembers "effects 60"
finish

start_game
wait_until "the remembered window in the middle" shows_window "320,180 1280x720"
xdotool mousemove "${louder_effects[@]}" click 1
wait_until "the remembered volume made louder" remembers "effects 70"
finish
echo "window, full screen and volumes kept across runs"
