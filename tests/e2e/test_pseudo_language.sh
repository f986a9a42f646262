#!/usr/bin/env bash
# The tests' language "qps" rewrites every string of the template ("[sound
# activated]" is "[[šóøóúüúñd áåáçţíïíváåáţéëéd]~~~]"): with it, no English word of
# the toggle messages, the captions or any screen (the welcome, pause,
# Options, Controls, the quit question, game over) is read back from the
# window, so none was left out of the catalogue. The same presses in English
# read those words, which shows the reading can see them.
WELCOME=1
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"
GAME_UNSET=(LANGUAGE LC_ALL LC_MESSAGES LANG)
# The template's words in the messages and captions shown below.
readonly english=(sound activated deactivated count wireframe mode sampling quality nearest neighbour
    bilinear render scale automatic resolution shadow mapping culling transparency spear thrown)

# read_bottom NAME: the words in the window's lower third, white letters
# kept black on white, one a line, lower case.
read_bottom() {
    screenshot_now "$E2E_WORK/$1.png"
    convert "$E2E_WORK/$1.png" -gravity South -crop 100%x35%+0+0 +repage -resize 200% \
        -colorspace Gray -threshold 85% -negate "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 2>/dev/null | tr -cs '[:alpha:]~' '\n' | tr '[:upper:]' '[:lower:]'
}

# press_and_read NAME KEY...: the keys' messages (and a throw's caption)
# read while they all show; waits for the frame lines to show each was taken.
press_and_read() {
    local name=$1
    shift
    local mark
    mark=$(grep -c '^\[' "$GAME_OUT")
    send_key "$@"
    xdotool click --window "$WID" 1
    local deadline=$((SECONDS + 30))
    until [ "$(grep -c '^\[' "$GAME_OUT")" -ge $((mark + $#)) ]; do
        ((SECONDS <= deadline)) || fail "not every key of $* was reported"
        sleep 0.1
    done
    sleep 0.6
    read_bottom "$name"
    sleep 2.5
}

# leave: Escape held until the game ends, in play or on the game-over panel.
leave() {
    xdotool keydown --window "$WID" Escape
    wait_exit 30 || fail "exit code $GAME_EXIT_CODE after Escape"
    xdotool keyup Escape
}

# play LANGUAGE: every switch's message in two batches that fit the five
# lines shown, all words read, into $E2E_WORK/LANGUAGE.words.
play() {
    GAME_ENV=(LANGUAGE="$1")
    start_game
    wait_window 60
    send_key F6 F2
    wait_for_line "$GAME_OUT" "fps: " 60 || fail "no frame lines in $1"
    sleep 2.5
    {
        press_and_read "$1-1" F1 F3 F4 F5
        press_and_read "$1-2" F7 F8 F9 F3 F1
    } >"$E2E_WORK/$1.words"
    leave
}

english_words_in() {
    local word
    for word in "${english[@]}"; do
        grep -qxF "$word" "$E2E_WORK/$1.words" && echo "$word"
    done
}

# The screens' words of the template, as the first rows show them.
readonly screen_words=(welcome survive bears spear play paused resume options controls quit mouse sensitivity
    invert reset defaults back walk forward throw game over yes survived difficulty best time most again)

# screen_words_of NAME: every word read on the whole window, one a line,
# lower case, appended to $E2E_WORK/NAME.screens.
screen_words_of() {
    read_words | awk '{ print $5 }' | tr -cs '[:alpha:]~' '\n' | tr '[:upper:]' '[:lower:]' >>"$E2E_WORK/$1.screens"
    cp "$E2E_WORK/words.png" "$E2E_WORK/$1-$(wc -l <"$E2E_WORK/$1.screens").png"
}

# tour LANGUAGE: the first start's welcome, then pause, Options, Controls and
# the quit question by keys, then a round at hard left to end on its
# game-over panel; every screen's words into $E2E_WORK/LANGUAGE.screens.
tour() {
    : >"$E2E_WORK/$1.screens"
    rm -f "$SETTINGS"
    GAME_ENV=(LANGUAGE="$1")
    start_game 1280 720 0
    wait_window 60
    sleep 3
    # The focus's gold under white letters reads badly: off the first row.
    menu_keys Down
    screen_words_of "$1"
    menu_keys Up Return p Down
    screen_words_of "$1"
    menu_keys Return
    sleep 0.5
    screen_words_of "$1"
    menu_keys Escape Down Return
    sleep 0.5
    screen_words_of "$1"
    menu_keys Escape Down Return Down
    screen_words_of "$1"
    menu_keys Up Return Escape
    leave
    printf 'language = system\nvalley = classic\ndifficulty = hard\npause_when_unfocused = false\n' >"$SETTINGS"
    start_game 1280 720 0
    wait_window 60
    wait_for_line "$GAME_OUT" "GAME OVER!" 90 || fail "no game over for an idle player in $1"
    sleep 2
    screen_words_of "$1"
    # The round's kills are read where they are written out, on the console:
    # with its accents dropped, the test language's "kills" reads as English.
    grep -A1 -F "GAME OVER!" "$GAME_OUT" | tail -n 1 >"$E2E_WORK/$1.over"
    leave
}

screen_words_in() {
    local word
    for word in "${screen_words[@]}"; do
        grep -qxF "$word" "$E2E_WORK/$1.screens" && echo "$word"
    done
}

tour en
seen=$(screen_words_in en | wc -l)
log "screens' English words read in English: $seen of ${#screen_words[@]}"
((seen * 3 >= ${#screen_words[@]} * 2)) || fail "only $seen of the screens' words read back in English"
grep -qwE "kills?" "$E2E_WORK/en.over" || fail "no kills counted at game over in English: $(cat "$E2E_WORK/en.over")"
tour qps
left=$(screen_words_in qps | tr '\n' ' ')
log "read on the screens in qps: $(tr '\n' ' ' <"$E2E_WORK/qps.screens")"
[ -z "$left" ] || fail "English read back on the screens in the test language: $left"
grep -qwE "kills?" "$E2E_WORK/qps.over" && fail "the kills counted in English in the test language: $(cat "$E2E_WORK/qps.over")"
grep -q '~~' "$E2E_WORK/qps.screens" || fail "nothing of the test language read back on the screens"

printf 'captions = true\n' >"$SETTINGS"
play en
seen=$(english_words_in en | wc -l)
log "English words read in English: $seen of ${#english[@]}"
((seen * 2 >= ${#english[@]})) || fail "only $seen English words read back in English: the reading sees too little"

play qps
left=$(english_words_in qps | tr '\n' ' ')
log "read in qps: $(tr '\n' ' ' <"$E2E_WORK/qps.words")"
[ -z "$left" ] || fail "English read back in the test language: $left"
# Something was read: the rewritten words' tildes.
grep -q '~~' "$E2E_WORK/qps.words" || fail "nothing of the test language read back"
grep -qF "[[šóøóúüúñd" "$GAME_OUT" || fail "the console line is not the test language's"
assert_no_mesa_errors
