#!/usr/bin/env bash
# Options by the keyboard alone: the mouse sensitivity stepped to twice its
# value turns the same mouse move twice as far, and settings.ini then holds
# the new value with the player's own comment still in place. Options by the
# mouse alone: the effects volume dragged to 0 makes a throw silent, where
# one before it was heard (SDL's disk driver records what plays).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

settings=$XDG_CONFIG_HOME/mireholt/settings.ini
comment="# kept by test_options: the player's own line"
# The ambience silent, so that each burst in the capture is an effect;
# motion by the cursor, which xdotool's moves give.
printf '%s\nambience_volume = 0\nraw_mouse_motion = false\n' "$comment" >"$settings"
capture=$E2E_WORK/capture.raw

# yaw_turn DX: how far the yaw moves for a pointer move DX pixels right of
# the centre; a move lost between two frames is sent again.
yaw_turn() {
    local width height before after attempt turned
    read -r width height <<<"$(window_size)"
    for attempt in 1 2 3; do
        wait_frames 2 30
        before=$(player_pose)
        xdotool mousemove $((width / 2 + $1)) $((height / 2))
        wait_frames 4 30
        after=$(player_pose)
        turned=$(awk -v b="$before" -v a="$after" 'BEGIN { split(b, x, " "); split(a, y, " "); print x[3] - y[3] }')
        awk -v t="$turned" 'BEGIN { exit !(t > 0.001) }' && {
            echo "$turned"
            return 0
        }
    done
    fail "the view would not turn for a move of $1 pixels"
}

GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" MIREHOLT_REPORT_PARTICLES=1)
start_playing 1280 720 0
first=$(yaw_turn 60)
# Options is the second row; the sensitivity its first, stepped ten times.
menu_keys p Down Return Right Right Right Right Right Right Right Right Right Right Escape p
second=$(yaw_turn 60)
log "a 60-pixel move turned $first, then $second"
awk -v a="$first" -v b="$second" 'BEGIN { exit !(b > 1.9 * a && b < 2.1 * a) }' ||
    fail "the doubled sensitivity turned $second for the $first of before"
grep -qxF "$comment" "$settings" || fail "the player's comment is gone: $(cat "$settings")"
grep -qx "mouse_sensitivity = 0.01" "$settings" || fail "no new sensitivity in settings.ini: $(cat "$settings")"

# A throw heard at full volume.
sleep 1.5
heard_at=$(($(stat -c %s "$capture") / 4))
xdotool click --window "$WID" 1
sleep 1.5
[ -n "$(loud_runs "$capture")" ] || fail "the throw at full volume was not heard"

# The effects volume dragged to nothing with the mouse: each row is found
# where its name is read on screen, the slider where its value is.
menu_keys p
click_word Options
sleep 0.5
read -r x y <<<"$(word_beside Effects)"
xdotool mousemove "$x" "$y" mousedown 1
sleep 0.3
xdotool mousemove $((x - 200)) "$y"
sleep 0.3
xdotool mousemove $((x - 600)) "$y"
sleep 0.3
xdotool mouseup 1
sleep 0.3
menu_keys Escape p
grep -qx "effects_volume = 0" "$settings" || fail "the drag did not set the effects volume to 0: $(cat "$settings")"
sleep 1
muted_at=$(($(stat -c %s "$capture") / 4))
xdotool click --window "$WID" 1
sleep 1.5
bursts=$(loud_runs "$capture")
log "bursts: $(tr '\n' ';' <<<"$bursts"), full volume from $heard_at, muted from $muted_at"
while read -r start _ _; do
    ((start < muted_at)) || fail "a throw at effects volume 0 was heard at frame $start"
done <<<"$bursts"
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
assert_no_mesa_errors
log "ok"
