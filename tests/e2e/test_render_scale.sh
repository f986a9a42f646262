#!/usr/bin/env bash
# The automatic render scale goes down while frames are slow, and the picture
# follows the window when it is resized: the scaled scene and the water's
# images are made anew for the new size and stretched over all of it. F5
# switches to full resolution from the next frame on, and back.
source "$(dirname "$0")/lib.sh"

# The pose line carries the scale each frame was drawn at. One raster thread
# keeps the frames slow at 1600 by 900 however many cores the machine has: on
# an idle machine of fifteen the full picture comes close to the ladder's aim.
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1 LP_NUM_THREADS=1)

# below_one SCALE: a number under 1.
below_one() {
    awk -v scale="$1" 'BEGIN { exit !(scale ~ /^[0-9.]+$/ && scale + 0 < 1) }'
}

# expect_filled NAME: the scene reaches the window's edges. The pointer was
# left off the new centre, so the view has turned; whatever it shows, a strip
# the scene does not reach holds only the clear colour or black.
expect_filled() {
    screenshot "$E2E_WORK/$1.png"
    local strip count
    for strip in 1x900+1597+0 1600x1+0+897 1x900+2+0; do
        count=$(convert "$E2E_WORK/$1.png" -crop "$strip" +repage -unique-colors -format '%w' info:)
        [ "$count" -gt 20 ] || fail "$1: only $count colours in the strip $strip: the picture does not fill the window"
    done
}

start_playing
xdotool windowsize "$WID" 1600 900
wait_frames 3
[ "$(window_size)" = "1600 900" ] || fail "window $(window_size) after the resize"

# Slow frames at this size on a software renderer: the scale must go down,
# or the stretched scene is never what is on screen.
deadline=$((SECONDS + 30))
until below_one "$(render_scale)"; do
    ((SECONDS <= deadline)) || fail "the automatic scale stayed at $(render_scale) for 30 s of $(frames) frames"
    wait_frames 1
done
log "automatic scale $(render_scale) after $(frames) frames"
expect_filled stretched
below_one "$(render_scale)" || fail "the scale went back to $(render_scale) before the screenshot"

switch_with F5 "[render scale set to full resolution]"
wait_frames 2
[ "$(render_scale)" = 1 ] || fail "F5: the scene is drawn at $(render_scale), not at full scale"
expect_filled full
switch_with F5 "[render scale set to automatic]"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
log "ok"
