#!/usr/bin/env bash
# The game built with AddressSanitizer and UndefinedBehaviorSanitizer plays a
# few hundred frames (god mode, so nothing ends it early), pauses and plays
# on, is caught once god mode is off, plays a new round from the game-over
# screen (the records written) and ends on Escape with exit code 0 and not a
# single sanitizer report.
source "$(dirname "$0")/../e2e/lib.sh"

readonly frames_wanted=300

# At exit glfwTerminate closes the display, and Mesa unloads its driver with
# it: whatever the driver's own data still pointed to then looks leaked, from
# a module LeakSanitizer can no longer name. Loaded up front, it stays.
driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1)
[ -n "$driver" ] || fail "Mesa's swrast_dri.so not found"
GAME_ENV=(LD_PRELOAD="$driver" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0")

start_game 640 360 0
wait_window 120
send_key F6 F2
wait_for_line "$GAME_OUT" "[god mode activated]" 120 || fail "F6 not taken"
deadline=$((SECONDS + 400))
while (($(count_lines "$GAME_OUT" "fps: ") < frames_wanted)); do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before $frames_wanted frames"
    ((SECONDS <= deadline)) || fail "fewer than $frames_wanted frames in 400 s"
    sleep 0.5
done
send_key p
wait_frames 3 60
send_key p F6
wait_for_line "$GAME_OUT" "GAME OVER!" 300 || fail "no game over once god mode was off"
# The game-over panel takes no press in its first moments.
sleep 1.5
send_key Return
frames_at_new_round=$(count_lines "$GAME_OUT" "fps: ")
wait_frames 20 120
[ -s "$XDG_STATE_HOME/mireholt/records.ini" ] || fail "no records after the game over"
log "a new round after $frames_at_new_round frames"
assert_drawing
send_key Escape
wait_exit 120 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape 2>/dev/null
if grep -E "Sanitizer|runtime error:" "$GAME_ERR" >&2; then
    fail "sanitizer report"
fi
assert_no_mesa_errors
log "ok ($(count_lines "$GAME_OUT" "fps: ") frames)"
