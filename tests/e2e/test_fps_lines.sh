#!/usr/bin/env bash
# F2 switches one "fps: " line per frame on and off again.
source "$(dirname "$0")/lib.sh"

start_game
wait_window 60
# God mode: slow frames must not let the animals end the game meanwhile.
send_key F6
wait_for_line "$GAME_OUT" "[god mode activated]" 90 || fail "F6 not reported"
[ "$(count_lines "$GAME_OUT" "fps: ")" -eq 0 ] || fail "fps lines before F2"

send_key F2
wait_for_line "$GAME_OUT" "fps: " 90 || fail "no fps line after F2"
sleep 2
switch_with F2 "[fps count deactivated]" 30
sleep 1
lines=$(count_lines "$GAME_OUT" "fps: ")
[ "$lines" -ge 2 ] || fail "only $lines fps lines in two seconds"
sleep 2
[ "$(count_lines "$GAME_OUT" "fps: ")" -eq "$lines" ] || fail "fps lines go on after the second F2"

# Each line is a positive frame rate in the stream's default format.
bad=$(grep '^fps: ' "$GAME_OUT" | grep -Ev '^fps: ([0-9]+(\.[0-9]+)?(e[+-][0-9]+)?|inf)$' | head -n 1)
[ -z "$bad" ] || fail "malformed line: $bad"
# The fps lines sit between the two toggle messages.
between=$(sed -n '/^\[fps count activated\]$/,/^\[fps count deactivated\]$/p' "$GAME_OUT" | grep -c '^fps: ')
[ "$between" -eq "$lines" ] || fail "fps lines outside the F2 window"

quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
log "ok ($lines fps lines)"
