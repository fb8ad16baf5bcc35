#!/bin/sh
# Drives the window check program in a virtual X display, as a person would:
# touches, a drag that leaves the window, a resize, focus lost and regained,
# and an ending by signal. Fails when an expected call does not arrive.
# First, without any display, the program must say so and fail.
set -eu
app="$1"
work=$(mktemp -d)
xvfb=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

status=0
env -u DISPLAY SDL_VIDEODRIVER=x11 "$app" >"$work/nodisplay" 2>&1 || status=$?
if [ "$status" -eq 0 ] || [ "$(grep -c 'no display' "$work/nodisplay")" -ne 1 ]; then
    echo "window check: without a display, status $status and:"
    cat "$work/nodisplay"
    exit 1
fi

Xvfb -displayfd 3 -screen 0 2048x1536x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset SDL_VIDEODRIVER

"$app" >"$work/log" 2>&1 &
app_pid=$!

fail() {
    echo "window check: $1"
    echo "--- calls received:"
    cat "$work/log"
    exit 1
}

# Waits up to five seconds for a line in the program's output.
expect() {
    for _ in $(seq 50); do
        grep -qx "$1" "$work/log" && return 0
        sleep 0.1
    done
    fail "no \"$1\""
}

expect start
window=$(xdotool search --sync --onlyvisible --name '^Glorpland 2$' | head -1)
[ -n "$window" ] || fail "no window titled Glorpland 2"
xdotool windowmove --sync "$window" 0 0
xdotool windowfocus --sync "$window"
sleep 0.3

xdotool mousemove --window "$window" 512 384 mousedown 1
xdotool mousemove --window "$window" 600 400
xdotool mouseup 1
expect "pressed 512,384"
expect "dragged 600,400"
expect "released 600,400"

# The drag goes on outside the window.
xdotool mousemove --window "$window" 100 100 mousedown 1
xdotool mousemove --window "$window" 1200 900
xdotool mouseup 1
expect "dragged 1200,900"
expect "released 1200,900"

# Twice as wide: bars of 256 pixels left and right.
xdotool windowsize --sync "$window" 1536 768
sleep 0.3
xdotool mousemove --window "$window" 356 100 click 1
expect "pressed 100,100"

root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus --sync "$root"
expect pause
xdotool windowfocus --sync "$window"
expect show

kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
expect destroy
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
echo "window check: passed"
