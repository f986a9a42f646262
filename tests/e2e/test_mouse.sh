#!/usr/bin/env bash
# The view turns by sensitivity times the pointer's travel with the default
# settings, whether the pointer sends raw motion (relative moves) or only
# places (XTEST's absolute moves, as a tablet or a remote desktop does): a
# relative move keeps raw motion, the first absolute move gives it up with one
# message and turns as far. raw_mouse_motion = true keeps raw motion whatever
# comes, so an absolute move turns nothing; false turns by the cursor from the
# start.
source "$(dirname "$0")/lib.sh"

settings="$XDG_CONFIG_HOME/mireholt/settings.ini"
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
readonly switch_line="[mouse: this pointer sends no raw motion; turning by the cursor]"

# yaw_turn MOVE...: how far the yaw falls over the xdotool pointer move given.
yaw_turn() {
    local before after
    wait_frames 1 30
    before=$(player_pose)
    xdotool "$@"
    wait_frames 4 30
    after=$(player_pose)
    awk -v before="$before" -v after="$after" 'BEGIN {
        split(before, b, " "); split(after, a, " "); printf "%.4f\n", b[3] - a[3] }'
}

# An absolute move 100 pixels right of wherever the pointer is.
absolute_right() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    yaw_turn mousemove $((X + 100)) "$Y"
}

near() {
    awk -v got="$1" -v want="$2" 'BEGIN { exit !((got - want) ^ 2 <= (0.2 * (want == 0 ? 0.05 : want)) ^ 2) }'
}

start_playing
relative=$(yaw_turn mousemove_relative 100 0)
count_lines "$GAME_OUT" "$switch_line" | grep -qx 0 || fail "a relative move gave raw motion up"
absolute=$(absolute_right)
again=$(absolute_right)
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
log "automatic: relative 100 px turned $relative rad, absolute $absolute, then $again"
near "$relative" 0.5 || fail "a relative move of 100 pixels turned $relative, not 0.5"
near "$absolute" 0.5 || fail "the first absolute move of 100 pixels turned $absolute, not 0.5"
near "$again" 0.5 || fail "the next absolute move of 100 pixels turned $again, not 0.5"
[ "$(count_lines "$GAME_OUT" "$switch_line")" = 1 ] || fail "not one line on giving raw motion up"
assert_no_mesa_errors

for choice in true false; do
    echo "raw_mouse_motion = $choice" >"$settings"
    start_playing
    turned=$(absolute_right)
    quit_with_escape 30 || fail "raw_mouse_motion = $choice: exit code $GAME_EXIT_CODE"
    log "raw_mouse_motion = $choice: absolute 100 px turned $turned rad"
    want=$([ "$choice" = true ] && echo 0 || echo 0.5)
    near "$turned" "$want" || fail "raw_mouse_motion = $choice: absolute 100 px turned $turned, not $want"
    grep -qF "$switch_line" "$GAME_OUT" && fail "raw_mouse_motion = $choice changed its mind"
done
log "ok"
