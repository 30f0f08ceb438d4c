#!/usr/bin/env python3
"""Synthesises the game's sounds: interface effects, action sounds, ambience and
music loops, as small WAV files.

Usage: tools/make_sounds.py [output folder]    (default: res/Sound beside tools/)

Every file is mono, 22050 Hz, 16-bit PCM. The output is deterministic: each
sound draws its noise from its own fixed seed, so a rerun writes the same bytes.
Sounds are built from the helpers below (tones, sweeps, noise, envelopes,
chords, filters, a small note sequencer, seamless loops) and listed in SOUNDS.

The sound table (res/Sound/SoundList.json) names its files ".mp3"; the game
looks a missing ".mp3" up as ".ogg", then ".wav", so each table file is written
here under its base name with ".wav".
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def _oscillator(shape, phase):
    """One sample of a periodic wave at phase (in cycles)."""
    p = phase % 1.0
    if shape == "sine":
        return math.sin(2 * math.pi * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if shape == "saw":
        return 2 * p - 1
    raise ValueError("unknown wave shape: " + shape)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def tone(freq, seconds, shape="sine", volume=1.0):
    """A steady note of freq Hz."""
    return [volume * _oscillator(shape, freq * i / RATE) for i in range(int(seconds * RATE))]


def sweep(start_freq, end_freq, seconds, shape="sine", volume=1.0):
    """A note gliding exponentially from start_freq to end_freq."""
    count = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(count):
        freq = start_freq * (end_freq / start_freq) ** (i / max(count - 1, 1))
        phase += freq / RATE
        out.append(volume * _oscillator(shape, phase))
    return out


def chord(freqs, seconds, shape="sine", volume=1.0):
    """Several notes at once, scaled so that the sum keeps to volume."""
    return mix(*[tone(f, seconds, shape, volume / len(freqs)) for f in freqs])


def noise(seconds, rng, color="white", volume=1.0):
    """White noise, or brown noise (integrated, deep rumble) from rng."""
    count = int(seconds * RATE)
    if color == "white":
        return [volume * rng.uniform(-1, 1) for _ in range(count)]
    if color == "brown":
        out, level = [], 0.0
        for _ in range(count):
            level = 0.98 * level + 0.06 * rng.uniform(-1, 1)
            out.append(volume * level * 4)
        return out
    raise ValueError("unknown noise color: " + color)


def noise_burst(seconds, rng, cutoff=4000.0, volume=1.0):
    """A short filtered noise hit with a sharp decay: clicks, taps, crackles."""
    return envelope(lowpass(noise(seconds, rng), cutoff), attack=0.002, decay=seconds, sustain=0.0,
                    release=0.0, volume=volume)


def envelope(samples, attack=0.01, decay=0.05, sustain=0.7, release=0.05, volume=1.0):
    """Shapes samples with attack/decay/sustain/release (seconds; sustain a level)."""
    count = len(samples)
    a, d, r = int(attack * RATE), int(decay * RATE), int(release * RATE)
    out = []
    for i, s in enumerate(samples):
        if i < a:
            level = i / a
        elif i < a + d:
            level = 1.0 - (1.0 - sustain) * (i - a) / d
        else:
            level = sustain
        if r and i >= count - r:
            level *= (count - i) / r
        out.append(volume * level * s)
    return out


def lowpass(samples, cutoff):
    """One-pole low-pass filter: softens noise and square waves."""
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    out, level = [], 0.0
    for s in samples:
        level += k * (s - level)
        out.append(level)
    return out


def tremolo(samples, rate_hz, depth):
    """Slow loudness wobble; depth 0 (none) to 1 (down to silence)."""
    return [s * (1 - depth * 0.5 * (1 + math.sin(2 * math.pi * rate_hz * i / RATE)))
            for i, s in enumerate(samples)]


def mix(*tracks):
    """Tracks summed sample by sample; shorter ones end in silence."""
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def at(seconds, samples):
    """samples starting after seconds of silence, for placing hits within a mix."""
    return silence(seconds) + samples


def concat(*tracks):
    return [s for t in tracks for s in t]


def seamless_loop(samples, crossfade):
    """Folds the last crossfade seconds over the start so that the end runs into
    the beginning without a click; the result is that much shorter."""
    n = int(crossfade * RATE)
    body, tail = samples[:-n], samples[-n:]
    head = [body[i] * (i / n) + tail[i] * (1 - i / n) for i in range(n)]
    return head + body[n:]


def highpass(samples, cutoff):
    """What a one-pole low-pass takes away: keeps the hiss, drops the rumble."""
    return [s - low for s, low in zip(samples, lowpass(samples, cutoff))]


def place(buffer, seconds, samples):
    """Adds samples into buffer from the given time on; what runs past the end
    wraps to the start, so that a loop's last notes ring into its first beat."""
    start, n = int(seconds * RATE), len(buffer)
    for i, s in enumerate(samples):
        buffer[(start + i) % n] += s
    return buffer


