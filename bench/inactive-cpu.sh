#!/bin/sh
# The game's CPU while its window is inactive: the release game in a virtual
# X display with an empty data folder, past the splashes to the main menu,
# then with the keyboard focus taken away, measured over MEASURE seconds.
# Prints "inactive_cpu_percent N".
set -eu
. "$(dirname "$0")/../tests/window/virtual-display.sh"
game="$1"
MEASURE=20
prepare_run

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

start_virtual_display 1024x768
start_game
window=$(xdotool search --sync --onlyvisible --name '^Glorpland 2$' | head -1)
xdotool windowfocus --sync "$window"
sleep 6
# The focus goes to the root window, as when another program is chosen.
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '' | head -1)"
sleep 2
before=$(cpu_ticks)
sleep "$MEASURE"
after=$(cpu_ticks)
echo "inactive_cpu_percent $(echo "$before $after $(getconf CLK_TCK) $MEASURE" |
    awk '{ printf "%.2f", ($2 - $1) * 100 / $3 / $4 }')"
