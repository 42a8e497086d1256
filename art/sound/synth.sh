#!/usr/bin/env bash
# Synthesises the client's sounds: synth.sh OUT_DIR WORK_DIR.
#   bgsound         calm background music that loops without a gap
#   ambience_lobby  a soft room tone with distant chimes, also a loop
#   button_click    the click of every button
# sox -R makes noise and dither repeat exactly, so two builds give the same bytes.
set -euo pipefail
out=$1 work=$2
mkdir -p "$out" "$work"
cd "$work"

rate=44100
sox=(sox -R -V1)
silent=(-r $rate -c 1 -n)

# MP3 frames hold 1152 samples, and the encoder adds silence before the first and after the last. lame
# records both lengths in the stream's header, so that players trim them and a loop plays without a gap;
# a loop of whole frames leaves the least padding to trim.
frame=1152

encode() { # encode NAME GAIN_DB: NAME.wav -> OUT/NAME.mp3
    "${sox[@]}" "$1.wav" "$1-level.wav" gain -n "$2"
    lame --silent --noreplaygain -b 128 "$1-level.wav" "$out/$1.mp3"
}

# mix OUT EVENT...: each event is SOUND:START[:VOLUME], START in seconds or in samples ("1234s"); the sounds
# are laid over silence.
mix() {
    local result=$1 i=0 parts=()
    shift
    for event in "$@"; do
        IFS=: read -r sound start volume <<<"$event"
        "${sox[@]}" "$sound.wav" "part$i.wav" vol "${volume:-1}" pad "$start"
        parts+=(-v 1 "part$i.wav")
        i=$((i + 1))
    done
    "${sox[@]}" -m "${parts[@]}" "$result.wav"
    rm -f part*.wav
}

# fold IN OUT SAMPLES: cuts a loop of SAMPLES (rounded up to whole MP3 frames) and lays what rings on past
# its end over its start, so that the reverb tail carries across the seam.
fold() {
    local samples=$(( ($3 + frame - 1) / frame * frame ))
    "${sox[@]}" "$1.wav" head.wav trim 0 "${samples}s"
    "${sox[@]}" "$1.wav" tail.wav trim "${samples}s"
    "${sox[@]}" -m head.wav tail.wav folded.wav
    "${sox[@]}" folded.wav "$2.wav" trim 0 "${samples}s"
    rm -f head.wav tail.wav folded.wav
}

# --- button_click: a short wooden tick with a bright edge.
"${sox[@]}" "${silent[@]}" tick.wav synth 0.05 sine 1800-700 fade l 0.001 0.05 0.045
"${sox[@]}" "${silent[@]}" knock.wav synth 0.05 pinknoise lowpass 2500 fade l 0 0.05 0.048 vol 0.5
"${sox[@]}" -m tick.wav knock.wav button_click.wav
encode button_click -4

# --- bgsound: a slow pentatonic melody of plucked notes over soft bass, 64 eighth notes at 84 bpm. An
# eighth lasts 15750 samples, so that the 64 of the loop fill 875 MP3 frames exactly and the beat runs on
# across the seam.
beat=15750 # samples per eighth note
for n in -24 -22 -20 -17 -15 -12 -10 -8 -5 -3 0 2 4 7 9 12; do
    "${sox[@]}" "${silent[@]}" "p$n.wav" synth 2.4 pluck %$n fade t 0.004 2.4 1.6
done
for n in -29 -27 -24 -22; do
    "${sox[@]}" -r $rate -c 2 -n "b$n.wav" synth 2.8 sine %$n sine %$((n + 12)) remix 1v.7,2v.2 fade h 0.08 2.8 1.4
done
melody=(0 x 2 4 x 7 4 x  2 x 0 x -3 x x x  0 x 2 4 x 9 7 x  4 x 2 x 0 x x x
        7 x 9 12 x 9 7 x  4 x 2 x 4 x x x  2 x 0 -3 x 0 2 x  0 x -3 x -5 x x x)
bass=(-24 -29 -27 -22 -24 -27 -29 -24)
events=()
for i in "${!melody[@]}"; do
    t=$((i * beat))s
    [[ ${melody[i]} == x ]] || events+=("p${melody[i]}:$t:0.5")
    ((i % 8)) || events+=("b${bass[i / 8]}:$t:0.45")
done
mix melody "${events[@]}"
"${sox[@]}" melody.wav ringing.wav lowpass 3200 pad 0 4 reverb 60 50 100
fold ringing bgsound $((${#melody[@]} * beat))
encode bgsound -8

# --- ambience_lobby: a warm room tone and a few distant chimes, a 16 s loop.
"${sox[@]}" "${silent[@]}" room.wav synth 20 brownnoise lowpass 600 vol 0.25
for n in 7 12 14 19; do
    "${sox[@]}" -r $rate -c 2 -n "c$n.wav" synth 3 sine %$n sine %$((n + 19)) remix 1v.5,2v.1 fade l 0.005 3 2.9
done
mix chimes room:0 c12:1.3:0.25 c19:2.1:0.15 c7:6.8:0.2 c14:9.4:0.2 c19:12.7:0.15 c12:14.2:0.2
"${sox[@]}" chimes.wav echoing.wav reverb 80 50 100
fold echoing ambience_lobby $((16 * rate))
encode ambience_lobby -14
