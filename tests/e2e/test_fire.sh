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
readonly centre_x=$((window_width / 2)) centre_y=$((window_height / 2))
# 0.005 radians of turn per pixel of pointer offset from the window centre.
readonly face_plus_z=628       # yaw 3.14 -> 0
readonly climb_pitch=-105      # pitch 0 -> +0.52 (30 degrees up)
readonly look_down_pitch=419   # pitch +0.52 -> -1.57 (straight down)
# 2.75 s at 2 units per second along the climb: about 4.8 units forward and
# 2.8 up, which puts the fire under the eye, within the picture for any
# flight from 4 to 7 units.
readonly flight_seconds=2.75

frames() {
    count_lines "$GAME_OUT" "fps: "
}

# Waits until the game has drawn N more frames (F2 prints one line per frame).
wait_frames() {
    local target=$(($(frames) + $1))
    local deadline=$((SECONDS + 60))
    while (($(frames) < target)); do
        ((SECONDS <= deadline)) || fail "fewer than $1 frames in 60 s"
        sleep 0.05
    done
}

# Moves the pointer by an offset from the window centre and waits until the
# game has turned the view by it (it puts the pointer back every frame).
turn() {
    xdotool mousemove $((centre_x + $1)) $((centre_y + $2))
    wait_frames 3
}

# Pixels that are bright and clearly warm: red high, red well above blue.
warm_pixels() {
    convert "$1" -fx '(r > 0.78 && g > 0.3 && r - b > 0.3) ? 1 : 0' \
        -format '%[fx:round(mean * w * h)]' info:
}

start_game "$window_width" "$window_height" 0
wait_window 60
# God mode: free flight, and the animals cannot end the game meanwhile.
send_key F6
wait_for_line "$GAME_OUT" "[god mode activated]" 30 || fail "F6 not taken"
send_key F2
wait_for_line "$GAME_OUT" "fps: " 30 || fail "no frames counted"

wait_frames 3
screenshot "$E2E_WORK/start.png"
start=$(warm_pixels "$E2E_WORK/start.png")

turn "$face_plus_z" "$climb_pitch"
hold_key w "$flight_seconds"
turn 0 "$look_down_pitch"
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
