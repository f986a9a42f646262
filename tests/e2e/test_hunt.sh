#!/usr/bin/env bash
# The hunt: an idle player is caught and the game ends with "GAME OVER!" and a
# wait that a byte on standard input (a pipe, so the window waits) ends; in god mode nothing ends it; the health bar and the crosshair
# are drawn, and the bar shortens from its right end once an animal has
# touched the player, and holds no green once the health is gone.
source "$(dirname "$0")/lib.sh"

# centre_extremes SHOT WIDTH HEIGHT: darkest and brightest grey in a 6x6 square
# at the centre.
centre_extremes() {
    convert "$1" -crop "6x6+$(($2 / 2 - 3))+$(($3 / 2 - 3))" +repage -colorspace Gray \
        -format '%[fx:round(minima*255)] %[fx:round(maxima*255)]' info:
}

# bar_bitten: waits for the first bite's mark on the health bar and checks,
# a second later (the hurt tint gone), that the bar is shorter at its right
# end only: the green starts where a full bar does and ends short of its end.
bar_bitten() {
    local shot="$E2E_WORK/bitten.png" width height first last full start
    read -r width height < <(window_size)
    full=$(full_bar "$width")
    start=$(bar_left "$width")
    wait_for_bite "$shot"
    sleep 1
    screenshot_now "$shot"
    read -r first last <<<"$(green_run "$shot" "$width" "$height")"
    log "bitten: the bar's green runs from $first to $last (full: $start to $((start + full - 1)))"
    (((first - start) ** 2 <= 1)) || fail "the bitten bar's green starts at $first, not at its left end $start"
    ((last - first + 1 > 2 && last - first + 1 < full - 2)) ||
        fail "the bitten bar is not between full and empty ($first to $last)"
}

# --- Idle: the animals come, the health runs down and out, the game waits.
start_game
started=$EPOCHREALTIME
wait_window 60
bar_bitten
wait_for_line "$GAME_OUT" "GAME OVER!" 180 || fail "no GAME OVER! for an idle player"
log "an idle player survived $(awk "BEGIN { printf \"%.1f\", $EPOCHREALTIME - $started }") s from start-up"
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the game did not wait for a key after GAME OVER!"
xwininfo -id "$WID" | grep -qF "Map State: IsViewable" || fail "the window is not viewable while it waits"
# The health is gone: the bar's frame is drawn, with no green in it.
shot="$E2E_WORK/caught.png"
screenshot "$shot"
read -r width height < <(window_size)
[ "$(pixel "$shot" 8 "$(bar_row "$height")")" = "000000" ] || fail "no health bar on the last frame"
read -r first last <<<"$(green_run "$shot" "$width" "$height")"
((first < 0)) || fail "green left in the bar at game over ($first to $last)"
answer_pause
wait_exit 10 || fail "exit code $GAME_EXIT_CODE after the key"
assert_no_mesa_errors

# --- God mode from the start: nothing ends the game; the HUD is drawn.
start_game
wait_window 60
send_key F6
wait_for_line "$GAME_OUT" "[god mode activated]" 60 || fail "F6 not reported"
read -r width height < <(window_size)
full=$(full_bar "$width")
shot="$E2E_WORK/god-mode.png"
deadline=$((SECONDS + 60))
until screenshot "$shot" && [ "$(green_length "$shot" "$width" "$height")" -ge $((full - 2)) ]; do
    ((SECONDS < deadline)) || fail "no full health bar on screen"
    sleep 1
done
row=$(bar_row "$height")
[ "$(pixel "$shot" 8 "$row")" = "000000" ] || fail "no black frame at the bar's left end"
[ "$(pixel "$shot" $((width / 16)) "$row")" = "00FF00" ] || fail "the bar is not green"
read -r darkest brightest < <(centre_extremes "$shot" "$width" "$height")
((darkest < 40 && brightest > 215)) || fail "no crosshair at the centre ($darkest..$brightest)"

sleep 60
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in god mode"
grep -qF "GAME OVER!" "$GAME_OUT" && fail "game over in god mode"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape in god mode"
assert_no_mesa_errors
log "ok"
