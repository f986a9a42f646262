#!/usr/bin/env bash
# Controls: walk forward given to Up by the keyboard. Holding Up walks and W
# no longer does, and the next start keeps it (controls.ini). A key another
# action has swaps: walk forward given to S, walk back walks by Up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

# walks KEY: whether holding KEY moves the player.
walks() {
    local before
    wait_frames 2 30
    before=$(player_pose)
    hold_key "$1" 1
    wait_still "$1"
    [ "$(player_pose)" != "$before" ]
}

controls=$XDG_CONFIG_HOME/mireholt/controls.ini
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_playing 1280 720 0
# Controls is the third row of the pause menu, walk forward its first.
menu_keys p Down Down Return Return Up Escape p
walks Up || fail "holding Up does not walk"
! walks w || fail "W still walks"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
grep -qix "walk_forward *= *Up" "$controls" || fail "controls.ini does not give walk forward Up: $(cat "$controls")"

start_playing 1280 720 0
forward=$(along_view Up)
awk -v d="$forward" 'BEGIN { exit !(d > 0.1) }' || fail "Up does not walk forward after a new start ($forward)"
# S belongs to walk back: given to walk forward, walk back takes Up.
menu_keys p Down Down Return Return s Escape p
forward=$(along_view s)
back=$(along_view Up)
log "S walked $forward along the view, Up $back"
awk -v d="$forward" 'BEGIN { exit !(d > 0.1) }' || fail "S does not walk forward ($forward)"
awk -v d="$back" 'BEGIN { exit !(d < -0.1) }' || fail "Up does not walk back after the swap ($back)"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
