#!/usr/bin/python3
"""Makes content/sounds/BGM.ogg: a toy band's tune that loops. Needs numpy and sox."""

import numpy as np

from synth import *

BEAT = 60 / 126
SWING = 0.56  # The share of a beat that its first eighth takes.

CHORDS = {
    "C": ("C3", "G2", "E4 G4 C5"),
    "Am": ("A2", "E3", "E4 A4 C5"),
    "F": ("F2", "C3", "F4 A4 C5"),
    "G": ("G2", "D3", "D4 G4 B4"),
    "Dm": ("D3", "A2", "D4 F4 A4"),
    "Em": ("E3", "B2", "E4 G4 B4"),
}

# A bar is its chord and eight eighths; a dot is a rest.
VERSE = [
    ("C", "E5 . G5 E5 C5 . D5 E5"),
    ("Am", ". A5 . G5 E5 . C5 ."),
    ("F", "F5 . A5 F5 C5 . D5 F5"),
    ("G", ". G5 . F5 D5 . B4 ."),
    ("C", "E5 . G5 E5 C6 . B5 A5"),
    ("Am", ". E5 . G5 A5 . E5 ."),
    ("G", "D5 E5 F5 . G5 . B4 D5"),
    ("C", "C5 . G4 . C5 . . ."),
]
BRIDGE = [
    ("F", "A5 . . A5 . G5 F5 ."),
    ("G", "B5 . . B5 . A5 G5 ."),
    ("Em", "G5 . E5 G5 B5 . G5 ."),
    ("Am", "A5 . C6 . A5 G5 E5 ."),
    ("Dm", "F5 . . F5 . E5 D5 ."),
    ("F", "A5 . . A5 . G5 F5 A5"),
    ("G", "G5 . B5 . D6 . B5 ."),
    ("G", "G5 . F5 . D5 . B4 ."),
]


def when(bar, eighth):
    return (bar * 4 + eighth // 2 + eighth % 2 * SWING) * BEAT


def pluck(note, seconds, partials):
    return struck(tone(glide(seconds, hertz(note), hertz(note)), partials), seconds / 2.5, 0.005)


def backing(bar, chord):
    root, fifth, triad = CHORDS[chord]
    for eighth, note in [(0, root), (3, root), (4, fifth), (6, root)]:
        yield when(bar, eighth), pluck(note, 0.26, (1, 0.6, 0.3, 0.15)) * 0.5
    for eighth in (1, 3, 5, 7):
        yield when(bar, eighth), sum(pluck(note, 0.13, square(5)) for note in triad.split()) * 0.11


def drums(bar):
    for eighth in range(8):
        yield when(bar, eighth), struck(noise(0.06, 6000, 12000, eighth), 0.014) * (0.2 if eighth % 2 else 0.1)
    for eighth in (0, 4):
        yield when(bar, eighth), thump(0.18, 170, 55) * 0.45
        yield when(bar, eighth + 2), struck(noise(0.15, 900, 4500), 0.035) * 0.45
    if bar % 4 == 3:
        yield from ((when(bar, 5 + i), knock(pitch) * 0.25) for i, pitch in enumerate((1050, 880, 700)))


def melody(bar, notes, instrument):
    for eighth, note in enumerate(notes.split()):
        if note != ".":
            yield when(bar, eighth), instrument(note)


def song():
    voices = [
        (VERSE, lambda note: marimba(note) * 0.6),
        (VERSE, lambda note: marimba(note) * 0.45 + bell(note[:-1] + str(int(note[-1]) + 1), 0.5) * 0.2),
        (BRIDGE, lambda note: horn(note, 0.2) * 0.22),
        (BRIDGE, lambda note: bell(note, 0.5) * 0.3 + marimba(note) * 0.3),
    ]
    bars = [(chord, notes, instrument) for part, instrument in voices for chord, notes in part]
    layers = []
    for bar, (chord, notes, instrument) in enumerate(bars):
        layers += [*backing(bar, chord), *drums(bar), *melody(bar, notes, instrument)]
    dry = mix(*layers, loop=len(bars) * 4 * BEAT)
    return dry + 0.14 * band(np.roll(dry, round(BEAT * SWING * RATE)), 500, 3000)


if __name__ == "__main__":
    write("BGM", song(), 0.5)
