# Shared helpers for the end-to-end tests: each test_*.sh sources this file,
# gets an X server of its own and drives the real game in it.
#
#   source "$(dirname "$0")/lib.sh"
#   start_game 800 600 0          # GAME_PID, GAME_OUT, GAME_ERR are set
#   wait_window                   # WID is set
#   send_key F2
#   wait_for_line "$GAME_OUT" "fps: " 10 || fail "no fps line"
#   quit_with_escape 20 || fail "exit code $GAME_EXIT_CODE"
#   assert_no_mesa_errors
#
# Knobs read by start_game:
#   GAME_FOLDER=DIR                        the game folder to run (default
#                                          $MIREHOLT_GAME_DIR)
#   GAME_CWD=DIR                           working directory (default GAME_FOLDER)
#   GAME_ENV=(NAME=value ...)              extra environment, applied last
#   GAME_UNSET=(NAME ...)                  variables removed from the environment
#   GAME_STDIN=fifo|null|closed            fifo (default): a FIFO kept open, so
#                                          the console wait blocks until
#                                          answer_pause; null: /dev/null (end of
#                                          input at once); closed: no stdin.
#
# Artefacts (game output, screenshots) stay under $E2E_WORK after the test.

E2E_NAME=$(basename "${BASH_SOURCE[1]:-$0}" .sh)
: "${MIREHOLT_GAME_DIR:?MIREHOLT_GAME_DIR must name the built game folder}"
E2E_WORK=${MIREHOLT_BUILD_DIR:-${TMPDIR:-/tmp}}/e2e-work/$E2E_NAME
rm -rf "$E2E_WORK"
mkdir -p "$E2E_WORK"
# Each test starts as a first run: the player's settings and the remembered
# switches of one test (or of whoever runs the suite) never reach another.
export XDG_CONFIG_HOME="$E2E_WORK/config" XDG_STATE_HOME="$E2E_WORK/state"
mkdir -p "$XDG_CONFIG_HOME/mireholt"
# A settings file there already skips the welcome of a first start: only the
# welcome's own test (WELCOME=1 before sourcing this) starts with none.
[ "${WELCOME:-0}" = 1 ] || : >"$XDG_CONFIG_HOME/mireholt/settings.ini"

GAME_PID=
GAME_RUN=0
# Two seconds on screen, and a few frames to be sure the last one was drawn.
MESSAGE_SHOWN_MS=2400
LAST_KEY_AT=0
GAME_EXIT_CODE=
GAME_OUT=
GAME_ERR=
WID=
XVFB_PID=
PAUSE_FIFO=
PAUSE_FD=
GAME_ENV=()
GAME_UNSET=()
GAME_STDIN=${GAME_STDIN:-fifo}
GAME_FOLDER=${GAME_FOLDER:-$MIREHOLT_GAME_DIR}
GAME_CWD=

# Inside a command substitution or a pipeline, exit ends only the subshell, and
# its caller would read an empty answer: fail then ends the test itself.
fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    local file
    for file in "$GAME_OUT" "$GAME_ERR"; do
        if [ -n "$file" ] && [ -s "$file" ]; then
            echo "--- last lines of $file" >&2
            tail -n 20 "$file" >&2
        fi
    done
    [ "$BASHPID" = "$E2E_SHELL" ] || kill -USR1 "$E2E_SHELL"
    exit 1
}

log() {
    echo "[$E2E_NAME] $*"
}

e2e_cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    if [ -n "$PAUSE_FD" ]; then
        exec {PAUSE_FD}>&-
    fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM
E2E_SHELL=$BASHPID
trap 'exit 1' USR1

# Starts an Xvfb on a display number it picks itself (-displayfd), so parallel
# tests never race for the same display, and points DISPLAY at it. -noreset:
# otherwise the server resets whenever its last client leaves, which puts the
# pointer back to the screen centre between two xdotool calls.
start_xvfb() {
    local fdfile="$E2E_WORK/xvfb.display"
    : >"$fdfile"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset \
        >"$E2E_WORK/xvfb.log" 2>&1 3>"$fdfile" &
    XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        if [ -s "$fdfile" ]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$fdfile")"
            if xdpyinfo >/dev/null 2>&1; then
                return 0
            fi
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$E2E_WORK/xvfb.log" >&2
    fail "Xvfb did not start"
}

