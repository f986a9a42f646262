#!/usr/bin/env bash
# The largest text in the smallest window: at text_scale = 2 in 640 x 360,
# every line of the fullest game-over panel is read whole. God mode on for a
# moment adds its line, and the round goes on to be lost.
source "$(dirname "$0")/lib.sh"

printf 'text_scale = 2\ndifficulty = hard\n' >"$XDG_CONFIG_HOME/mireholt/settings.ini"
start_game 640 360 0
wait_window 60
switch_with F6 "[god mode activated]"
switch_with F6 "[god mode deactivated]"
wait_for_line "$GAME_OUT" "Game over: survived " 150 || fail "no game over for an idle player"
sleep 0.5
shot="$E2E_WORK/over.png"
screenshot_now "$shot"
convert "$shot" -resize 300% "$E2E_WORK/over-big.png"
words=$(tesseract "$E2E_WORK/over-big.png" - --psm 6 2>/dev/null | tr '\n' ' ')
log "read on screen: $words"
survived=$(grep -F "Game over: survived " "$GAME_OUT" | sed -E 's/^Game over: survived ([0-9:]+),.*/\1/')
for said in "GAME OVER" "Survived $survived" "Difficulty hard" "Best time 0:00" "Most kills" \
    "God mode was on: no record this round" "Enter, Space or click: play again" "Escape: quit"; do
    grep -qF "$said" <<<"$words" || fail "\"$said\" not read whole on the game-over panel"
done
send_key Escape
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape 2>/dev/null
assert_no_mesa_errors
log "ok"
