#!/usr/bin/env bash
# The letters at the text size asked, read back from the window: at text
# sizes 0.75, 1, 1.5 and 2, set in Options while the game runs, the pause
# menu's rows and the Options title (and at 1280 x 720 a message and a
# caption) are drawn at that multiple of their height at 1, three seconds
# after their screen opens; the
# game-over panel's title at the last size matches the pause menu's title.
# One game a window size, in god mode until the end, when the round is lost
# by an idle player.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

printf 'captions = true\ndifficulty = hard\n' >"$XDG_CONFIG_HOME/mireholt/settings.ini"

# The Options rows before Text size, going up round from the first row:
# Back, Reset, Valley, Screen flashes.
UP_TO_TEXT_SIZE=5

declare -A HEIGHT

# measure WHAT WORD SCALE: keeps WORD's height as WHAT at SCALE.
measure() {
    local height
    height=$(word_height "$2")
    ((height > 0)) || fail "\"$2\" ($1) not read at text size $3, ${WIDTH}x$HEIGHT_PX"
    HEIGHT[$1,$3]=$height
    log "$1 at text size $3: $height px"
}

# The message of F7 and the caption of a throw (or of the spear hitting), in
# play, where the window is large enough to read them: two throws a cooldown
# apart, as the first click after a menu may only take the pointer back.
measure_lines() {
    ((HEIGHT_PX >= 720)) || return 0
    xdotool click --window "$WID" 1
    sleep 1.2
    xdotool click --window "$WID" 1
    send_key F7
    sleep 0.8
    measure message mapping "$1"
    measure caption spear "$1"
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
    lines=()
    ((HEIGHT_PX >= 720)) && lines=(message caption)
    for what in pause options "${lines[@]}"; do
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
