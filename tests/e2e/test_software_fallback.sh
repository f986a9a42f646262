#!/usr/bin/env bash
# A driver without OpenGL 4.3 core (softpipe offers 3.3 here): the game says
# so in one line and runs itself again, same process, same arguments, under
# Mesa's software renderer, finding its data from where it was first started.
# Where that fails too, or the software renderer was already asked for, it
# ends as before, and it never tries twice.
source "$(dirname "$0")/lib.sh"

LINE="The graphics driver offers no OpenGL 4.3: mireholt uses the software renderer"

# A copy under another name, started from a folder beside it, with a decoy
# "mireholt" next to the copy: the second run must look from the first run's
# working directory, not from inside the copy, where ../mireholt is the decoy.
games=$E2E_WORK/games
copy=$games/mireholt-0.1
mkdir -p "$games/mireholt/Shader" "$E2E_WORK/elsewhere"
cp -r "$MIREHOLT_GAME_DIR" "$copy"
GAME_FOLDER=$copy
GAME_CWD=$E2E_WORK/elsewhere

GAME_ENV=(GALLIUM_DRIVER=softpipe)
start_game 320 180 0
wait_window 60
[ "$(window_size)" = "320 180" ] || fail "softpipe: window $(window_size), expected the arguments' 320 180"
send_key F6 F2
wait_frames 3 60
environment=$(tr '\0' '\n' <"/proc/$GAME_PID/environ")
grep -qx "LIBGL_ALWAYS_SOFTWARE=1" <<<"$environment" || fail "softpipe: the running game lacks LIBGL_ALWAYS_SOFTWARE=1"
grep -qx "GALLIUM_DRIVER=llvmpipe" <<<"$environment" || fail "softpipe: the running game lacks GALLIUM_DRIVER=llvmpipe"
[ "$(readlink "/proc/$GAME_PID/cwd")" = "$copy" ] || fail "softpipe: working directory $(readlink "/proc/$GAME_PID/cwd")"
quit_with_escape 30 || fail "softpipe: exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
[ "$(cat "$GAME_ERR")" = "$LINE" ] || fail "softpipe: expected exactly the one line on the error stream"

# What the software renderer cannot give either: one try, then as before.
GAME_ENV=(MESA_GL_VERSION_OVERRIDE=3.3)
GAME_STDIN=null
start_game
wait_exit 30
[ "$GAME_EXIT_CODE" -eq 1 ] || fail "GL 3.3: exit code $GAME_EXIT_CODE, expected 1"
[ "$(cat "$GAME_ERR")" = "$LINE
failed to create window" ] || fail "GL 3.3: expected the line once, then 'failed to create window'"

# The software renderer asked for already, whatever the value: no second run.
for value in 1 0; do
    GAME_ENV=(GALLIUM_DRIVER=softpipe "LIBGL_ALWAYS_SOFTWARE=$value")
    start_game
    wait_exit 30
    [ "$GAME_EXIT_CODE" -eq 1 ] || fail "LIBGL_ALWAYS_SOFTWARE=$value: exit code $GAME_EXIT_CODE, expected 1"
    [ "$(cat "$GAME_ERR")" = "failed to create window" ] ||
        fail "LIBGL_ALWAYS_SOFTWARE=$value: expected only 'failed to create window'"
done
log "ok"
