#!/usr/bin/env bash
# F5 switches between the automatic render scale and full resolution, and the
# picture follows the window when it is resized: the scaled scene and the
# water's images are made anew for the new size and stretched over all of it.
source "$(dirname "$0")/lib.sh"

start_game
wait_window 60
# God mode: slow frames must not let the animals end the game meanwhile.
switch_with F6 "[god mode activated]" 90
switch_with F5 "[render scale set to full resolution]"
switch_with F5 "[render scale set to automatic]"

xdotool windowsize "$WID" 1600 900
send_key F2
wait_frames 5
# A few seconds for the automatic scale to go down on this renderer, so the
# stretched scene is what is on screen.
sleep 4
wait_frames 3
[ "$(window_size)" = "1600 900" ] || fail "window $(window_size) after the resize"
screenshot "$E2E_WORK/resized.png"

# The pointer was left off the new centre, so the view has turned; whatever
# it shows, the scene must reach the new edges. Where it does not, the strip
# holds only the clear colour or black.
colours_in() {
    convert "$E2E_WORK/resized.png" -crop "$1" +repage -unique-colors -format '%w' info:
}
for strip in 1x900+1597+0 1600x1+0+897 1x900+2+0; do
    count=$(colours_in "$strip")
    [ "$count" -gt 20 ] || fail "only $count colours in the strip $strip: the picture does not fill the window"
done
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
log "ok"