# The window appears at (0, 0) without a window manager, and its disabled
# cursor is kept at the window's centre: park the pointer there beforehand, so
# a move the game sees is a move from the centre.
centre_pointer() {
    local width=1280 height=720
    if [ $# -ge 3 ] && [[ $1 =~ ^[0-9]+$ ]] && [[ $2 =~ ^[0-9]+$ ]]; then
        width=$1
        height=$2
    fi
    xdotool mousemove $((width / 2)) $((height / 2)) 2>/dev/null
}

open_pause_fifo() {
    if [ -z "$PAUSE_FD" ]; then
        PAUSE_FIFO="$E2E_WORK/stdin.fifo"
        mkfifo "$PAUSE_FIFO"
        # Read-write open never blocks and keeps a writer alive, so the game's
        # console wait blocks until answer_pause writes.
        exec {PAUSE_FD}<>"$PAUSE_FIFO"
    fi
}

# start_game [args...]: runs the game from its own folder in the background.
start_game() {
    GAME_RUN=$((GAME_RUN + 1))
    # Every game starts with the switches a first game has, unless the test
    # is about what the last one left (KEEP_STATE=1).
    [ "${KEEP_STATE:-0}" = 1 ] || rm -f "$XDG_STATE_HOME/mireholt/state.ini"
    GAME_OUT="$E2E_WORK/run$GAME_RUN.stdout"
    GAME_ERR="$E2E_WORK/run$GAME_RUN.stderr"
    GAME_EXIT_CODE=
    WID=
    [ -n "$DISPLAY" ] && centre_pointer "$@"
    local launch=(env) name
    for name in "${GAME_UNSET[@]}"; do
        launch+=(-u "$name")
    done
    launch+=(MESA_DEBUG=1 SDL_AUDIODRIVER=dummy "${GAME_ENV[@]}" "$GAME_FOLDER/mireholt" "$@")
    local cwd=${GAME_CWD:-$GAME_FOLDER}
    case "$GAME_STDIN" in
    fifo)
        open_pause_fifo
        (cd "$cwd" && exec "${launch[@]}" >"$GAME_OUT" 2>"$GAME_ERR" <"$PAUSE_FIFO") &
        ;;
    null)
        (cd "$cwd" && exec "${launch[@]}" >"$GAME_OUT" 2>"$GAME_ERR" </dev/null) &
        ;;
    closed)
        (cd "$cwd" && exec "${launch[@]}" >"$GAME_OUT" 2>"$GAME_ERR" <&-) &
        ;;
    *) fail "unknown GAME_STDIN '$GAME_STDIN'" ;;
    esac
    GAME_PID=$!
    log "started mireholt $* (pid $GAME_PID)"
}

# Ends a console wait of the game ("Press any key to continue").
answer_pause() {
    [ -n "$PAUSE_FD" ] || fail "answer_pause needs GAME_STDIN=fifo"
    printf 'x' >&"$PAUSE_FD"
}

# wait_window [timeout seconds, default 30]: sets WID to the game's window.
wait_window() {
    local timeout=${1:-30}
    WID=$(timeout "$timeout" xdotool search --sync --onlyvisible --name '^mireholt$' 2>/dev/null | head -n 1)
    [ -n "$WID" ] || fail "no visible window titled mireholt within ${timeout}s"
}

# window_size: prints "WIDTH HEIGHT" of the game's window.
window_size() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    echo "$WIDTH $HEIGHT"
}

# send_key KEY...: delivered to the window itself, whatever has the focus.
send_key() {
    [ -n "$WID" ] || fail "send_key before wait_window"
    xdotool key --window "$WID" "$@"
    LAST_KEY_AT=$(date +%s%N)
}

# Holds KEY down for SECONDS, then releases it. The game polls the movement
# keys once per frame, so a tap shorter than a frame moves nothing.
hold_key() {
    xdotool keydown --window "$WID" "$1"
    sleep "$2"
    release_key "$1"
}

# release_key KEY: xdotool sends a key to a window that has the focus through
# the server's test keyboard and to one without it as an event, choosing anew
# for each call; a press and a release that went different ways leave the key
# down in the server, repeating. So the release goes both ways: releasing a
# key that is up changes nothing.
release_key() {
    xdotool keyup --window "$WID" "$1"
    xdotool keyup "$1"
}

# player_pose: "X Z YAW PITCH" of the player at the last frame counted, from
# the lines the game writes with MIREHOLT_REPORT_PARTICLES set and F2 on.
player_pose() {
    grep '^particles: ' "$GAME_ERR" | tail -n 1 | cut -d' ' -f4-7
}

