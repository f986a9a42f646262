#!/usr/bin/env bash
# The player's own keys from controls.ini, in the real game: walking forward
# on Up leaves W doing nothing, walking left on a mouse button works as a key
# does, a switch on another key flips with it, a name that is no key costs one
# line, and the game leaves the file as the player wrote it.
source "$(dirname "$0")/lib.sh"

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
controls="$XDG_CONFIG_HOME/mireholt/controls.ini"
printf '# mine\nwalk_forward = Up\nwalk_left = Mouse Right\nwireframe = F10\nwalk_back = Blah\n' >"$controls"
cp "$controls" "$E2E_WORK/controls.written"

# distance BEFORE AFTER: how far apart two poses stand on the ground.
distance() {
    awk -v before="$1" -v after="$2" 'BEGIN {
        split(before, b, " "); split(after, a, " "); printf "%.3f\n", sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2) }'
}

# walked KEY: how far holding KEY for a second takes the player.
walked() {
    local before
    wait_frames 1 30
    before=$(player_pose)
    hold_key "$1" 1
    wait_still "$1"
    distance "$before" "$(player_pose)"
}

start_playing
grep -c "controls.ini:5: walk_back: 'Blah': not a key or button; using the default S" "$GAME_ERR" | grep -qx 1 ||
    fail "not one line for the name that is no key: $(cat "$GAME_ERR")"
on_w=$(walked w)
on_up=$(walked Up)
wait_frames 1 30
before=$(player_pose)
xdotool mousedown --window "$WID" 3
sleep 1
xdotool mouseup --window "$WID" 3
wait_frames 3 30
on_button=$(distance "$before" "$(player_pose)")
log "held for a second, W took the player $on_w, Up $on_up, the right button $on_button"
awk -v w="$on_w" -v up="$on_up" -v button="$on_button" 'BEGIN { exit !(w == 0 && up > 1 && button > 1) }' ||
    fail "W walked $on_w, Up $on_up, the right button $on_button"

switch_with F10 "[wireframe mode activated]"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
cmp -s "$controls" "$E2E_WORK/controls.written" || fail "the game rewrote controls.ini: $(cat "$controls")"
assert_no_mesa_errors
log "ok"
