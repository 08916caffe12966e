#!/usr/bin/env bash
# Renders one sound effect recipe to a 44.1 kHz 16-bit mono file; see docs/effects.md.
# Usage: render-effect.sh RECIPE OUTPUT.wav SOUNDFONT
set -euo pipefail
export LC_ALL=C

if (($# != 3)); then
    echo "usage: $0 RECIPE OUTPUT.wav SOUNDFONT" >&2
    exit 2
fi
readonly recipe=$1 output=$2 soundfont=$3
synthesiser=$(dirname "$0")/effect-layer.awk
readonly GLOBAL_VOLUME=1.5 # what the game multiplies every caller's volume by
readonly CEILING=-0.5      # dBFS; no file peaks higher
readonly MIX_HEADROOM=20   # dB, so that the sum of the layers cannot clip

# General MIDI programs. The struck and plucked ones ring on under the notes that follow.
declare -rA RINGING=([celesta]=8 [glockenspiel]=9 [musicbox]=10 [vibraphone]=11 [marimba]=12
    [bells]=14 [dulcimer]=15 [pizzicato]=45 [harp]=46 [kalimba]=108 [taiko]=116)
declare -rA HELD=([choir]=52 [trumpet]=56 [horns]=60 [brass]=61)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

place=$recipe
fail() {
    echo "$place: $1" >&2
    exit 1
}

calculate() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# SoX without dither or random seeds. Every step but the last writes floating point.
quiet_sox() { sox -R -D -V1 "$@"; }
readonly FLOAT=(-e floating-point -b 32 -c 1) PCM=(-e signed-integer -b 16)

# play_notes INSTRUMENT DURATION SETTINGS: writes $work/notes.wav from the instrument bank.
play_notes() {
    local instrument=$1 duration=$2 beat=0.1 notes='' pedal=0 tempo setting
    for setting in $3; do
        case $setting in
        beat=*) beat=${setting#*=} ;;
        play=*) notes=${setting#*=} ;;
        *) fail "unknown setting '$setting'" ;;
        esac
    done
    [[ -n $notes ]] || fail "$instrument needs notes to play"
    [[ -v RINGING[$instrument] ]] && pedal=127
    tempo=$(calculate "60 / $beat")

    cat >"$work/notes.abc" <<ABC
X:1
M:none
L:1/8
Q:1/8=${tempo%.*}
K:C
%%MIDI program ${RINGING[$instrument]:-${HELD[$instrument]}}
%%MIDI control 64 $pedal
%%MIDI beat 105 105 105 1
%%MIDI chordattack 0
$notes z16
%%MIDI control 64 0
z
ABC
    abc2midi "$work/notes.abc" -o "$work/notes.mid" >"$work/abc.log"
    if grep Error "$work/abc.log" >&2; then fail "bad notes '$notes'"; fi

    # Loading without a reset spares decoding the piano that every channel would start with.
    echo "load \"$soundfont\" 0" >"$work/load.txt"
    fluidsynth -niq -R0 -C0 -g 0.5 -r 44100 -O float -f "$work/load.txt" -o synth.default-soundfont= \
        -o synth.dynamic-sample-loading=1 -o player.reset-synth=0 \
        -F "$work/notes.wav" "$work/notes.mid" >/dev/null
}

# add_layer SOURCE START DURATION GAIN SETTING...
add_layer() {
    local source=$1 start=${2-} duration=${3-} gain=${4-} file=$work/layer${#layers[@]}.wav
    [[ "$start $duration $gain" =~ ^[0-9.]+\ [0-9.]+\ -?[0-9.]+$ ]] ||
        fail "expected a source, a start, a duration and a gain"
    shift 4

    local placing=(gain -n "-$MIX_HEADROOM" gain "$gain") overlap
    if $loops; then
        # A layer longer than the loop overlaps itself: cross-fade at constant power.
        overlap=$(calculate "$duration - $length")
        [[ $overlap == -* ]] || placing+=(fade q "$overlap" "$duration" "$overlap")
    fi
    placing+=(pad "$start")

    if [[ -v RINGING[$source] || -v HELD[$source] ]]; then
        play_notes "$source" "$duration" "$*"
        quiet_sox "$work/notes.wav" "${FLOAT[@]}" "$file" remix - gain -n -6 silence 1 1 0.2% \
            pad 0 "$duration" fade h 0.001 "$duration" "$(calculate "$duration * 0.45")" "${placing[@]}"
    else
        awk -f "$synthesiser" -v source="$source" -v duration="$duration" -v settings="$*" \
            -v seed="${recipe##*/}${#layers[@]}" |
            quiet_sox -t dat - "${FLOAT[@]}" "$file" "${placing[@]}" || fail "cannot render this layer"
    fi
    layers+=("$file")
}

read_recipe() {
    local line words number=0
    while IFS= read -r line || [[ -n $line ]]; do
        place=$recipe:$((++number))
        read -ra words <<<"${line%%#*}"
        case ${words[0]-} in
        '') ;;
        length) length=${words[1]} ;;
        loop) length=${words[1]} loops=true ;;
        from) lead_in=${words[1]} ;;
        punch) colour=(overdrive "${words[1]}" 0 gain -n -12 "${colour[@]}") ;;
        room) colour+=(gain -n -12 reverb "${words[1]}" 50 70 0 0 -3) ;;
        level)
            [[ ${words[2]-} == at && -n ${words[3]-} ]] || fail "expected 'level DECIBELS at VOLUME'"
            peak=$(calculate "${words[1]} - 20 * log(${words[3]} * $GLOBAL_VOLUME) / log(10)")
            [[ $(calculate "($peak <= $CEILING)") == 1.* ]] || fail "the file would peak at $peak dBFS"
            ;;
        *)
            [[ -n $length ]] || fail "the length or the loop comes before the layers"
            add_layer "${words[@]}"
            ;;
        esac
    done <"$recipe"
    place=$recipe
    [[ -n $peak ]] || fail "no level"
    ((${#layers[@]} > 1)) || fail "an effect has at least two layers"
}

length='' loops=false lead_in=0 peak='' colour=() layers=()
read_recipe

mixing=(pad 0 "$length" gain -n -6 "${colour[@]}" highpass 35)
if $loops; then
    # What sounds past the end is folded onto the start, so the join is like any other moment.
    quiet_sox -m "${layers[@]}" "$work/mix.wav" "${mixing[@]}"
    quiet_sox "$work/mix.wav" "$work/tail.wav" trim "$length"
    quiet_sox -m "$work/mix.wav" "$work/tail.wav" "${PCM[@]}" "$output" trim 0 "$length" gain -n "$peak"
else
    quiet_sox -m "${layers[@]}" "${PCM[@]}" "$output" "${mixing[@]}" \
        fade h 0.0005 "$length" "$(calculate "$length * 0.2")" pad "$lead_in" gain -n "$peak"
fi
