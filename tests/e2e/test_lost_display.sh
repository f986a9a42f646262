#!/usr/bin/env bash
# The window or the display taken away from outside. A window destroyed by
# another client ends the game as its close button does: exit 0, nothing
# printed. A connection the server breaks (the game's client killed, or the
# server gone) ends it with one line of its own and exit code 1. Never Xlib's
# own text, never a signal.
source "$(dirname "$0")/lib.sh"

GAME_STDIN=null

# expect_end CASE CODE ERRORS: the exit code and the whole error stream.
expect_end() {
    wait_exit 30
    [ "$GAME_EXIT_CODE" -eq "$2" ] || fail "$1: exit code $GAME_EXIT_CODE, expected $2"
    [ "$(cat "$GAME_ERR")" = "$3" ] || fail "$1: expected on the error stream: '$3'"
}

start_playing 320 180 0
# xdotool's windowclose destroys the window (XDestroyWindow); it is not the
# close button's request.
xdotool windowclose "$WID" || fail "could not destroy the window"
expect_end "window destroyed" 0 ""

start_playing 320 180 0
xkill -id "$WID" >/dev/null || fail "xkill failed"
expect_end "client killed" 1 "lost the connection to the display"

start_playing 320 180 0
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
expect_end "server gone" 1 "lost the connection to the display"
log "ok"
