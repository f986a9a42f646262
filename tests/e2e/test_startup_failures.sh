#!/usr/bin/env bash
# Start-up failures end in a console wait and exit code 1, and a game without
# a console never hangs in that wait.
source "$(dirname "$0")/lib.sh"

PROMPT="Press any key to continue . . ."

# No display: GLFW cannot start. Standard input closed: the wait returns at once.
GAME_UNSET=(DISPLAY)
GAME_STDIN=closed
start_game
wait_exit 10
[ "$GAME_EXIT_CODE" -eq 1 ] || fail "no display: exit code $GAME_EXIT_CODE, expected 1"
[ "$(cat "$GAME_ERR")" = "glfw init failed" ] || fail "no display: expected 'glfw init failed'"
grep -qF "$PROMPT" "$GAME_OUT" || fail "no display: no console prompt"

# A driver that offers less than OpenGL 4.3 core: no window.
GAME_UNSET=()
GAME_ENV=(MESA_GL_VERSION_OVERRIDE=3.3)
GAME_STDIN=null
start_game
wait_exit 20
[ "$GAME_EXIT_CODE" -eq 1 ] || fail "GL 3.3: exit code $GAME_EXIT_CODE, expected 1"
grep -qxF "failed to create window" "$GAME_ERR" || fail "GL 3.3: expected 'failed to create window'"

# With a console attached the wait blocks until a key arrives.
GAME_STDIN=fifo
start_game
wait_for_line "$GAME_OUT" "$PROMPT" 20 || fail "console wait: no prompt"
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "console wait: the game ended without a key"
answer_pause
wait_exit 10
[ "$GAME_EXIT_CODE" -eq 1 ] || fail "console wait: exit code $GAME_EXIT_CODE after the key, expected 1"
log "ok"
