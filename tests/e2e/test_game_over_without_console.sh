#!/usr/bin/env bash
# Game over without a terminal on standard input (CI, a desktop launcher): the
# console lines are written, then the window stays up, not minimised, showing
# the game-over screen, and waits for a key or click in it, or a byte on
# standard input (test_hunt ends it so); end of input alone does not end the
# wait. Then exit 0.
source "$(dirname "$0")/lib.sh"

# wait_game_over: the idle player is caught; both console lines are written
# and the game still runs a while after them, its window mapped and showing
# the game-over screen.
wait_game_over() {
    wait_for_line "$GAME_OUT" "GAME OVER!" 120 || fail "no GAME OVER! for an idle player"
    log "caught $((SECONDS - started)) s after start"
    wait_for_line "$GAME_OUT" "Game over: survived " 10 || fail "no summary line after GAME OVER!"
    grep -qE '^Game over: survived [0-9]+:[0-5][0-9], [0-9]+ kills?$' "$GAME_OUT" ||
        fail "summary line malformed: $(grep -F 'Game over:' "$GAME_OUT")"
    sleep 3
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without waiting for a key"
    WID=$(xdotool search --pid "$GAME_PID" --name '^mireholt$' 2>/dev/null | head -n 1)
    [ -n "$WID" ] || fail "no game window after GAME OVER!"
    xwininfo -id "$WID" | grep -qF "Map State: IsViewable" || fail "the window is not viewable (minimised?)"
    local shot="$E2E_WORK/over$GAME_RUN.png" words
    screenshot "$shot"
    convert "$shot" -resize 200% "$E2E_WORK/over$GAME_RUN-big.png"
    words=$(tesseract "$E2E_WORK/over$GAME_RUN-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
    log "read on screen: $words"
    grep -qiF "GAME OVER" <<<"$words" || fail "GAME OVER not on screen"
    grep -qiF "Press any key" <<<"$words" || fail "Press any key not on screen"
    # The same time and kills as the console line.
    local summary
    summary=$(grep -F 'Game over: survived ' "$GAME_OUT" | sed -E 's/^Game over: survived ([0-9:]+), ([0-9]+) kills?$/\1 \2/')
    grep -qiE "Survived ${summary% *}( |$)" <<<"$words" || fail "not the console's time ${summary% *} on screen"
    grep -qiE "(^| )${summary#* } kills?( |$)" <<<"$words" || fail "not the console's ${summary#* } kills on screen"
}

# ends_with WHAT: the game ended after WHAT, with exit code 0 and nothing on
# the error stream.
ends_with() {
    wait_exit 10 || fail "exit code $GAME_EXIT_CODE after $1"
    assert_no_mesa_errors
    [ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream"
    grep -qF "Press any key to continue" "$GAME_OUT" && fail "a console prompt without a console"
    log "ended by $1"
}

# --- stdin at end of input: a key in the window ends it.
GAME_STDIN=null
started=$SECONDS
start_game
wait_game_over
send_key space
ends_with "a key in the window"

# --- stdin closed: a click in the window ends it.
GAME_STDIN=closed
started=$SECONDS
start_game
wait_game_over
xdotool click --window "$WID" 1
ends_with "a click in the window"

log "ok"
