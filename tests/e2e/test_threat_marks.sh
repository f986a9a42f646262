#!/usr/bin/env bash
# Threat marks in play: with the spear thrown away (so it kills none of them),
# the bears gather at the feet of a player in god mode who looks up at the
# sky; they are close and out of view, below and behind the eye, and an orange
# mark on the window's bottom edge points down at them. With threat_marks =
# false, the same play leaves that edge without one. Hard rounds: the bears
# come sooner.
source "$(dirname "$0")/lib.sh"

readonly window_width=1280 window_height=720
# The view turned 1.1 up: sky and tree crowns along the bottom edge, where a
# mark stands out.
readonly look_up=220
# Every bear of a hard round reaches a still player well within this.
readonly gather_seconds=15

SETTINGS="$XDG_CONFIG_HOME/mireholt/settings.ini"
GAME_ENV=(MIREHOLT_REPORT_PARTICLES=1)

# The mark's orange (1, 0.55, 0.1) at 0.9 over sky or leaves.
orange='(u.r > 0.8 && u.g > 0.4 && u.g < 0.65 && u.b < 0.3)'

# bottom_edge_orange NAME: plays the gathering with the settings file as it is
# and counts the orange pixels of the picture NAME.png in the bottom eighth of
# the window into EDGE, and above it into ABOVE.
bottom_edge_orange() {
    start_playing "$window_width" "$window_height" 0
    # A throw is taken only once the game's clock has run for a second.
    sleep 1.5
    xdotool mousedown 1 mouseup 1
    turn_view 0 "-$look_up"
    sleep "$gather_seconds"
    wait_frames 3 60
    local shot="$E2E_WORK/$1.png" band=$((window_height / 8))
    screenshot "$shot"
    quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
    assert_no_mesa_errors
    convert "$shot" -crop "${window_width}x$band+0+$((window_height - band))" +repage "$E2E_WORK/$1-edge.png"
    convert "$shot" -crop "${window_width}x$((window_height - band))+0+0" +repage "$E2E_WORK/$1-above.png"
    EDGE=$(count_where "$orange" "$E2E_WORK/$1-edge.png")
    ABOVE=$(count_where "$orange" "$E2E_WORK/$1-above.png")
}

printf 'difficulty = hard\n' >"$SETTINGS"
bottom_edge_orange marked
marked=$EDGE above=$ABOVE
log "marks on: $marked orange pixels on the bottom edge, $above above it"

printf 'difficulty = hard\nthreat_marks = false\n' >"$SETTINGS"
bottom_edge_orange unmarked
unmarked=$EDGE unmarked_above=$ABOVE
log "marks off: $unmarked orange pixels on the bottom edge, $unmarked_above above it"

# A mark is 0.06 by 0.04 of the window's height: about 500 pixels here.
((marked > 200)) || fail "no threat mark on the bottom edge for the bears behind ($marked orange pixels)"
((above < 50)) || fail "a threat mark away from the bottom edge ($above orange pixels above it)"
((unmarked < 20)) || fail "orange on the bottom edge with threat_marks = false ($unmarked pixels)"
log "ok"
