#!/usr/bin/env bash
# --help and --version answer on the standard output and exit 0 without a
# window: with no display at all, any attempt at one would end in exit code 1.
# Neither writes the settings file; a size given first still starts a game.
source "$(dirname "$0")/lib.sh"

GAME_UNSET=(DISPLAY WAYLAND_DISPLAY)
GAME_STDIN=null
# No settings file yet, as on a first start: a question must not write one.
rm -rf "$XDG_CONFIG_HOME"

# run_front_door ARGUMENT: runs the game to its end and checks the exit code.
run_front_door() {
    start_game "$@"
    wait_exit 30 || fail "$*: exit code $GAME_EXIT_CODE"
    [ ! -s "$GAME_ERR" ] || fail "$*: messages on the error stream"
}

run_front_door --help
for part in "Usage: mireholt" "WIDTH HEIGHT FULLSCREEN" "--version" \
    "$E2E_WORK/config/mireholt/settings.ini" "$E2E_WORK/state/mireholt/state.ini" "W A S D" "F9" "Escape"; do
    grep -qF -- "$part" "$GAME_OUT" || fail "--help does not mention '$part'"
done
log "--help: $(wc -l <"$GAME_OUT") lines"

run_front_door --version
[[ $(cat "$GAME_OUT") =~ ^mireholt\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$(cat "$GAME_OUT")'"
log "--version: $(cat "$GAME_OUT")"

[ ! -e "$E2E_WORK/config" ] && [ ! -e "$E2E_WORK/state" ] || fail "a question about the game wrote files"

# Anywhere but first, --help is a size that does not parse: the game starts,
# and with no display it stops at its window.
start_game 800 --help 1
wait_exit 30
[ "$GAME_EXIT_CODE" -ne 0 ] || fail "'800 --help 1' answered instead of starting the game"
grep -qx "Could not parse second parameter" "$GAME_ERR" || fail "'800 --help 1' was not parsed as a size"
log "ok"
