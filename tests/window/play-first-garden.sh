#!/bin/sh
# Starts the game itself in a virtual X display with an empty data folder and
# goes, as a new player would, through the splashes to the main menu, into
# the first garden's choice and on to its first room; then ends it by signal
# and checks that it closed cleanly. A picture of the room is kept in the
# folder given as the second argument, when there is one.
set -eu
. "$(dirname "$0")/virtual-display.sh"
game="$1"
keep="${2:-}"
prepare_run

fail() {
    echo "game under a virtual display: $1"
    cat "$work/log"
    exit 1
}

start_virtual_display 1024x768
start_game
window=$(xdotool search --sync --onlyvisible --name '^Glorpland 2$' | head -1)
[ -n "$window" ] || fail "no window titled Glorpland 2"
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1024 768
xdotool windowfocus --sync "$window"

# A tap as a finger makes it: down, a small move, up.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mousemove --window "$window" "$1" $(($2 + 1))
    sleep 0.1
    xdotool mouseup 1
    sleep "$3"
}

# The splashes and the intro take about ten seconds.
sleep 14
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its menu"
tap 512 234 3  # Play, the menu's first item
tap 512 388 2  # the first garden's card
tap 512 388 6  # its confirmation takes a tap anywhere; the room loads
kill -0 "$game_pid" 2>/dev/null || fail "the game ended on the way to the garden"
[ -n "$keep" ] && xwd -root -silent | convert xwd:- "$keep/first-room.png"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
ls "$work/data"/* >/dev/null 2>&1 || fail "nothing was saved in the data folder"
echo "game under a virtual display: passed"
