"""What hangs on walls (modelled at z = 0, facing -Z, centred) and from ceilings (hanging from y = 0)."""

import math
import random

from modelling import WHITE, arc, box, cylinder, join, lathe, mix, rod, sphere
from paint import *


def framed(width, height, colour=SNOW, frame=OAK):
    return box((width + 0.2, height + 0.2, 0.12), frame) + card(width, height, colour, 0.07)


def window(width, height, seed=0):
    """The view is painted on, so that a window may face the next room's wall."""
    dice, low = random.Random(seed), -height / 2
    view = join(rect(-width / 2, low + height * i / 6, width / 2, low + height * (i + 1) / 6,
                     mix("#E4F4FF", "#86C6FA", i / 5), 0.07) for i in range(6))
    for lift, colour, count, tallest in ((0.08, "#C0DCF5", round(width * 1.6), 0.6), (0.09, "#A2C4EA", round(width * 2), 0.36)):
        for x in spread(-width / 2, width / 2, count):
            half = width / count * 0.44
            view += rect(x - half, low, x + half, low + height * tallest * dice.uniform(0.4, 1), colour, lift)
    puff = join(disc(r, WHITE, 0.08, 10).at(x, y) for r, x, y in ((0.24, 0, 0.06), (0.17, -0.27, 0), (0.18, 0.27, 0)))
    view += puff.at(dice.uniform(-0.2, 0.2) * width, height * dice.uniform(0.2, 0.36))
    panes = round(width / 1.1)
    bars = join(box((0.07, height, 0.06), SNOW, 0).at(width * (i / panes - 0.5), 0, -0.12) for i in range(1, panes))
    bars += box((width, 0.07, 0.05), SNOW, 0).at(0, height * 0.18, -0.12)
    sill = box((width + 0.4, 0.12, 0.34), SNOW).at(0, low - 0.08, -0.1)
    return box((width + 0.24, height + 0.24, 0.12), SNOW) + glowing(view) + bars + sill


def clock(radius):
    rim = coated(cylinder(radius, 0.2, bevel=0.04, sides=20).turned(x=90), TRIM, 0.9)
    marks = card(radius * 0.06, radius * 0.14, SLATE, 0.12).at(0, radius * 0.68).around(12, "z")
    hands = join(rect(-0.04, -0.06, 0.04, radius * reach, INK, 0.13).turned(z=angle) for reach, angle in ((0.42, 55), (0.62, -60)))
    return rim + disc(radius * 0.84, WHITE, 0.11, 20) + marks + hands


def chart(width, height):
    xs = spread(-width * 0.42, width * 0.42, 5)
    bars = join(rect(x - width * 0.06, -height * 0.4, x + width * 0.06, height * (top - 0.4), colour, 0.08)
                for x, top, colour in zip(xs, (0.22, 0.4, 0.32, 0.56, 0.78), PASTELS))
    return framed(width, height, WHITE, MIST) + bars


def landscape(width, height):
    left, low = -width / 2, -height / 2
    peaks = (flat([(left, low), (width * 0.2, low), (-width * 0.15, height * 0.25)], LILAC, 0.09)
             + flat([(-width * 0.15, low), (-left, low), (width * 0.2, 0)], MINT, 0.1))
    return framed(width, height, PEACH) + disc(min(width, height) * 0.16, LAMPLIGHT, 0.08).at(width * 0.24, height * 0.24) + peaks


def target(width, height):
    radius = min(width, height) * 0.4
    return framed(width, height, SKY, SNOW) + join(
        disc(radius * (1 - i / 3.4), (SNOW, ROSE, BUTTER)[i], 0.08 + i / 100) for i in range(3))


def arrow(size, colour=WHITE, lift=0):
    """It points up."""
    outline = [(0, 0.5), (0.45, 0), (0.18, 0), (0.18, -0.5), (-0.18, -0.5), (-0.18, 0), (-0.45, 0)]
    return flat([(x * size, y * size) for x, y in outline], colour, lift)


def way_sign(angle=0, size=1):
    """The green sign that shows where the way goes on; `angle` turns its arrow anticlockwise from up."""
    face = card(0.9, 0.5, "#7FDDA0", 0.09) + arrow(0.4, WHITE, 0.1).turned(z=angle)
    return (box((1.02, 0.62, 0.16), SNOW) + glowing(face)).scaled(size, size, 1)