# fresh_pose [TIMEOUT]: player_pose from a frame the game reported after the
# call, so two poses compared are two frames' and never one stale line read
# twice; fails when no frame is reported within TIMEOUT seconds (default 10).
fresh_pose() {
    local mark
    mark=$(lines_in "$GAME_ERR")
    wait_for_line "$GAME_ERR" "particles: " "${1:-10}" "$mark" || fail "no pose reported for ${1:-10} s"
    player_pose
}

# along_view KEY: how far the player moves along the view while KEY is held
# for a second; needs what player_pose needs.
along_view() {
    local before after
    wait_frames 2 30
    before=$(player_pose)
    hold_key "$1" 1
    wait_still "$1"
    after=$(player_pose)
    # The yaw is the third field; forward is (sin yaw, cos yaw) in x and z.
    awk -v b="$before" -v a="$after" 'BEGIN {
        split(b, p, " "); split(a, q, " ")
        print (q[1] - p[1]) * sin(p[3]) + (q[2] - p[2]) * cos(p[3])
    }'
}

# render_scale: the share of the window's sides the scene was drawn at in the
# last frame counted, from the same line as player_pose.
render_scale() {
    grep '^particles: ' "$GAME_ERR" | tail -n 1 | cut -d' ' -f8
}

# turn_view DX DY: turns the view as a pointer moved DX, DY pixels off the
# window's centre does: 0.005 radians a pixel (right and down lower the yaw and
# the pitch), and GLFW puts the disabled cursor back. The pointer
# stays inside the window, so a longer turn goes in parts. Needs what
# player_pose needs, and flight: walking clamps the pitch.
turn_view() {
    local width height dx=$1 dy=$2 part_x part_y
    read -r width height <<<"$(window_size)"
    local reach_x=$((width / 2 - 1)) reach_y=$((height / 2 - 1))
    while ((dx != 0 || dy != 0)); do
        part_x=$((dx > reach_x ? reach_x : dx < -reach_x ? -reach_x : dx))
        part_y=$((dy > reach_y ? reach_y : dy < -reach_y ? -reach_y : dy))
        turn_once "$part_x" "$part_y" "$width" "$height"
        dx=$((dx - part_x))
        dy=$((dy - part_y))
    done
}

# turn_once DX DY WIDTH HEIGHT: one move of turn_view. A move that lands
# between the game's reading of the pointer and its putting it back is lost,
# so the turn is checked on the reported pose and sent again if it did not take.
turn_once() {
    local before after attempt said
    for attempt in 1 2 3; do
        # A pose of a frame after any earlier move.
        wait_frames 1 30
        before=$(player_pose)
        said=$(count_lines "$GAME_OUT" "[mouse: ")
        xdotool mousemove $(($3 / 2 + $1)) $(($4 / 2 + $2))
        wait_frames 3 30
        after=$(player_pose)
        # The first of these moves gives raw motion up with a message on
        # screen: a picture waits for it to go, as for a key's.
        [ "$(count_lines "$GAME_OUT" "[mouse: ")" = "$said" ] || LAST_KEY_AT=$(date +%s%N)
        awk -v before="$before" -v after="$after" -v dx="$1" -v dy="$2" 'BEGIN {
            split(before, b, " "); split(after, a, " ")
            exit !((a[3] - b[3] + 0.005 * dx) ^ 2 < 0.01 ^ 2 && (a[4] - b[4] + 0.005 * dy) ^ 2 < 0.01 ^ 2)
        }' && return 0
        log "the turn by ($1, $2) did not take ($before -> $after)"
    done
    fail "the view would not turn by ($1, $2)"
}

# wait_still KEY: waits until the player stands still after KEY's release, the
# same pose over a few frames; releases KEY once more if the player still moves
# after two seconds, and fails if that does not stop it either.
wait_still() {
    local before after attempt
    for attempt in 1 2; do
        local deadline=$((SECONDS + 2))
        while ((SECONDS <= deadline)); do
            before=$(player_pose)
            wait_frames 3 30
            after=$(player_pose)
            [ "$before" = "$after" ] && return 0
        done
        log "still moving after $1 was released ($before -> $after): releasing it again"
        release_key "$1"
    done
    fail "the player kept moving after $1 was released ($before -> $after)"
}

# The game shows each switch's message on screen for two seconds: a picture
# taken to compare the scene waits until the last one has gone, so the text
# never counts as a change of the scene. screenshot_now takes it at once.
screenshot() {
    local since=$((($(date +%s%N) - ${LAST_KEY_AT:-0}) / 1000000))
    ((since >= MESSAGE_SHOWN_MS)) || sleep "$(awk -v ms=$((MESSAGE_SHOWN_MS - since)) 'BEGIN { print ms / 1000 }')"
    screenshot_now "$1"
}

