#!/usr/bin/env bash
# The same round at any frame rate: an idle player in the classic valley at
# normal, held to 15 frames a second and then uncapped, lasts the same whole
# seconds, give or take the one a step can tip over. One game at a time: a
# window without the focus would rest at its own slow pace.
source "$(dirname "$0")/lib.sh"

# idle_round CAP: plays an idle round at frame cap CAP with the frame lines
# on; prints the whole seconds survived and the median frame rate.
idle_round() {
    local config="$E2E_WORK/config-$1"
    mkdir -p "$config/mireholt" "$E2E_WORK/state-$1"
    printf 'valley = classic\ndifficulty = normal\nframe_cap = %s\npause_when_unfocused = false\n' "$1" \
        >"$config/mireholt/settings.ini"
    GAME_ENV=(XDG_CONFIG_HOME="$config" XDG_STATE_HOME="$E2E_WORK/state-$1")
    start_game 640 360 0 >&2
    wait_window 60
    send_key F2
    wait_for_line "$GAME_OUT" "Game over: survived " 120 || fail "no game over at frame cap $1"
    answer_pause
    wait_exit 10 || fail "exit code $GAME_EXIT_CODE at frame cap $1"
    local minutes secs
    read -r minutes secs <<<"$(grep -F "Game over: survived " "$GAME_OUT" |
        sed -E 's/^Game over: survived ([0-9]+):([0-9]+),.*/\1 \2/')"
    echo "$((10#$minutes * 60 + 10#$secs)) $(grep -F "fps: " "$GAME_OUT" | sed 's/^fps: //' | sort -g |
        awk '{ v[NR] = $1 } END { printf "%d", v[int((NR + 1) / 2)] }')"
}

read -r capped cappedRate <<<"$(idle_round 15)"
log "frame cap 15: about $cappedRate frames a second, survived $capped s"
read -r uncapped uncappedRate <<<"$(idle_round 0)"
log "uncapped: about $uncappedRate frames a second, survived $uncapped s"
((cappedRate >= 12 && cappedRate <= 16)) || fail "the capped game ran at $cappedRate frames a second"
((uncappedRate >= 30)) || fail "the uncapped game ran at only $uncappedRate frames a second: no comparison"
((capped >= 33 && capped <= 35)) || fail "the idle round at 15 frames a second lasted $capped s, not 34"
((capped - uncapped <= 1 && uncapped - capped <= 1)) ||
    fail "the idle round lasted $capped s at 15 frames a second and $uncapped s uncapped"
log "ok"
