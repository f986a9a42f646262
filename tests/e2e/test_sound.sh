#!/usr/bin/env bash
# The ambient loop, recorded by SDL's disk audio driver: a short ramp WAV plays
# in a loop, F1 silences it, F1 again restarts it from its first sample. An
# unusable audio driver or a missing file leave the game running silently.
source "$(dirname "$0")/lib.sh"

RAMP_FRAMES=11025  # a quarter second at 44.1 kHz

# le32 VALUE / le16 VALUE: little-endian bytes as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)); }
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }

# 16-bit stereo PCM whose frame i holds (i + 1, -(i + 1)): every sample tells
# its place in the file, so the capture shows where each loop starts.
write_ramp_wav() {
    local file=$1 frames=$2 data_bytes=$(($2 * 4))
    local header samples="" frame i left right
    header="RIFF$(le32 $((36 + data_bytes)))WAVEfmt $(le32 16)$(le16 1)$(le16 2)$(le32 44100)$(le32 176400)$(le16 4)$(le16 16)data$(le32 $data_bytes)"
    for ((i = 1; i <= frames; i++)); do
        left=$i
        right=$((65536 - i))
        printf -v frame '\\x%02x\\x%02x\\x%02x\\x%02x' \
            $((left & 255)) $((left >> 8)) $((right & 255)) $((right >> 8))
        samples+=$frame
    done
    printf "$header$samples" >"$file"
}

# A game folder of our own whose Sounds/nature.wav is the test sound.
make_game_folder() {
    local folder=$E2E_WORK/mireholt
    mkdir -p "$folder/Sounds"
    ln -sf "$MIREHOLT_GAME_DIR/mireholt" "$MIREHOLT_GAME_DIR/Shader" "$MIREHOLT_GAME_DIR/Textures" "$folder/"
    echo "$folder"
}

# Summarises a capture (16-bit little-endian stereo) as runs, one per line:
#   "silence FRAMES"
#   "ramp FIRST_SAMPLE FRAMES WRAPS"  (WRAPS: times the ramp went from its end back to 1)
#   "noise FRAMES"                    anything that is neither
summarise_capture() {
    od -An -v -t d2 -w4 "$1" | awk -v last="$RAMP_FRAMES" '
        function flush() { if (kind == "ramp") print kind, first, n, wraps; else if (kind != "") print kind, n }
        {
            l = $1; r = $2
            if (l == 0 && r == 0) k = "silence"
            else if (l >= 1 && l <= last && r == -l) k = "ramp"
            else k = "noise"
            follows = (k == "ramp" && kind == "ramp" && (l == prev + 1 || (prev == last && l == 1)))
            if (k != kind || (k == "ramp" && !follows)) { flush(); kind = k; n = 0; first = l; wraps = 0 }
            else if (k == "ramp" && l == 1) wraps++
            n++; prev = l
        }
        END { flush() }'
}

folder=$(make_game_folder)
write_ramp_wav "$folder/Sounds/nature.wav" "$RAMP_FRAMES"
capture=$E2E_WORK/capture.raw

GAME_FOLDER=$folder
GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture")
start_game
wait_window 60
send_key F6  # god mode: no animal ends the game while we listen
# Reported in the first frame's event poll: the world, and with it the sound, is up.
wait_for_line "$GAME_OUT" "[god mode activated]" 90 || fail "F6 not reported"
sleep 2
switch_with F1 "[sound deactivated]" 30
sleep 2
switch_with F1 "[sound activated]" 30
sleep 2
quit_with_escape 30 || fail "exit code $GAME_EXIT_CODE after Escape"
assert_no_mesa_errors

summary=$(summarise_capture "$capture")
log "capture: $(echo "$summary" | tr '\n' ';')"
grep -q '^noise' <<<"$summary" && fail "the capture holds samples that are not the test sound"
# Playing, silenced, playing again from the first sample. Silence may lead
# (the device opens before the sound starts) and trail (shutdown stops the
# sound before it closes the device).
shape=$(awk '{ print $1 }' <<<"$summary" | sed '1{/^silence$/d}; ${/^silence$/d}' | tr '\n' ' ')
[ "$shape" = "ramp silence ramp " ] || fail "expected ramp, silence, ramp; got: $shape"
ramps=$(grep '^ramp' <<<"$summary")
first_ramp=$(sed -n 1p <<<"$ramps")
second_ramp=$(sed -n 2p <<<"$ramps")
read -r _ start _ wraps <<<"$first_ramp"
[ "$start" -eq 1 ] || fail "the loop started at sample $start, not at the first"
[ "$wraps" -ge 2 ] || fail "the sound did not loop (wrapped $wraps times)"
read -r _ start _ wraps <<<"$second_ramp"
[ "$start" -eq 1 ] || fail "F1 restarted the sound at sample $start, not at the first"
[ "$wraps" -ge 2 ] || fail "the restarted sound did not loop (wrapped $wraps times)"

# No usable audio driver: silent, but the game and F1 work as ever.
GAME_FOLDER=$MIREHOLT_GAME_DIR
GAME_ENV=(SDL_AUDIODRIVER=no-such-driver)
start_game
wait_window 60
send_key F1 F1
wait_for_line "$GAME_OUT" "[sound activated]" 90 || fail "no driver: F1 twice not reported"
quit_with_escape 30 || fail "no driver: exit code $GAME_EXIT_CODE after Escape"
[ ! -s "$GAME_ERR" ] || fail "no driver: the game should stay silent on the error stream"

# The sound file missing: silence in the capture, the game runs on.
rm "$folder/Sounds/nature.wav"
GAME_FOLDER=$folder
GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$capture.missing")
start_game
wait_window 60
send_key F1 F1
wait_for_line "$GAME_OUT" "[sound activated]" 90 || fail "missing file: F1 twice not reported"
sleep 1
quit_with_escape 30 || fail "missing file: exit code $GAME_EXIT_CODE after Escape"
summary=$(summarise_capture "$capture.missing")
[ "$(awk '{ print $1 }' <<<"$summary")" = "silence" ] || fail "missing file: expected silence, got $summary"
log "ok"
