#!/usr/bin/python3
"""Makes the sound effects in content/sounds. Needs numpy and sox."""

import numpy as np

from synth import *


def stretch_out():
    """The claw leaves with a spring's boing while the reel ratchets."""
    wobble = 1 + 0.09 * np.sin(2 * np.pi * 26 * clock(0.36))
    spring = struck(tone(glide(0.36, 210, 520, 780) * wobble, (1, 0.45, 0.2)), 0.15)
    reel = [(0.03 * i, knock(1500 + 70 * i) * 0.3 * 0.85**i) for i in range(9)]
    return mix((0, thump(0.1, 420, 150) * 0.7), (0, spring), (0, whoosh(0.3, 900, 3000) * 0.45), *reel)


def grasp():
    """Two fingers snap shut, one just after the other."""
    snap = struck(noise(0.05, 2000, 8000), 0.008)
    return mix((0, knock(760) * 0.7), (0, snap * 0.6), (0.04, knock(1130)), (0.04, snap), (0.04, thump(0.15, 330, 130)))


def throw():
    whistle = held(tone(glide(0.4, 900, 1250, 700, 380), (1, 0.15)), 0.04, 0.3)
    return mix((0, thump(0.09, 260, 110) * 0.5), (0, whoosh(0.42, 1200, 3200, 1400, 500) * 1.4), (0, whistle * 0.25))


def drill():
    """Motor, whine and grit. Every rate fits a whole number of times into the clip, so it loops; it outlasts a full overheat."""
    seconds = 8
    t = clock(seconds)
    strain = 1 + 0.035 * np.sin(2 * np.pi * 1.5 * t) + 0.015 * np.sin(2 * np.pi * 6.25 * t)
    chatter = (0.5 + 0.5 * np.sin(2 * np.pi * 24 * t)) ** 2
    motor = tone(144 * strain, saw(18)) * (0.6 + 0.4 * chatter)
    whine = tone(1008 * strain, (1, 0.35, 0.1))
    return band(np.tanh(motor * 0.8 + whine * 0.22 + noise(seconds, 1200, 4500) * chatter * 0.9), 110, 6000)


def squeak(seconds, *pitches):
    """A rubber toy's voice."""
    return held(band(tone(glide(seconds, *pitches), saw(10)), 500, 2200), 0.008, seconds * 0.5)


def enemy_hit():
    return mix((0, thump(0.16, 380, 120)), (0, struck(noise(0.08, 700, 4000), 0.014)), (0.025, squeak(0.17, 520, 760, 470) * 0.7))


def enemy_die():
    pop = struck(tone(glide(0.07, 300, 1400)), 0.03)
    puff = struck(noise(0.35, 400, 2500), 0.08)
    return mix((0, pop), (0, thump(0.25, 260, 70) * 0.8), (0, puff * 0.5), (0.05, squeak(0.5, 800, 900, 620, 380, 210) * 0.65))


def congratulation():
    run = ["G5", "C6", "E6", "G6"]
    notes = [(0.07 * i, marimba(note) * 0.7 + bell(note, 0.5) * 0.5) for i, note in enumerate(run)]
    return mix(*notes, (0.3, bell("C7") * 0.7), (0.3, bell("E6") * 0.5))


def level_complete():
    call = [(0, "G4", 0.1), (0.11, "C5", 0.1), (0.22, "E5", 0.1), (0.33, "G5", 0.2), (0.58, "E5", 0.11)]
    chord = [(0.72, horn(note, 0.9) * gain) for note, gain in [("C4", 0.4), ("E5", 0.35), ("G5", 0.35), ("C6", 0.6)]]
    sparkle = [(0.8 + 0.08 * i, bell(note) * 0.3) for i, note in enumerate(["C6", "E6", "G6", "C7", "E7", "G7"])]
    cymbal = struck(noise(1.2, 4500, 11000), 0.3)
    return mix(*[(at, horn(note, length)) for at, note, length in call], *chord, *sparkle, (0.72, cymbal * 0.5), (0.72, thump(0.3, 200, 65)))


