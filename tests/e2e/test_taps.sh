#!/usr/bin/env bash
# Taps far shorter than a frame: a quick left click throws the spear at the
# next frame and a quick Escape ends the game, though neither the button nor
# the key is still down when that frame looks. Press and release go out back
# to back (one xdotool call, no delay), well within a millisecond; llvmpipe
# draws a frame in tens of milliseconds or more.
source "$(dirname "$0")/lib.sh"

readonly window_width=640 window_height=480
# The view turned 1.1 up, at the sky and a few tree crowns: the bears that
# soon gather round the player stay out of the picture, and the spear shows
# against the sky.
readonly look_up=220

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
# The bears close by but out of view would be marked at the window's edges,
# and the marks come and go as they move between the two pictures.
echo "threat_marks = false" >"$XDG_CONFIG_HOME/mireholt/settings.ini"
start_game "$window_width" "$window_height" 0
wait_window 60
# God mode: on a slow machine the animals could end the game before the Escape.
send_key F6 F2
turn_view 0 "-$look_up"
# A throw is taken only once the game's clock has run for a second.
sleep 1.5
wait_frames 3 90
before="$E2E_WORK/before.png"
screenshot "$before"

xdotool mousedown 1 mouseup 1
most=$(most_changed_in_flight "$before")
log "a quick click: at most $most pixels changed"
((most > 50)) || fail "no spear in flight after a quick click ($most pixels changed)"

# Three seconds later the spear is 6 units away and the view is as before;
# an armed spear that never launched would still rest in sight.
sleep 3
wait_frames 2 60
after="$E2E_WORK/after.png"
screenshot "$after"
left=$(changed_pixels "$before" "$after" 20%)
((left < 20)) || fail "the spear did not fly away ($left pixels still changed)"

fps=$(grep -F "fps: " "$GAME_OUT" | tail -n 21 | cut -d' ' -f2 | sort -g | sed -n 11p)
log "a median of $fps frames per second"
xdotool key --delay 0 --window "$WID" Escape
wait_exit 30 || fail "a quick Escape: exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
