#!/usr/bin/env bash
# P pauses: the player, the animals, the bird, the fire and the water hold
# still (the bird, moving in view while playing, stands still; two pictures
# of the paused game are the same; the reported pose holds while W is held
# and the pointer moves), "paused" shows large, function keys still answer;
# P again plays on, and a second P pauses again.
source "$(dirname "$0")/lib.sh"

# frozen_while_walking WHAT: the pose holds while W is held and the pointer moves.
frozen_while_walking() {
    local pose after
    pose=$(fresh_pose)
    xdotool keydown --window "$WID" w
    xdotool mousemove_relative 60 40
    sleep 1
    release_key w
    after=$(fresh_pose)
    [ "$after" = "$pose" ] || fail "the player moved $1 ($pose -> $after)"
}

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_playing
# Full resolution: a change of the render scale between two pictures would
# count as motion.
switch_with F5 "[render scale set to full resolution]"
face_the_bird

# Playing, the bird moves in view; paused, the same view holds still.
moving=$(bird_moved playing)
((moving >= 20)) || fail "the bird did not show up moving before the pause ($moving brown pixels changed)"
send_key p
sleep 1
frozen_while_walking "while paused"
held=$(bird_moved paused)
changed=$(changed_pixels "$E2E_WORK/paused0.png" "$E2E_WORK/paused3.png" 2%)
log "the bird moved $moving brown pixels playing, $held paused; $changed pixels changed paused"
((held == 0 && changed == 0)) || fail "$held brown pixels and $changed pixels changed while paused"
# The pause menu's title stands on its dark panel over the dimmed scene.
convert "$E2E_WORK/paused0.png" -resize 200% "$E2E_WORK/paused-big.png"
words=$(tesseract "$E2E_WORK/paused-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
grep -qiF "paused" <<<"$words" || fail "\"paused\" not read on screen: $words"
switch_with F7 "[shadow mapping deactivated]"

# P plays on: the bird moves again in the same view.
send_key p
moving=$(bird_moved again)
((moving >= 20)) || fail "the bird does not move after P again ($moving brown pixels changed)"

# A second P pauses again, and P plays on.
send_key p
sleep 0.5
frozen_while_walking "after the second P"
send_key p
frozen=$(fresh_pose)
hold_key w 1
[ "$(fresh_pose)" != "$frozen" ] || fail "W does not walk after P again"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
