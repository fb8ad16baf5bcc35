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

# The picture of a failed wait NAME: $pictures/SCRIPT-NAME.png.
picture_of() {
    mkdir -p "$pictures"
    echo "$pictures/$(basename "$0" .sh)-$1.png"
}

# await NAME WHAT COMMAND...: polls the command until it succeeds; once the
# deadline has passed, keeps the window's picture, where there is a window,
# and fails saying what it awaited.
await() {
    name="$1"
    what="$2"
    shift 2
    waited=0
    until "$@"; do
        if [ "$waited" -ge "$((WAIT_SECONDS * 10))" ]; then
            kept=""
            if [ -n "${window:-}" ] && "$window_picture" save "$window" "$(picture_of "$name")"; then
                kept="; the screen is kept in $(picture_of "$name")"
            fi
            fail "waited $WAIT_SECONDS s for $what$kept"
        fi
        sleep 0.1
        waited=$((waited + 1))
    done
}

start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    await display "the virtual display" test -s "$work/display"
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
# that the probes describe (see window-picture).
await_screen() {
    name="$1"
    what="$2"
    shift 2
    still_running || fail "the program ended before $what"
    report=$("$window_picture" await "$window" "$WAIT_SECONDS" "$(picture_of "$name")" "$what" "$@") ||
        fail "$report"
}

# A tap as a finger makes it: down, a small move, up.
tap() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 \
        mousemove --window "$window" "$1" "$(($2 + 1))" mouseup 1
}

# Waits for the program to end and fails unless it ended well.
await_clean_exit() {
    await end "the program to end $1" program_ended
    status=0
    wait "$app_pid" || status=$?
    app_pid=""
    [ "$status" -eq 0 ] || fail "exit status $status $1"
}

# A program that has ended but is not yet waited for still answers kill -0.
program_ended() {
    ! still_running || [ "$(sed 's/.*) //' "/proc/$app_pid/stat" 2>/dev/null | cut -d' ' -f1)" = Z ]
}
