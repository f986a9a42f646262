#!/usr/bin/env bash
# A throw click as the round ends skips no game-over panel: clicks go on from
# before the idle player is caught until a little after, and the panel still
# stands a second later, its choices shown by then but not in its first
# moments, over the drained bar of the round that ended.
source "$(dirname "$0")/lib.sh"

# panel_words NAME: the words tesseract reads on the centre of a screenshot
# taken now, where the panel stands.
panel_words() {
    local shot="$E2E_WORK/$1.png"
    screenshot_now "$shot"
    convert "$shot" -gravity center -crop 50%x70%+0+0 +repage -resize 200% "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 2>/dev/null | tr '\n' ' '
}

printf 'valley = classic\ndifficulty = hard\npause_when_unfocused = false\n' >"$XDG_CONFIG_HOME/mireholt/settings.ini"
start_game
wait_window 60
read -r width height < <(window_size)

# Clicking all along: each one a throw while the round lasts.
deadline=$((SECONDS + 60))
until grep -qF "GAME OVER!" "$GAME_OUT"; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before game over"
    ((SECONDS < deadline)) || fail "no game over for an idle player at hard"
    xdotool click --window "$WID" 1
    sleep 0.05
done
ended=$EPOCHREALTIME
# Once the frame that ended the round is shown, kept raw: converting it
# would take longer than the panel's first moments.
sleep 0.15
xwd -silent -id "$WID" >"$E2E_WORK/at-once.xwd"
# And on for a while after the end, as a player still throwing would.
while awk -v now="$EPOCHREALTIME" -v ended="$ended" 'BEGIN { exit !(now - ended < 0.3) }'; do
    xdotool click --window "$WID" 1
    sleep 0.05
done
convert "xwd:$E2E_WORK/at-once.xwd" -gravity center -crop 50%x70%+0+0 +repage -resize 200% "$E2E_WORK/at-once-big.png"
words=$(tesseract "$E2E_WORK/at-once-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
log "read at once: $words"
grep -qiF "GAME OVER" <<<"$words" || fail "no game-over panel at once: $words"
grep -qiF "play again" <<<"$words" && fail "the choices showed in the panel's first moments: $words"

sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after the clicks"
words=$(panel_words a-second-later)
log "read a second later: $words"
grep -qiF "GAME OVER" <<<"$words" || fail "a click at the end of the round took the panel away: $words"
grep -qiF "play again" <<<"$words" || fail "the choices are not on the panel a second later: $words"
green=$(green_length "$E2E_WORK/a-second-later.png" "$width" "$height")
((green == 0)) || fail "a click at the end of the round started another: $green pixels of health bar"
[ "$(count_lines "$GAME_OUT" "GAME OVER!")" -eq 1 ] || fail "more than one round ended"

# Once it takes presses, a click plays again.
xdotool click --window "$WID" 1
deadline=$((SECONDS + 10))
shot="$E2E_WORK/again.png"
until screenshot_now "$shot" && [ "$(green_length "$shot" "$width" "$height")" -ge $(($(full_bar "$width") - 2)) ]; do
    ((SECONDS < deadline)) || fail "no new round after a click on the settled panel"
    sleep 0.2
done
send_key Escape
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape 2>/dev/null
log "ok"
