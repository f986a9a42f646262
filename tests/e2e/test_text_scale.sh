#!/usr/bin/env bash
# The letters at the text size asked, read back from the window: at text
# sizes 0.75, 1, 1.5 and 2, set in Options while the game runs, the pause
# menu's rows, the Options title, the messages and a caption are drawn at
# that multiple of their height at 1, three seconds after their screen opens
# (the lines' white rows counted, the menus' words' boxes read); the
# game-over panel's title at the last size matches the pause menu's title.
# One game a window size, in god mode until the end, when the round is lost
# by an idle player.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"


# The Options rows before Text size, going up round from the first row:
# Back, Reset, Escape in play, Narration, Language, Valley, Screen flashes.
UP_TO_TEXT_SIZE=8

declare -A HEIGHT

# measure WHAT WORD SCALE: keeps WORD's height as WHAT at SCALE.
measure() {
    local height
    height=$(word_height "$2")
    ((height > 0)) || fail "\"$2\" ($1) not read at text size $3, ${WIDTH}x$HEIGHT_PX"
    HEIGHT[$1,$3]=$height
    log "$1 at text size $3: $height px"
}

# lit_rows LEFT RIGHT TOP BOTTOM: the most pixel rows in a row that hold
# white letters in that part of the window (in shares of its width and
# height, from its top left): the height of a line's letters, brackets and
# all.
lit_rows() {
    screenshot_now "$E2E_WORK/lines.png"
    local geometry
    geometry=$(awk -v w="$WIDTH" -v h="$HEIGHT_PX" -v l="$1" -v r="$2" -v t="$3" -v b="$4" \
        'BEGIN { printf "%dx%d+%d+%d", (r - l) * w, (b - t) * h, l * w, t * h }')
    convert "$E2E_WORK/lines.png" -crop "$geometry" +repage -colorspace gray -threshold 80% -scale '1x!' txt:- |
        awk -F'[(),]' 'NR > 1 { run = $3 + 0 > 0 ? run + 1 : 0; if (run > most) most = run } END { print most + 0 }'
}

# The message of F7 in the lower left and the caption of a throw in
# the lower middle, in play: two throws a cooldown apart, as the first click
# after a menu may only take the pointer back.
measure_lines() {
    xdotool click --window "$WID" 1
    sleep 1.2
    xdotool click --window "$WID" 1
    send_key F7
    sleep 0.8
    HEIGHT[message,$1]=$(lit_rows 0 0.3 0.5 1)
    HEIGHT[caption,$1]=$(lit_rows 0.3 0.7 0.5 0.85)
    log "message at text size $1: ${HEIGHT[message,$1]} rows, caption ${HEIGHT[caption,$1]}"
    ((HEIGHT[message,$1] > 0)) || fail "no message's letters at text size $1, ${WIDTH}x$HEIGHT_PX"
    ((HEIGHT[caption,$1] > 0)) || fail "no caption's letters at text size $1, ${WIDTH}x$HEIGHT_PX"
    sleep 2.5
}

# Pause menu, then Options, each read three seconds after it opens; then
# back to play.
measure_menus() {
    send_key p
    sleep 3
    measure pause Controls "$1"
    measure title Paused "$1"
    menu_keys Down Return
    sleep 3
    measure options Options "$1"
    menu_keys Escape p
}

# set_scale FROM TO: from play, Options opened and its Text size stepped
# from FROM to TO (0.05 a step), then back to play.
set_scale() {
    send_key p
    sleep 0.5
    menu_keys Down Return
    local steps key
    steps=$(awk -v a="$1" -v b="$2" 'BEGIN { d = (b - a) / 0.05; printf "%d", (d < 0 ? -d : d) + 0.5 }')
    key=$(awk -v a="$1" -v b="$2" 'BEGIN { print (b > a ? "Right" : "Left") }')
    local i
    for ((i = 0; i < UP_TO_TEXT_SIZE; i++)); do menu_keys Up; done
    for ((i = 0; i < steps; i++)); do menu_keys "$key"; done
    sleep 3
    measure options Options "$2"
    menu_keys Escape
    sleep 3
    measure pause Controls "$2"
    measure title Paused "$2"
    send_key p
    sleep 0.5
}

# near WHAT SCALE: WHAT's height at SCALE is SCALE times its height at 1,
# within what reading a word's box allows; at 2, at least 1.8 times.
near() {
    local at_one=${HEIGHT[$1,1]} at=${HEIGHT[$1,$2]}
    awk -v one="$at_one" -v at="$at" -v s="$2" 'BEGIN {
        want = one * s
        ok = (at - want) ^ 2 <= (0.15 * want + 2) ^ 2 && (s < 2 || at >= 1.8 * one)
        exit !ok }' || fail "$1 is $at px at text size $2 against $at_one px at 1, ${WIDTH}x$HEIGHT_PX"
}

for size in "640 360 0.75 1.5 2" "1280 720 2 1.5 0.75"; do
    read -r WIDTH HEIGHT_PX first second last <<<"$size"
    HEIGHT=()
    # Options keeps the last game's text size: each game starts at 1.
    printf 'captions = true\ndifficulty = hard\n' >"$XDG_CONFIG_HOME/mireholt/settings.ini"
    start_game "$WIDTH" "$HEIGHT_PX" 0
    wait_window 60
    switch_with F6 "[god mode activated]"
    sleep 2.5
    measure_lines 1
    measure_menus 1
    from=1
    for scale in "$first" "$second" "$last"; do
        set_scale "$from" "$scale"
        measure_lines "$scale"
        from=$scale
    done
    for what in pause options message caption; do
        for scale in "$first" "$second" "$last"; do near "$what" "$scale"; done
    done
    switch_with F6 "[god mode deactivated]"
    wait_for_line "$GAME_OUT" "Game over: survived " 150 || fail "no game over for an idle player"
    sleep 3
    measure over OVER "$last"
    awk -v a="${HEIGHT[over,$last]}" -v b="${HEIGHT[title,$last]}" 'BEGIN { exit !((a - b) ^ 2 <= (0.15 * b + 2) ^ 2) }' ||
        fail "the game-over title is ${HEIGHT[over,$last]} px, the pause menu's ${HEIGHT[title,$last]} px at text size $last"
    send_key Escape
    wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
    xdotool keyup Escape 2>/dev/null
done
assert_no_mesa_errors
log "ok"
