#!/usr/bin/env bash
# The field of view: at 60 degrees the start view's middle is the default
# view's middle enlarged by tan(81.1/2) / tan(60/2), about 1.48.
source "$(dirname "$0")/lib.sh"

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"

# start_view NAME SETTING...: the start view a few seconds in, full scale.
start_view() {
    local name=$1
    shift
    printf '%s\n' "render_scale = full" "$@" >"$SETTINGS"
    start_game
    wait_window 60
    sleep 3
    screenshot_now "$E2E_WORK/$name.png"
    quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE"
    assert_no_mesa_errors
}

# rmse A B: the two pictures' root mean square difference, 0 to 1.
rmse() {
    compare -metric RMSE "$1" "$2" null: 2>&1 | sed -E 's/.*\(([0-9.e-]+)\).*/\1/'
}

start_view usual
start_view narrow "field_of_view = 60"
# The narrow view's middle 480 x 270 against the usual view's middle, once
# enlarged to it and once as it is.
convert "$E2E_WORK/narrow.png" -crop 480x270+400+225 +repage "$E2E_WORK/narrow-middle.png"
convert "$E2E_WORK/usual.png" -crop 324x182+478+269 +repage -resize 480x270! "$E2E_WORK/usual-enlarged.png"
convert "$E2E_WORK/usual.png" -crop 480x270+400+225 +repage "$E2E_WORK/usual-middle.png"
enlarged=$(rmse "$E2E_WORK/usual-enlarged.png" "$E2E_WORK/narrow-middle.png")
plain=$(rmse "$E2E_WORK/usual-middle.png" "$E2E_WORK/narrow-middle.png")
log "difference from the usual middle: enlarged $enlarged, as it is $plain"
awk -v a="$enlarged" -v b="$plain" 'BEGIN { exit !(a < 0.6 * b && a < 0.08) }' ||
    fail "the narrow view is not the usual middle enlarged ($enlarged against $plain)"
log "ok"
