#!/usr/bin/env bash
# Valleys from seeds: "valley = 7" gives the same start picture every time and
# "valley = 8" another one; with "valley = new" each round plays a valley of
# its own, whose seed the game-over panel and the console's line name, and
# which looks as a game started in that seed's valley does.
source "$(dirname "$0")/lib.sh"

settings="$XDG_CONFIG_HOME/mireholt/settings.ini"

# start_shot NAME: the view a second after the round began, the first frames
# drawn. The animals start at least 4 units away and have come only half of
# that, small in the distance; the pause would hide the view behind its menu.
start_shot() {
    sleep 1
    screenshot_now "$E2E_WORK/$1.png"
}

# start_picture NAME VALLEY: the view a game in VALLEY opens on.
start_picture() {
    printf 'valley = %s\n' "$2" >"$settings"
    start_game
    wait_window 60
    start_shot "$1"
    quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE in valley $2"
    xdotool keyup Escape 2>/dev/null
    [ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream in valley $2"
}

start_picture seven-a 7
start_picture seven-b 7
start_picture eight 8
same=$(changed_share "$E2E_WORK/seven-a.png" "$E2E_WORK/seven-b.png")
other=$(changed_share "$E2E_WORK/seven-a.png" "$E2E_WORK/eight.png")
log "valley 7 twice: $same of the pixels changed; valley 8: $other"
awk -v s="$same" 'BEGIN { exit !(s < 0.05) }' || fail "valley 7 opened on two different views ($same changed)"
awk -v o="$other" 'BEGIN { exit !(o > 0.3) }' || fail "valley 8 looks like valley 7 ($other changed)"

# --- A new valley each round.
# caught N: the N-th game over and its console line; prints the seed it names.
caught() {
    wait_for_line_count "Game over: survived " "$1"
    grep -F "Game over: survived " "$GAME_OUT" | sed -n "${1}p" | sed -nE 's/.*, valley ([0-9]+)$/\1/p'
}
wait_for_line_count() {
    local deadline=$((SECONDS + 120))
    until [ "$(count_lines "$GAME_OUT" "$1")" -ge "$2" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before game over $2"
        ((SECONDS < deadline)) || fail "no game over $2 for an idle player"
        sleep 0.2
    done
    sleep 1
}

printf 'valley = new\n' >"$settings"
start_game
wait_window 60
start_shot round1
first=$(caught 1)
[ -n "$first" ] || fail "the first game over names no valley: $(grep -F 'Game over' "$GAME_OUT")"
screenshot_now "$E2E_WORK/over1.png"
convert "$E2E_WORK/over1.png" -resize 200% "$E2E_WORK/over1-big.png"
words=$(tesseract "$E2E_WORK/over1-big.png" - --psm 11 2>/dev/null | tr '\n' ' ')
log "read on screen: $words"
grep -qiF "valley $first" <<<"$words" || fail "\"valley $first\" not on the game-over panel"

send_key Return
sleep 0.3
start_shot round2
second=$(caught 2)
log "valleys $first and $second"
[ -n "$second" ] && [ "$second" != "$first" ] || fail "the second round was not in a new valley ($first, $second)"
changed=$(changed_share "$E2E_WORK/round1.png" "$E2E_WORK/round2.png")
log "the second round's start: $changed of the pixels changed"
awk -v c="$changed" 'BEGIN { exit !(c > 0.3) }' || fail "the second round opened on the first one's view ($changed changed)"

send_key Escape
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape 2>/dev/null
assert_no_mesa_errors
[ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream"

# The second round's ground, forest and fire were made anew for its valley.
start_picture started-there "$second"
same=$(changed_share "$E2E_WORK/round2.png" "$E2E_WORK/started-there.png")
log "the second round against a game started in valley $second: $same of the pixels changed"
awk -v s="$same" 'BEGIN { exit !(s < 0.05) }' || fail "the second round does not look like valley $second ($same changed)"
log "ok"
