#!/usr/bin/env bash
# The game in the player's language, on a machine with C.UTF-8 as its only
# locale: the desktop's LANG=de_DE.UTF-8 alone gives German, language = ru
# draws Cyrillic on the HUD that tesseract's Russian model reads back,
# language = fr speaks French, and the language chosen in Options turns the
# next message's words at once.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"
GAME_UNSET=(LANGUAGE LC_ALL LC_MESSAGES LANG)
locale -a 2>/dev/null | grep -qi '^de_DE' && log "note: this machine has a German locale; the check holds either way"

# play_in GOD_LINE: a game in god mode, so no bear ends it while the menus
# are up; F6's line, in the game's language, says it took the key.
play_in() {
    start_game
    wait_window 60
    send_key F6 F2
    wait_for_line "$GAME_OUT" "$1" 60 || fail "F6 not taken: no \"$1\""
    wait_frames 3 60
}

# quit_game: Escape held until the game ends (lib.sh's quit_with_escape
# reads the frame lines' English switch message).
quit_game() {
    wait_frames 1 60
    xdotool keydown --window "$WID" Escape 2>/dev/null
    wait_exit 30 || fail "exit code $GAME_EXIT_CODE after Escape"
    xdotool keyup Escape 2>/dev/null
}

# on_screen NAME [MODEL]: the words tesseract reads in the window's corner
# of messages now, the white letters alone kept black on white (the leaves
# behind a line's panel only confuse it).
on_screen() {
    screenshot_now "$E2E_WORK/$1.png"
    convert "$E2E_WORK/$1.png" -gravity SouthWest -crop 50%x30%+0+0 +repage -resize 200% \
        -colorspace Gray -threshold 85% -negate "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 -l "${2:-eng}" 2>/dev/null | tr '\n' ' ' | tr -s ' '
}

# shadows_message LINE NAME [MODEL]: F7's message on the console, then as
# read in the window.
shadows_message() {
    switch_with F7 "$1" 30
    sleep 0.6
    on_screen "$2" "${3:-eng}"
}

# The desktop's language with no setting.
GAME_ENV=(LANG=de_DE.UTF-8)
play_in "[Gottmodus an]"
words=$(shadows_message "[Schatten aus]" german)
log "read in German: $words"
grep -qF "Schatten aus" <<<"$words" || fail "the German message is not on screen"
quit_game
GAME_ENV=()

# Russian, set in the file: the same message in Cyrillic.
printf 'language = ru\n' >"$SETTINGS"
play_in "[режим бога включён]"
words=$(shadows_message "[тени выключены]" russian rus)
log "read in Russian: $words"
cyrillic=$(python3 -c 'import sys; print(sum(1 for c in sys.argv[1] if "\u0400" <= c <= "\u04ff"))' "$words")
((cyrillic >= 8)) || fail "only $cyrillic Cyrillic letters read back"
grep -qF "тени" <<<"$words" || fail "\"тени\" not read on screen"
quit_game

# French from the file, then German chosen in Options (its last row, two
# steps left of fr): the next messages are German without a restart, also
# the one already shown in French (gettext must not keep its old answer).
printf 'language = fr\n' >"$SETTINGS"
play_in "[mode dieu activé]"
words=$(shadows_message "[ombres désactivées]" french)
# The English model reads the letters without their accents.
grep -qE "ombres d[ée]sactiv[ée]es" <<<"$words" || fail "the French message is not on screen"
switch_with F7 "[ombres activées]" 30
sleep 2.5
menu_keys p Down Return
for ((i = 0; i < 18; i++)); do menu_keys Down; done
menu_keys Left Left Escape p
grep -qx 'language = de' "$SETTINGS" || fail "Options did not write language = de: $(grep language "$SETTINGS")"
words=$(shadows_message "[Schatten aus]" chosen)
log "read after the choice: $words"
grep -qF "Schatten aus" <<<"$words" || fail "the message did not turn German"
grep -qF "ombres" <<<"$words" && fail "French still on screen after the choice"
quit_game
assert_no_mesa_errors
