#!/usr/bin/env bash
# The crosshair stands out against the sky at two window sizes: a white cross,
# both arms about 2.5 % of the window's height long, on a dark outline, at
# the centre.
source "$(dirname "$0")/lib.sh"

# white_along SHOT GEOMETRY: the white pixels in a one-pixel line of SHOT.
white_along() {
    convert "$1" -crop "$2" +repage -colorspace Gray -fx 'u>0.98' -format '%[fx:round(mean*w*h)]' info:
}

GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)
for size in "1280 720" "640 360"; do
    read -r width height <<<"$size"
    start_playing "$width" "$height" 0
    # Up, to the open sky.
    turn_view 0 $((-height / 2))
    shot="$E2E_WORK/sky-$height.png"
    screenshot "$shot"
    reach=$((height / 40 + 2))
    box="$((2 * reach))x$((2 * reach))+$((width / 2 - reach))+$((height / 2 - reach))"
    read -r darkest brightest < <(convert "$shot" -crop "$box" +repage -colorspace Gray \
        -format '%[fx:round(minima*255)] %[fx:round(maxima*255)]' info:)
    # The sky around it, a mark's width away on either side.
    sky=$(convert "$shot" -crop "$((4 * reach))x1+$((width / 2 - 2 * reach))+$((height / 2 - 3 * reach))" +repage \
        -colorspace Gray -format '%[fx:round(minima*255)]' info:)
    # The white along the centre row and the centre column: both arms.
    across=$(white_along "$shot" "$((2 * reach))x1+$((width / 2 - reach))+$((height / 2))")
    upright=$(white_along "$shot" "1x$((2 * reach))+$((width / 2))+$((height / 2 - reach))")
    log "$width x $height: sky from $sky, mark from $darkest to $brightest, $across pixels of white across, $upright up"
    ((sky > 150)) || fail "not the sky behind the crosshair ($sky)"
    ((darkest < 60 && brightest > 245)) || fail "no white cross on a dark outline ($darkest..$brightest)"
    expected=$((height / 40))
    ((across >= expected - 2 && across <= expected + 2)) || fail "$across pixels across, not about $expected"
    ((upright >= expected - 2 && upright <= expected + 2)) || fail "$upright pixels upright, not about $expected"
    quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
done
assert_no_mesa_errors
log "ok"
