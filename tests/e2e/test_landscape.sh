#!/usr/bin/env bash
# The landscape on screen from the start position: sky across the top, lit
# and textured ground across the bottom, at two window sizes; the first F4
# (from smooth filtering to nearest-neighbour) changes the picture; a few
# hundred frames leave no GL error on Mesa's error stream.
source "$(dirname "$0")/lib.sh"

SKY="#ebe6ff"  # (0.92, 0.9, 1.0)

frames() {
    count_lines "$GAME_OUT" "fps: "
}

# wait_frames N [TIMEOUT]: until N more frames have been drawn (the fps
# print is on); llvmpipe on a busy machine may take a second per frame.
wait_frames() {
    local target=$(($(frames) + $1)) timeout=${2:-60}
    local deadline=$((SECONDS + timeout))
    while [ "$(frames)" -lt "$target" ]; do
        ((SECONDS <= deadline)) || fail "fewer than $1 frames in $timeout s"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended"
        sleep 0.2
    done
}

# sky_share FILE GEOMETRY: the share of the region's pixels in the sky colour.
sky_share() {
    convert "$1" -crop "$2" +repage -fuzz 2% -fill white -opaque "$SKY" \
        -fill black +opaque white -colorspace gray -format '%[fx:mean]' info:
}

# at_least VALUE LIMIT: VALUE >= LIMIT, both decimals.
at_least() {
    local number='^[0-9]*\.?[0-9]+(e-?[0-9]+)?$'
    [[ $1 =~ $number && $2 =~ $number ]] || fail "not a number: '$1' or '$2'"
    awk -v value="$1" -v limit="$2" 'BEGIN { exit !(value + 0 >= limit + 0) }'
}

# Escape is held until the game ends; let go of it before the next start.
quit() {
    quit_with_escape 30 || fail "$1: exit code $GAME_EXIT_CODE"
    xdotool keyup Escape
    assert_no_mesa_errors
}

# God mode keeps the animals from ending the run while it is looked at; it
# changes nothing in the view while no key moves the player. Full resolution,
# so that neither the sampling's change nor time's is blurred or moved by a
# change of the render scale.
printf 'render_scale = full\n' >"$XDG_CONFIG_HOME/mireholt/settings.ini"
start_looking() {
    start_game "$1" "$2" 0
    wait_window
    switch_with F6 "[god mode activated]"
    send_key F2
    wait_frames 3
}

check_picture() {
    local shot=$1 width=$2 height=$3
    local band=$((height / 10)) ground=$((height * 3 / 10))
    local top="${width}x${band}+0+0"
    local bottom="${width}x${ground}+0+$((height - ground))"

    # Trees near the start stand in part of the sky, so half of it is enough;
    # an upside-down or missing picture has none up there.
    local sky_top
    sky_top=$(sky_share "$shot" "$top")
    at_least "$sky_top" 0.4 || fail "${width}x${height}: only $sky_top of the top rows show the sky"

    local sky_bottom colours
    sky_bottom=$(sky_share "$shot" "$bottom")
    at_least 0.02 "$sky_bottom" || fail "${width}x${height}: $sky_bottom of the lower part is sky, not ground"
    colours=$(convert "$shot" -crop "$bottom" +repage -format '%k' info:)
    [ "$colours" -ge 2000 ] || fail "${width}x${height}: the ground shows only $colours colours, not a texture"

    # Grass and rock under daylight: green over blue, neither black nor washed out.
    local means
    read -r -a means < <(convert "$shot" -crop "$bottom" +repage \
        -format '%[fx:mean.r] %[fx:mean.g] %[fx:mean.b] %[fx:mean]' info:)
    at_least "${means[1]}" "${means[2]}" || fail "${width}x${height}: the ground is not green (${means[*]})"
    at_least "${means[3]}" 0.08 || fail "${width}x${height}: the ground is unlit (${means[*]})"
    at_least 0.8 "${means[3]}" || fail "${width}x${height}: the ground is washed out (${means[*]})"
    log "${width}x${height}: sky $sky_top of the top, $colours ground colours, means ${means[*]}"
}

for size in "1280 720" "800 600"; do
    read -r width height <<<"$size"
    start_looking "$width" "$height"
    read -r shown_width shown_height < <(window_size)
    [ "$shown_width $shown_height" = "$width $height" ] || fail "window is ${shown_width}x${shown_height}"
    screenshot "$E2E_WORK/landscape-$width.png"
    check_picture "$E2E_WORK/landscape-$width.png" "$width" "$height"

    # How much of the picture changes by itself (animals, bird, fire, water)
    # against how much nearest-neighbour sampling changes, below the sky.
    lower="${width}x$((height * 7 / 10))+0+$((height * 3 / 10))"
    wait_frames 3
    screenshot "$E2E_WORK/still-$width.png"
    switch_with F4 "[sampling quality set to nearest neighbour]" 30
    wait_frames 3
    screenshot "$E2E_WORK/nearest-$width.png"
    drift=$(changed_share "$E2E_WORK/landscape-$width.png" "$E2E_WORK/still-$width.png" 3% "$lower")
    change=$(changed_share "$E2E_WORK/still-$width.png" "$E2E_WORK/nearest-$width.png" 3% "$lower")
    log "${width}x${height}: pixels changed by time $drift, by F4 $change"
    at_least "$change" 0.03 || fail "${width}x${height}: F4 left the picture as it was ($change)"
    at_least "$change" "$(awk -v d="$drift" 'BEGIN { print 5 * d }')" ||
        fail "${width}x${height}: F4 changed the picture ($change) hardly more than time did ($drift)"

    quit "${width}x${height}"
done

# Several hundred frames in a small window, where they come quickest.
start_looking 320 240
wait_frames 300 180
quit "long run"
log "ok: $(frames) frames without a GL error"
