#!/usr/bin/env bash
# The mouse alone reaches every row of Options: the wheel over the rows
# scrolls them to the last (Reset, Back), back up to the first, and the
# scrollbar dragged down stays where it is let go. On the way, the pause
# menu's grid of keys keeps its words in line.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/menus.sh"

# shown WORD: WORD is read on the window now.
shown() { read_words | awk -v w="$1" '$5 == w { found = 1 } END { exit !found }'; }

# wheel BUTTON COUNT: notches of the wheel (4 up, 5 down) over the rows.
wheel() {
    local i
    for ((i = 0; i < $2; i++)); do
        xdotool click "$1"
        sleep 0.2
    done
    sleep 1
}

# The scrollbar's grab: the right-most grey (R = G = B, not the darker value
# frames) on the row at Y, right of the middle.
grab_x() {
    screenshot_now "$E2E_WORK/grab.png"
    convert "$E2E_WORK/grab.png" -crop "640x1+640+$1" +repage txt:- |
        awk -F'[(),: ]+' 'NR > 1 {
            x = $1; r = $3; g = $4; b = $5
            if (r >= 70 && r <= 120 && (r - g) ^ 2 < 16 && (g - b) ^ 2 < 16) last = x }
            END { if (last == "") exit 1; print last + 640 - 4 }'
}

start_playing 1280 720 0
send_key p
sleep 1
# The grid's words beside its keys, "Escape  Back, quit in play" down to
# "F2  Print the frame rate": every key's words start in one line (within
# what reading a box allows), beside the longest key as beside the shortest.
words=$(read_words)
grep -qE ' Back,?$' <<<"$words" || fail "the Escape row of the grid not read"
lefts=$(awk '$5 ~ /^(Back,?|Full|Move,?|Choose|New|Sound|Print)$/ { print $1 }' <<<"$words" | sort -n)
[ "$(wc -l <<<"$lefts")" -ge 4 ] || fail "the grid's words beside the keys not read: $lefts"
log "the grid's words start at: $(tr '\n' ' ' <<<"$lefts")"
(($(tail -n 1 <<<"$lefts") - $(head -n 1 <<<"$lefts") <= 8)) || fail "the grid's words stand out of line: $lefts"
menu_keys Down Return
sleep 1.5
shown Mouse || fail "Options does not open on its first row"
shown Back && fail "Options shows every row at once: nothing to scroll"
read -r left top _ <<<"$(read_words | awk '$5 == "Mouse" { print $1, $2; exit }')"
xdotool mousemove 640 "$((top + 100))"
wheel 5 8
shown Back || fail "the wheel did not scroll Options to its last row"
shown Mouse && fail "the first row still shows after the wheel"
wheel 4 8
shown Mouse || fail "the wheel did not scroll Options back to its first row"

x=$(grab_x "$((top + 6))") || fail "no scrollbar found beside the first row"
log "scrollbar at x $x"
xdotool mousemove "$x" "$((top + 6))" mousedown 1
sleep 0.3
for step in 1 2 3 4 5; do
    xdotool mousemove "$x" "$((top + 6 + step * 30))"
    sleep 0.2
done
# The pointer stays on the scrollbar, over no row: the focus stays on the
# first row, out of view.
xdotool mouseup 1
sleep 1.5
shown Mouse && fail "the dragged scrollbar moved nothing"
sleep 3
shown Mouse && fail "the dragged scrollbar went back to the focused first row"
shown Back && fail "the drag went to the end: not a place in the middle"
send_key p
sleep 0.5
quit_with_escape 20 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors
log "ok"
