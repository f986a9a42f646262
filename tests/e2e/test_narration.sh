#!/usr/bin/env bash
# Narration through a speech-dispatcher of the test's own (its dummy voice,
# its own socket, and a log that records every message it is given): with
# narration = on, what the pause menu, the options, a rebinding, a message in
# play and the game-over panel say reaches the service in order, each line
# cutting the last short. --narrate narrates one run and leaves the settings
# file as it was. A service that stops answering holds up no frame, and one
# that goes away during a game costs one line and no hang; with no service at
# all the game says so once and plays.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

SPEECH_DIR="$E2E_WORK/speech"
SPEECH_SOCKET="$SPEECH_DIR/socket"
SPEECH_LOG="$SPEECH_DIR/log/speech-dispatcher.log"
SPEECH_PID=
UNREACHABLE="[narration: speech-dispatcher cannot be reached; playing on silently]"
LOST="[narration: speech-dispatcher went away; playing on silently]"

start_speech_service() {
    mkdir -p "$SPEECH_DIR/conf" "$SPEECH_DIR/log"
    cat >"$SPEECH_DIR/conf/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "$SPEECH_SOCKET"
LogLevel 5
LogDir "$SPEECH_DIR/log"
AudioOutputMethod "libao"
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
CONF
    speech-dispatcher -s -t 600 -C "$SPEECH_DIR/conf" -L "$SPEECH_DIR/log" -l 5 -S "$SPEECH_SOCKET" \
        -P "$SPEECH_DIR/pid" >"$SPEECH_DIR/service.out" 2>&1 &
    SPEECH_PID=$!
    local deadline=$((SECONDS + 20))
    until [ -s "$SPEECH_DIR/pid" ] && [ -S "$SPEECH_SOCKET" ]; do
        kill -0 "$SPEECH_PID" 2>/dev/null || fail "speech-dispatcher ended at start"
        ((SECONDS < deadline)) || fail "speech-dispatcher did not start"
        sleep 0.1
    done
}

stop_speech_service() {
    kill "$SPEECH_PID" 2>/dev/null
    # A service a failed check left frozen hears the end only once it runs.
    kill -CONT "$SPEECH_PID" 2>/dev/null
    wait "$SPEECH_PID" 2>/dev/null
    SPEECH_PID=
}
trap 'stop_speech_service; e2e_cleanup' EXIT

# spoken: each message the service was given, a line each, in order.
spoken() {
    sed -n 's/.*Queueing message |\(.*\)| with priority .*/\1/p' "$SPEECH_LOG"
}

# uncut: how many messages the service was given with no cancel of the
# one before since the last: a new line must cut the last one short.
uncut() {
    grep -a -o 'DATA:|CANCEL SELF\|Queueing message |' "$SPEECH_LOG" |
        awk '/CANCEL/ { cancelled = 1; next } { if (!cancelled) uncut++; cancelled = 0 } END { print uncut + 0 }'
}

# wait_spoken N: waits until the service has been given N messages.
wait_spoken() {
    local deadline=$((SECONDS + 20))
    until [ "$(spoken | wc -l)" -ge "$1" ]; do
        ((SECONDS < deadline)) || fail "$1 messages never reached the service; it was given:
$(spoken)"
        sleep 0.1
    done
}

# playing: the game draws frames on (its fps lines grow) and is alive.
playing() {
    wait_frames 5 30
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended $1"
}

cat >"$XDG_CONFIG_HOME/mireholt/settings.ini" <<INI
narration = on
difficulty = hard
INI
GAME_ENV=(SPEECHD_ADDRESS="unix_socket:$SPEECH_SOCKET")

