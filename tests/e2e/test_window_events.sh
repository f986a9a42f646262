#!/usr/bin/env bash
# While the game runs, its window is shrunk to 1 by 1 and back, unmapped and
# mapped again (what minimising does on X), and the process is stopped for five
# seconds, so one frame lasts that long; the game goes on drawing the same
# world after each, and the window's close button ends it with exit code 0.
source "$(dirname "$0")/lib.sh"

readonly window_width=640 window_height=360
readonly send_close_request=$MIREHOLT_BUILD_DIR/tests/send_close_request
[ -x "$send_close_request" ] || fail "$send_close_request is not built"

# Share of pixels (0 to 1) that differ clearly between two shots.
changed_share() {
    compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 | awk -v n=$((window_width * window_height)) '{ printf "%.3f", $1 / n }'
}

# Sky-coloured pixels: the clear colour is all that is left where nothing was
# drawn, as when a NaN reaches the camera's matrices.
sky_share() {
    convert "$1" -fx '(r > 0.85 && g > 0.85 && b > 0.95) ? 1 : 0' -format '%[fx:mean]' info:
}

expect_picture() {
    screenshot "$E2E_WORK/$1.png"
    local sky
    sky=$(sky_share "$E2E_WORK/$1.png")
    awk -v s="$sky" 'BEGIN { exit !(s < 0.9) }' || fail "$1: only the sky is drawn (share $sky)"
}

start_game "$window_width" "$window_height" 0
wait_window 60
send_key F6 F2
wait_for_line "$GAME_OUT" "[god mode activated]" 60 || fail "F6 not taken"
wait_frames 3
expect_picture start

xdotool windowsize "$WID" 1 1
wait_frames 5
[ "$(window_size)" = "1 1" ] || fail "the window is $(window_size), not 1 by 1"
xdotool windowsize "$WID" "$window_width" "$window_height"
wait_frames 5
expect_picture resized
log "resized to 1 by 1 and back"

xdotool windowminimize "$WID"
xdotool windowunmap "$WID"
wait_frames 5
xdotool windowmap "$WID"
wait_frames 5
expect_picture restored
log "unmapped and mapped again"

screenshot "$E2E_WORK/before-stop.png"
kill -STOP "$GAME_PID"
sleep 5
kill -CONT "$GAME_PID"
wait_frames 5
# One frame took the whole stop: its rate is below a quarter frame per second.
awk '/^fps: /{ if ($2 < 0.25) found = 1 } END { exit !found }' "$GAME_OUT" ||
    fail "no frame of several seconds was measured"
screenshot "$E2E_WORK/after-stop.png"
changed=$(changed_share "$E2E_WORK/before-stop.png" "$E2E_WORK/after-stop.png")
log "a frame of five seconds: $changed of the picture changed"
awk -v c="$changed" 'BEGIN { exit !(c < 0.3) }' || fail "the picture after the long frame is another one ($changed changed)"
expect_picture after-stop

"$send_close_request" "$WID" || fail "could not send the close request"
wait_exit 60 || fail "exit code $GAME_EXIT_CODE after the close button"
assert_no_mesa_errors
[ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream"
log "ok"
