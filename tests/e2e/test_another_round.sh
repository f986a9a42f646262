#!/usr/bin/env bash
# Another round: at game over the window stays up with the scene dimmed behind
# the game-over panel; Return starts a new round in the same process with a
# full health bar, the records are kept at each game over and the best of all
# rounds is shown on the next panel, a click plays again too, and Escape quits
# with exit 0.
source "$(dirname "$0")/lib.sh"

RECORDS="$XDG_STATE_HOME/mireholt/records.ini"

# read_screen NAME: the words tesseract reads on the centre of a screenshot
# taken now, where the panel stands: foliage close up around it reads as noise.
read_screen() {
    local shot="$E2E_WORK/$1.png"
    screenshot_now "$shot"
    convert "$shot" -gravity center -crop 50%x70%+0+0 +repage -resize 200% "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 2>/dev/null | tr '\n' ' '
}

# caught N: waits for the N-th "GAME OVER!" and its summary line; the game
# still runs, its window viewable, not minimised.
caught() {
    local deadline=$((SECONDS + 150))
    until [ "$(count_lines "$GAME_OUT" "Game over: survived ")" -ge "$1" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before game over $1"
        ((SECONDS < deadline)) || fail "no game over $1 for an idle player"
        sleep 0.2
    done
    [ "$(count_lines "$GAME_OUT" "GAME OVER!")" -eq "$1" ] || fail "not $1 GAME OVER! lines"
    log "game over $1 after $((SECONDS - started)) s"
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended at game over $1"
    xwininfo -id "$WID" | grep -qF "Map State: IsViewable" || fail "the window is not viewable (minimised?)"
}

# survived N: the N-th round's time as the console gave it, M:SS.
survived() {
    grep -F "Game over: survived " "$GAME_OUT" | sed -n "${1}p" | sed -E 's/^Game over: survived ([0-9:]+),.*/\1/'
}

# seconds_of M:SS
seconds_of() {
    echo $((10#${1%:*} * 60 + 10#${1#*:}))
}

# playing_again: the panel is gone and the health bar is full again.
playing_again() {
    local width height shot="$E2E_WORK/again.png" deadline=$((SECONDS + 10))
    read -r width height < <(window_size)
    until screenshot_now "$shot" && [ "$(green_length "$shot" "$width" "$height")" -ge $(($(full_bar "$width") - 2)) ]; do
        ((SECONDS < deadline)) || fail "no full health bar after $1"
        sleep 0.2
    done
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after $1"
    log "a new round after $1"
}

started=$SECONDS
start_game
wait_window 60
caught 1
words=$(read_screen over1)
log "read on screen: $words"
for said in "GAME OVER" "Survived $(survived 1)" "Best time" "play again" "quit"; do
    grep -qiF "$said" <<<"$words" || fail "\"$said\" not on the game-over screen"
done
grep -qxF "rounds_played = 1" "$RECORDS" || fail "records not written at game over: $(cat "$RECORDS" 2>&1)"

send_key Return
playing_again Return
# Walking towards the animals for a while ends the second round sooner than
# the idle first one: the best time on its panel is then the first round's.
hold_key w 12
caught 2
best=$(survived 1)
(($(seconds_of "$(survived 2)") < $(seconds_of "$best"))) ||
    fail "the second round ($(survived 2)) was not shorter than the first ($best)"
words=$(read_screen over2)
log "read on screen: $words"
grep -qiF "Best time $best" <<<"$words" || fail "the best time $best not on the second panel"
grep -qxF "rounds_played = 2" "$RECORDS" || fail "the second round not counted: $(cat "$RECORDS")"

xdotool click --window "$WID" 1
playing_again "a click"
send_key Escape
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape 2>/dev/null
[ "$(count_lines "$GAME_OUT" "GAME OVER!")" -eq 2 ] || fail "a third GAME OVER! line"
assert_no_mesa_errors
[ ! -s "$GAME_ERR" ] || fail "unexpected messages on the error stream"

# --- Started from a terminal (script gives the game one): the window is
# not minimised at game over, the console asks for a key, and a key there
# ends the game with exit 0.
mkfifo "$E2E_WORK/terminal.fifo"
exec {TERMINAL_FD}<>"$E2E_WORK/terminal.fifo"
terminal_out="$E2E_WORK/terminal.out"
started=$SECONDS
(cd "$MIREHOLT_GAME_DIR" && exec script -qefc "env MESA_DEBUG=1 SDL_AUDIODRIVER=dummy ./mireholt" /dev/null \
    <"$E2E_WORK/terminal.fifo" >"$terminal_out" 2>&1) &
GAME_PID=$!
wait_for_line "$terminal_out" "Press any key here to quit" 150 || fail "no prompt on the terminal at game over"
log "game over in a terminal after $((SECONDS - started)) s"
WID=$(xdotool search --name '^mireholt$' 2>/dev/null | head -n 1)
[ -n "$WID" ] || fail "no window at game over in a terminal"
xwininfo -id "$WID" | grep -qF "Map State: IsViewable" || fail "the window was minimised at game over"
printf 'q' >&"$TERMINAL_FD"
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after a key in the terminal"
grep -qF "Mesa: User error" "$terminal_out" && fail "GL errors reported by Mesa"

# --- A damaged records file: one line naming it, kept aside whole, the
# next game over starts the records anew: one round played.
printf 'best_seconds = forever\n' >"$RECORDS"
cp "$RECORDS" "$E2E_WORK/damaged.ini"
started=$SECONDS
start_game
wait_window 60
wait_for_line "$GAME_ERR" "records.ini" 10 || fail "no line about the damaged records"
[ "$(wc -l <"$GAME_ERR")" -eq 1 ] || fail "more than one line for the damaged records"
cmp -s "$E2E_WORK/damaged.ini" "$RECORDS.damaged" || fail "the damaged file was not kept aside whole"
[ ! -e "$RECORDS" ] || fail "the damaged file is still in place"
caught 1
grep -qxF "rounds_played = 1" "$RECORDS" || fail "the records did not start anew: $(cat "$RECORDS")"
send_key Escape
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after Escape"
xdotool keyup Escape 2>/dev/null
log "ok"