def sequence(seconds, events):
    """A loop of the given length from (start seconds, samples) pairs."""
    buffer = silence(seconds)
    for start, samples in events:
        place(buffer, start, samples)
    return buffer


def midi(number):
    """The frequency of a MIDI note number (69 is A4)."""
    return 440.0 * 2 ** ((number - 69) / 12)


def note(freq, seconds, shape="triangle", volume=1.0):
    """A struck note: quick attack, decay to a low level, release to silence."""
    return envelope(tone(freq, seconds, shape), attack=0.005, decay=seconds * 0.3, sustain=0.35,
                    release=seconds * 0.4, volume=volume)


def pad(freqs, seconds, volume=1.0):
    """A soft held chord that swells in and fades out."""
    return envelope(chord(freqs, seconds, "sine"), attack=seconds * 0.3, decay=0.0, sustain=1.0,
                    release=seconds * 0.4, volume=volume)


def kick(volume=1.0):
    return envelope(sweep(130, 45, 0.18), attack=0.002, decay=0.18, sustain=0.0, release=0.0, volume=volume)


def snare(rng, volume=1.0):
    body = envelope(tone(190, 0.08, "triangle"), attack=0.001, decay=0.08, sustain=0.0, release=0.0)
    return [volume * s for s in mix([0.5 * b for b in body], noise_burst(0.14, rng, cutoff=5000))]


def hat(rng, volume=1.0):
    return [volume * s for s in noise_burst(0.03, rng, cutoff=9000)]


def thump(rng, volume=1.0):
    """A dull knock: a footstep, a spade in soil, a hammer on wood."""
    return mix(noise_burst(0.07, rng, cutoff=500, volume=volume),
               envelope(sweep(160, 70, 0.08), attack=0.002, decay=0.08, sustain=0.0, release=0.0,
                        volume=volume * 0.8))


def chime(freqs, step, seconds, volume=1.0):
    """Bell notes struck one after the other, step seconds apart."""
    return mix(*[at(i * step, envelope(tone(f, seconds, "sine"), attack=0.002, decay=seconds, sustain=0.0,
                                       release=0.0, volume=volume)) for i, f in enumerate(freqs)])


def bubble(volume=1.0):
    return envelope(sweep(350, 1100, 0.05, "sine"), attack=0.005, decay=0.05, sustain=0.0, release=0.0,
                    volume=volume)


def normalize(samples, peak=0.8):
    """Scaled so that the loudest sample reaches peak."""
    top = max((abs(s) for s in samples), default=0.0)
    return samples if top == 0 else [s * peak / top for s in samples]


def write_wav(path, samples):
    """Writes samples (floats in -1..1, clipped) as mono 16-bit PCM."""
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


# The notes used below, in Hz.
C5, E5, G5, A4, F4, C4 = 523.25, 659.25, 783.99, 440.0, 349.23, 261.63


def make_click():
    rng = random.Random(1)
    body = envelope(tone(1800, 0.03, "triangle"), attack=0.001, decay=0.03, sustain=0.0, release=0.004)
    return normalize(mix(body, noise_burst(0.012, rng, cutoff=6000, volume=0.5)), 0.6)


def make_ok():
    # Two rising notes of a major chord: a yes.
    first = envelope(chord([C5, E5], 0.09, "triangle"), attack=0.004, decay=0.06, sustain=0.3, release=0.03)
    second = envelope(chord([E5, G5], 0.16, "triangle"), attack=0.004, decay=0.08, sustain=0.3, release=0.08)
    return normalize(concat(first, second), 0.7)


def make_cancel():
    # A short falling glide: a no.
    glide = sweep(A4, F4 * 0.75, 0.18, "square")
    return normalize(envelope(lowpass(glide, 2500), attack=0.004, decay=0.1, sustain=0.4, release=0.06), 0.6)


def make_wind_loop():
    rng = random.Random(2)
    gusts = tremolo(lowpass(noise(2.2, rng, "brown"), 900), rate_hz=1 / 1.1, depth=0.6)
    return normalize(seamless_loop(gusts, 0.2), 0.5)


