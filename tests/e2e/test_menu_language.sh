#!/usr/bin/env bash
# The menus in the player's language: language = fr gives the pause menu in
# French, and German chosen in Options turns the open screen's own words at
# once, read back by tesseract's French and German models.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"
GAME_UNSET=(LANGUAGE LC_ALL LC_MESSAGES LANG)

# words_in MODEL: every word tesseract's MODEL reads on the window now, one a
# line.
words_in() {
    screenshot_now "$E2E_WORK/$1.png"
    convert "$E2E_WORK/$1.png" -resize 200% "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 -l "$1" 2>/dev/null | tr -s ' \n' '\n'
}

# expect_words NAME WORDS WORD...: each WORD is one of WORDS.
expect_words() {
    local name=$1 words=$2 word
    shift 2
    for word in "$@"; do
        grep -qxF "$word" <<<"$words" || fail "\"$word\" not read on the $name: $(tr '\n' ' ' <<<"$words")"
    done
}

printf 'language = fr\npause_when_unfocused = false\n' >"$SETTINGS"
start_game 1280 720 0
wait_window 60
send_key F6 F2
wait_for_line "$GAME_OUT" "[mode dieu activé]" 60 || fail "F6 not taken in French"
wait_frames 3 60

# The gold of the focus under white letters reads badly: off the first row.
menu_keys p Down
words=$(words_in fra)
log "pause menu in French: $(tr '\n' ' ' <<<"$words")"
expect_words "French pause menu" "$words" Reprendre Commandes Quitter
grep -qxF Resume <<<"$words" && fail "English on the French pause menu"

# Options, down to its language row (two steps left of fr is de), read
# before and after the choice with nothing else changed.
menu_keys Return
for ((i = 0; i < 18; i++)); do menu_keys Down; done
before=$(words_in fra)
log "Options before the choice: $(tr '\n' ' ' <<<"$before")"
expect_words "Options in French" "$before" Langue
menu_keys Left Left
sleep 0.5
after=$(words_in deu)
log "Options after the choice: $(tr '\n' ' ' <<<"$after")"
expect_words "Options in German" "$after" Optionen Sprache Deutsch
grep -qxF Langue <<<"$after" && fail "the open Options screen is still French after German was chosen"
menu_keys Escape
words=$(words_in deu)
expect_words "pause menu in German" "$words" Steuerung Beenden

menu_keys Escape
xdotool keydown --window "$WID" Escape
wait_exit 30 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape
grep -qx 'language = de' "$SETTINGS" || fail "Options did not write language = de: $(grep language "$SETTINGS")"
assert_no_mesa_errors
