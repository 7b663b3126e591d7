#!/usr/bin/env bash
# Plays a small level with one enemy in the real game on a 1920 x 1080
# display, the way a player would: the level is lost, restarted from the
# result screen and won, and the result screen's "Hauptmenu" leads back to
# the menu. What the game shows is read off the screen: the result text in
# its pure red or green, the menu's "<" button in its grey.
#   win_and_lose.sh GAME SCREEN_COLOUR
set -u
game=$(realpath "$1")
screen_colour=$(realpath "$2")
source "$(dirname "$0")/common.sh"
mkdir level

# Ground everywhere; the player at (17, 12), a land enemy two cells to the
# left and a goal two cells to the right, all on one row.
cells=()
for ((i = 0; i < 35 * 24; i++)); do cells[i]=00c; done
cells[12 * 35 + 17]=00b
cells[12 * 35 + 15]=00O
cells[12 * 35 + 19]=00o
printf '%s' "${cells[@]}" 3 00000 >level/1.txt

# Places on the screen at 1920 x 1080, where the layout's scale is 1.
result_text=(660 120 600 100)
menu_left_arrow=(870 705 280 40)
play_button=(697 400)
result_menu_button=(960 350)
result_restart_button=(960 500)
over_field=(1500 800)

pixels() { "$screen_colour" "$@"; }
shows_lost() { (($(pixels 255 0 0 "${result_text[@]}") > 300 && $(pixels 0 255 0 "${result_text[@]}") == 0)); }
shows_won() { (($(pixels 0 255 0 "${result_text[@]}") > 300 && $(pixels 255 0 0 "${result_text[@]}") == 0)); }
shows_no_result() { (($(pixels 255 0 0 "${result_text[@]}") == 0 && $(pixels 0 255 0 "${result_text[@]}") == 0)); }
shows_menu() { (($(pixels 80 80 80 "${menu_left_arrow[@]}") > 5000)); }
shows_no_menu() { (($(pixels 80 80 80 "${menu_left_arrow[@]}") < 100)); }

# Every reading (see wait_until) is a fresh frame of the running game.
# The game takes the pointer's position when it handles a click, so the
# pointer stays on a button until the game has shown the click's effect.
click_and_wait() {
    local x=$1 y=$2 what=$3
    shift 3
    xdotool mousemove "$x" "$y" click 1
    wait_until "$what" "$@"
}

play_keys() {
    xdotool mousemove "${over_field[@]}"
    xdotool key "$@"
}

start_game
wait_until "the menu at start" shows_menu
click_and_wait "${play_button[@]}" "the level after \"Level spielen\"" shows_no_menu

# A step left, next to the enemy: it steps onto the player.
play_keys a
wait_until "\"VERLOREN!\" after a step toward the enemy" shows_lost
click_and_wait "${result_restart_button[@]}" "the level again after \"Level neustarten\"" shows_no_result

# Only a fresh level is won by two steps right: unrestarted, the enemy stood
# on the player and would catch it on the first step.
play_keys d d
wait_until "\"GESCHAFFT!\" after two steps to the goal" shows_won
click_and_wait "${result_menu_button[@]}" "the menu after \"Hauptmenu\"" shows_menu
shows_no_result || fail "the result text stayed over the menu"

xdotool key Escape
expect_clean_end
echo "lost, restarted, won and back to the menu"
