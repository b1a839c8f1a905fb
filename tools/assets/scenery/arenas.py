"""The event's arenas. The floor is clear for 5 m to either side of the middle, from NEAR to the gates at FAR.

An arena is placed so that the player stands STAND along it, and so sees only what lies ahead of that: its dressing
stands there, beyond the barriers, on the back wall and overhead, where no fight reaches and nothing collides.
"""

import random

from decor import arrow
from modelling import WHITE, box, cylinder, join, mix, rod, sphere, torus
from paint import *
from plans import checker, chevrons, diamonds, tiled

HALF_WIDTH, NEAR, FAR, STAND = 5.5, -5, 24, 12
PINK, AMBER = "#FF7AD9", "#FFD66B"
GATES = (-3.5, 0, 3.5)


def neon(shape):
    return coated(shape, NEON)


def frame(outline, radius):
    """Bars from point to point of an outline in the XY plane."""
    return join(rod((*a, 0), (*b, 0), radius, sides=6) for a, b in zip(outline, outline[1:]))


def stars():
    dice = random.Random(4)
    return glowing(join(star(dice.uniform(0.3, 0.8), dice.choice((WHITE, AMBER, SKY)), points=4, waist=0.3).at(0, 0, 60)
                        .turned(x=-dice.uniform(10, 62), y=dice.uniform(-55, 55)) for _ in range(110)))


def back_wall():
    """The wall behind the gates: skirting, neon-lined pilasters, a cornice with marquee bulbs, and panels."""
    gaps = [(x - 1.45, x + 1.45) for x in GATES]
    runs = [(-14, gaps[0][0])] + [(a[1], b[0]) for a, b in zip(gaps, gaps[1:])] + [(gaps[-1][1], 14)]
    front = FAR - 0.01
    shape = join(coated(block(a, b, 0, 0.45, front - 0.14, front, bevel=0), TRIM) + neon(block(a, b, 0.45, 0.52, front - 0.15, front, bevel=0))
                 for a, b in runs)
    for x in (1.75, 6.25, 9.5):
        pilaster = coated(block(x - 0.24, x + 0.24, 0, 5.5, front - 0.22, front), TRIM, 0.9)
        strip = neon(block(x - 0.05, x + 0.05, 0.75, 4.9, front - 0.25, front - 0.2, bevel=0))
        shape += (pilaster + strip).mirrored()
    shape += coated(block(-14.2, 14.2, 5.5, 5.95, front - 0.32, FAR + 1), TRIM)
    shape += glowing(join(disc(0.09, AMBER, 0.33, 6).at(x, 5.73, front) for x in spread(-10, 10, 24)))
    panel = [(-1.1, 0), (1.1, 0), (1.1, 0.9), (-1.1, 0.9), (-1.1, 0)]
    for x in (8,):
        shape += (coated(card(2.2, 0.9, lift=0.03), WALL, 0.8) + glowing(frame(panel, 0.04).painted(PINK)).at(0, -0.45, -0.05)).at(x, 3.6, front).mirrored()
        shape += (glowing(star(0.32, AMBER, 0.06)).at(x, 3.6, front) + neon(card(1.6, 0.08, lift=0.05)).at(x, 2.4, front)).mirrored()
    return shape


def speakers():
    """A stack of two loudspeakers, its back to the wall."""
    def cabinet(height):
        cones = join(disc(r, INK, 0.02, 10).at(0, y) + band(r, r + 0.06, lift=0.03, sides=10).painted(SLATE).at(0, y)
                     for r, y in ((0.42, -height * 0.15), (0.16, height * 0.32)))
        return coated(box((1.3, height, 0.9)), TRIM, 0.75) + (cones + neon(card(1.1, 0.05, lift=0.02)).at(0, -height / 2 + 0.1)).at(0, 0, -0.45)
    return cabinet(1.6).at(0, 0.8) + cabinet(1.4).turned(y=8).at(0, 2.3)


