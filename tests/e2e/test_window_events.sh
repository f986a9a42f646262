#!/usr/bin/env bash
# While the game runs, its window is shrunk to 1 by 1 and back, unmapped and
# mapped again (what minimising does on X), and the process is stopped for five
# seconds, so one frame lasts that long; the game goes on drawing the same
# world after each, and the window's close button ends it with exit code 0.
source "$(dirname "$0")/lib.sh"

readonly window_width=640 window_height=360
readonly send_close_request=$MIREHOLT_BUILD_DIR/tests/send_close_request
[ -x "$send_close_request" ] || fail "$send_close_request is not built"

# The pose line tells how far a resize turned the view.
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)

# face POSE: turns the view back to the yaw and pitch of POSE ("X Z YAW
# PITCH"): a resize leaves the pointer off the window's new centre.
face() {
    local moves
    moves=$(awk -v start="$1" -v now="$(player_pose)" 'function pixels(radians) {
            return int(radians / 0.005 + (radians > 0 ? 0.5 : -0.5))
        }
        BEGIN { split(start, s, " "); split(now, n, " "); print pixels(n[3] - s[3]), pixels(n[4] - s[4]) }')
    # shellcheck disable=SC2086
    turn_view $moves
}

# expect_start_picture NAME: the window shows the view the game started
# with. Animals, bird, fire and water change a little of it by themselves; a
# black, a sky-only (a NaN in the matrices) or a garbled frame most of it.
expect_start_picture() {
    wait_frames 3
    screenshot "$E2E_WORK/$1.png"
    local changed
    changed=$(changed_share "$E2E_WORK/start.png" "$E2E_WORK/$1.png")
    log "$1: $changed of the start picture changed"
    awk -v c="$changed" 'BEGIN { exit !(c < 0.1) }' || fail "$1: not the start's picture ($changed changed)"
}

start_playing "$window_width" "$window_height" 0
start_pose=$(player_pose)
screenshot "$E2E_WORK/start.png"

xdotool windowsize "$WID" 1 1
wait_frames 5
[ "$(window_size)" = "1 1" ] || fail "the window is $(window_size), not 1 by 1"
xdotool windowsize "$WID" "$window_width" "$window_height"
wait_frames 5
face "$start_pose"
expect_start_picture resized
log "resized to 1 by 1 and back"

xdotool windowminimize "$WID"
xdotool windowunmap "$WID"
wait_frames 5
xdotool windowmap "$WID"
wait_frames 5
expect_start_picture restored
log "unmapped and mapped again"

kill -STOP "$GAME_PID"
sleep 5
kill -CONT "$GAME_PID"
wait_frames 5
# One frame took the whole stop: its rate is below a quarter frame per second.
awk '/^fps: /{ if ($2 < 0.25) found = 1 } END { exit !found }' "$GAME_OUT" ||
    fail "no frame of several seconds was measured"
expect_start_picture after-stop

"$send_close_request" "$WID" || fail "could not send the close request"
wait_exit 60 || fail "exit code $GAME_EXIT_CODE after the close button"
assert_no_mesa_errors
grep -v '^particles: ' "$GAME_ERR" >&2 && fail "unexpected messages on the error stream"
log "ok"
