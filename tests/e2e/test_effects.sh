#!/usr/bin/env bash
# Effects in the recorded sound, with the ambience left out of the game folder
# so that each burst in the capture is an effect: a stretch without a throw is
# silent, a thrown spear is one burst, and with the sound switched off (F1) a
# throw is heard no more, though the spear is seen to fly. God mode keeps the
# animals from hurting (and so growling at) the player, and the run ends long
# before they could reach the resting spear. The view is turned up at the sky,
# where a spear in flight stands out and the animals stay out of the picture.
source "$(dirname "$0")/lib.sh"

folder=$E2E_WORK/mireholt
mkdir -p "$folder/Sounds"
ln -s "$MIREHOLT_GAME_DIR/mireholt" "$MIREHOLT_GAME_DIR/Shader" "$MIREHOLT_GAME_DIR/Textures" "$folder/"
for sound in "$MIREHOLT_GAME_DIR"/Sounds/*.wav; do
    [ "$(basename "$sound")" = nature.wav ] || ln -s "$sound" "$folder/Sounds/"
done
capture=$E2E_WORK/capture.raw

# captured_frame: how many frames (4 bytes each) the capture holds now.
captured_frame() {
    echo $(($(stat -c %s "$capture") / 4))
}

GAME_FOLDER=$folder
GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture" MIREHOLT_REPORT_PARTICLES=1)
start_playing 640 480 0
turn_view 0 -220
quiet_from=$(captured_frame)
sleep 1.5
thrown_at=$(captured_frame)
xdotool click --window "$WID" 1
# Long enough for the first spear to leave the picture.
sleep 3
switch_with F1 "[sound deactivated]" 30
muted_at=$(captured_frame)
before="$E2E_WORK/before-muted-throw.png"
screenshot "$before"
xdotool click --window "$WID" 1
seen=$(most_changed_in_flight "$before")
log "the muted click: at most $seen pixels changed"
((seen > 50)) || fail "the muted click threw no spear ($seen pixels changed)"
sleep 1
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors

runs=$(loud_runs "$capture")
log "frames: quiet from $quiet_from, throw at $thrown_at, muted at $muted_at; bursts: $(tr '\n' ';' <<<"$runs")"
((thrown_at - quiet_from > 44100)) || fail "the quiet stretch is shorter than a second"
[ -n "$runs" ] || fail "no burst at all: the throw was not heard"
[ "$(wc -l <<<"$runs")" -eq 1 ] || fail "expected one burst (the throw), got: $runs"
read -r first length _ <<<"$runs"
((first >= thrown_at && first < muted_at)) || fail "the burst at frame $first is not after the throw"
# throw.wav is 0.35 s long.
((length < 44100)) || fail "the burst lasts $length frames, longer than a throw"
log "ok"