def level_fail():
    steps = [(0.27 * i, horn(note, 0.24, 0.97)) for i, note in enumerate(["G4", "F#4", "F4"])]
    sag = horn("E4", 0.85, 0.8) * (0.75 + 0.25 * np.cos(2 * np.pi * 7 * clock(0.85)))
    return mix(*steps, (0.81, sag), (1.6, thump(0.25, 180, 60)))


def button_click():
    return mix((0, struck(tone(glide(0.09, 520, 980, 1040), (1, 0.2)), 0.025)), (0, struck(noise(0.02, 2500, 7000), 0.003) * 0.3))


def coin():
    return mix((0, bell("B5", 0.2) * 0.8), (0.06, bell("E6", 0.45)))


def confetti():
    flutter = scatter(40, 0.7, lambda r: struck(noise(0.03, 3000 + 4000 * r, 11000), 0.005), 2)
    return mix((0, thump(0.1, 900, 240)), (0, struck(noise(0.15, 900, 7000), 0.025)), (0.05, flutter * 0.3))


def explosion():
    blast = mix((0, struck(noise(1.2, 60, 600), 0.28) * 2.2), (0, struck(noise(0.5, 500, 5000), 0.07) * 1.3), (0, thump(0.8, 190, 42)))
    return mix((0, np.tanh(1.4 * blast)), (0.15, scatter(12, 0.7, lambda r: knock(400 + 900 * r), 3) * 0.13))


def shot():
    return mix((0, struck(tone(glide(0.2, 1300, 420, 200), square(5)), 0.06) * 0.6), (0, thump(0.18, 300, 90)), (0.02, whoosh(0.35, 2500, 900) * 0.4))


def clang():
    plate = ring(520, [(1, 1, 0.13), (1.52, 0.8, 0.11), (2.41, 0.6, 0.08), (3.87, 0.45, 0.06), (6.2, 0.3, 0.03)], 0.6)
    return mix((0, plate), (0, struck(noise(0.04, 2000, 9000), 0.007) * 1.5))


def thud():
    return mix((0, thump(0.22, 210, 75)), (0, knock(240) * 0.5), (0, struck(noise(0.12, 200, 1300), 0.03) * 0.7))


def wood_break():
    splinters = scatter(16, 0.5, lambda r: knock(300 + 800 * r), 4)
    return mix((0, thump(0.3, 240, 70)), (0, struck(noise(0.25, 500, 4500), 0.05) * 1.2), (0.02, splinters * 0.45))


def glass_break():
    shards = scatter(34, 0.6, lambda r: ring(2200 + 3600 * r, [(1, 1, 0.045), (1.7, 0.5, 0.025)], 0.25), 5)
    return mix((0, knock(900) * 0.6), (0, struck(noise(0.35, 2500, 10000), 0.06) * 1.2), (0.01, shards * 0.3))


CLIPS = {
    "StretchOut": (stretch_out, 0.6),
    "Grasp": (grasp, 0.7),
    "Throw": (throw, 0.6),
    "DrillAttackGoods": (drill, 0.33),
    "EnemyHit": (enemy_hit, 0.65),
    "EnemyDie": (enemy_die, 0.7),
    "Congratulation": (congratulation, 0.6),
    "LevelComplete": (level_complete, 0.7),
    "LevelFail": (level_fail, 0.5),
    "ButtonClick": (button_click, 0.45),
    "Coin": (coin, 0.35),
    "Confetti": (confetti, 0.55),
    "Explosion": (explosion, 0.7),
    "Shot": (shot, 0.5),
    "Clang": (clang, 0.55),
    "Thud": (thud, 0.55),
    "WoodBreak": (wood_break, 0.7),
    "GlassBreak": (glass_break, 0.6),
}

if __name__ == "__main__":
    for name, (make, peak) in CLIPS.items():
        write(name, make(), peak)
