#!/bin/sh
# Drives the window check program in a virtual X display, as a person would:
# touches, a drag that leaves the window, a resize, focus lost and regained,
# and an ending by signal. Fails when an expected call does not arrive.
#
# usage: drive-window.sh WINDOW-CHECK WINDOW-PICTURE PICTURES
set -eu
. "$(dirname "$0")/virtual-display.sh"
check="window check"
app="$1"
window_picture="$2"
pictures="$3"
prepare_run

# The program paints its canvas in one colour, between black bars where the
# window's shape differs from the canvas's.
CANVAS=203040
BAR=000000

start_virtual_display 2048x1536
start_program "$app"

said() {
    grep -qx "$1" "$work/log"
}

expect() {
    await call "the call \"$1\"" said "$1"
}

expect start
await_window "Glorpland 2"
xdotool windowmove --sync "$window" 0 0
await_screen canvas "the canvas" "100,100=$CANVAS"
xdotool windowfocus --sync "$window"

xdotool mousemove --window "$window" 512 384 mousedown 1 \
    mousemove --window "$window" 600 400 mouseup 1
expect "pressed 512,384"
expect "dragged 600,400"
expect "released 600,400"

# The drag goes on outside the window.
xdotool mousemove --window "$window" 100 100 mousedown 1 \
    mousemove --window "$window" 1200 900 mouseup 1
expect "dragged 1200,900"
expect "released 1200,900"

# Twice as wide: bars of 256 pixels left and right.
xdotool windowsize --sync "$window" 1536 768
await_screen bars "the canvas between bars" "100,100=$BAR" "356,100=$CANVAS" "1436,100=$BAR"
xdotool mousemove --window "$window" 356 100 click 1
expect "pressed 100,100"

root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
xdotool windowfocus --sync "$root"
expect pause
xdotool windowfocus --sync "$window"
expect show

kill -TERM "$app_pid"
await_clean_exit "after SIGTERM"
expect destroy
echo "$check: passed"
