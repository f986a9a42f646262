#!/usr/bin/env bash
# Captions: with captions = true, an idle player caught by a bear reads at game
# over what was heard and the side it came from; with the default, no caption
# shows. Hard rounds, for a shorter wait.
source "$(dirname "$0")/lib.sh"

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"

# words_at_game_over NAME: waits for game over and reads the screen once its
# panel is up, while the last hurt's caption still shows, into WORDS; then
# quits.
words_at_game_over() {
    start_game
    wait_window 60
    wait_for_line "$GAME_OUT" "Game over: survived " 150 || fail "no game over for an idle player"
    # The line comes before the frame that shows the panel.
    sleep 0.6
    local shot="$E2E_WORK/$1.png"
    screenshot_now "$shot"
    convert "$shot" -resize 200% "$E2E_WORK/$1-big.png"
    send_key Escape
    wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
    xdotool keyup Escape 2>/dev/null
    assert_no_mesa_errors
    WORDS=$(tesseract "$E2E_WORK/$1-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
}

caption='(growls|hurt|falls|hits)[^]]*(ahead|behind|left|right)'

printf 'captions = true\ndifficulty = hard\n' >"$SETTINGS"
words_at_game_over captions
log "read with captions: $WORDS"
grep -qE "$caption" <<<"$WORDS" || fail "no caption with a side at game over"
grep -qF "Survived" <<<"$WORDS" || fail "the captions were read without the game-over panel"

printf 'difficulty = hard\n' >"$SETTINGS"
words_at_game_over plain
log "read without: $WORDS"
grep -qE '(growls|hurt|round over)' <<<"$WORDS" && fail "a caption shows with the default settings"
grep -qF "Survived" <<<"$WORDS" || fail "the screen was not read at all"
log "ok"
