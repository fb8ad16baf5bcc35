#!/bin/sh
# Starts the real game as careless launchers do. With nowhere to show itself
# it must say so in one line and fail at once, never run on unseen; started
# with standard streams closed it must still show its window, with each
# closed stream open on /dev/null, and end cleanly.
#
# usage: no-display.sh GAME WINDOW-PICTURE PICTURES
set -eu
. "$(dirname "$0")/virtual-display.sh"
check="careless launches"
game="$1"
window_picture="$2"
pictures="$3"
prepare_run

start_virtual_display 1024x768
live="$DISPLAY"
# A display that no server holds: high numbers are left alone by the
# virtual displays of other checks, which take the lowest free one.
dead=900
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
mkdir "$work/data"

# without_display CASE LINE [VARIABLE=VALUE...]: the game, started in a clean
# environment but for the variables given, must end with a failure and
# exactly the one line.
without_display() {
    name="$1"
    expected="$2"
    shift 2
    # A sanitized game's leak check tells of the leaks it was told to pass
    # over; that is its line, not the game's.
    start_program env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/data" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}:print_suppressions=0" "$@" "$game"
    await end "the game to end with $name" program_ended
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    said=$(cat "$work/log")
    [ "$status" -eq 1 ] && [ "$said" = "$expected" ] ||
        fail "$name: exit status $status; wanted 1 and no line but: $expected"
    echo "ok   $name"
}

# with_streams_closed CASE DESCRIPTOR...: the game, started with those
# standard descriptors closed, shows its window with each of them open on
# /dev/null, and ends well on a signal.
with_streams_closed() {
    name="$1"
    shift
    closings=""
    for descriptor; do closings="$closings $descriptor>&-"; done
    # The closings come last, so that they close what the log redirection
    # opened too.
    eval "env DISPLAY=\"\$live\" XDG_DATA_HOME=\"\$work/data\" \"\$game\" >\"\$work/log\" 2>&1 $closings &"
    app_pid=$!
    await_window "Glorpland 2"
    for descriptor; do
        target=$(readlink "/proc/$app_pid/fd/$descriptor" || echo "nothing")
        [ "$target" = /dev/null ] || fail "$name: descriptor $descriptor is open on $target, not /dev/null"
    done
    kill -TERM "$app_pid"
    await_clean_exit "after SIGTERM with $name"
    window=""
    echo "ok   $name"
}

#               case                    the one line
without_display "DISPLAY unset"         'glorpland: no display: DISPLAY is not set'
without_display "DISPLAY empty"         'glorpland: no display: DISPLAY is empty' \
    DISPLAY=
without_display "DISPLAY malformed"     'glorpland: no display: DISPLAY "nonsense" is not an X display name such as ":0"' \
    DISPLAY=nonsense
without_display "no server on DISPLAY"  "glorpland: no display: cannot open the X display \":$dead\"" \
    DISPLAY=":$dead"
without_display "x11 asked, no DISPLAY" 'glorpland: no display: DISPLAY is not set' \
    SDL_VIDEODRIVER=x11
without_display "offscreen asked"       'glorpland: no display: the video driver "offscreen" shows no window' \
    DISPLAY="$live" SDL_VIDEODRIVER=offscreen

#                   case                closed
with_streams_closed "stdin closed"      0
with_streams_closed "stdout closed"     1
with_streams_closed "stderr closed"     2
with_streams_closed "all three closed"  0 1 2

echo "$check: passed"
