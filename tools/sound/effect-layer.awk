# Synthesises one layer of a sound effect and prints it in SoX's text format.
# SoX cannot move a filter or follow a pitch contour, which whooshes and voices need.
#
# Variables: source, duration (seconds), settings ("name=value ..."), seed (any text).
# docs/effects.md describes the sources and their settings.

BEGIN {
    RATE = 44100
    BLOCK = 32 # samples between two readings of the contours
    TAU = 6.283185307179586

    defineTables()
    readSettings()
    seedRandom(seed)
    for (turn = 0; turn < setting["times"] + 0; turn++)
        playTurn(turn)
    printLayer()
}

function defineTables()
{
    # Struck bodies: how much faster each higher partial dies, then ratio:strength pairs.
    BODY["metal"] = "0.12 1:.8 1.012:.5 1.47:.7 2.09:.9 2.56:.6 3.39:.7 4.21:.5 5.43:.4 6.8:.3"
    BODY["coin"] = "0.25 1:1 1.006:.5 1.73:.6 2.33:.5 3.91:.3"
    BODY["bell"] = "0.3 1:1 1.003:.4 2:.5 2.99:.3 4.17:.25 5.43:.12"
    BODY["glass"] = "0.5 1:1 1.004:.5 2.32:.45 4.25:.25 6.63:.12"
    BODY["wood"] = "0.5 1:1 1.58:.5 2.57:.7 4.1:.4 6.2:.25"
    BODY["skin"] = "0.45 1:1 1.59:.55 2.14:.4 2.65:.3 3.5:.2"
    BODY["string"] = "0.2 1:1 2:.8 3:.7 4:.5 5.01:.45 6.02:.3 7.03:.25 8.05:.2"

    ENVELOPE["swell"] = "0,.2,.7,1,.6,.25,.07,0"
    ENVELOPE["puff"] = "0,1,.75,.5,.32,.2,.11,.05,.02,0"
    ENVELOPE["rise"] = "0,.04,.1,.2,.35,.55,.8,1"
    ENVELOPE["fall"] = "1,.85,.6,.3,0"
    ENVELOPE["arch"] = "0,.8,1,1,1,.9,.75,.45,0"
    ENVELOPE["hold"] = "1"

    # Letters: length, voicing, breath, hiss, and three formants (else those of the next vowel).
    LETTER["a"] = "1 1 0 0 780 1220 2600"
    LETTER["e"] = "1 1 0 0 540 1850 2550"
    LETTER["i"] = "1 .9 0 0 310 2250 3000"
    LETTER["o"] = "1 1 0 0 500 860 2500"
    LETTER["u"] = "1 .9 0 0 330 760 2350"
    LETTER["l"] = ".5 .6 0 0 360 1100 2800"
    LETTER["r"] = ".6 .7 0 0 420 1150 1550"
    LETTER["w"] = ".5 .6 0 0 300 620 2200"
    LETTER["y"] = ".5 .7 0 0 270 2200 3000"
    LETTER["m"] = ".6 .35 0 0 250 950 2200"
    LETTER["n"] = ".5 .35 0 0 250 1600 2600"
    LETTER["b"] = ".35 .12 0 0 200 750 2200"
    LETTER["d"] = ".35 .12 0 .02 220 1700 2600"
    LETTER["g"] = ".35 .12 .1 0 230 1900 2200"
    LETTER["k"] = ".35 0 .8 .03 400 1900 2400"
    LETTER["t"] = ".3 0 .2 .12 400 1800 2800"
    LETTER["h"] = ".55 0 .7 0"
    LETTER["f"] = ".7 0 .2 .04"
    LETTER["s"] = ".7 0 0 .12"
    LETTER["-"] = ".6 0 0 0"
}

function readSettings(    words, count, i, pair)
{
    count = split("times=1 every=0.1 scatter=0 step=0 vary=0 fade=0 q=1 pitch= env= low= band= " \
                  "high= vibrato=0,0 flutter=0,0 gust=0,0 fm=0,0 density=200 say= size=1 " \
                  "breath=0.08", words, " ")
    for (i = 1; i <= count; i++) {
        split(words[i], pair, "=")
        setting[pair[1]] = pair[2]
    }
    count = split(settings, words, " ")
    for (i = 1; i <= count; i++) {
        if (split(words[i], pair, "=") != 2 || !(pair[1] in setting))
            fail("unknown setting '" words[i] "'")
        setting[pair[1]] = pair[2]
    }

    isNoise = source == "noise" || source == "crackle"
    isBody = source in BODY
    if (!isNoise && !isBody && source !~ /^(sine|saw|square|voice)$/)
        fail("unknown source '" source "'")
    if (!isNoise && setting["pitch"] == "")
        fail(source " needs a pitch")
    if (source == "voice")
        readLetters(setting["say"])

    shape = setting["env"]
    if (shape == "")
        shape = (isBody || source == "voice") ? "hold" : "hit"
    if (shape != "hit")
        readContour((shape in ENVELOPE) ? ENVELOPE[shape] : shape, envelope)
    readContour(isNoise ? 1 : setting["pitch"], pitch)
    filter = setting["low"] != "" ? "low" : setting["band"] != "" ? "band" : \
             setting["high"] != "" ? "high" : ""
    if (filter != "")
        readContour(setting[filter], cutoff)
    split(setting["vibrato"], vibrato, ",")
    split(setting["flutter"], flutter, ",")
    split(setting["gust"], gust, ",")
    split(setting["fm"], fm, ",")
}

