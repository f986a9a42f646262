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

# expect_scene FILE: the start's view, grass below and some pale sky above, as
# opposed to a black, a sky-only or a one-colour frame that every later picture
# could match.
expect_scene() {
    local ground sky
    ground=$(convert "$1" -gravity south -crop 100%x25%+0+0 +repage -format '%[fx:mean.g - mean.b]' info:)
    sky=$(convert "$1" -fx 'r > 0.85 && g > 0.85 && b > 0.9' -format '%[fx:mean]' info:)
    log "start picture: ground green by $ground, sky share $sky"
    awk -v ground="$ground" -v sky="$sky" 'BEGIN { exit !(ground > 0.1 && sky > 0.05 && sky < 0.6) }' ||
        fail "the start picture shows no scene (ground green by $ground, sky share $sky)"
}

start_playing "$window_width" "$window_height" 0
start_pose=$(player_pose)
screenshot "$E2E_WORK/start.png"
expect_scene "$E2E_WORK/start.png"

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

wait_frames 1
lines_before_stop=$(wc -l <"$GAME_OUT")
kill -STOP "$GAME_PID"
sleep 5
kill -CONT "$GAME_PID"
wait_frames 5
# One frame after the stop took the whole stop: its rate is below a quarter
# frame per second.
tail -n +"$((lines_before_stop + 1))" "$GAME_OUT" | awk '/^fps: /{ if ($2 < 0.25) found = 1 } END { exit !found }' ||
    fail "no frame of several seconds was measured after the stop"
expect_start_picture after-stop

"$send_close_request" "$WID" || fail "could not send the close request"
wait_exit 60 || fail "exit code $GAME_EXIT_CODE after the close button"
assert_no_mesa_errors
grep -v '^particles: ' "$GAME_ERR" >&2 && fail "unexpected messages on the error stream"
log "ok"
