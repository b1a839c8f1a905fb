"""Oscillators, envelopes, filters and instruments from which sounds.py and music.py build every clip.

Signals are mono float arrays at RATE. Filters work on the spectrum, so they treat a signal as circular: a loop stays a loop.
"""

import pathlib
import subprocess

import numpy as np

RATE = 44100
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "content" / "sounds"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def hertz(note):
    """The pitch of a note such as "A4", "F#5" or "Bb3"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((semitone - 69) / 12)


def glide(seconds, *pitches):
    """A pitch curve through evenly spaced pitches, straight to the ear."""
    t = clock(seconds)
    return np.exp(np.interp(t, np.linspace(0, seconds, len(pitches)), np.log(pitches)))


def tone(pitch, partials=(1,)):
    """An oscillator that follows a pitch curve. Partials that would alias are left out."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(gain * np.sin(n * phase) * (n * pitch < RATE * 0.45) for n, gain in enumerate(partials, 1))


def saw(count):
    return [1 / n for n in range(1, count + 1)]


def square(count):
    return [n % 2 / n for n in range(1, count + 1)]


def band(signal, low, high):
    frequency = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    gain = 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high, seed=1):
    signal = band(np.random.default_rng(seed).standard_normal(len(clock(seconds))), low, high)
    return signal / (3 * signal.std())


def struck(signal, decay, attack=0.002):
    """Shapes a signal like something hit: a fast rise, then a fall to a third every `decay` seconds."""
    t = np.arange(len(signal)) / RATE
    return held(signal * np.exp(-t / decay), attack, 0.01)


def held(signal, attack, release):
    t = np.arange(len(signal)) / RATE
    return signal * np.clip(t / attack, 0, 1) * np.clip(t[::-1] / release, 0, 1)


def mix(*layers, loop=None):
    """Adds up (start in seconds, signal) pairs. With a loop length, tails wrap round to the beginning."""
    starts = [round(start * RATE) for start, _ in layers]
    length = round(loop * RATE) if loop else max(start + len(signal) for start, (_, signal) in zip(starts, layers))
    result = np.zeros(length)
    for start, (_, signal) in zip(starts, layers):
        result[(start + np.arange(len(signal))) % length] += signal
    return result


def ring(pitch, modes, seconds):
    """A struck body; each mode is (pitch ratio, gain, decay in seconds)."""
    return sum(struck(gain * tone(glide(seconds, pitch * ratio, pitch * ratio)), decay) for ratio, gain, decay in modes)


def marimba(note, seconds=0.5):
    return ring(hertz(note), [(1, 1, 0.15), (4, 0.3, 0.035), (9.9, 0.1, 0.012)], seconds)


def bell(note, seconds=0.9):
    return ring(hertz(note), [(1, 1, seconds / 4.5), (2.76, 0.25, seconds / 9), (5.4, 0.1, seconds / 18)], seconds)


def horn(note, seconds, droop=1.0):
    """A toy trumpet that scoops up to its note; a droop below 1 lets it sag at the end."""
    t = clock(seconds)
    vibrato = 1 + 0.012 * np.sin(2 * np.pi * 6 * t) * np.clip(t / 0.4, 0, 1)
    pitch = hertz(note) * glide(seconds, 1, 1, droop) * vibrato * (1 - 0.05 * np.exp(-t / 0.02))
    return held(band(tone(pitch, saw(14)), 150, 2600), 0.012, min(0.15, seconds / 3))


def knock(pitch):
    return ring(pitch, [(1, 1, 0.035), (2.3, 0.6, 0.02), (4.1, 0.35, 0.01)], 0.2)


def thump(seconds, high, low):
    """A falling drum tone, with enough overtones to be heard on a phone's speaker."""
    pitch = low + (high - low) * np.exp(-clock(seconds) / (seconds / 8))
    return struck(np.tanh(2 * tone(pitch)), seconds / 4.5)


def whoosh(seconds, *centres):
    """Noise whose colour passes through the given pitches."""
    position = np.linspace(0, len(centres) - 1, len(clock(seconds)))
    colours = [noise(seconds, c * 0.7, c * 1.4, i) * np.clip(1 - abs(position - i), 0, 1) for i, c in enumerate(centres)]
    return held(sum(colours), seconds * 0.25, seconds * 0.7)


def scatter(count, seconds, make, seed):
    """Debris: `count` sounds from make(random 0..1) that thin out and fade over `seconds`."""
    random = np.random.default_rng(seed)
    return mix(*[(seconds * at**1.6, make(random.random()) * (1 - 0.85 * at)) for at in random.random(count)])


def write(name, signal, peak):
    """Encodes a clip with its loudest sample at `peak`; staying well below 1 leaves room for clips to overlap."""
    OUTPUT.mkdir(parents=True, exist_ok=True)
    samples = (signal * peak / abs(signal).max()).astype("<f4")
    source = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    subprocess.run(["sox", "-R", *source, "-C", "5", "--comment", "", OUTPUT / f"{name}.ogg"], input=samples.tobytes(), check=True)
