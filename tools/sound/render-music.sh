#!/usr/bin/env bash
# Renders one ABC score to a levelled 44.1 kHz stereo Ogg Vorbis file.
#
#   render-music.sh SCORE.abc SOUNDFONT OUTPUT.ogg
#
# The score's "%%render" lines say how; docs/music.md describes them.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

readonly RATE=44100
readonly GLOBAL_VOLUME=1.5 # the game multiplies every sound by this
readonly TARGET_RMS=-27    # dBFS as heard, after the game's volumes
readonly PEAK_LIMIT=-9     # likewise; what is above belongs to the effects
readonly LONGEST_TAIL=6    # seconds that a loop may ring on after its last bar
readonly VORBIS_QUALITY=5

if (($# != 3)); then
    echo "usage: ${0##*/} SCORE.abc SOUNDFONT OUTPUT.ogg" >&2
    exit 2
fi
readonly score=$1 soundfont=$2 output=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$score: $*" >&2
    exit 1
}

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }
holds() { awk "BEGIN { exit !($1) }"; }

# The same bytes on every run, and no dither.
sox() { command sox -R -D -V1 "$@"; }

# The value of the score's line "%%render NAME VALUE", or nothing.
setting() { awk -v name="$1" '$1 == "%%render" && $2 == name { print $3; exit }' "$score"; }

# The value of one of the score's header fields, such as M or Q.
field() { awk -F: -v name="$1" '$1 == name { print $2; exit }' "$score"; }

# A file's level in dBFS over both channels: "RMS" or "Pk".
level() { sox "$2" -n stats 2>&1 | awk -v kind="$1" '$1 == kind && $2 == "lev" { print $4 }'; }

# abc2midi succeeds even when a bar is short, which would put one voice out of
# step with the rest, so anything it complains of stops the build.
write_midi() {
    local log
    log=$(abc2midi "$score" -o "$1" 2>&1) || fail "$log"
    if grep -qiE 'warning|error' <<<"$log"; then
        fail "$log"
    fi
}

# Plays the MIDI file in a room of the score's size, then cuts the rumble, and
# the silence after the last echo.
perform() {
    fluidsynth -n -i -q -r "$RATE" -g 0.3 -T wav -O float -F "$work/synth.wav" \
        -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.chorus.active=0 \
        -o synth.reverb.room-size="$room" -o synth.reverb.damp=0.35 \
        -o synth.reverb.width=1 -o synth.reverb.level=0.7 \
        "$soundfont" "$1"
    sox "$work/synth.wav" "$2" highpass 35 gain -n -12 \
        reverse silence 1 0.01 -72d fade t 0.2 reverse
}

# Cuts the take to whole bars and lays what rings on after them over the start,
# where it would sound if the band played the piece again.
fold_loop() {
    local meter tempo samples overhang
    meter=$(field M)
    tempo=$(field Q) # such as 3/8=112
    samples=$(calc "int($bars * ($meter) / (${tempo%=*}) * 60 / ${tempo#*=} * $RATE + 0.5)")
    samples=${samples%.*}
    overhang=$(($(soxi -s "$1") - samples))
    ((overhang > 0 && overhang < LONGEST_TAIL * RATE)) || fail "the music is not $bars bars long"

    sox "$1" "$work/bars.wav" trim 0 "${samples}s"
    sox "$1" "$work/tail.wav" trim "${samples}s"
    sox -m -v 1 "$work/bars.wav" -v 1 "$work/tail.wav" "$2"
}

# Brings the piece to the common loudness and rounds off the few peaks that
# stand out. A loop goes through the limiter between its own end and start, so
# that the gain is the same on both sides of the seam.
master() {
    local played gain ceiling knee before=() after=()
    played=$(calc "20 * log($volume * $GLOBAL_VOLUME) / log(10)")
    gain=$(calc "$TARGET_RMS - ($played) - ($(level RMS "$1"))")
    ceiling=$(calc "$PEAK_LIMIT - ($played) - 2") # room for the encoder to overshoot
    knee=$(calc "$ceiling - 3")
    if [[ $bars ]]; then
        before=(repeat 2 trim "$(($(soxi -s "$1") - RATE))s" "$(($(soxi -s "$1") + 2 * RATE))s")
        after=(trim "${RATE}s" "-${RATE}s")
    fi
    sox "$1" -C "$VORBIS_QUALITY" --comment "" "$2" "${before[@]}" gain "$gain" \
        compand 0.0002,0.12 "-90,-90,$knee,$knee,0,$ceiling" 0 -90 0.003 "${after[@]}"

    local peak
    peak=$(calc "$(level Pk "$2") + ($played)")
    holds "$peak < $PEAK_LIMIT" || fail "peaks at $peak dBFS in the game; soften its loudest accent"
}

volume=$(setting volume)
room=$(setting room)
bars=$(setting loop)
[[ $volume && $room ]] || fail 'needs a "%%render volume" and a "%%render room" line'

write_midi "$work/score.mid"
perform "$work/score.mid" "$work/take.wav"
if [[ $bars ]]; then
    fold_loop "$work/take.wav" "$work/loop.wav"
    master "$work/loop.wav" "$work/music.ogg"
else
    master "$work/take.wav" "$work/music.ogg"
fi
mkdir -p "$(dirname "$output")"
mv "$work/music.ogg" "$output"
