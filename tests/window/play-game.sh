#!/bin/sh
# Starts the real game in a virtual X display as a new player would, with no
# saved data, waits for its window, touches it, closes the window and checks
# that the game ended well. First, without any display, the game must say so
# in one line and fail.
set -eu
. "$(dirname "$0")/virtual-display.sh"
game="$1"
close_window="$2"
prepare_run

fail() {
    echo "game check: $1"
    echo "--- the game said:"
    cat "$work/log"
    exit 1
}

status=0
env -u DISPLAY SDL_VIDEODRIVER=x11 XDG_DATA_HOME="$work" "$game" >"$work/nodisplay" 2>&1 || status=$?
if [ "$status" -eq 0 ] || [ "$(grep -c '^glorpland: no display' "$work/nodisplay")" -ne 1 ]; then
    echo "game check: without a display, status $status and:"
    cat "$work/nodisplay"
    exit 1
fi

start_virtual_display 1280x1024

start_game

window=""
for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
    window=$(xdotool search --onlyvisible --name '^Glorpland 2$' 2>/dev/null | head -1) || true
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window titled Glorpland 2"
xdotool windowfocus --sync "$window"
# Past the splashes, then a touch in the middle of the screen.
sleep 5
xdotool mousemove --window "$window" 512 384 click 1
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself"

"$close_window" "$window"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "exit status $status after closing the window"
echo "game check: passed"
