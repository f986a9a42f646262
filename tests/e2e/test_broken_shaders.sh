#!/usr/bin/env bash
# Every shader file of the seven programs, missing, empty or with a syntax
# error: start-up ends with the failure's message and exit code 1, never with
# a crash. Each case breaks one file of a copy of the game folder.
source "$(dirname "$0")/lib.sh"

GAME_STDIN=closed
copy=$E2E_WORK/copy/mireholt
mkdir -p "$(dirname "$copy")"
cp -r "$MIREHOLT_GAME_DIR" "$copy"
GAME_FOLDER=$copy

# break_and_run FILE FAULT: breaks FILE of the copy, runs it, mends the file.
break_and_run() {
    local file=$copy/Shader/$1
    case "$2" in
    missing) rm "$file" ;;
    empty) : >"$file" ;;
    syntax) printf 'this line is no GLSL\n' >>"$file" ;;
    esac
    start_game
    wait_exit 30
    cp "$MIREHOLT_GAME_DIR/Shader/$1" "$file"
    [ "$GAME_EXIT_CODE" -eq 1 ] || fail "$1 $2: exit code $GAME_EXIT_CODE, expected 1"
}

for name in basic terrain newWater shadowMap upscale; do
    for stage in vert frag; do
        file=$name.$stage
        break_and_run "$file" missing
        [ "$(head -n 1 "$GAME_ERR")" = "failed to open shader file" ] ||
            fail "$file missing: expected 'failed to open shader file'"
        grep -qF "Shader/$file" "$GAME_ERR" || fail "$file missing: the path is not named"
        for fault in empty syntax; do
            break_and_run "$file" "$fault"
            # The driver's compile log, as it gives it.
            grep -qE '^[0-9]+:[0-9]+\([0-9]+\): error' "$GAME_ERR" ||
                fail "$file $fault: expected the compiler's log, got: $(head -n 2 "$GAME_ERR")"
        done
    done
done
log "ok"
