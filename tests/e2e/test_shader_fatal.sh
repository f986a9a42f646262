#!/usr/bin/env bash
# A broken shader file ends start-up with the message of its failure and exit
# code 1, before any image is read; with standard input closed nothing waits.
# Each case breaks its own copy of the game folder.
source "$(dirname "$0")/lib.sh"

BUILT_GAME_DIR=$MIREHOLT_GAME_DIR
GAME_STDIN=closed

# A copy named like the original: the game finds its data at ../mireholt/.
# The copy has no images, so reading one would leave a line on stderr.
fresh_copy() {
    local copy="$E2E_WORK/$1"
    mkdir -p "$copy"
    cp -r "$BUILT_GAME_DIR" "$copy/mireholt"
    rm -rf "$copy/mireholt/Textures"
    GAME_FOLDER="$copy/mireholt"
    SHADERS="$GAME_FOLDER/Shader"
}

# run_broken NAME: starts the copy and checks for a prompt exit with code 1.
run_broken() {
    start_game
    wait_exit 30
    [ "$GAME_EXIT_CODE" -eq 1 ] || fail "$1: exit code $GAME_EXIT_CODE, expected 1"
    if grep -qi "texture" "$GAME_ERR"; then
        fail "$1: an image was read before the shaders failed"
    fi
}

# Missing vertex file. The fragment file is a FIFO without a writer: opening
# it would block the game for good, so a prompt exit shows it was never opened.
fresh_copy missing-vertex
rm "$SHADERS/basic.vert"
rm "$SHADERS/basic.frag"
mkfifo "$SHADERS/basic.frag"
run_broken "missing vertex file"
[ "$(head -n 1 "$GAME_ERR")" = "failed to open shader file" ] ||
    fail "missing vertex file: expected 'failed to open shader file' first"
grep -qF "basic.vert" "$GAME_ERR" || fail "missing vertex file: the path is not named"

# Missing fragment file behind a vertex file that does not compile: the
# vertex file is read and compiled first, so its log is what ends the game.
fresh_copy vertex-first
printf '#version 430 core\nvoid main() { gl_Position = undefinedThing; }\n' >"$SHADERS/basic.vert"
rm "$SHADERS/basic.frag"
run_broken "vertex before fragment"
grep -qF "undefinedThing" "$GAME_ERR" || fail "vertex before fragment: expected the vertex compile log"
if grep -qF "failed to open shader file" "$GAME_ERR"; then
    fail "vertex before fragment: the fragment file was opened before the vertex shader compiled"
fi

# Compile error: the driver's log, unchanged. Mesa's log lines start with
# "0:LINE(COLUMN): error:", so any prefix or file name would show first.
fresh_copy compile-error
printf '#version 430 core\nout vec4 colour;\nvoid main() { colour = vec4(1.0) }\n' >"$SHADERS/basic.frag"
run_broken "compile error"
head -n 1 "$GAME_ERR" | grep -qE '^[0-9]+:[0-9]+\([0-9]+\): error' ||
    fail "compile error: the first line is not the driver's log: $(head -n 1 "$GAME_ERR")"
if grep -qF "basic.frag" "$GAME_ERR"; then
    fail "compile error: the message must be the log alone"
fi

# Link error: the HUD's fragment shader reads an input its vertex shader never
# writes. Both compile; the program log names the input. The HUD's program is
# built last of all, after every image is read, so the images are put back.
fresh_copy link-error
cp -r "$BUILT_GAME_DIR/Textures" "$GAME_FOLDER/Textures"
cat >"$SHADERS/overlay.frag" <<'EOF'
#version 430 core
in vec3 neverWritten;
out vec4 colour;
void main() { colour = vec4(neverWritten, 1.0); }
EOF
run_broken "link error"
grep -qF "neverWritten" "$GAME_ERR" || fail "link error: expected the program log naming the input"
if grep -qF "failed" "$GAME_ERR"; then
    fail "link error: the message must be the log alone"
fi

log "ok"
