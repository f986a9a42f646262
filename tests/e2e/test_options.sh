#!/usr/bin/env bash
# Options by the keyboard alone: the mouse sensitivity stepped to twice its
# value turns the same mouse move twice as far, and settings.ini then holds
# the new value with the player's own comment still in place. Options by the
# mouse alone: the effects volume dragged to 0 makes a throw silent, where
# one before it was heard (SDL's disk driver records what plays).
source "$(dirname "$0")/lib.sh"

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

# read_words: every word tesseract reads on the window now, a line each:
# "LEFT TOP WIDTH HEIGHT TEXT" in window pixels.
read_words() {
    screenshot_now "$E2E_WORK/words.png"
    convert "$E2E_WORK/words.png" -resize 200% "$E2E_WORK/words-big.png"
    tesseract "$E2E_WORK/words-big.png" - --psm 11 tsv 2>/dev/null |
        awk -F'\t' 'NR > 1 && $12 != "" { print int($7 / 2), int($8 / 2), int($9 / 2), int($10 / 2), $12 }'
}

# click_word WORD: a click in the middle of WORD where it is read.
click_word() {
    local left top width height
    read -r left top width height _ <<<"$(read_words | awk -v w="$1" '$5 == w' | head -n 1)"
    [ -n "$left" ] || fail "\"$1\" not read on screen"
    xdotool mousemove $((left + width / 2)) $((top + height / 2)) click 1
}

# word_beside WORD: "X Y" of the middle of the first word read on WORD's
# line right of its name's column: the row's value.
word_beside() {
    read_words | awk -v w="$1" '
        $5 == w && !found { found = 1; left = $1; top = $2; next }
        { words[NR] = $0 }
        END {
            if (!found) exit 1
            for (i in words) {
                split(words[i], f, " ")
                if (f[1] > left + 300 && (f[2] - top) ^ 2 < 100) { print f[1] + int(f[3] / 2), f[2] + int(f[4] / 2); exit }
            }
            exit 1
        }' || fail "no value read beside \"$1\""
}

# menu_keys KEY...: one key a frame, as a player presses them.
menu_keys() {
    local key
    for key in "$@"; do
        send_key "$key"
        sleep 0.25
    done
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