screenshot_now() {
    [ -n "$WID" ] || fail "screenshot before wait_window"
    xwd -silent -id "$WID" | convert xwd:- "png:$1" || fail "screenshot $1 failed"
}

# is_number TEXT: TEXT is a count as compare prints it (1234, or 1.2e+06).
is_number() {
    [[ $1 =~ ^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$ ]]
}

# changed_pixels A B [FUZZ [GEOMETRY]]: how many pixels of the two pictures
# (of their region GEOMETRY, WxH+X+Y, if given) differ by more than FUZZ
# (default 15%) of the colour range.
changed_pixels() {
    local crop=() first="$E2E_WORK/changed-a.png" second="$E2E_WORK/changed-b.png"
    [ -n "${4:-}" ] && crop=(-crop "$4" +repage)
    convert "$1" "${crop[@]}" "$first" && convert "$2" "${crop[@]}" "$second" ||
        fail "cannot read $1 or $2"
    # compare finds a smaller picture inside a larger one and calls that no change.
    local sizes
    sizes=$(identify -format '%wx%h\n' "$first" "$second" | sort -u | wc -l)
    [ "$sizes" = 1 ] || fail "$1 and $2 differ in size"
    local counted
    counted=$(compare -metric AE -fuzz "${3:-15%}" "$first" "$second" null: 2>&1 | cut -d' ' -f1)
    is_number "$counted" || fail "cannot compare $1 with $2: $counted"
    echo "$counted"
}

# changed_share A B [FUZZ [GEOMETRY]]: changed_pixels as a share (0 to 1) of
# the pixels compared.
changed_share() {
    local changed pixels
    changed=$(changed_pixels "$@")
    pixels=$(convert "$E2E_WORK/changed-a.png" -format '%[fx:w*h]' info:)
    is_number "$pixels" && ((pixels > 0)) || fail "no pixels to compare in $1"
    awk -v changed="$changed" -v pixels="$pixels" 'BEGIN { printf "%.5f\n", changed / pixels }'
}

# most_changed_in_flight BEFORE: right after a click, dumps the window as fast
# as it can for a second (and two frames at least) and prints the most pixels
# of any dump that differ from BEFORE by 20 %. Looking at the sky, a thrown
# spear stands out within its first two units: more than 50 pixels.
most_changed_in_flight() {
    local before=$1 first_frame clicked dumps=0 most=0 changed i
    first_frame=$(frames)
    clicked=${EPOCHREALTIME/./}
    while (((${EPOCHREALTIME/./} - clicked < 1000000 || $(frames) < first_frame + 2) && dumps < 100)); do
        xwd -silent -id "$WID" >"$E2E_WORK/flight$dumps.xwd" || fail "window dump failed"
        dumps=$((dumps + 1))
    done
    for ((i = 0; i < dumps; i++)); do
        convert "xwd:$E2E_WORK/flight$i.xwd" "png:$E2E_WORK/flight$i.png"
        changed=$(changed_pixels "$before" "$E2E_WORK/flight$i.png" 20%)
        ((changed > most)) && most=$changed
    done
    echo "$most"
}

# pixel FILE X Y: prints the pixel's colour as RRGGBB.
pixel() {
    convert "$1" -format "%[hex:u.p{$2,$3}]" info: | cut -c1-6
}

# lines_in FILE: how many lines FILE has so far (0 when it is not there yet),
# a mark to give wait_for_line before an action.
lines_in() {
    local count
    count=$(wc -l 2>/dev/null <"$1")
    echo "${count:-0}"
}

# wait_for_line FILE TEXT [TIMEOUT [AFTER]]: succeeds once a line of FILE
# contains TEXT; with AFTER (a count from lines_in), only a line past the
# first AFTER lines counts, so one written before the action does not.
wait_for_line() {
    local file=$1 text=$2 timeout=${3:-10} after=${4:-0}
    local deadline=$((SECONDS + timeout))
    while ((SECONDS <= deadline)); do
        tail -n +$((after + 1)) "$file" 2>/dev/null | grep -qF -- "$text" && return 0
        sleep 0.1
    done
    return 1
}

# switch_with KEY LINE [TIMEOUT]: presses a function key and waits for its
# message on the game's standard output.
switch_with() {
    local mark
    mark=$(lines_in "$GAME_OUT")
    send_key "$1"
    wait_for_line "$GAME_OUT" "$2" "${3:-30}" "$mark" || fail "$1 not taken: no \"$2\""
}

