#!/bin/sh
# The game's CPU while its window is inactive: the release game in a virtual
# X display with an empty data folder, past the splashes to the main menu,
# then with the keyboard focus taken away, measured over MEASURE seconds.
# Prints "inactive_cpu_percent N".
#
# usage: inactive-cpu.sh GAME WINDOW-PICTURE PICTURES
set -eu
. "$(dirname "$0")/../tests/window/virtual-display.sh"
. "$(dirname "$0")/../tests/window/game-screens.sh"
check="inactive CPU"
game="$1"
window_picture="$2"
pictures="$3"
MEASURE=20
# Audio fades out over a second once the focus goes; the measure starts
# after that.
SETTLE=2
prepare_run

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }

start_virtual_display 1024x768
mkdir "$work/data"
start_program env XDG_DATA_HOME="$work/data" "$game"
await_window "Glorpland 2"
xdotool windowfocus --sync "$window"
await_screen menu "the main menu" $MAIN_MENU
# The focus goes to the root window, as when another program is chosen.
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -1)"
sleep "$SETTLE"
before=$(cpu_ticks)
sleep "$MEASURE"
after=$(cpu_ticks)
echo "inactive_cpu_percent $(echo "$before $after $(getconf CLK_TCK) $MEASURE" |
    awk '{ printf "%.2f", ($2 - $1) * 100 / $3 / $4 }')"
