#!/usr/bin/env bash
# P opens the pause menu over the held world: its title and rows are read on
# screen at the smallest usual window and at the usual one, the world holds
# still under it, P again plays on, and so does Escape on it; Escape in play
# then quits with exit 0.
source "$(dirname "$0")/lib.sh"

# read_screen NAME: the words tesseract reads on a screenshot taken now.
read_screen() {
    screenshot "$E2E_WORK/$1.png"
    convert "$E2E_WORK/$1.png" -resize 200% "$E2E_WORK/$1-big.png"
    tesseract "$E2E_WORK/$1-big.png" - --psm 11 2>/dev/null | tr '\n' ' '
}

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
for size in "640 360" "1280 720"; do
    read -r width height <<<"$size"
    start_playing "$width" "$height" 0
    send_key p
    sleep 1
    words=$(read_screen "menu-$width")
    # White on the gold of the focus reads badly: Resume is read again with
    # the focus on the row under it.
    send_key Down
    sleep 0.5
    words="$words $(read_screen "menu-$width-down")"
    send_key Up
    for word in paused Resume Options Controls Quit; do
        grep -qiF "$word" <<<"$words" || fail "\"$word\" not read at ${width}x$height: $words"
    done
    # The world holds still under the menu, W and all, in frames the game
    # goes on drawing and reporting.
    pose=$(fresh_pose)
    hold_key w 1
    held=$(fresh_pose)
    [ "$held" = "$pose" ] || fail "the player moved under the menu ($pose -> $held)"
    send_key p
    hold_key w 1
    walked=$(fresh_pose)
    [ "$walked" != "$pose" ] || fail "W does not walk after P closed the menu"
    send_key p
    sleep 0.5
    send_key Escape
    pose=$(player_pose)
    hold_key w 1
    [ "$(player_pose)" != "$pose" ] || fail "W does not walk after Escape on the pause menu"
    send_key Escape
    wait_exit 20 || fail "Escape in play did not end the game"
    [ "$GAME_EXIT_CODE" = 0 ] || fail "exit code $GAME_EXIT_CODE after Escape in play"
    assert_no_mesa_errors
done
log "ok"
