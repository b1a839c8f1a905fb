"""The event's arenas. The player stands at the origin, and the floor is clear for 5 m to either side and 22 m ahead."""

import random

from decor import arrow
from modelling import WHITE, box, cylinder, join, mix, rod, sphere, torus
from paint import *
from plans import checker, chevrons, diamonds, tiled

HALF_WIDTH, NEAR, FAR = 5.5, -5, 24
PINK, AMBER = "#FF7AD9", "#FFD66B"


def neon(shape):
    return coated(shape, NEON)


def frame(outline, radius):
    """Bars from point to point of an outline in the XY plane."""
    return join(rod((*a, 0), (*b, 0), radius, sides=6) for a, b in zip(outline, outline[1:]))


def stars():
    dice = random.Random(4)
    return glowing(join(star(dice.uniform(0.3, 0.8), dice.choice((WHITE, AMBER, SKY)), points=4, waist=0.3).at(0, 0, 60)
                        .turned(x=-dice.uniform(10, 62), y=dice.uniform(-55, 55)) for _ in range(110)))


def stage(pattern):
    """The floor with the player's spot, the barriers, and the three gates that enemies come out of."""
    shape = tiled(HALF_WIDTH, NEAR, FAR, pattern, 1.4) + stars()
    shape += laid(neon(band(2.5, 2.6, lift=0.01, sides=40)) + glowing(band(1.5, 1.55, PINK, 0.01, sides=32)))
    shape += coated(block(HALF_WIDTH, HALF_WIDTH + 0.5, 0, 1, NEAR, FAR).mirrored(), TRIM)
    shape += neon(block(HALF_WIDTH - 0.04, HALF_WIDTH, 0.7, 0.82, NEAR, FAR, bevel=0).mirrored())
    shape += laid(join(glowing(arrow(0.9, mix(PINK, INK, 0.35), 0.01)).turned(z=180).at(x, z) for x in (-3.4, 0, 3.4) for z in (7, 12, 17)))
    shape += coated(block(-14, 14, 0, 5.5, FAR, FAR + 1), WALL) + neon(card(28, 0.16, lift=0.02)).at(0, 5.1, FAR)
    doorway = [(-1.3, 0), (-1.3, 3), (-0.7, 3.8), (0.7, 3.8), (1.3, 3), (1.3, 0)]
    gate = glowing(flat(doorway, "#6B55C9", 0.02) + frame(doorway, 0.1).painted(PINK))
    return shape + join(gate.at(x, 0, FAR) for x in (-3.5, 0, 3.5))


def runway():
    """A tunnel of lit arches."""
    outline = [(-6, 0), (-6, 5.5), (-3, 9), (3, 9), (6, 5.5), (6, 0)]
    inner = [(x * 0.93, y * 0.95) for x, y in outline]
    shape = stage(chevrons)
    for i, z in enumerate((6, 9.5, 13, 17, 21)):
        light = frame(inner, 0.09).at(0, 0, -0.2)
        shape += (coated(frame(outline, 0.4), WALL) + (glowing(light.painted(PINK)) if i % 2 else neon(light))).at(0, 0, z)
    bolt = [(0.5, 2.4), (-1.3, -0.3), (-0.1, -0.3), (-0.5, -2.4), (1.3, 0.5), (0.1, 0.5)]
    return shape + (coated(disc(3.1, sides=24), TRIM) + neon(band(3.1, 3.3)) + glowing(flat(bolt, AMBER, 0.05))).scaled(0.7).at(0, 7.6, FAR)


def stadium():
    """Stands full of waving lights, under floodlights and a big screen."""
    dice, shape = random.Random(2), stage(checker)
    for tier in range(5):
        x, y = HALF_WIDTH + 0.5 + tier * 1.1, 1.6 + tier * 1.2
        shape += (coated(block(x, x + 1.1, 0, y, 2, FAR, bevel=0), WALL, 1 - tier * 0.05) + neon(block(x - 0.03, x, y - 0.12, y - 0.05, 2, FAR, bevel=0))).mirrored()
        for side in (-1, 1):
            shape += glowing(join(disc(0.2, dice.choice((PINK, AMBER, SKY, LILAC)), sides=8).at(side * (x + 0.5), y + dice.uniform(0.2, 0.5), z)
                                  for z in spread(7, FAR, 14)))
    lamps = glowing(join(disc(0.3, LAMPLIGHT, 0.17, 10).at(x, y) for x in (-0.75, 0, 0.75) for y in (-0.36, 0.36)))
    mast = (coated(box((2.6, 1.7, 0.3)), TRIM) + lamps).turned(x=-25, y=20).at(0, 11) + coated(rod((0, 0, 0.3), (0, 11, 0.3), 0.15), TRIM)
    shape += join(mast.at(5.9, 0, z).mirrored() for z in (11, 18))
    screen = coated(box((11, 7, 0.5), bevel=0.1), TRIM) + glowing(card(10.2, 6.2, "#4A3AA8", 0.27) + star(2.6, AMBER, 0.35)) + neon(star(3.1, lift=0.31))
    halo = neon(torus(4.5, 0.09, sides=36, ring_sides=5)) + glowing(torus(3.2, 0.07, PINK, 32, 5))
    return shape + screen.at(0, 9.6, FAR) + halo.at(0, 12, 12)


def reactor():
    """Coils and crystals on the way to a ringed planet."""
    shape = stage(diamonds)
    coil = coated(cylinder(0.7, 6.5, sides=8, top=0.3).at(0, 3.25), WALL) + glowing(sphere(0.6, PINK, 10).at(0, 7))
    coil += neon(join(torus(1.05 - 0.13 * i, 0.08, sides=14, ring_sides=4).at(0, 2.2 + 1.1 * i) for i in range(4)))
    crystal = (cylinder(0.6, 1.6, sides=5, top=0).at(0, 0.8) + cylinder(0.6, 1, sides=5, top=0).turned(x=180).at(0, -0.5))
    crystal = glowing(crystal.painted(lambda c: mix(PINK, LILAC if c.y > 0 else INK, 0.4 + c.x)))
    shape += join(coil.at(6.7, 0, z).mirrored() for z in (10, 15, 20)) + join(
        crystal.turned(z=x * 4).at(x, y, z) for x, y, z in ((-4, 8, 8.5), (4.4, 9.5, 9.5), (-5, 9, 16), (5, 7.5, 18)))
    planet = glowing(sphere(8, sides=24).painted(lambda c: ("#B48CF2", "#D9A6F0", "#9B7BE8")[int(c.y / 2 + 9) % 3]))
    rings = two_sided(laid(neon(band(10.5, 12, sides=40)) + glowing(band(12.6, 13.2, AMBER, sides=40))))
    return shape + (planet + rings).turned(x=12, z=18).at(0, 26, 42)


def make():
    for arena in (runway, stadium, reactor):
        save(f"arena/{arena.__name__}", arena())
