#!/usr/bin/env bash
# The pause menu at the pace of play over the kept picture: frames keep coming
# as fast as in play while the world and its picture hold still. Escape there
# plays on; Quit asks "Quit the game?" with No first, and No or Escape keep the
# round; Yes ends the game with exit 0. A menu opens with the pointer on no
# row, wherever it was left. With escape_in_play = menu, Escape in play opens
# the pause menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

# frames_in SECONDS: how many frames the game drew in that many seconds.
frames_in() {
    local before
    before=$(frames)
    sleep "$1"
    echo $(($(frames) - before))
}

# still_share: the share of the window that changed between two pictures a
# second apart.
still_share() {
    screenshot "$E2E_WORK/still-a.png"
    sleep 1
    screenshot_now "$E2E_WORK/still-b.png"
    changed_share "$E2E_WORK/still-a.png" "$E2E_WORK/still-b.png" 4%
}

# words_now WHAT: the words read on the window, on one line, where the game
# should still be running to show WHAT.
words_now() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended instead of showing $1"
    read_words | awk '{ printf "%s ", $5 }'
}

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
start_playing 1280 720 0
# Full resolution, so that no change of the render scale counts as motion;
# the bird circles in view, so that in play the picture moves.
switch_with F5 "[render scale set to full resolution]"
face_the_bird
sleep 2
played=$(frames_in 3)
moving=$(still_share)
send_key p
sleep 1
menu=$(frames_in 3)
held=$(still_share)
log "frames in 3 s: $played in play, $menu with the pause menu up; changed share a second apart: $moving in play, $held under the menu"
((menu > 60)) || fail "the pause menu ran at $menu frames in 3 s: the pace of a window away"
((menu * 10 >= played * 8)) || fail "the pause menu drew $menu frames where play drew $played"
awk -v moving="$moving" 'BEGIN { exit !(moving > 0.0003) }' || fail "nothing moved in play ($moving): the picture check sees nothing"
awk -v held="$held" 'BEGIN { exit !(held < 0.0001) }' || fail "the picture under the menu changed ($held of the window)"
pose=$(player_pose)
hold_key w 1
[ "$(player_pose)" = "$pose" ] || fail "the player moved under the menu ($pose -> $(player_pose))"

# Escape on the pause menu goes back to play.
send_key Escape
sleep 0.5
hold_key w 1
[ "$(player_pose)" != "$pose" ] || fail "W does not walk after Escape on the pause menu"
kill -0 "$GAME_PID" 2>/dev/null || fail "Escape on the pause menu ended the game"

# Quit asks; No (focused, so Enter) keeps the round, and so does Escape.
start_round=$(grep -c "GAME OVER" "$GAME_OUT")
menu_keys p Up Return
words=$(words_now "the question")
grep -qF "Quit the game?" <<<"$words" || fail "Quit did not ask: $words"
menu_keys Return
words=$(words_now "the pause menu after No")
grep -qF "Resume" <<<"$words" || fail "No did not go back to the pause menu: $words"
# The pause menu's focus is still on Quit.
menu_keys Return Escape
words=$(words_now "the pause menu after Escape on the question")
grep -qF "Resume" <<<"$words" || fail "Escape on the question did not go back to the pause menu: $words"
menu_keys Escape
pose=$(player_pose)
hold_key w 1
[ "$(player_pose)" != "$pose" ] || fail "the round did not go on after No"
[ "$(grep -c "GAME OVER" "$GAME_OUT")" = "$start_round" ] || fail "the round ended"

# Yes ends the game at once, with exit code 0.
menu_keys p Up Return Down Return
wait_exit 20 || fail "exit code $GAME_EXIT_CODE after Yes"
assert_no_mesa_errors

# Left over Quit when the menu closed, the pointer comes back elsewhere: a
# click before it moves chooses nothing.
start_playing 640 360 0
send_key p
sleep 0.5
read -r left top width height _ <<<"$(read_words | awk '$5 == "Quit"' | head -n 1)"
[ -n "$left" ] || fail "\"Quit\" not read on the pause menu"
xdotool mousemove $((left + width / 2)) $((top + height / 2))
sleep 0.5
send_key Escape
sleep 0.5
send_key p
sleep 0.5
xdotool click 1
sleep 0.5
words=$(words_now "the pause menu after a click")
grep -qF "Options" <<<"$words" && ! grep -qF "Quit the game?" <<<"$words" ||
    fail "a click at the pointer's place when the menu opened chose a row: $words"
menu_keys Escape
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"

echo "escape_in_play = menu" >"$XDG_CONFIG_HOME/mireholt/settings.ini"
start_playing 1280 720 0
send_key Escape
sleep 0.5
words=$(words_now "the pause menu after Escape in play")
grep -qF "Options" <<<"$words" || fail "Escape in play with escape_in_play = menu did not open the pause menu: $words"
# Back in play, Escape opens it again; the game ends by Quit and Yes.
menu_keys Escape Escape
words=$(words_now "the pause menu after a second Escape in play")
grep -qF "Options" <<<"$words" || fail "a second Escape in play did not open the pause menu: $words"
menu_keys Up Return Down Return
wait_exit 20 || fail "exit code $GAME_EXIT_CODE after Yes"
log "ok"
