#!/usr/bin/env bash
# Every function key with a switch reports it on standard output, in order, in
# both directions; F10, which has none, says nothing. The same words show in the
# window for a short while: readable just after a press, gone a few seconds on.
source "$(dirname "$0")/lib.sh"

# One row a key: its name, the line of its first press, the line of its second,
# as a fresh game (no remembered switches) writes them.
table=(
    "F1|[sound deactivated]|[sound activated]"
    "F2|[fps count activated]|[fps count deactivated]"
    "F3|[wireframe mode activated]|[wireframe mode deactivated]"
    "F4|[sampling quality set to nearest neighbour]|[sampling quality set to bilinear]"
    "F5|[render scale set to full resolution]|[render scale set to automatic]"
    "F6|[god mode activated]|[god mode deactivated]"
    "F7|[shadow mapping deactivated]|[shadow mapping activated]"
    "F8|[Culling deactivated]|[Culling activated]"
    "F9|[transparency activated]|[transparency deactivated]"
    "F11|[full screen activated]|[full screen deactivated]"
)
# F12 takes a screenshot and names it (test_screenshot).
readonly silent=(F10)
keys=() first=() second=()
for row in "${table[@]}"; do
    IFS='|' read -r key first_line second_line <<<"$row"
    keys+=("$key")
    first+=("$first_line")
    second+=("$second_line")
done
readonly god=5 shadows=6

start_game
wait_window 60
# God mode first, so that slow frames cannot let the animals end the game
# while the keys go round; its own two directions come in the rounds below.
send_key "${keys[$god]}"
wait_for_line "$GAME_OUT" "${first[$god]}" 90 || fail "${keys[$god]} not reported"
expected=("${first[$god]}")
for round in 1 2; do
    for i in "${!keys[@]}"; do
        # Even presses of a key repeat its first line, odd ones its second.
        if { [ "$round" = 1 ] && [ "$i" != "$god" ]; } || { [ "$round" = 2 ] && [ "$i" = "$god" ]; }; then
            expected+=("${first[$i]}")
        else
            expected+=("${second[$i]}")
        fi
    done
    send_key "${keys[@]}" "${silent[@]}"
done
# Counted, not waited for by text: a key's line may have been written before.
deadline=$((SECONDS + 90))
until [ "$(grep -c '^\[' "$GAME_OUT")" -ge "${#expected[@]}" ]; do
    ((SECONDS <= deadline)) || fail "not every press of the second round was reported"
    sleep 0.1
done

# On screen: after the rounds' messages have gone, one press, read at once.
sleep 3
expected+=("${first[$shadows]}")
switch_with "${keys[$shadows]}" "${first[$shadows]}" 30
# The words are drawn from the next frame on.
sleep 0.6
shot=$E2E_WORK/message.png
screenshot_now "$shot"
convert "$shot" -resize 200% "$E2E_WORK/message-big.png"
words=$(tesseract "$E2E_WORK/message-big.png" - --psm 11 2>/dev/null | tr '\n' ' ' | tr -s ' ')
log "read on screen: $words"
grep -qiF "shadow mapping deactivated" <<<"$words" || fail "the message is not on screen"
# The rounds ended with the last key's second line, more than two seconds ago.
last_words=$(tr -d '[]' <<<"${second[-1]}")
grep -qiF "$last_words" <<<"$words" && fail "\"$last_words\" still on screen after three seconds"
# The rounds left the frame lines off: seeing the game draw switches them on.
assert_drawing
expected+=("[fps count activated]")
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"

assert_lines_in_order "$GAME_OUT" "${expected[@]}"
messages=$(grep -c '^\[' "$GAME_OUT")
[ "$messages" -eq "${#expected[@]}" ] || fail "expected ${#expected[@]} bracketed messages, got $messages"
assert_no_mesa_errors
log "ok: ${keys[*]} switch, ${silent[*]} stay silent"
