#!/usr/bin/env bash
# F11 fills the screen while playing and frames keep coming; F11 again gives
# the window back its size and place; Alt+Enter is the same switch; the
# settings file keeps the choice for the next start, and an explicit third
# argument wins over that for its run only. A state file of an earlier game,
# which kept full screen too, is read without a word, and its other switches hold.
source "$(dirname "$0")/lib.sh"

settings="$XDG_CONFIG_HOME/mireholt/settings.ini"
state="$XDG_STATE_HOME/mireholt/state.ini"
KEEP_STATE=1
screen=$(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')

# place: "X Y WIDTH HEIGHT" of the game's window.
place() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# expect_size SIZE WHAT: the window reaches SIZE within a few seconds.
expect_size() {
    local deadline=$((SECONDS + 10))
    until [ "$(window_size)" = "$1" ]; do
        ((SECONDS <= deadline)) || fail "$2: window $(window_size), expected $1"
        sleep 0.2
    done
}

rm -f "$state"
start_playing 640 400 0
xdotool windowmove "$WID" 120 90
deadline=$((SECONDS + 10))
until [ "$(place)" = "120 90 640 400" ]; do
    ((SECONDS <= deadline)) || fail "the window would not move to 120, 90: it is at $(place)"
    sleep 0.2
done
before=$(place)
switch_with F11 "[full screen activated]"
expect_size "$screen" "after F11"
wait_frames 5 60
switch_with F11 "[full screen deactivated]"
expect_size "640 400" "after F11 again"
[ "$(place)" = "$before" ] || fail "F11 twice: the window is at $(place), was at $before"
switch_with alt+Return "[full screen activated]"
expect_size "$screen" "after Alt+Enter"
wait_frames 5 60
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
grep -qx "fullscreen = true" "$settings" || fail "settings.ini does not keep full screen: $(cat "$settings")"
! grep -q "fullscreen" "$state" || fail "the state file keeps full screen beside the settings: $(cat "$state")"
assert_no_mesa_errors

# Remembered: the next start fills the screen; F11 gives the settings' size.
start_playing
expect_size "$screen" "the next start"
switch_with F11 "[full screen deactivated]"
expect_size "1280 720" "leaving a full-screen start"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"

# The settings now say windowed; a third argument of 1 still asks for full screen.
start_playing 800 600 1
expect_size "$screen" "the third argument"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
grep -qx "fullscreen = false" "$settings" || fail "the third argument outlived its run: $(cat "$settings")"

# An earlier game's state file: its full screen is the settings' business now.
printf 'shadows = false\nautomatic_render_scale = false\nfullscreen = true\n' >"$state"
start_playing
expect_size "1280 720" "a start with an earlier state file"
! grep -q "state.ini" "$GAME_ERR" || fail "the earlier state file cost a line: $(cat "$GAME_ERR")"
switch_with F7 "[shadow mapping activated]"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok: $before -> $screen -> back"