def make_fire_loop():
    rng = random.Random(3)
    rumble = lowpass(noise(2.2, rng, "brown", volume=0.6), 300)
    pops = [at(rng.uniform(0, 2.1), noise_burst(rng.uniform(0.004, 0.02), rng, cutoff=rng.uniform(2000, 7000),
                                                 volume=rng.uniform(0.3, 1.0)))
            for _ in range(30)]
    return normalize(seamless_loop(mix(rumble, *pops)[:int(2.2 * RATE)], 0.2), 0.6)


# --- sounds of the sound table: actions and waits -----------------------------

def make_leave_home():
    # A door creaks open, then two steps outside.
    rng = random.Random(10)
    creak = envelope(tremolo(lowpass(sweep(320, 190, 0.35, "saw"), 1800), 28, 0.5), attack=0.02, decay=0.1,
                     sustain=0.6, release=0.1)
    return normalize(mix(creak, at(0.42, thump(rng)), at(0.66, thump(rng, 0.8))), 0.7)


def make_toilet():
    # A rushing flush that drains away.
    rng = random.Random(11)
    rush = envelope(lowpass(noise(1.0, rng), 1500), attack=0.08, decay=0.3, sustain=0.6, release=0.4)
    gurgle = envelope(tremolo(sweep(260, 110, 1.0, "sine"), 9, 0.7), attack=0.2, decay=0.2, sustain=0.5,
                      release=0.3, volume=0.4)
    return normalize(mix(rush, gurgle), 0.6)


def make_shower():
    rng = random.Random(12)
    spray = envelope(highpass(lowpass(noise(1.2, rng), 7000), 1200), attack=0.1, decay=0.1, sustain=0.8,
                     release=0.3)
    drops = [at(rng.uniform(0, 1.1), [0.5 * b for b in bubble()]) for _ in range(8)]
    return normalize(mix(spray, *drops), 0.55)


def make_cooking():
    # Sizzling over a crackling fire.
    rng = random.Random(13)
    sizzle = envelope(tremolo(highpass(noise(1.2, rng), 3000), 13, 0.5), attack=0.05, decay=0.1, sustain=0.7,
                      release=0.3, volume=0.6)
    pops = [at(rng.uniform(0, 1.1), noise_burst(rng.uniform(0.005, 0.02), rng, cutoff=rng.uniform(2000, 6000),
                                                  volume=rng.uniform(0.4, 1.0))) for _ in range(14)]
    return normalize(mix(sizzle, *pops), 0.6)


def make_bed_upgrade():
    # Three knocks of a hammer, then a rising chime.
    rng = random.Random(14)
    knocks = [at(0.16 * i, thump(rng)) for i in range(3)]
    return normalize(mix(*knocks, at(0.5, chime([C5, E5, G5], 0.09, 0.45, 0.5))), 0.7)


def make_altar():
    # A magic chord swelling up with a rising shimmer.
    swell = tremolo(pad([C5, E5, G5, midi(83)], 1.2), 7, 0.3)
    shimmer = envelope(sweep(800, 2400, 1.2, "sine"), attack=0.6, decay=0.0, sustain=1.0, release=0.5, volume=0.2)
    return normalize(mix(swell, shimmer), 0.6)


def make_well_upgrade():
    # A splash, a few bubbles and a chime.
    rng = random.Random(15)
    splash = envelope(lowpass(noise(0.35, rng), 2500), attack=0.005, decay=0.3, sustain=0.0, release=0.0)
    bubbles = [at(0.2 + 0.09 * i, bubble(0.5)) for i in range(4)]
    return normalize(mix(splash, *bubbles, at(0.55, chime([G5, C5 * 2], 0.1, 0.4, 0.4))), 0.65)


def make_workbench():
    # Two saw strokes and a hammer blow.
    rng = random.Random(16)
    strokes = [at(0.3 * i, envelope(tremolo(highpass(lowpass(noise(0.28, rng), 4000), 900), 14, 0.8),
                                    attack=0.03, decay=0.1, sustain=0.7, release=0.08, volume=0.6))
               for i in range(2)]
    return normalize(mix(*strokes, at(0.7, thump(rng)), at(0.9, thump(rng, 0.7))), 0.65)


def make_herbs():
    # A pestle grinding in a bowl, then a brew bubbling.
    rng = random.Random(17)
    grinds = [at(0.22 * i, envelope(lowpass(noise(0.18, rng), 900), attack=0.04, decay=0.1, sustain=0.4,
                                    release=0.04)) for i in range(3)]
    bubbles = [at(0.72 + rng.uniform(0, 0.4), bubble(0.5)) for _ in range(5)]
    return normalize(mix(*grinds, *bubbles), 0.6)


