#!/usr/bin/env bash
# Difficulty: three idle players side by side, at gentle, normal and hard, in
# small windows held to a low frame rate (three games share the cores) and
# played on without the focus: gentle lasts at least half as long again as
# normal, hard at most three quarters of it, and each keeps its records under
# its own keys.
source "$(dirname "$0")/lib.sh"

declare -A pids outs states
# Every game goes with the test, not only the last one started.
trap 'kill "${pids[@]}" 2>/dev/null; e2e_cleanup' EXIT
for difficulty in gentle normal hard; do
    config="$E2E_WORK/config-$difficulty"
    states[$difficulty]="$E2E_WORK/state-$difficulty"
    mkdir -p "$config/mireholt" "${states[$difficulty]}"
    printf 'difficulty = %s\nframe_cap = 20\nrender_scale = full\npause_when_unfocused = false\n' "$difficulty" >"$config/mireholt/settings.ini"
    GAME_ENV=(XDG_CONFIG_HOME="$config" XDG_STATE_HOME="${states[$difficulty]}")
    start_game 640 360 0
    pids[$difficulty]=$GAME_PID
    outs[$difficulty]=$GAME_OUT
done

# seconds DIFFICULTY: how long its idle player lasted, from the console's line.
seconds() {
    local time
    time=$(grep -F "Game over: survived " "${outs[$1]}" | head -n 1 | sed -E 's/^Game over: survived ([0-9]+):([0-9]+),.*/\1 \2/')
    read -r minutes secs <<<"$time"
    echo $((10#$minutes * 60 + 10#$secs))
}

deadline=$((SECONDS + 240))
for difficulty in hard normal gentle; do
    until grep -qF "Game over: survived " "${outs[$difficulty]}"; do
        kill -0 "${pids[$difficulty]}" 2>/dev/null || fail "the $difficulty game ended before game over"
        ((SECONDS < deadline)) || fail "no game over at $difficulty"
        sleep 0.5
    done
    log "$difficulty: survived $(seconds "$difficulty") s"
done
for difficulty in gentle normal hard; do
    GAME_PID=${pids[$difficulty]}
    wait_exit 1
done

normal=$(seconds normal)
(($(seconds gentle) * 2 >= normal * 3)) || fail "gentle lasted $(seconds gentle) s against normal's $normal s"
(($(seconds hard) * 4 <= normal * 3)) || fail "hard lasted $(seconds hard) s against normal's $normal s"
grep -qx "rounds_played = 1" "${states[normal]}/mireholt/records.ini" || fail "normal's round not under the usual keys"
grep -qx "gentle_rounds_played = 1" "${states[gentle]}/mireholt/records.ini" || fail "gentle's round not under its keys"
grep -qx "hard_rounds_played = 1" "${states[hard]}/mireholt/records.ini" || fail "hard's round not under its keys"
grep -qx "rounds_played = 0" "${states[hard]}/mireholt/records.ini" || fail "hard's round counted at normal"
log "ok"
