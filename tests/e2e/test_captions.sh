#!/usr/bin/env bash
# Captions: with captions = true, an idle player reads what was heard and the
# side it came from at the first bite, and the round's end under the game-over
# panel; with the default, the same two moments show no caption, where the
# same pictures with captions on were read. Hard rounds, for a shorter wait.
#
# The first bear to reach a player standing still at the start of the classic
# valley, facing the way the game starts them (yaw 3.14, towards -z), comes
# from its den at (50, 50): from behind on the player's right. The others,
# farther or slower, come seconds later from other sides.
source "$(dirname "$0")/lib.sh"

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"

# words_in SHOT: the words tesseract reads on SHOT, on one line.
words_in() {
    convert "$1" -resize 200% "${1%.png}-big.png"
    tesseract "${1%.png}-big.png" - --psm 11 2>/dev/null | tr '\n' ' '
}

# play_idle NAME: plays a round standing still and reads the window at the
# first bite into BITE_WORDS and once the game-over panel is up into
# OVER_WORDS; then quits.
play_idle() {
    start_game
    wait_window 60
    local bite="$E2E_WORK/$1-bite.png" over="$E2E_WORK/$1-over.png"
    wait_for_bite "$bite"
    BITE_WORDS=$(words_in "$bite")
    wait_for_line "$GAME_OUT" "Game over: survived " 150 || fail "no game over for an idle player"
    # The line comes before the frame that shows the panel.
    sleep 0.6
    screenshot_now "$over"
    send_key Escape
    wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
    xdotool keyup Escape 2>/dev/null
    assert_no_mesa_errors
    OVER_WORDS=$(words_in "$over")
}

# caption_sides: the sides named by the captions of animal sounds in the words
# on standard input, one a line.
caption_sides() {
    grep -oE '(growls|hurt|hits|falls), [a-z ]+\]' | sed -E 's/^[a-z]+, //; s/\]$//' | sort -u
}

any_caption='(growls|hurt|hits|falls|round over)'

printf 'captions = true\ndifficulty = hard\nvalley = classic\n' >"$SETTINGS"
play_idle captions
log "read at the first bite with captions: $BITE_WORDS"
log "read at game over with captions: $OVER_WORDS"
sides=$(caption_sides <<<"$BITE_WORDS")
[ -n "$sides" ] || fail "no caption with a side at the first bite"
[ "$sides" = "behind right" ] || fail "the first bear, behind on the right, was captioned from: $(tr '\n' ';' <<<"$sides")"
grep -qF "[round over]" <<<"$OVER_WORDS" || fail "no \"[round over]\" caption at game over"
grep -qF "Survived" <<<"$OVER_WORDS" || fail "the captions were read without the game-over panel"

printf 'difficulty = hard\nvalley = classic\n' >"$SETTINGS"
play_idle plain
log "read at the first bite without: $BITE_WORDS"
log "read at game over without: $OVER_WORDS"
grep -qE "$any_caption" <<<"$BITE_WORDS" && fail "a caption shows at the first bite with the default settings"
grep -qE "$any_caption" <<<"$OVER_WORDS" && fail "a caption shows at game over with the default settings"
grep -qF "Survived" <<<"$OVER_WORDS" || fail "the game-over screen was not read at all"
log "ok"
