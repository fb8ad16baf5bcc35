#!/bin/sh
# Starts the real game in a virtual X display as a new player would, with no
# saved data, waits for its main menu, touches it, closes the window and
# checks that the game ended well.
#
# usage: play-game.sh GAME CLOSE-WINDOW WINDOW-PICTURE PICTURES
set -eu
. "$(dirname "$0")/virtual-display.sh"
. "$(dirname "$0")/game-screens.sh"
check="game check"
game="$1"
close_window="$2"
window_picture="$3"
pictures="$4"
prepare_run

start_virtual_display 1280x1024
mkdir "$work/data"
start_program env XDG_DATA_HOME="$work/data" "$game"
await_window "Glorpland 2"
xdotool windowmove --sync "$window" 0 0
await_screen menu "the main menu" $MAIN_MENU
tap 512 384 # between the items
"$close_window" "$window"
await_clean_exit "after its window was closed"
echo "$check: passed"