# loud_runs CAPTURE [THRESHOLD]: the stretches of a disk-driver capture
# (16-bit little-endian stereo at 44.1 kHz) where either ear goes above
# THRESHOLD (default 300 of 32767), one line each: "FIRST_FRAME FRAMES PEAK".
# Quiet gaps under 50 ms belong to the stretch around them, so one effect is
# one line. With a silent ambience, each line is an effect that played.
loud_runs() {
    od -An -v -t d2 -w4 "$1" | awk -v threshold="${2:-300}" -v gap=2205 '
        function flush() { if (n) print first, last - first + 1, peak; n = 0 }
        {
            level = ($1 < 0 ? -$1 : $1); right = ($2 < 0 ? -$2 : $2)
            if (right > level) level = right
            if (level > threshold) {
                if (n && NR - 1 - last > gap) flush()
                if (!n) { first = NR - 1; peak = 0 }
                n++; last = NR - 1
                if (level > peak) peak = level
            }
        }
        END { flush() }'
}

# count_lines FILE TEXT: how many lines of FILE contain TEXT; 0 when FILE is
# not there yet.
count_lines() {
    local count
    count=$(grep -cF -- "$2" "$1" 2>/dev/null)
    echo "${count:-0}"
}

# frames: how many frames the game has counted since F2 switched its
# "fps: " lines on (one line per frame).
frames() {
    count_lines "$GAME_OUT" "fps: "
}

# wait_frames N [TIMEOUT]: waits until the game has drawn N more frames;
# fails if it ends or takes longer than TIMEOUT seconds (default 90).
wait_frames() {
    local target=$(($(frames) + $1))
    local deadline=$((SECONDS + ${2:-90}))
    while (($(frames) < target)); do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while waiting for frames"
        ((SECONDS <= deadline)) || fail "fewer than $1 frames in ${2:-90} s"
        sleep 0.05
    done
}

# wait_exit TIMEOUT: waits for the game; returns (and stores in
# GAME_EXIT_CODE) its exit code, or 124 after killing a game still running.
wait_exit() {
    local timeout=${1:-10}
    local deadline=$((SECONDS + timeout))
    while kill -0 "$GAME_PID" 2>/dev/null && ((SECONDS <= deadline)); do
        sleep 0.1
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
        GAME_EXIT_CODE=124
    else
        wait "$GAME_PID"
        GAME_EXIT_CODE=$?
    fi
    GAME_PID=
    return "$GAME_EXIT_CODE"
}

# start_playing [args...]: starts the game and waits for its window, turns on
# god mode (the animals cannot end a run that is only looked at) and the frame
# lines, and waits until a few frames are drawn.
start_playing() {
    start_game "$@"
    wait_window 60
    send_key F6 F2
    wait_for_line "$GAME_OUT" "[god mode activated]" 60 || fail "F6 not taken"
    wait_frames 3 60
}

# assert_drawing: the game still runs and draws a frame now, with F2's frame
# lines switched on for it if they are off.
assert_drawing() {
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game had ended before it was asked to quit"
    [ "$(grep -F '[fps count ' "$GAME_OUT" | tail -n 1)" = "[fps count activated]" ] || send_key F2
    wait_frames 1 60
}

# quit_with_escape [timeout]: once the game is seen drawing, holds Escape down
# until it ends; returns the exit code like wait_exit. Exit code 0 is also
# what game over gives without a console, so that fails here. A tap quits as
# well (test_taps shows it).
quit_with_escape() {
    local code
    assert_drawing
    xdotool keydown --window "$WID" Escape 2>/dev/null
    wait_exit "${1:-30}"
    code=$?
    # Released, so a later game on the same X server does not start with Escape down.
    xdotool keyup Escape 2>/dev/null
    ! grep -qxF "GAME OVER!" "$GAME_OUT" || fail "the game was over, not quit"
    return "$code"
}

# bar_row HEIGHT: the screen row through the middle of the green bar (clip y -0.964).
bar_row() {
    echo $(($1 - 1 - $1 * 18 / 1000))
}

