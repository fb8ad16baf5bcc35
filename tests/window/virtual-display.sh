# Shared by the game checks: a scratch folder for the run, a virtual X display
# of the size given, and the game started on it with an empty data folder.
# Expects $game; prepare_run sets $work, start_virtual_display $xvfb and
# $DISPLAY, start_game $game_pid.

# The display and the game end with the script, however it ends.
prepare_run() {
    work=$(mktemp -d)
    xvfb=""
    game_pid=""
    trap end_run EXIT
}

end_run() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}

start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    unset SDL_VIDEODRIVER
}

start_game() {
    mkdir "$work/data"
    XDG_DATA_HOME="$work/data" "$game" >"$work/log" 2>&1 &
    game_pid=$!
}
