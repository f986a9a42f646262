#!/usr/bin/env bash
# Window sizes no window can have end start-up with "failed to create window"
# and exit code 1, never with an assertion, an X error or a signal; the
# smallest and the largest sides that can be made still give a running game.
source "$(dirname "$0")/lib.sh"

GAME_STDIN=closed
for size in "0 0 0" "0 720 0" "1280 0 0" "-1 -1 0" "-800 600 0" "1280 -720 0" \
    "100000 100000 0" "100000 720 0" "1280 100000 0" "16385 16 0" "-5 -5 1" "100000 100000 1"; do
    # shellcheck disable=SC2086
    start_game $size
    wait_exit 30
    [ "$GAME_EXIT_CODE" -eq 1 ] || fail "size '$size': exit code $GAME_EXIT_CODE, expected 1"
    [ "$(cat "$GAME_ERR")" = "failed to create window" ] ||
        fail "size '$size': expected 'failed to create window' alone on the error stream"
done

for size in "1 1 0" "16384 1 0"; do
    # shellcheck disable=SC2086
    start_game $size
    wait_window 60
    read -r width height < <(window_size)
    [ "$width $height 0" = "$size" ] || fail "size '$size': window ${width}x${height}"
    quit_with_escape 60 || fail "size '$size': exit code $GAME_EXIT_CODE after Escape"
    assert_no_mesa_errors
done
log "ok"