def make_planting():
    # Three spade thumps in soil and a small bright note.
    rng = random.Random(18)
    digs = [at(0.2 * i, mix(thump(rng), noise_burst(0.05, rng, cutoff=1500, volume=0.4))) for i in range(3)]
    return normalize(mix(*digs, at(0.62, chime([E5 * 2], 0.1, 0.3, 0.4))), 0.65)


def make_sleep():
    # A soft falling lullaby phrase.
    phrase = [at(0.35 * i, note(f, 0.5, "sine", 0.6)) for i, f in enumerate([G5, E5, C5, G5 / 2])]
    return normalize(mix(pad([C4, E5 / 2, G5 / 2], 1.5, 0.4), *phrase), 0.55)


def make_research():
    # Chalk scratches on a wall, then a thoughtful two-note chime.
    rng = random.Random(19)
    scratches = [at(0.18 * i, envelope(highpass(noise(0.12, rng), 2500), attack=0.01, decay=0.08, sustain=0.3,
                                       release=0.03, volume=0.5)) for i in range(3)]
    return normalize(mix(*scratches, at(0.6, chime([A4 * 2, E5], 0.15, 0.5, 0.5))), 0.6)


def make_brewing():
    # A barrel bubbling.
    rng = random.Random(20)
    murmur = envelope(lowpass(noise(1.2, rng, "brown"), 400), attack=0.1, decay=0.1, sustain=0.6, release=0.3,
                      volume=0.5)
    bubbles = [at(rng.uniform(0, 1.1), bubble(rng.uniform(0.3, 0.7))) for _ in range(12)]
    return normalize(mix(murmur, *bubbles), 0.6)


def make_eat():
    # Three crunchy bites.
    rng = random.Random(21)
    bites = [at(0.22 * i, noise_burst(0.09, rng, cutoff=3000)) for i in range(3)]
    return normalize(mix(*bites), 0.6)


def make_drink():
    # Three gulps.
    gulps = [at(0.25 * i, envelope(sweep(180, 420, 0.12, "sine"), attack=0.01, decay=0.1, sustain=0.2,
                                   release=0.02)) for i in range(3)]
    return normalize(mix(*gulps), 0.6)


# --- fight sounds ---------------------------------------------------------------

def make_melee():
    rng = random.Random(22)
    swoosh = envelope(highpass(lowpass(noise(0.2, rng), 3500), 600), attack=0.08, decay=0.1, sustain=0.2,
                      release=0.02, volume=0.6)
    return normalize(mix(swoosh, at(0.17, thump(rng))), 0.75)


def make_shoot():
    # A bow string's twang and the arrow's whoosh.
    rng = random.Random(23)
    twang = envelope(sweep(330, 250, 0.3, "triangle"), attack=0.002, decay=0.3, sustain=0.0, release=0.0)
    whoosh = at(0.05, envelope(highpass(noise(0.25, rng), 2000), attack=0.05, decay=0.2, sustain=0.0,
                               release=0.0, volume=0.4))
    return normalize(mix(twang, whoosh), 0.7)


def make_magic():
    sparkle = chime([C5 * 2, E5 * 2, G5 * 2, C5 * 4], 0.06, 0.3, 0.6)
    return normalize(mix(tremolo(sparkle, 18, 0.4), pad([C5, G5], 0.5, 0.3)), 0.65)


def make_injure():
    rng = random.Random(24)
    groan = envelope(lowpass(sweep(220, 110, 0.3, "saw"), 900), attack=0.02, decay=0.2, sustain=0.3,
                     release=0.08, volume=0.5)
    return normalize(mix(thump(rng), noise_burst(0.05, rng, cutoff=3000, volume=0.6), at(0.04, groan)), 0.75)


# --- ambience and music loops (2 s per bar of 4/4 at 120 beats a minute) -------

BEAT = 0.5


def make_night():
    # Crickets over a low night wind.
    rng = random.Random(25)
    wind = seamless_loop(lowpass(noise(3.2, rng, "brown"), 500), 0.2)
    chirp = tremolo(envelope(tone(4200, 0.12, "sine"), attack=0.01, decay=0.02, sustain=0.8, release=0.03),
                    45, 0.9)
    calls = [(start, [0.25 * c for c in chirp]) for start in (0.1, 0.3, 0.9, 1.1, 1.7, 1.9, 2.5, 2.7)]
    return normalize(place(wind, 0, sequence(3.0, calls)), 0.4)


def make_day():
    # A soft wind with birds calling.
    rng = random.Random(26)
    wind = seamless_loop(tremolo(lowpass(noise(3.2, rng, "brown"), 700), 1 / 1.6, 0.5), 0.2)
    calls = []
    for start in (0.3, 0.5, 1.6, 2.35):
        high = rng.uniform(2600, 3400)
        tweet = concat(sweep(high * 0.8, high, 0.07, "sine"), sweep(high, high * 0.7, 0.09, "sine"))
        calls.append((start, envelope(tweet, attack=0.01, decay=0.05, sustain=0.7, release=0.03, volume=0.3)))
    return normalize(place(wind, 0, sequence(3.0, calls)), 0.45)


