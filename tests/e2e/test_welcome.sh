#!/usr/bin/env bash
# The first start (no settings file) opens on the welcome over the held world,
# and Enter plays; the settings file is written then, and the second start
# goes straight into play.
WELCOME=1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

settings=$XDG_CONFIG_HOME/mireholt/settings.ini
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)

# walks: whether holding W moves the player.
walks() {
    local before
    wait_frames 2 30
    before=$(player_pose)
    hold_key w 1
    wait_frames 2 30
    [ "$(player_pose)" != "$before" ]
}

words_now() {
    read_words | awk '{ printf "%s ", $5 }'
}

rm -f "$settings"
start_playing 1280 720 0
[ -f "$settings" ] || fail "the first start wrote no settings file"
sleep 2
# White on the gold of the focus reads badly: Play is read with the focus
# on the row under it.
menu_keys Down
words=$(words_now)
for word in Welcome Play Survive bears spear; do
    grep -qF "$word" <<<"$words" || fail "\"$word\" not read on the first start: $words"
done
! walks || fail "the world does not hold still under the welcome"
menu_keys Up Return
walks || fail "Enter on the welcome does not play"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"

start_playing 1280 720 0
sleep 2
words=$(words_now)
! grep -qF "Welcome" <<<"$words" || fail "the second start shows the welcome: $words"
walks || fail "the second start does not play at once"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
