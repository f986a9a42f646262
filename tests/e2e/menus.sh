# Helpers for the end-to-end tests of the menus, sourced after lib.sh.

# menu_keys KEY...: one key a frame, as a player presses them.
menu_keys() {
    local key
    for key in "$@"; do
        send_key "$key"
        sleep 0.25
    done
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

# word_height WORD: the height in window pixels of the tallest WORD read on
# the window now, brackets and stops around it aside; 0 when it is not read.
# Small letters read best enlarged three times, large ones over a busy scene
# as drawn with only the light letters kept, black on white.
word_height() {
    screenshot_now "$E2E_WORK/height.png"
    local zoom filter height
    for zoom in "3 " "3 -colorspace gray -threshold 70% -negate" "1 -colorspace gray -threshold 70% -negate" "1 "; do
        read -r zoom filter <<<"$zoom"
        # shellcheck disable=SC2086
        convert "$E2E_WORK/height.png" -resize $((zoom * 100))% $filter "$E2E_WORK/height-big.png"
        height=$(tesseract "$E2E_WORK/height-big.png" - --psm 11 tsv 2>/dev/null |
            awk -F'\t' -v w="$1" -v zoom="$zoom" '
                NR > 1 { t = $12; gsub(/[][(),.:;]/, "", t); if (t == w && $10 > h) h = $10 }
                END { printf "%d\n", h / zoom + 0.5 }')
        ((height > 0)) && break
    done
    echo "$height"
}
