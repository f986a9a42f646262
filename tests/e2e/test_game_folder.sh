#!/usr/bin/env bash
# The game folder works wherever it is: a copy under another name and a
# symbolic link to its executable each start from / with every shader, image
# and the sound found, and end cleanly; a file really missing from the copy is
# named as always, relative to the folder the game moved into.
source "$(dirname "$0")/lib.sh"

GAME_CWD=/
copy=$E2E_WORK/games/mireholt-0.1
mkdir -p "$(dirname "$copy")"
cp -r "$MIREHOLT_GAME_DIR" "$copy"

# play_and_quit CASE: a few frames with the sound recorded, then Escape; no
# message at all, and the ambient loop was heard.
play_and_quit() {
    local capture="$E2E_WORK/$1.raw"
    GAME_ENV=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$capture")
    start_playing 320 180 0
    quit_with_escape 30 || fail "$1: exit code $GAME_EXIT_CODE after Escape"
    assert_no_mesa_errors
    # SDL's disk driver announces itself; the game has nothing to say.
    if grep -v "^CRITICAL: " "$GAME_ERR" >&2; then
        fail "$1: messages on the error stream"
    fi
    [ -n "$(tr -d '\0' <"$capture" | head -c 1)" ] || fail "$1: the ambient sound was not played"
    GAME_ENV=()
}

GAME_FOLDER=$copy
play_and_quit renamed

# A link on the PATH-like folder elsewhere: the data is beside the real file.
mkdir -p "$E2E_WORK/bin"
ln -s "$copy/mireholt" "$E2E_WORK/bin/mireholt"
GAME_FOLDER=$E2E_WORK/bin
play_and_quit symlink

GAME_STDIN=closed
rm "$copy/Shader/terrain.frag"
start_game
wait_exit 30
[ "$GAME_EXIT_CODE" -eq 1 ] || fail "missing shader: exit code $GAME_EXIT_CODE, expected 1"
[ "$(head -n 2 "$GAME_ERR")" = "failed to open shader file
../mireholt-0.1/Shader/terrain.frag" ] || fail "missing shader: unexpected message"
log "ok"
