#!/usr/bin/env bash
# Taps far shorter than a frame: a quick left click throws the spear at the
# next frame and a quick Escape ends the game, though neither the button nor
# the key is still down when that frame looks. xdotool sends press and release
# back to back, well within a millisecond; llvmpipe draws a frame in tens of
# milliseconds or more.
source "$(dirname "$0")/lib.sh"

readonly window_width=640 window_height=360
# Where the spear shows in the first frames of its flight: it leaves the eye a
# little below the gaze.
readonly spear_region="$((window_width / 2))x$((window_height / 2))+$((window_width / 4))+$((window_height / 2))"

# changed_pixels A B: pixels of the spear's region that differ clearly between
# two screenshots.
changed_pixels() {
    convert "$1" "$2" -crop "$spear_region" +repage -compose difference -composite \
        -colorspace Gray -threshold 20% -format '%[fx:round(mean*w*h)]' info:
}

start_game "$window_width" "$window_height" 0
wait_window 60
# God mode: on a slow machine the animals could end the game before the Escape.
send_key F6 F2
wait_frames 5 90
before="$E2E_WORK/before.png"
screenshot "$before"

# Window dumps as fast as they come for the next frames, converted afterwards,
# so that a fast machine's short sight of the spear is caught as well.
xdotool click 1
first_frame=$(frames)
dumps=0
while (($(frames) < first_frame + 6 && dumps < 200)); do
    xwd -silent -id "$WID" >"$E2E_WORK/flight$dumps.xwd" || fail "window dump failed"
    dumps=$((dumps + 1))
done
most=0
for ((i = 0; i < dumps; i++)); do
    convert "xwd:$E2E_WORK/flight$i.xwd" "png:$E2E_WORK/flight$i.png"
    changed=$(changed_pixels "$before" "$E2E_WORK/flight$i.png")
    ((changed > most)) && most=$changed
done
log "a quick click: at most $most pixels changed below the centre in $dumps dumps"
((most > 50)) || fail "no spear in flight after a quick click ($most pixels changed)"

# Three seconds later the spear is 6 units away and the view is as before;
# an armed spear that never launched would still rest in sight.
sleep 3
wait_frames 2 60
after="$E2E_WORK/after.png"
screenshot "$after"
left=$(changed_pixels "$before" "$after")
((left < 20)) || fail "the spear did not fly away ($left pixels still changed)"

fps=$(grep -F "fps: " "$GAME_OUT" | tail -n 21 | cut -d' ' -f2 | sort -g | sed -n 11p)
log "a median of $fps frames per second"
send_key Escape
wait_exit 30 || fail "a quick Escape: exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
