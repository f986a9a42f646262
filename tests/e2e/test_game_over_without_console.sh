#!/usr/bin/env bash
# Game over with standard input closed (as in CI, or started from a desktop
# launcher): the console wait returns at once and the game exits with code 0.
source "$(dirname "$0")/lib.sh"

GAME_STDIN=closed
start_game
wait_for_line "$GAME_OUT" "GAME OVER!" 180 || fail "no GAME OVER! for an idle player"
over=$SECONDS
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after GAME OVER!"
log "ended $((SECONDS - over)) s after GAME OVER!"
grep -qF "Press any key to continue . . ." "$GAME_OUT" || fail "no console prompt"
assert_no_mesa_errors
[ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream"
log "ok"
