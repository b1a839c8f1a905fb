"""The skyline and clouds around a level. Nothing rises above y = -12 within CLEARING metres of the middle."""

import math
import random

from modelling import WHITE, Shape, box, cylinder, join, sphere
from paint import *

CLEARING, STREET = 44, -45


def tower(width, top, dice):
    """Its windows are on the side that faces -Z, and on its flanks."""
    level = dice.uniform(0.84, 1)
    body = block(-width / 2, width / 2, STREET, top, -width / 2, width / 2, bevel=0)
    crown = dice.choice((box((width * 0.6, 5, width * 0.6), bevel=0).at(0, top + 2.5),
                         cylinder(width * 0.7, 7, sides=4, top=0).turned(y=45).at(0, top + 3.5),
                         cylinder(0.5, 12, sides=4, top=0.1).at(width / 5, top + 6)))
    rows = [top - 3.5 - 4 * i for i in range(int((top + 8) / 4))]
    panes = join(card(width / 5, 1.8, LAMPLIGHT, 0.15).at(x, y, -width / 2)
                 for x in spread(-width * 0.45, width * 0.45, 3) for y in rows if dice.random() < 0.62)
    return coated(body + crown, CITY, level) + glowing(panes)


def cloud(dice):
    puffs = ((1, 0, 0.2), (0.7, -1.1, 0), (0.75, 1.1, 0), (0.45, 1.9, -0.12))
    outline = join(disc(r, WHITE, 0, 14).at(x, y) for r, x, y in puffs).warped(lambda p: (p.x, max(p.y, -0.35), p.z))
    return glowing(outline).scaled(dice.uniform(5, 8))


def balloon():
    envelope = sphere(4, sides=12).scaled(1, 1.15, 1).painted(lambda c: (ROSE, SNOW)[int(math.atan2(c.x, c.z) % math.tau / math.tau * 12) % 2])
    return envelope + cylinder(0.8, 2.2, ROSE, sides=12, top=2.5).at(0, -4.6) + box((1.4, 1.1, 1.4), OAK, 0).at(0, -6.8)


def make():
    dice = random.Random(11)
    towers = Shape()
    for distance, count, low, high in ((CLEARING + 8, 20, 2, 30), (CLEARING + 30, 24, 22, 58)):
        for angle in spread(0, 360, count):
            shape = tower(dice.uniform(9, 13), dice.uniform(low, high), dice).turned(y=dice.uniform(-25, 25))
            towers += shape.at(0, 0, distance + dice.uniform(0, 8)).turned(y=angle)
    roofs = join(coated(block(x - 5, x + 5, STREET, dice.uniform(-26, -12), z - 5, z + 5, bevel=0), CITY, dice.uniform(0.8, 1))
                 for x in spread(-45, 45, 6) for z in spread(-45, 45, 6))
    ground = coated(laid(disc(120)), CITY, 0.7).at(0, STREET)
    clouds = join(cloud(dice).at(0, 0, 95).turned(x=-dice.uniform(*pitch), y=angle + dice.uniform(-12, 12))
                  for pitch, count in (((26, 36), 9), ((42, 54), 7)) for angle in spread(0, 360, count))
    balloons = join(balloon().at(0, height, 52).turned(y=angle) for angle, height in ((14, 40), (104, 46), (262, 42)))
    save("city", towers + roofs + ground + balloons)
    save("clouds", clouds)
