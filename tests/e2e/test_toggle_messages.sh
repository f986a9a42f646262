#!/usr/bin/env bash
# Every function key reports its switch on standard output, in order, in both
# directions.
source "$(dirname "$0")/lib.sh"

start_game
wait_window 60
# God mode first, so that slow frames cannot let the animals end the game
# while the keys go round; its own two directions come in the rounds below.
send_key F6
wait_for_line "$GAME_OUT" "[god mode activated]" 90 || fail "F6 not reported"
for key in F1 F2 F3 F4 F5 F6 F7 F8 F9 F1 F2 F3 F4 F5 F6 F7 F8 F9; do
    send_key "$key"
done
wait_for_line "$GAME_OUT" "[transparency deactivated]" 90 || fail "the second F9 was not reported"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"

assert_lines_in_order "$GAME_OUT" \
    "[god mode activated]" \
    "[sound deactivated]" "[fps count activated]" "[wireframe mode activated]" \
    "[sampling quality set to bilinear]" "[render scale set to full resolution]" "[god mode deactivated]" "[shadow mapping deactivated]" \
    "[Culling deactivated]" "[transparency activated]" \
    "[sound activated]" "[fps count deactivated]" "[wireframe mode deactivated]" \
    "[sampling quality set to nearest neighbour]" "[render scale set to automatic]" "[god mode activated]" \
    "[shadow mapping activated]" "[Culling activated]" "[transparency deactivated]"
messages=$(grep -c '^\[' "$GAME_OUT")
[ "$messages" -eq 19 ] || fail "expected 19 bracketed messages, got $messages"
assert_no_mesa_errors
log "ok"
