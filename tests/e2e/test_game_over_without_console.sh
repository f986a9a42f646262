#!/usr/bin/env bash
# Game over without a terminal on standard input (CI, a desktop launcher): the
# console lines are written, then the window stays up, not minimised, showing
# the game-over screen; a key that is not one of its choices and the end of
# the input change nothing, Escape or the close button end the game with
# exit 0 (a byte on standard input too: test_hunt; playing again:
# test_another_round).
source "$(dirname "$0")/lib.sh"

readonly send_close_request=$MIREHOLT_BUILD_DIR/tests/send_close_request
[ -x "$send_close_request" ] || fail "$send_close_request is not built"

# panel_words NAME: the words tesseract reads on a screenshot taken now, kept
# as NAME.png.
panel_words() {
    local shot="$E2E_WORK/$1.png"
    screenshot "$shot"
    convert "$shot" -resize 200% "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 2>/dev/null | tr '\n' ' '
}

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
    local words
    words=$(panel_words over$GAME_RUN)
    log "read on screen: $words"
    grep -qiF "GAME OVER" <<<"$words" || fail "GAME OVER not on screen"
    grep -qiF "play again" <<<"$words" || fail "the choices are not on screen"
    # The same time and kills as the console line.
    local summary
    summary=$(grep -F 'Game over: survived ' "$GAME_OUT" | sed -E 's/^Game over: survived ([0-9:]+), ([0-9]+) kills?$/\1 \2/')
    grep -qiE "Survived ${summary% *}, ${summary#* } kills?( |$)" <<<"$words" ||
        fail "not the console's time and kills (${summary}) on screen"
    # Not a choice: the screen stays, over the drained bar of the round that
    # ended (a new round would fill it and take the panel away).
    send_key a
    sleep 2
    kill -0 "$GAME_PID" 2>/dev/null || fail "a key that is not a choice ended the game"
    words=$(panel_words after-a$GAME_RUN)
    grep -qiF "play again" <<<"$words" || fail "the panel went after a key that is not a choice: $words"
    local width height green
    read -r width height <<<"$(window_size)"
    green=$(green_length "$E2E_WORK/after-a$GAME_RUN.png" "$width" "$height")
    ((green == 0)) || fail "a key that is not a choice started a round: $green pixels of health bar"
}

# ends_with WHAT: the game ended after WHAT, with exit code 0 and nothing on
# the error stream.
ends_with() {
    wait_exit 10 || fail "exit code $GAME_EXIT_CODE after $1"
    assert_no_mesa_errors
    [ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream"
    grep -qF "Press any key" "$GAME_OUT" && fail "a console prompt without a console"
    log "ended by $1"
}

# --- stdin at end of input: Escape in the window ends it.
GAME_STDIN=null
started=$SECONDS
start_game
wait_game_over
send_key Escape
ends_with "Escape in the window"
xdotool keyup Escape 2>/dev/null

# --- stdin closed: the close button ends it.
GAME_STDIN=closed
started=$SECONDS
start_game
wait_game_over
"$send_close_request" "$WID" || fail "could not send the close request"
ends_with "the close button"

log "ok"