function fail(message)
{
    print message > "/dev/stderr"
    exit 1
}

# Park and Miller's generator, because rand() differs from one awk to the next.
function random()
{
    state = (state * 16807) % 2147483647
    return state / 1073741823.5 - 1
}

function seedRandom(text,    i)
{
    state = 1
    for (i = 1; i <= length(text); i++)
        state = (state * 131 + index("0123456789abcdefghijklmnopqrstuvwxyz", tolower(substr(text, i, 1)))) \
                % 2147483646 + 1
}

# A contour is a list of numbers or notes (A4, Fs5) spread evenly over the duration.
function readContour(text, points,    count, i, semitone)
{
    count = split(text, points, ",")
    points[0] = count
    for (i = 1; i <= points[0]; i++) {
        if (points[i] ~ /^[A-G]s?[0-9]$/) {
            semitone = index("C D EF G A B", substr(points[i], 1, 1)) + (points[i] ~ /s/)
            points[i] = 440 * 2 ^ ((semitone - 10) / 12 + substr(points[i], length(points[i])) - 4)
        } else if (points[i] !~ /^[0-9.]+$/) {
            fail("bad contour '" text "'")
        }
    }
}

function valueAt(points, progress,    place, i)
{
    place = 1 + progress * (points[0] - 1)
    i = int(place)
    return i >= points[0] ? points[points[0]] : points[i] + (points[i + 1] - points[i]) * (place - i)
}

# Plays one of the layer's repetitions and adds it to the layer.
function playTurn(turn,    start, transpose, gain, count, first, time, hertz, i, level, slope)
{
    start = int(RATE * (turn * setting["every"] + (turn > 0) * setting["scatter"] * (random() + 1) / 2))
    transpose = 2 ^ ((turn * setting["step"] + setting["vary"] * random()) / 12)
    gain = 10 ^ (-turn * setting["fade"] / 20)
    count = int(RATE * duration)
    phase = level = 0
    for (i = 0; i < 4; i++)
        bandState[i] = lowState[i] = 0

    for (first = 0; first < count; first += BLOCK) {
        time = first / RATE
        hertz = valueAt(pitch, first / count) * transpose * 2 ^ (vibrato[2] * sin(TAU * vibrato[1] * time) / 12)
        if (source == "noise")
            fillNoise()
        else if (source == "crackle")
            fillCrackle()
        else if (source == "voice")
            fillVoice(hertz, first / count)
        else if (isBody)
            fillBody(hertz, first / count)
        else
            fillWave(source, hertz)
        if (filter != "")
            applyFilter(0, filter, valueAt(cutoff, first / count) * transpose, setting["q"], block, block)

        slope = (gain * loudnessAt(time + BLOCK / RATE) - level) / BLOCK
        for (i = 0; i < BLOCK; i++)
            layer[start + first + i] += block[i] * (level += slope)
    }
    if (start + first > total)
        total = start + first
}

# Every shape closes within the duration, so no layer ends in a click.
function loudnessAt(time,    progress, level)
{
    progress = time / duration
    if (progress >= 1)
        return 0
    level = shape == "hit" ? exp(-4.5 * progress) : valueAt(envelope, progress)
    if (duration - time < 0.01)
        level *= (duration - time) / 0.01
    if (gust[1] > 0) {
        if (int(time * gust[1]) != gustNumber) {
            gustNumber = int(time * gust[1])
            gustFrom = gustTo
            gustTo = (random() + 1) / 2
        }
        level *= 1 - gust[2] * (gustFrom + (gustTo - gustFrom) * (time * gust[1] - gustNumber))
    }
    return level * (1 - flutter[2] * (1 - cos(TAU * flutter[1] * time)) / 2)
}

# Pink noise: three one-pole filters over white.
function fillNoise(    i, white)
{
    for (i = 0; i < BLOCK; i++) {
        white = random()
        pinkLow = 0.99765 * pinkLow + 0.099 * white
        pinkMiddle = 0.963 * pinkMiddle + 0.2965 * white
        pinkHigh = 0.57 * pinkHigh + 1.0527 * white
        block[i] = pinkLow + pinkMiddle + pinkHigh + 0.1848 * white
    }
}

# Random grains of noise, each about a millisecond long.
function fillCrackle(    i)
{
    if ((random() + 1) / 2 < setting["density"] * BLOCK / RATE)
        grain = 0.65 + 0.35 * random()
    for (i = 0; i < BLOCK; i++)
        block[i] = random() * (grain *= 0.975)
}

