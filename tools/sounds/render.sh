#!/bin/sh
# Renders content/sounds: effect recipes to WAV, scores through MIDI and the
# General MIDI soundfont to one seamless loop each, encoded as Ogg Vorbis.
# Usage: render.sh SOUND-MAKER
set -eu
maker="$1"
root="$(cd "$(dirname "$0")/../.." && pwd)"
sounds="$root/content/sounds"
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
render_rate=44100
music_loudness=-21     # LUFS; the effects stand clearly above the music
vorbis_quality=3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$sounds/effects" "$sounds/music"
"$maker" effects "$sounds/effects.txt" "$sounds/effects"

for score in "$sounds"/scores/*.txt; do
    name="$(basename "$score" .txt)"
    "$maker" midi "$score" "$work/$name.mid"
    fluidsynth -q -n -i -g 0.5 -r "$render_rate" -O s16 -T wav -F "$work/$name.wav" "$soundfont" "$work/$name.mid" \
        >/dev/null
    "$maker" master "$score" "$work/$name.wav" "$work/$name-loop.wav" "$music_loudness"
    # A stream serial taken from the name, so that a render repeats byte for byte.
    serial="$(printf %s "$name" | cksum | cut -d' ' -f1)"
    oggenc -Q -q "$vorbis_quality" --serial "$serial" -o "$sounds/music/$name.ogg" "$work/$name-loop.wav"
done