def decks():
    """Floors beyond the barriers, with lines of light, crates and speakers."""
    deck = coated(block(6, 15, -0.3, 0, STAND + 2, FAR + 1, bevel=0), TRIM, 0.8)
    deck += neon(laid(join(rect(x, STAND + 2, x + 0.08, FAR, lift=0.005) for x in (6.9, 10.5))))
    deck += glowing(laid(join(disc(0.18, PINK, 0.006, 8).at(8.7, z) for z in spread(STAND + 3, FAR, 5))))
    crate = coated(box((0.9, 0.9, 0.9)), WALL, 0.75) + neon(card(0.7, 0.07, lift=0.46)).at(0, 0.3)
    deck += crate.at(11.8, 0.45, 21.6) + crate.turned(y=20).at(12.4, 1.35, 21.7) + crate.turned(y=-12).at(13.1, 0.45, 19.9)
    return (deck + speakers().turned(y=-14).at(7.4, 0, 22.7)).mirrored()


def skyline(clear):
    """Dark towers far behind the wall, lit windows and neon roofs; none within `clear` of the middle."""
    dice, shape = random.Random(9), Shape()
    for side in (-1, 1):
        x = clear
        while x < 80:
            width, height, z = dice.uniform(5, 9), dice.uniform(14, 34), dice.uniform(46, 66)
            middle = side * (x + width / 2)
            shape += coated(block(middle - width / 2, middle + width / 2, -20, height, z, z + 6, bevel=0), WALL, 0.55)
            shape += neon(block(middle - width / 2 - 0.1, middle + width / 2 + 0.1, height, height + 0.4, z - 0.1, z + 6.1, bevel=0))
            lights = [(u, v) for u in spread(-width / 2 + 0.6, width / 2 - 0.6, 3) for v in spread(4, height - 2, 6) if dice.random() < 0.45]
            shape += glowing(join(card(0.9, 1.3, dice.choice((LAMPLIGHT, PINK, SKY)), 0.05).at(middle + u, v, z) for u, v in lights))
            x += width + dice.uniform(0.5, 3)
    return shape


def truss(z, height=7.8, half=6.6):
    """A lighting truss across the arena, its spots turned down on the floor."""
    chords = join(rod((-half, y, z + d), (half, y, z + d), 0.07, sides=4) for y in (0, 0.6) for d in (-0.3, 0.3))
    bracing = join(rod((x, 0, z - 0.3), (x + 0.6, 0.6, z + 0.3), 0.04, sides=4) for x in spread(-half, half - 0.6, 11))
    shape = coated(chords + bracing, TRIM).at(0, height)
    for i, x in enumerate(spread(-half + 0.5, half - 0.5, 6)):
        can = coated(cylinder(0.22, 0.5, sides=8), WALL, 0.7) + glowing(disc(0.18, (PINK, AMBER, SKY)[i % 3], sides=8).turned(x=-90).at(0, -0.26))
        shape += can.turned(x=-25).at(x, height - 0.3, z - 0.1)
    return shape + neon(block(-half, half, height - 0.06, height, z - 0.05, z + 0.05, bevel=0))


def stage(pattern):
    """The floor, the barriers, the back wall and the three gates that enemies come out of.

    What lies behind the player is never seen: the floor's tiles start just behind the spot where the player stands.
    """
    shape = tiled(HALF_WIDTH, STAND - 1.4, FAR, pattern, 1.4) + stars()
    shape += coated(block(HALF_WIDTH, HALF_WIDTH + 0.5, 0, 1, NEAR, FAR).mirrored(), TRIM)
    shape += neon(block(HALF_WIDTH - 0.04, HALF_WIDTH, 0.7, 0.82, NEAR, FAR, bevel=0).mirrored())
    shape += laid(join(glowing(arrow(0.9, mix(PINK, INK, 0.35), 0.01)).turned(z=180).at(x, z) for x in GATES for z in (STAND + 4, STAND + 8)))
    shape += coated(block(-14, 14, 0, 5.5, FAR, FAR + 1), WALL) + neon(card(28, 0.16, lift=0.02)).at(0, 5.1, FAR) + back_wall()
    doorway = [(-1.3, 0), (-1.3, 3), (-0.7, 3.8), (0.7, 3.8), (1.3, 3), (1.3, 0)]
    gate = glowing(flat(doorway, "#6B55C9", 0.02) + frame(doorway, 0.1).painted(PINK))
    return shape + join(gate.at(x, 0, FAR) for x in GATES)