function fillWave(wave, hertz,    i, stride)
{
    stride = hertz / RATE
    for (i = 0; i < BLOCK; i++) {
        phase += stride
        if (wave == "sine")
            block[i] = sin(TAU * phase + fm[2] * sin(TAU * phase * fm[1]))
        else if (wave == "saw")
            block[i] = saw(phase % 1, stride)
        else
            block[i] = saw(phase % 1, stride) - saw((phase + 0.5) % 1, stride)
    }
}

# A sawtooth whose edge is rounded over two samples, against aliasing.
function saw(place, stride)
{
    if (place < stride)
        return 2 * place - 1 + (1 - place / stride) ^ 2
    if (place > 1 - stride)
        return 2 * place - 1 - (1 + (place - 1) / stride) ^ 2
    return 2 * place - 1
}

function fillBody(hertz, progress,    partials, count, k, pair, strength, angle, stride, i)
{
    for (i = 0; i < BLOCK; i++)
        block[i] = 0
    count = split(BODY[source], partials, " ")
    for (k = 2; k <= count; k++) {
        split(partials[k], pair, ":")
        strength = pair[2] * exp(-5 * progress * (1 + partials[1] * (k - 2)))
        if (hertz * pair[1] > 15000 || strength < 0.0005)
            continue
        angle = TAU * phase * pair[1]
        stride = TAU * hertz * pair[1] / RATE
        for (i = 0; i < BLOCK; i++)
            block[i] += strength * sin(angle + stride * i)
    }
    phase += BLOCK * hertz / RATE
}

# Fills mouth[letter, part], with the parts in LETTER's order; part 1 becomes the letter's end.
function readLetters(text,    i, k, parts, count, following)
{
    letters = length(text)
    if (letters == 0)
        fail("voice needs something to say")
    split(LETTER["e"], following, " ")
    for (i = letters; i >= 1; i--) {
        if (!(substr(text, i, 1) in LETTER))
            fail("cannot say '" substr(text, i, 1) "'")
        count = split(LETTER[substr(text, i, 1)], parts, " ")
        for (k = 1; k <= 7; k++)
            following[k] = mouth[i, k] = k <= count ? parts[k] : following[k]
    }
    for (i = 2; i <= letters; i++)
        mouth[i, 1] += mouth[i - 1, 1]
}

# A buzz and a breath through three formants that glide from letter to letter.
function fillVoice(hertz, progress,    letter, k, i, voicing, breath, weight, hiss)
{
    for (letter = 1; letter < letters && mouth[letter, 1] < progress * mouth[letters, 1]; letter++)
        continue
    for (k = 2; k <= 7; k++)
        now[k] += (mouth[letter, k] - now[k]) * (progress == 0 ? 1 : k < 5 ? 0.1 : 0.04)

    waver = 0.95 * waver + 0.004 * random()
    fillWave("saw", hertz * (1 + waver))
    voicing = now[2] * (1 - setting["breath"])
    breath = 0.6 * now[3] + now[2] * setting["breath"]
    for (i = 0; i < BLOCK; i++) {
        throat[i] = voicing * block[i] + breath * random()
        hiss = random()
        block[i] = now[4] * (hiss - lastHiss)
        lastHiss = hiss
    }
    for (k = 1; k <= 3; k++) {
        applyFilter(k, "band", now[4 + k] / setting["size"], 3 + 2 * k, throat, formant)
        weight = k == 2 ? -1.3 : 1
        for (i = 0; i < BLOCK; i++)
            block[i] += weight * formant[i]
    }
}

# A state-variable filter, which stays stable while its frequency moves.
function applyFilter(slot, kind, hertz, q, input, output,    angle, g, scale, i, band, low, s1, s2)
{
    angle = TAU / 2 * (hertz < 18000 ? hertz : 18000) / RATE
    g = sin(angle) / cos(angle)
    scale = 1 / (1 + g * (g + 1 / q))
    s1 = bandState[slot]
    s2 = lowState[slot]
    for (i = 0; i < BLOCK; i++) {
        band = scale * (s1 + g * (input[i] - s2))
        low = s2 + g * band
        s1 = 2 * band - s1
        s2 = 2 * low - s2
        output[i] = kind == "band" ? band / q : kind == "low" ? low : input[i] - band / q - low
    }
    bandState[slot] = s1
    lowState[slot] = s2
}

function printLayer(    i, peak)
{
    for (i = 0; i < total; i++)
        if (layer[i] * layer[i] > peak)
            peak = layer[i] * layer[i]
    if (peak == 0)
        fail("the layer is silent")
    peak = 2 * sqrt(peak)
    print "; Sample Rate " RATE "\n; Channels 1"
    for (i = 0; i < total; i++)
        printf "0 %.6f\n", layer[i] / peak
}
