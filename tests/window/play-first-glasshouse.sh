#!/bin/sh
# The game itself in a virtual X display, played as a new player would from
# an empty data folder: through the splashes to the main menu, into the
# options to turn the music off, which saves the options, back to the menu,
# into the first glasshouse's card and question and on to its first page of
# play; then ended by a signal, after which it must have closed cleanly.
# Each touch waits for the screen it belongs to.
#
# usage: play-first-glasshouse.sh GAME WINDOW-PICTURE PICTURES [KEEP]
# A picture of the first page of play is kept in the folder KEEP, when given.
set -eu
. "$(dirname "$0")/virtual-display.sh"
. "$(dirname "$0")/game-screens.sh"
check="game under a virtual display"
game="$1"
window_picture="$2"
pictures="$3"
keep="${4:-}"
prepare_run

start_virtual_display 1024x768
mkdir "$work/data"
start_program env XDG_DATA_HOME="$work/data" "$game"
await_window "Glorpland 2"
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1024 768

await_screen menu "the main menu" $MAIN_MENU
tap 512 355 # Options
await_screen options "the options with the music on" $OPTIONS $MUSIC_ON
tap 512 157 # Music
await_screen music-off "the options with the music off" $OPTIONS $MUSIC_OFF
tap 60 740 # back
await_screen menu-again "the main menu again" $MAIN_MENU
options="$work/data/glorpland/vuvivorozgd.rs"
await saved "the options to be saved in $options" test -s "$options"

tap 512 234 # Play
await_screen card "the first glasshouse's card" $CARD
tap 512 388
await_screen question "the question before the first glasshouse" $QUESTION
tap 512 388 # the bubble answers it
await_screen first-page "the first page of play" $FIRST_PAGE
[ -z "$keep" ] || "$window_picture" save "$window" "$keep/first-page.png"

kill -TERM "$app_pid"
await_clean_exit "after SIGTERM"
echo "$check: passed"
