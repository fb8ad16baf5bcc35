#!/bin/sh
# Starts the real game as careless launchers do. With nowhere to show itself
# it must say so in one line and fail at once, never run on unseen; started
# with standard streams closed it must still show its window, with each
# closed stream open on /dev/null, and end cleanly.
set -eu
game="$1"
work=$(mktemp -d)
xvfb=""
game_pid=""
failures=0

# Deadlines, not waits: a sanitized game on a slow machine stays well inside
# them, and a good run takes a few seconds a case.
EXIT_DEADLINE_SECONDS=60
SHOW_DEADLINE_SECONDS=120

cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# An ended child stays a zombie until it is waited for, and a zombie still
# answers kill -0.
is_running() {
    case "$(cat "/proc/$1/stat" 2>/dev/null)" in
    "" | *") Z "*) return 1 ;;
    esac
}

# True once process $1 has ended, false if it is still running after $2
# seconds.
ends_within() {
    tenths=$(($2 * 10))
    while is_running "$1"; do
        [ "$tenths" -gt 0 ] || return 1
        tenths=$((tenths - 1))
        sleep 0.1
    done
}

failed() {
    echo "FAIL $1"
    if [ -s "$work/log" ]; then
        echo "--- the game said:"
        cat "$work/log"
    fi
    failures=$((failures + 1))
}

# Waits for the game in hand, ended or told to end, and sets $status.
collect_game() {
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
}

kill_game() {
    kill -KILL "$game_pid" 2>/dev/null || true
    collect_game
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tenths=$((SHOW_DEADLINE_SECONDS * 10))
while [ ! -s "$work/display" ] && [ "$tenths" -gt 0 ]; do
    tenths=$((tenths - 1))
    sleep 0.1
done
[ -s "$work/display" ] || { echo "no virtual display"; exit 1; }
live=":$(cat "$work/display")"
# A display that no server holds: high numbers are left alone by the
# virtual displays of other tests, which take the lowest free one.
dead=900
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done
mkdir "$work/data"

# Case name, the one line the game must say, then the environment it starts
# in beyond a clean one.
without_display() {
    name="$1"
    expected="$2"
    shift 2
    : >"$work/log"
    # A sanitized game's leak checker tells of the leaks it was told to
    # pass over; that is its line, not the game's.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$work/data" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}:print_suppressions=0" "$@" "$game" >"$work/log" 2>&1 &
    game_pid=$!
    if ! ends_within "$game_pid" "$EXIT_DEADLINE_SECONDS"; then
        kill_game
        failed "$name: still running unseen after $EXIT_DEADLINE_SECONDS s"
        return
    fi
    collect_game
    said=$(cat "$work/log")
    if [ "$status" -ne 1 ] || [ "$said" != "$expected" ]; then
        failed "$name: exit status $status; wanted 1 and no line but: $expected"
        return
    fi
    echo "ok   $name"
}

# Case name, then the standard descriptors closed at the start.
with_streams_closed() {
    name="$1"
    shift
    closings=""
    for descriptor; do closings="$closings $descriptor>&-"; done
    : >"$work/log"
    eval "DISPLAY=\"\$live\" XDG_DATA_HOME=\"\$work/data\" \"\$game\" >\"\$work/log\" 2>&1 $closings &"
    game_pid=$!
    window=""
    tenths=$((SHOW_DEADLINE_SECONDS * 10))
    while [ -z "$window" ] && [ "$tenths" -gt 0 ] && is_running "$game_pid"; do
        window=$(DISPLAY="$live" xdotool search --onlyvisible --name '^Glorpland 2$' 2>/dev/null | head -1) || true
        tenths=$((tenths - 1))
        [ -n "$window" ] || sleep 0.1
    done
    if [ -z "$window" ]; then
        kill_game
        failed "$name: no window titled Glorpland 2"
        return
    fi
    for descriptor; do
        target=$(readlink "/proc/$game_pid/fd/$descriptor" || echo "nothing")
        if [ "$target" != /dev/null ]; then
            kill_game
            failed "$name: descriptor $descriptor is open on $target, not /dev/null"
            return
        fi
    done
    kill -TERM "$game_pid"
    if ! ends_within "$game_pid" "$EXIT_DEADLINE_SECONDS"; then
        kill_game
        failed "$name: still running $EXIT_DEADLINE_SECONDS s after SIGTERM"
        return
    fi
    collect_game
    if [ "$status" -ne 0 ]; then
        failed "$name: exit status $status after SIGTERM"
        return
    fi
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

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "careless launches: passed"
