#!/usr/bin/env bash
# The fire burns at its place: seen from above, warm and bright pixels show
# where it stands, while the start view (facing away from it) has none.
#
# From the start position the fire stands behind trees of the forest, so the
# test flies (god mode) up and over it and looks down. The player starts at
# (8.74, 11.47) with a yaw of 3.14 (facing -z); the fire is at (7.62, 15.75).
source "$(dirname "$0")/lib.sh"

# A small window renders fast, so the flight's length (the frame time times
# the speed of 2 units per second) is close to what the key hold asks for.
readonly window_width=640 window_height=360
# 0.005 radians of turn per pixel of pointer offset from the window centre.
readonly face_plus_z=628       # yaw 3.14 -> 0
readonly climb_pitch=-105      # pitch 0 -> +0.52 (30 degrees up)
readonly look_down_pitch=419   # pitch +0.52 -> -1.57 (straight down)
# 2.75 s at 2 units per second along the climb: about 4.8 units forward and
# 2.8 up, which puts the fire under the eye, within the picture for any
# flight from 4 to 7 units.
readonly flight_seconds=2.75

# Pixels that are bright and clearly warm: red high, red well above blue.
warm_pixels() {
    convert "$1" -fx '(r > 0.78 && g > 0.3 && r - b > 0.3) ? 1 : 0' \
        -format '%[fx:round(mean * w * h)]' info:
}

# The player's pose beside each frame-rate line, for the turns to be checked.
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_game "$window_width" "$window_height" 0
wait_window 60
# God mode: free flight, and the animals cannot end the game meanwhile.
switch_with F6 "[god mode activated]"
send_key F2
wait_for_line "$GAME_OUT" "fps: " 30 || fail "no frames counted"

wait_frames 3
screenshot "$E2E_WORK/start.png"
start=$(warm_pixels "$E2E_WORK/start.png")

turn_view "$face_plus_z" "$climb_pitch"
hold_key w "$flight_seconds"
wait_still w
turn_view 0 "$look_down_pitch"
# Enough frames for several emissions to have risen from the fire.
wait_frames 10
screenshot "$E2E_WORK/fire.png"
fire=$(warm_pixels "$E2E_WORK/fire.png")
log "warm pixels: $fire above the fire, $start in the start view"

[ "$start" -lt 5 ] || fail "$start warm pixels in the start view, which faces away from the fire"
[ "$fire" -ge 20 ] || fail "only $fire warm pixels above the fire (see $E2E_WORK/fire.png)"

quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
log "ok"