# green_run SHOT WIDTH HEIGHT: "FIRST LAST", the columns where the first run
# of green along the middle row of the bar starts and ends; "-1 -1" when the
# row has no green.
green_run() {
    convert "$1" -crop "$(($2 / 4))x1+0+$(bar_row "$3")" +repage -depth 8 txt:- |
        awk -F'[,:() ]+' 'BEGIN { first = last = -1 }
            NR > 1 && $4 > 178 && $3 < 77 && $5 < 77 { if (first < 0) first = $1; last = $1; next }
            NR > 1 && first >= 0 { exit }
            END { print first, last }'
}

# green_length SHOT WIDTH HEIGHT: how far the green reaches from the bar's
# left end, where a draining bar keeps it; 0 when that end is not green.
green_length() {
    local first last
    read -r first last <<<"$(green_run "$@")"
    if ((first >= 0 && (first - $(bar_left "$2")) ** 2 <= 1)); then
        echo $((last - first + 1))
    else
        echo 0
    fi
}

# The bar runs from clip x -0.985 to -0.705: 0.14 of the window's width,
bar_left() {
    echo $((($1 * 75 + 5000) / 10000))
}

# and this long when full.
full_bar() {
    echo $(($1 * 14 / 100))
}

# wait_for_bite SHOT [TIMEOUT]: takes pictures into SHOT until one shows the
# health bar short of full, as the first bite leaves it; fails at game over
# or after TIMEOUT seconds (default 120) without one.
wait_for_bite() {
    local width height first last full deadline=$((SECONDS + ${2:-120}))
    read -r width height < <(window_size)
    full=$(full_bar "$width")
    while true; do
        screenshot_now "$1"
        read -r first last <<<"$(green_run "$1" "$width" "$height")"
        ((first >= 0 && last - first + 1 < full - 2)) && return 0
        grep -qxF "GAME OVER!" "$GAME_OUT" && fail "game over before a bitten health bar was seen"
        ((SECONDS < deadline)) || fail "no bite on the health bar within ${2:-120} s"
        sleep 0.2
    done
}

# count_where FORMULA IMAGE [SECOND IMAGE]: pixels for which the ImageMagick
# -fx FORMULA holds (u is the first image, v the second).
count_where() {
    convert "$2" ${3:+"$3"} -fx "$1 ? 1 : 0" -format '%[fx:round(mean * w * h)]' info:
}

# face_the_bird: from the start (8.74, 11.47), yaw 3.14, turns to a yaw of
# about -0.68, climbs about 1.5 units in free flight and looks slightly down
# (pitch -0.2): a pond lies ahead below a wooded hill, the fire burns at the
# left edge and the bird circles round (6, 1, 14.8) right in that direction.
# Needs god mode, F2's frame lines and MIREHOLT_REPORT_PARTICLES, as turn_view.
face_the_bird() {
    # 0.005 radians of turn per pixel: yaw 3.14 -> -0.68, pitch 0 -> 0.9 for
    # the climb, then 0.9 -> -0.2 for the view.
    turn_view 765 -180
    # About 2 units of flight at 2 units per second; anything from 1.4 to 2.6
    # gives the same scene.
    hold_key w 1
    wait_still w
    turn_view 0 220
}

# bird_moved NAME: in the view face_the_bird sets, the bird's brown pixels
# (red over green over blue) right of the fire that changed over four
# pictures 0.7 s apart, NAME0.png to NAME3.png. The bird may pass behind a
# crown now and then, so its motion is summed over a third of its circle.
# Frames are not waited for: a paused game may count none.
bird_moved() {
    local brown_u='(u.r > u.g + 0.1 && u.g > u.b + 0.04 && u.r > 0.25 && u.r < 0.8)'
    local bird_side='(i > w * 3 / 8)' moved=0 later
    screenshot "$E2E_WORK/${1}0.png"
    for later in 1 2 3; do
        sleep 0.7
        screenshot "$E2E_WORK/$1$later.png"
        moved=$((moved + $(count_where "$bird_side && ($brown_u != ${brown_u//u./v.})" \
            "$E2E_WORK/$1$((later - 1)).png" "$E2E_WORK/$1$later.png")))
    done
    echo "$moved"
}

assert_no_mesa_errors() {
    if grep -F "Mesa: User error" "$GAME_ERR" >&2; then
        fail "GL errors reported by Mesa"
    fi
}

# assert_lines_in_order FILE LINE...: the lines occur in FILE in this order.
assert_lines_in_order() {
    local file=$1
    shift
    local expected actual
    expected=$(printf '%s\n' "$@")
    actual=$(grep -Fx -f <(printf '%s\n' "$@") "$file")
    [ "$actual" = "$expected" ] || fail "expected lines in order:
$expected
got:
$actual"
}

start_xvfb