def hazard(width, height, lift=0.02):
    count = max(2, round(width / height / 2))
    step = width / (2 * count + 1)
    stripes = join(flat([(0, -height / 2), (step, -height / 2), (2 * step, height / 2), (step, height / 2)], SLATE, lift + 0.008)
                   .at(step * 2 * i - width / 2) for i in range(count))
    return card(width, height, BUTTER, lift) + stripes


def extractor(radius):
    blade = flat([(0, 0), (radius * 0.78, -radius * 0.1), (radius * 0.6, radius * 0.5)], MIST, 0.13)
    return (box((radius * 2.3, radius * 2.3, 0.2), SNOW) + disc(radius, INK, 0.11, 20) + blade.around(5, "z")
            + disc(radius * 0.2, BUTTER, 0.14, 10))


def warning(size):
    def triangle(radius, colour, lift):
        return flat(arc(radius, 90, 330, 2), colour, lift)
    mark = card(0.1, 0.32, INK, 0.06).at(0, 0.12) + card(0.1, 0.1, INK, 0.06).at(0, -0.17)
    return (triangle(0.75, INK, 0.04) + triangle(0.62, BUTTER, 0.05) + mark).scaled(size, size, 1)


def crest(radius):
    """A boss's badge: a crown on a rosette."""
    points = [(-0.42, -0.3), (0.42, -0.3), (0.52, 0.3), (0.24, 0.05), (0, 0.42), (-0.24, 0.05), (-0.52, 0.3)]
    rosette = coated(star(radius, lift=0.06, points=14, waist=0.84), TRIM, 0.9)
    return rosette + disc(radius * 0.72, SNOW, 0.08, 24) + flat([(x * radius, y * radius) for x, y in points], "#F7CF5E", 0.1)


def pendant(drop, radius=0.45):
    shade = lathe([(radius, 0), (radius * 0.85, radius * 0.45), (radius * 0.4, radius * 0.85), (0, radius * 0.92)], sides=12)
    bulb = lathe([(0, -radius * 0.3), (radius * 0.4, -radius * 0.18, "#FFE9A8"), (radius * 0.5, 0), (radius, 0)], LAMPLIGHT, 12)
    return (coated(shade, TRIM) + glowing(bulb)).at(0, -drop) + rod((0, 0, 0), (0, -drop, 0), 0.018, SLATE, 4)


def tube_light(drop, length=1.8):
    lamp = box((length, 0.14, 0.4), SLATE) + glowing(box((length - 0.16, 0.08, 0.28), LAMPLIGHT, 0).at(0, -0.09))
    return lamp.at(0, -drop) + rod((length * 0.4, 0, 0), (length * 0.4, -drop, 0), 0.015, SLATE, 4).mirrored()


def banner(width, height):
    cloth = flat([(-width / 2, 0), (width / 2, 0), (width / 2, -height), (0, width * 0.4 - height), (-width / 2, -height)])
    return (coated(two_sided(cloth), TRIM) + star(width * 0.32, SNOW, 0.015).at(0, -height * 0.42)
            + rod((-width * 0.6, 0, 0), (width * 0.6, 0, 0), 0.04, OAK, 6))


def _garland(width, sag, count, ornament):
    def hang(x):
        return -sag * (1 - (2 * x / width) ** 2)
    ends = [width * (i / 8 - 0.5) for i in range(9)]
    string = join(rod((a, hang(a), 0), (b, hang(b), 0), 0.014, INK, 3) for a, b in zip(ends, ends[1:]))
    return string + join(ornament(i).turned(z=math.degrees(math.atan(8 * sag * x / width ** 2))).at(x, hang(x))
                         for i, x in enumerate(spread(-width / 2, width / 2, count)))


def bunting(width, sag=0.7):
    return _garland(width, sag, round(width * 2), lambda i: glowing(two_sided(
        flat([(-0.2, 0), (0.2, 0), (0, -0.48)], PASTELS[i % len(PASTELS)]))))


def fairy_lights(width, sag=0.7):
    colours = (LAMPLIGHT, "#FFC9D6", "#FFE28A", "#BFF5E4")
    return _garland(width, sag, round(width * 1.4), lambda i: glowing(sphere(0.1, colours[i % 4], 6).at(0, -0.1)))
