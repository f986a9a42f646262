#!/usr/bin/env bash
# A particle shader that is missing, empty, broken, or that closes an include
# cycle leaves the fire out with a message: the game starts, draws without a
# single GL error and ends normally.
source "$(dirname "$0")/lib.sh"

copy=$E2E_WORK/copy/mireholt
mkdir -p "$(dirname "$copy")"
cp -r "$MIREHOLT_GAME_DIR" "$copy"
GAME_FOLDER=$copy

# run_without_fire CASE EXPECTED_LINE...: plays a few frames, ends on Escape.
run_without_fire() {
    local case=$1 line
    shift
    start_playing 320 180 0
    quit_with_escape 60 || fail "$case: exit code $GAME_EXIT_CODE after Escape"
    assert_no_mesa_errors
    for line in "The fire is left out" "$@"; do
        grep -qF "$line" "$GAME_ERR" || fail "$case: no line with '$line' on the error stream"
    done
    cp "$MIREHOLT_GAME_DIR"/Shader/particles_* "$copy/Shader/"
}

for file in particles_update.vert particles_update.geom particles_render.vert particles_render.frag; do
    rm "$copy/Shader/$file"
    run_without_fire "$file missing"
done

# A missing include leaves its part out, so the stages that need it fail to compile.
rm "$copy/Shader/particles_record.glsl"
run_without_fire "include missing" "Shader/particles_update.vert wasn't compiled"

: >"$copy/Shader/particles_render.frag"
run_without_fire "empty stage" "Shader/particles_render.frag wasn't compiled"

printf 'this line is no GLSL\n' >>"$copy/Shader/particles_update.geom"
run_without_fire "syntax error" "Shader/particles_update.geom wasn't compiled"

# The record includes the common part; the common part now includes the record.
sed -i 's/^#include_part$/#include "particles_record.glsl"\n#include_part/' "$copy/Shader/particles_common.glsl"
grep -qF '#include "particles_record.glsl"' "$copy/Shader/particles_common.glsl" || fail "the cycle was not made"
run_without_fire "include cycle" "includes itself"
log "ok"