log "narration on, with a service"
start_speech_service
start_game 1280 720 0
wait_window 60
sleep 2
menu_keys p Down Return
wait_spoken 3
# Invert mouse is the second row of the options.
menu_keys Down Right
wait_spoken 5
menu_keys Escape Down Return
wait_spoken 8
menu_keys Return
wait_spoken 9
menu_keys s
wait_spoken 10
menu_keys Escape p F2
wait_for_line "$GAME_OUT" "GAME OVER!" 120 || fail "no game over for an idle player"
wait_spoken 13
expected=(
    "Paused. Resume, 1 of 4"
    "Options"
    "Options. Mouse sensitivity, 100 percent, slider, 1 of "
    "Invert mouse, Off, switch"
    "On"
    "Paused. Options, 2 of 4"
    "Controls"
    "Controls. Walk forward, W, key, 1 of "
    "Walk forward: press a key"
    "Walk forward takes S from Walk back, which takes W"
    "Paused. Controls, 3 of 4"
    "[fps count activated]"
    "Game over. Survived "
)
spoken >"$E2E_WORK/spoken.txt"
log "spoken: $(tr '\n' '|' <"$E2E_WORK/spoken.txt")"
for index in "${!expected[@]}"; do
    line=$(sed -n "$((index + 1))p" "$E2E_WORK/spoken.txt")
    [[ $line == "${expected[index]}"* ]] || fail "message $((index + 1)) spoken: \"$line\", expected \"${expected[index]}\""
done
last=$(sed -n 13p "$E2E_WORK/spoken.txt")
survived=$(grep -F "Game over: survived " "$GAME_OUT" | sed -E 's/^Game over: survived ([0-9:]+), ([0-9]+) kills?.*/\1, \2/')
[[ $last == "Game over. Survived $survived kill"*" Difficulty hard. "*"Enter, Space or click: play again. Escape: quit." ]] ||
    fail "the game-over panel spoken as \"$last\" (the console said $survived)"
# The panel takes no press in its first moments.
sleep 1
send_key Escape
wait_exit 20 || fail "exit code $GAME_EXIT_CODE after the narrated game"
[ "$(uncut)" -eq 0 ] || fail "$(uncut) messages were queued without cutting the one before short"

log "--narrate, and the service goes away during the game"
echo "difficulty = hard" >"$XDG_CONFIG_HOME/mireholt/settings.ini"
before=$(spoken | wc -l)
start_game --narrate 1280 720 0
wait_window 60
# God mode: no game over ends these two games before they are quit.
send_key F6 F2
sleep 0.5
# Options opened and left write the settings file.
menu_keys p Down Return Escape p
wait_spoken $((before + 6))
grep -qx "narration = on" "$XDG_CONFIG_HOME/mireholt/settings.ini" &&
    fail "--narrate reached the settings file: $(cat "$XDG_CONFIG_HOME/mireholt/settings.ini")"
# A service that takes lines and answers nothing holds up no frame.
kill -STOP "$SPEECH_PID"
menu_keys p Down Down p F4 F4
playing "with the service frozen"
kill -CONT "$SPEECH_PID"
stop_speech_service
playing "with the service gone"
menu_keys p p
wait_for_line "$GAME_OUT" "$LOST" 20 || fail "no line says the service went away"
menu_keys p Down Up p F4 F4
playing "after the service went away"
[ "$(count_lines "$GAME_OUT" "$LOST")" -eq 1 ] || fail "not one line for the service gone"
[ "$(count_lines "$GAME_OUT" "$UNREACHABLE")" -eq 0 ] || fail "the service said unreachable after it was reached"
quit_with_escape 20 || fail "exit code $GAME_EXIT_CODE after the service went away"

log "no service at all"
start_game --narrate 1280 720 0
wait_window 60
wait_for_line "$GAME_OUT" "$UNREACHABLE" 20 || fail "no line says the service cannot be reached"
send_key F6 F2
playing "with no service"
menu_keys p Down p F4 F4
playing "with no service, after the menus"
[ "$(count_lines "$GAME_OUT" "$UNREACHABLE")" -eq 1 ] || fail "not one line for no service"
quit_with_escape 20 || fail "exit code $GAME_EXIT_CODE with no service"
assert_no_mesa_errors
log "ok"