def make_cover_music():
    # A calm arpeggio over A minor and F major, with a soft pad.
    events = []
    for bar, root in enumerate([57, 53]):
        third = 3 if root == 57 else 4
        for i, step in enumerate([0, 7, 12, 12 + third, 19, 12 + third, 12, 7]):
            events.append((bar * 2.0 + i * BEAT / 2, note(midi(root + step), 0.45, "triangle", 0.35)))
        events.append((bar * 2.0, pad([midi(root - 12), midi(root - 5)], 2.0, 0.3)))
    return normalize(sequence(4.0, events), 0.6)


def make_home_music():
    # A warm tune over C, G, A minor and F.
    events = []
    for i, (root, minor) in enumerate([(48, False), (43, False), (45, True), (41, False)]):
        start = i * 2 * BEAT
        third = 3 if minor else 4
        events.append((start, pad([midi(root + 12), midi(root + 12 + third), midi(root + 19)], 1.0, 0.35)))
        events.append((start, note(midi(root), 0.9, "sine", 0.5)))
    for i, n in enumerate([72, 76, 79, 76, 74, 71, 72, 69]):
        events.append((i * BEAT, note(midi(n), 0.4, "triangle", 0.3)))
    return normalize(sequence(4.0, events), 0.6)


def make_fight_music():
    # Drums and a driving bass in E minor.
    rng = random.Random(27)
    events = []
    for beat in range(8):
        start = beat * BEAT
        events.append((start, kick(0.9) if beat % 2 == 0 else snare(rng, 0.6)))
        events.append((start + BEAT / 2, hat(rng, 0.3)))
    for i, n in enumerate([40, 40, 43, 40, 45, 43, 38, 40] * 2):
        events.append((i * BEAT / 2, [0.35 * s for s in lowpass(note(midi(n), 0.22, "square"), 900)]))
    return normalize(sequence(4.0, events), 0.7)


def make_dungeon_music():
    # A dark drone in D minor with slow, distant bells.
    rng = random.Random(28)
    drone = [0.6 * s for s in lowpass(noise(4.2, rng, "brown"), 200)]
    hum = tremolo(chord([midi(38), midi(45)], 4.2, "sine", 0.5), 1 / 2.1, 0.4)
    bed = seamless_loop(mix(drone, hum), 0.2)
    bells = [(start, chime([midi(n)], 0, 1.4, 0.3)) for start, n in ((0.0, 74), (1.5, 77), (2.75, 73))]
    return normalize(place(bed, 0, sequence(4.0, bells)), 0.55)


# File name under the output folder -> function making its samples.
SOUNDS = {
    "click.wav": make_click,
    "ok.wav": make_ok,
    "cancel.wav": make_cancel,
    "wind_loop.wav": make_wind_loop,
    "fire_loop.wav": make_fire_loop,
    # The files of the sound table: click sounds and the sounds of the wait overlay.
    "anjian.wav": make_click,
    "chumen.wav": make_leave_home,
    "paibian.wav": make_toilet,
    "xizao.wav": make_shower,
    "huoduipengren.wav": make_cooking,
    "chuangshengji.wav": make_bed_upgrade,
    "jisitaizaowupin.wav": make_altar,
    "shuidongshengji.wav": make_well_upgrade,
    "gongjujiazaodongxi.wav": make_workbench,
    "caoyaojiazaodongxi.wav": make_herbs,
    "tiandizhongzhi.wav": make_planting,
    "shuijiaodutiao.wav": make_sleep,
    "bihuayanjiu.wav": make_research,
    "niangjiuniangjiutong.wav": make_brewing,
    # Named sounds.
    "chidongxi.wav": make_eat,
    "hedongxi.wav": make_drink,
    "melee.wav": make_melee,
    "shoot.wav": make_shoot,
    "magic.wav": make_magic,
    "injure.wav": make_injure,
    "daditu.wav": make_night,
    "daditubaitian.wav": make_day,
    "cover.wav": make_cover_music,
    "main.wav": make_home_music,
    "fight.wav": make_fight_music,
    "dungeon.wav": make_dungeon_music,
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "res", "Sound")
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(folder, name)
        samples = make()
        write_wav(path, samples)
        print("%s: %.2f s, %d bytes" % (os.path.normpath(path), len(samples) / RATE, os.path.getsize(path)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
