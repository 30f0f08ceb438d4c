#!/usr/bin/env python3
"""Synthesises the game's sound effects and ambience loops as small WAV files.

Usage: tools/make_sounds.py [output folder]    (default: res/Sound beside tools/)

Every file is mono, 22050 Hz, 16-bit PCM. The output is deterministic: each
sound draws its noise from its own fixed seed, so a rerun writes the same bytes.
Sounds are built from the helpers below (tones, sweeps, noise, envelopes,
chords, filters, seamless loops) and listed in SOUNDS.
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


# File name under the output folder -> function making its samples.
SOUNDS = {
    "click.wav": make_click,
    "ok.wav": make_ok,
    "cancel.wav": make_cancel,
    "wind_loop.wav": make_wind_loop,
    "fire_loop.wav": make_fire_loop,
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
