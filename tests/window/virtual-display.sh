# Shared by the game checks: a virtual X display of the size given, and the
# game started on it with an empty data folder. Expects $work and $game;
# sets $xvfb, $DISPLAY and $game_pid.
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
