#!/usr/bin/env bash
# Images and the sound that cannot be read: the game names each unreadable
# image, starts, draws without GL errors and ends normally; a sound it cannot
# play leaves it silent.
source "$(dirname "$0")/lib.sh"

copy=$E2E_WORK/copy/mireholt
mkdir -p "$(dirname "$copy")"
cp -r "$MIREHOLT_GAME_DIR" "$copy"
GAME_FOLDER=$copy
textures=$copy/Textures

# run_and_quit CASE: plays a few frames, ends on Escape.
run_and_quit() {
    start_playing 320 180 0
    wait_frames 5 60
    quit_with_escape 60 || fail "$1: exit code $GAME_EXIT_CODE after Escape"
    assert_no_mesa_errors
}

# One broken image of each kind. A JPEG cut short still decodes (the rest of
# it grey), so it is not named.
rm "$textures/bear.png"
: >"$textures/rockGround.jpg"
head -c 20000 "$MIREHOLT_GAME_DIR/Textures/tree.png" >"$textures/tree.png"
head -c 40 "$MIREHOLT_GAME_DIR/Textures/normal.png" >"$textures/normal.png"
echo "this is a text file" >"$textures/fire.png"
rm "$textures/bird.png"
mkdir "$textures/bird.png"
head -c 5000 "$MIREHOLT_GAME_DIR/Textures/grassGround2.jpg" >"$textures/grassGround2.jpg"
run_and_quit "broken images"
for name in bear.png rockGround.jpg tree.png normal.png fire.png bird.png; do
    grep -qxF "cannot read texture file ../mireholt/Textures/$name" "$GAME_ERR" ||
        fail "broken images: $name is not named"
done
lines=$(grep -c . "$GAME_ERR")
[ "$lines" -eq 6 ] || fail "broken images: $lines lines on the error stream, expected 6"
rm -rf "$textures"
cp -r "$MIREHOLT_GAME_DIR/Textures" "$textures"

# The sound recorded by SDL's disk driver: all zeros while the game drew its
# frames. The driver announces itself; the game has nothing to say.
sound=$copy/Sounds/nature.wav
for fault in truncated header-only text empty; do
    case "$fault" in
    truncated) head -c 100000 "$MIREHOLT_GAME_DIR/Sounds/nature.wav" >"$sound" ;;
    header-only) head -c 44 "$MIREHOLT_GAME_DIR/Sounds/nature.wav" >"$sound" ;;
    text) echo "RIFF but not really a wave file" >"$sound" ;;
    empty) : >"$sound" ;;
    esac
    capture=$E2E_WORK/$fault.raw
    GAME_ENV=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$capture")
    run_and_quit "sound $fault"
    if grep -v "^CRITICAL: " "$GAME_ERR" >&2; then
        fail "sound $fault: the game should stay silent on the error stream"
    fi
    [ -s "$capture" ] || fail "sound $fault: nothing was recorded"
    [ -z "$(tr -d '\0' <"$capture" | head -c 1)" ] ||
        fail "sound $fault: $(tr -d '\0' <"$capture" | wc -c) bytes of $(stat -c %s "$capture") recorded are not silence"
done
log "ok"