def runway():
    """A tunnel of lit arches."""
    outline = [(-6, 0), (-6, 5.5), (-3, 9), (3, 9), (6, 5.5), (6, 0)]
    inner = [(x * 0.93, y * 0.95) for x, y in outline]
    shape = stage(chevrons) + decks() + skyline(9)
    for i, z in enumerate(STAND + d for d in (1.5, 4.5, 7.5, 10.5)):
        light = frame(inner, 0.09).at(0, 0, -0.2)
        shape += (coated(frame(outline, 0.4), WALL) + (glowing(light.painted(PINK)) if i % 2 else neon(light))).at(0, 0, z)
    bolt = [(0.5, 2.4), (-1.3, -0.3), (-0.1, -0.3), (-0.5, -2.4), (1.3, 0.5), (0.1, 0.5)]
    return shape + (coated(disc(3.1, sides=24), TRIM) + neon(band(3.1, 3.3)) + glowing(flat(bolt, AMBER, 0.05))).scaled(0.7).at(0, 7.6, FAR)


def stadium():
    """Stands full of waving lights, under floodlights and a big screen."""
    dice, shape = random.Random(2), stage(checker) + truss(STAND + 5.5) + skyline(16)
    for tier in range(5):
        x, y = HALF_WIDTH + 0.5 + tier * 1.1, 1.6 + tier * 1.2
        shape += (coated(block(x, x + 1.1, 0, y, 2, FAR, bevel=0), WALL, 1 - tier * 0.05) + neon(block(x - 0.03, x, y - 0.12, y - 0.05, 2, FAR, bevel=0))).mirrored()
        for side in (-1, 1):
            shape += glowing(join(disc(0.2, dice.choice((PINK, AMBER, SKY, LILAC)), sides=8).at(side * (x + 0.5), y + dice.uniform(0.2, 0.5), z)
                                  for z in spread(7, FAR, 14)))
    lamps = glowing(join(disc(0.3, LAMPLIGHT, 0.17, 10).at(x, y) for x in (-0.75, 0, 0.75) for y in (-0.36, 0.36)))
    mast = (coated(box((2.6, 1.7, 0.3)), TRIM) + lamps).turned(x=-25, y=20).at(0, 11) + coated(rod((0, 0, 0.3), (0, 11, 0.3), 0.15), TRIM)
    shape += join(mast.at(5.9, 0, z).mirrored() for z in (STAND + 3.5, STAND + 9))
    screen = coated(box((11, 7, 0.5), bevel=0.1), TRIM) + glowing(card(10.2, 6.2, "#4A3AA8", 0.27) + star(2.6, AMBER, 0.35)) + neon(star(3.1, lift=0.31))
    halo = neon(torus(4.5, 0.09, sides=36, ring_sides=5)) + glowing(torus(3.2, 0.07, PINK, 32, 5))
    return shape + screen.at(0, 9.6, FAR) + halo.at(0, 14, STAND + 8)


def reactor():
    """Coils and crystals on the way to a ringed planet."""
    shape = stage(diamonds) + decks()
    coil = coated(cylinder(0.7, 6.5, sides=8, top=0.3).at(0, 3.25), WALL) + glowing(sphere(0.6, PINK, 10).at(0, 7))
    coil += neon(join(torus(1.05 - 0.13 * i, 0.08, sides=14, ring_sides=4).at(0, 2.2 + 1.1 * i) for i in range(4)))
    crystal = (cylinder(0.6, 1.6, sides=5, top=0).at(0, 0.8) + cylinder(0.6, 1, sides=5, top=0).turned(x=180).at(0, -0.5))
    crystal = glowing(crystal.painted(lambda c: mix(PINK, LILAC if c.y > 0 else INK, 0.4 + c.x)))
    shape += join(coil.at(6.7, 0, z).mirrored() for z in (STAND + 6.5, STAND + 10.5)) + join(
        crystal.turned(z=x * 4).at(x, y, z) for x, y, z in ((4.4, 8, STAND + 5), (-5, 9.5, STAND + 9), (5, 8.5, STAND + 11)))
    planet = glowing(sphere(8, sides=24).painted(lambda c: ("#B48CF2", "#D9A6F0", "#9B7BE8")[int(c.y / 2 + 9) % 3]))
    rings = two_sided(laid(neon(band(10.5, 12, sides=40)) + glowing(band(12.6, 13.2, AMBER, sides=40))))
    return shape + (planet + rings).turned(x=12, z=18).at(0, 26, 42)


def make():
    for arena in (runway, stadium, reactor):
        save(f"arena/{arena.__name__}", arena())
