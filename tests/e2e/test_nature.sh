#!/usr/bin/env bash
# The living landscape in the real game: a pond that looks like water, trees
# standing against the sky, the bird circling, and the shadow (F7), culling
# (F8) and transparency (F9) switches each changing the picture.
#
# From the start (8.74, 11.47), yaw 3.14, the test turns to a yaw of about
# -0.68, climbs about 1.5 units in free flight and looks slightly down: a pond
# lies ahead below a wooded hill that rises against the sky, and the bird
# circles round (6, 1, 14.8) right in that direction. The forest farther than
# 7 units, shown only with culling off, stands on that hill. The animals run
# to the player and gather under the raised eye, out of the picture, before
# the test looks.
source "$(dirname "$0")/lib.sh"

readonly window_width=640 window_height=360
# The farthest animal needs about 15 s to reach the player.
readonly gathering_seconds=20

# shoot NAME: a screenshot a few frames after the last change, so that it
# shows the change.
shoot() {
    wait_frames 3 60
    screenshot "$E2E_WORK/$1.png"
}

# Water colours: clearly more blue and green than red, darker than the sky
# (whose blue exceeds its red by only 0.08).
readonly water='(u.b > u.r + 0.12 && u.g > u.r + 0.06 && u.r < 0.67)'
# Sky: the clear colour (0.92, 0.9, 1.0) and the fog that fades into it.
readonly sky_in_u='(u.r > 0.85 && u.b > 0.95)'
readonly foliage_in_v='(v.g > v.r + 0.08 && v.g > v.b + 0.08)'
# Pixels that differ clearly between two screenshots, leaving out the water,
# whose ripples never stand still.
readonly changed_on_land="(!$water && !${water//u./v.} && abs(u.r - v.r) + abs(u.g - v.g) + abs(u.b - v.b) > 0.15)"

# switch_and_shoot KEY NAME: shoots NAME_before, then NAME with KEY pressed,
# then presses KEY again to switch back.
switch_and_shoot() {
    shoot "$2_before"
    send_key "$1"
    shoot "$2"
    send_key "$1"
}

# changed_pixels FIRST SECOND: pixels of the land that differ.
changed_pixels() {
    count_where "$changed_on_land" "$E2E_WORK/$1.png" "$E2E_WORK/$2.png"
}

# switch_effect NAME: pixels that the switch changed.
switch_effect() {
    changed_pixels "$1_before" "$1"
}

# The player's pose beside each frame-rate line, to check the view was set up.
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_game "$window_width" "$window_height" 0
wait_window 60
# God mode: the animals cannot end the game while the test looks around.
switch_with F6 "[god mode activated]"
# Full resolution: a change of the render scale between two pictures would
# count as a switch's effect.
switch_with F5 "[render scale set to full resolution]"
send_key F2
wait_for_line "$GAME_OUT" "fps: " 30 || fail "no frames counted"
face_the_bird
sleep "$gathering_seconds"

# Set up as planned: within 2 units of the start (the flight climbs at least
# as much as it goes forward), at a yaw of -0.68 and a pitch of -0.2.
read -r x z yaw pitch <<<"$(player_pose)"
log "at ($x, $z), yaw $yaw, pitch $pitch"
awk -v x="$x" -v z="$z" -v yaw="$yaw" -v pitch="$pitch" 'BEGIN {
    exit !((x - 8.74) ^ 2 + (z - 11.47) ^ 2 < 2 ^ 2 && (yaw + 0.68) ^ 2 < 0.05 ^ 2 && (pitch + 0.2) ^ 2 < 0.05 ^ 2)
}' || fail "the view was not set up: at ($x, $z), yaw $yaw, pitch $pitch"

# The same view over some seconds: the bird flies on.
moved_brown=$(bird_moved view)
# What changes by itself (the bird, the fire) in the frames a switch gets.
shoot still
by_itself=$(changed_pixels view3 still)
switch_and_shoot F7 shadows_off
switch_and_shoot F8 culling_off
switch_and_shoot F9 transparency_on
shoot switched_back

water_pixels=$(count_where "$water" "$E2E_WORK/view0.png")
by_shadows=$(switch_effect shadows_off)
by_culling=$(switch_effect culling_off)
trees_on_sky=$(count_where "$sky_in_u && $foliage_in_v" "$E2E_WORK/culling_off_before.png" "$E2E_WORK/culling_off.png")
by_transparency=$(switch_effect transparency_on)
back_again=$(changed_pixels transparency_on_before switched_back)
log "water $water_pixels, moving bird $moved_brown, changed by itself $by_itself, by F7 $by_shadows," \
    "by F8 $by_culling ($trees_on_sky trees over sky), by F9 $by_transparency, after switching back $back_again"

[ "$water_pixels" -ge 1000 ] || fail "only $water_pixels water-coloured pixels in a view with a pond"
[ "$moved_brown" -ge 20 ] || fail "the bird did not show up moving ($moved_brown brown pixels changed)"
[ "$by_shadows" -ge $((by_itself * 3 + 2000)) ] || fail "F7 changed $by_shadows pixels, time alone $by_itself"
[ "$trees_on_sky" -ge 150 ] || fail "culling off showed only $trees_on_sky tree pixels where the sky was"
[ "$by_culling" -ge $((by_itself * 2 + 300)) ] || fail "F8 changed $by_culling pixels, time alone $by_itself"
[ "$by_transparency" -ge $((by_itself * 2 + 300)) ] || fail "F9 changed $by_transparency pixels, time alone $by_itself"
[ "$back_again" -le $((by_itself * 2 + 300)) ] || fail "switching all three back left $back_again pixels changed"

quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
log "ok"
