#!/usr/bin/env bash
# The player's settings and the remembered switches, in the real game: a
# doubled mouse sensitivity turns the view twice as far for the same move; a
# switch turned off stays off in the next game; a damaged settings file and a
# damaged state file each cost one line on the error stream, never the start.
source "$(dirname "$0")/lib.sh"

settings="$XDG_CONFIG_HOME/mireholt/settings.ini"
state="$XDG_STATE_HOME/mireholt/state.ini"
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
KEEP_STATE=1

# yaw_turn DX: how far the yaw falls for a pointer move of DX pixels right of
# the window's centre, read from the pose lines around it.
yaw_turn() {
    local width height before after
    read -r width height <<<"$(window_size)"
    wait_frames 1 30
    before=$(player_pose)
    xdotool mousemove $((width / 2 + $1)) $((height / 2))
    wait_frames 3 30
    after=$(player_pose)
    awk -v before="$before" -v after="$after" 'BEGIN {
        split(before, b, " "); split(after, a, " "); printf "%.4f\n", b[3] - a[3] }'
}

quit() {
    quit_with_escape 30 || fail "$1: exit code $GAME_EXIT_CODE"
    assert_no_mesa_errors
}

start_playing
plain=$(yaw_turn 100)
# A relative move turns by the pointer's travel as well.
wait_frames 1 30
before=$(player_pose)
xdotool mousemove_relative -- -100 0
wait_frames 3 30
back=$(awk -v before="$before" -v after="$(player_pose)" 'BEGIN {
    split(before, b, " "); split(after, a, " "); printf "%.4f\n", a[3] - b[3] }')
quit "default sensitivity"
awk -v back="$back" 'BEGIN { exit !((back - 0.5) ^ 2 < 0.02 ^ 2) }' ||
    fail "a relative move of 100 pixels left turned the view by $back, not 0.5"

echo "mouse_sensitivity = 0.01" >>"$settings"
start_playing
doubled=$(yaw_turn 100)
quit "doubled sensitivity"
log "a move of 100 pixels turned the view by $plain, with twice the sensitivity by $doubled"
awk -v plain="$plain" -v doubled="$doubled" 'BEGIN {
    exit !((plain - 0.5) ^ 2 < 0.02 ^ 2 && (doubled - 1.0) ^ 2 < 0.02 ^ 2) }' ||
    fail "the turns $plain and $doubled are not 0.5 and 1.0"

# F7 turns the shadows off; the next game starts with them off.
start_playing
switch_with F7 "[shadow mapping deactivated]"
quit "shadows off"
grep -qx "shadows = false" "$state" || fail "the state file does not keep the shadows off: $(cat "$state")"
start_playing
switch_with F7 "[shadow mapping activated]"
quit "shadows on again"

# A damaged settings file: one line naming the file, the line and the key.
printf 'width = 640\nheight = lots\n' >"$settings"
start_playing
[ "$(wc -l <"$GAME_ERR")" -ge 1 ] || fail "no word on the damaged settings"
grep -c "settings.ini:2: height" "$GAME_ERR" | grep -qx 1 || fail "not one line for the bad height: $(cat "$GAME_ERR")"
read -r shown_width _ <<<"$(window_size)"
[ "$shown_width" = 640 ] || fail "the good line of the damaged file was not taken (width $shown_width)"
quit "damaged settings"

# A damaged state file: one line naming it, the switches as a new game has them.
printf 'shadows = perhaps\n' >"$state"
start_playing
grep -c "state.ini" "$GAME_ERR" | grep -qx 1 || fail "not one line for the damaged state: $(cat "$GAME_ERR")"
switch_with F7 "[shadow mapping deactivated]"
quit "damaged state"
log "ok"
