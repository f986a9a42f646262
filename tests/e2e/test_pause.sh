#!/usr/bin/env bash
# P pauses: the player, the animals, the bird, the fire and the water hold
# still (two pictures a second apart are the same, and so is the reported
# pose while W is held and the pointer moves), "paused" shows large, function
# keys still answer; P again plays on.
source "$(dirname "$0")/lib.sh"

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_playing
send_key p
sleep 1
pose=$(player_pose)
xdotool keydown --window "$WID" w
xdotool mousemove_relative 60 40
sleep 1
release_key w
[ "$(player_pose)" = "$pose" ] || fail "the player moved while paused ($pose -> $(player_pose))"
screenshot "$E2E_WORK/paused-a.png"
sleep 1
screenshot_now "$E2E_WORK/paused-b.png"
changed=$(changed_pixels "$E2E_WORK/paused-a.png" "$E2E_WORK/paused-b.png" 2%)
[ "$changed" -eq 0 ] || fail "$changed pixels changed while paused"
convert "$E2E_WORK/paused-a.png" -resize 200% "$E2E_WORK/paused-big.png"
words=$(tesseract "$E2E_WORK/paused-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
grep -qiF "paused" <<<"$words" || fail "\"paused\" not read on screen: $words"
switch_with F7 "[shadow mapping deactivated]"

# P plays on (a click in the pause menu chooses a row).
send_key p
sleep 1
screenshot "$E2E_WORK/playing.png"
changed=$(changed_pixels "$E2E_WORK/paused-b.png" "$E2E_WORK/playing.png" 2%)
((changed > 0)) || fail "nothing moves after P"

# P pauses and P plays on.
send_key p
sleep 0.5
frozen=$(player_pose)
send_key p
hold_key w 1
[ "$(player_pose)" != "$frozen" ] || fail "W does not walk after P again"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
