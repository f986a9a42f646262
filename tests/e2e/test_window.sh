#!/usr/bin/env bash
# The window: its title and size from the command line, Escape ends the game
# with code 0, and the game finds its data when started from elsewhere.
source "$(dirname "$0")/lib.sh"

# expect_window SIZE [ARGS...]: a running game in a window of SIZE, its
# picture in window-N.png for the Nth run, nothing on the error stream.
expect_window() {
    local expected=$1
    shift
    start_playing "$@"
    local size
    size=$(window_size)
    [ "$size" = "$expected" ] || fail "arguments '$*': window $size, expected $expected"
    screenshot "$E2E_WORK/window-$GAME_RUN.png"
    quit_with_escape 30 || fail "arguments '$*': exit code $GAME_EXIT_CODE after Escape"
    assert_no_mesa_errors
    [ ! -s "$GAME_ERR" ] || fail "arguments '$*': unexpected messages on the error stream"
}

expect_window "1280 720"
expect_window "800 600" 800 600 0
expect_window "1280 720" 800 600

start_game abc 600 1
wait_window 60
[ "$(window_size)" = "1280 720" ] || fail "a failed parse must keep the default size"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
[ "$(cat "$GAME_ERR")" = "Could not parse first parameter" ] || fail "missing the parse message"

# Started from another directory, the game moves into its own folder: it
# draws what it draws started there, every image and shader found.
GAME_CWD=/
expect_window "1280 720"
changed=$(changed_share "$E2E_WORK/window-1.png" "$E2E_WORK/window-$GAME_RUN.png")
log "started from /: $changed of the picture differs from the one started in the game folder"
awk -v c="$changed" 'BEGIN { exit !(c < 0.3) }' || fail "started from /: another picture ($changed changed)"
log "ok"
