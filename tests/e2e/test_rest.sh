#!/usr/bin/env bash
# A game in the background rests: once another window takes the focus the
# game had, it draws about ten frames a second, the world holds still (the
# fire's particles stay as they are) and "paused" shows; with the focus back
# it plays on. The window is small, so that the game's own rate is well above
# ten: a rest is told from the rate it had just before, in the same run.
source "$(dirname "$0")/lib.sh"

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_playing 640 360 0
[ "$(xdotool getwindowfocus)" = "$WID" ] || fail "the game's window never had the focus"

# frames_in SECONDS: how many frames the game draws in that time.
frames_in() {
    local before
    before=$(frames)
    sleep "$1"
    echo $(($(frames) - before))
}

wait_frames 10 30
playing_before=$(frames_in 3)
log "in the front: $playing_before frames in 3 s"
# Ten a second would be 30, and a rest is taken up to 45: the normal rate
# must lie well above that, or a game that never rests would pass.
((playing_before >= 75)) || fail "only $playing_before frames in 3 s in the front: too slow here to tell a rest"

xmessage -geometry 200x100+1500+800 "elsewhere" &
other_pid=$!
other=$(timeout 20 xdotool search --sync --name "^xmessage$" | head -n 1)
[ -n "$other" ] || fail "no other window to take the focus"
xdotool windowfocus --sync "$other"
wait_frames 2 30
resting=$(frames_in 3)
particles_before=$(grep '^particles: ' "$GAME_ERR" | tail -n 1 | cut -d' ' -f2)
wait_frames 5 30
particles_after=$(grep '^particles: ' "$GAME_ERR" | tail -n 1 | cut -d' ' -f2)
shot="$E2E_WORK/paused.png"
screenshot_now "$shot"
convert "$shot" -resize 200% "$E2E_WORK/paused-big.png"
words=$(tesseract "$E2E_WORK/paused-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
log "in the background: $resting frames in 3 s, particles $particles_before then $particles_after, read: $words"
((resting >= 15 && resting <= 45)) || fail "$resting frames in 3 s in the background, not about ten a second"
[ "$particles_before" = "$particles_after" ] || fail "the fire moved on while paused"
grep -qi "paused" <<<"$words" || fail "no \"paused\" on screen"

xdotool windowfocus --sync "$WID"
kill "$other_pid" 2>/dev/null
wait_frames 10 30
playing=$(frames_in 3)
log "with the focus back: $playing frames in 3 s"
((playing > 2 * resting)) || fail "with the focus back the game draws $playing frames, hardly more than $resting in the background"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
