# Shared by the window checks: a scratch folder for the run, a virtual X
# display, a program started on it, and waits for what the screen shows, a
# file or a process. Every wait polls until what it awaits is there, with one
# generous deadline, so that a machine many times slower than usual still
# passes; a wait that runs out says what it awaited, keeps a picture of the
# screen where there is one, and fails the check.
#
# Expects $check (the check's name in its messages), $window_picture (the
# tool that looks at the screen) and $pictures (the folder for the pictures
# of failed waits). prepare_run sets $work, start_virtual_display $DISPLAY,
# start_program $app_pid, await_window $window.

WAIT_SECONDS=300

# The display and the program end with the script, however it ends.
prepare_run() {
    work=$(mktemp -d)
    xvfb=""
    app_pid=""
    trap end_run EXIT
}

end_run() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}

fail() {
    echo "$check: $1"
    if [ -s "$work/log" ]; then
        echo "--- the program said:"
        cat "$work/log"
    fi
    exit 1
}

# Polls `command...` until it succeeds; fails with `what` once the deadline
# has passed.
await() {
    what="$1"
    shift
    waited=0
    until "$@"; do
        [ "$waited" -lt "$((WAIT_SECONDS * 10))" ] || fail "waited $WAIT_SECONDS s for $what"
        sleep 0.1
        waited=$((waited + 1))
    done
}

start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    await "the virtual display" test -s "$work/display"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    unset SDL_VIDEODRIVER
}

# Starts `program arguments...` with its output in $work/log.
start_program() {
    "$@" >"$work/log" 2>&1 &
    app_pid=$!
}

still_running() {
    kill -0 "$app_pid" 2>/dev/null
}

await_window() {
    window=$("$window_picture" find "$1" "$WAIT_SECONDS") || fail "$window"
}

# await_screen NAME WHAT PROBE...: waits until the window shows the screen
# that the probes describe (see window-picture); a failed wait keeps the
# screen as $pictures/SCRIPT-NAME.png.
await_screen() {
    name="$1"
    what="$2"
    shift 2
    mkdir -p "$pictures"
    still_running || fail "the program ended before $what"
    report=$("$window_picture" await "$window" "$WAIT_SECONDS" "$pictures/$(basename "$0" .sh)-$name.png" "$what" "$@") ||
        fail "$report"
}

# A tap as a finger makes it: down, a small move, up.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 \
        mousemove --window "$window" "$1" "$(($2 + 1))" mouseup 1
}

# Waits for the program to end and fails unless it ended well.
await_clean_exit() {
    await "the program to end $1" program_ended
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status $1"
}

# A program that has ended but is not yet waited for still answers kill -0.
program_ended() {
    ! still_running || [ "$(sed 's/.*) //' "/proc/$app_pid/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]
}
