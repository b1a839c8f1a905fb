"""The six themes of the player's weapons. A drill and a grapple of one theme share a family look.

A housing lies along Z with its mouth at the origin, about 0.3 long and 0.11 in radius. The player
sees it from behind and above, so that is where its ornament goes.
"""

import random
from collections import namedtuple

from modelling import *
from parts import *

Theme = namedtuple("Theme", "main trim accent")

CLASSIC = Theme(TEAL, WHITE, TEAL)
WORKS = Theme("#FFC21F", "#39405E", "#FFC21F")
SWEET = Theme("#FF8FC4", "#FFF4E0", "#FF8FC4")
FROST = Theme("#3FA9F5", "#F0FBFF", "#8FE6FF")
BLAZE = Theme("#F2402F", "#39304E", FLAME)
STORM = Theme("#5B45E0", "#2A2166", NEON_CYAN)

ICE, DEEP_ICE = "#BDF1FF", "#2F86E8"
WAFER, CHOCOLATE, MINT, COPPER = "#F0B969", "#7A4630", "#8CF0C8", "#F08A4B"


def shell(theme, radius=0.105):
    """A rounded motor casing with a coloured band and a metal collar."""
    r = radius
    return barrel([(0, -0.31), (r * 0.5, -0.305), (r * 0.85, -0.28), (r * 0.97, -0.25, theme.trim), (r * 1.03, -0.247),
                   (r * 1.04, -0.228), (r, -0.225, theme.main), (r * 1.04, -0.16),
                   (r, -0.09, theme.trim), (r * 1.07, -0.085), (r * 1.07, -0.055), (r * 0.98, -0.05, DARK_STEEL),
                   (r * 0.8, -0.04), (r * 0.72, 0), (0, 0)], mix(theme.main, NAVY, 0.15), 20)


def classic_housing():
    vents = join(box((0.014, 0.07, 0.016), NAVY, 0.005).at(0.104, 0, z) for z in (-0.19, -0.158, -0.126))
    spine = box((0.062, 0.04, 0.17), WHITE, 0.016, 2).at(0, 0.105, -0.155)
    lamps = join(glowing(stud(0.017, GOLD)).at(0, 0.124, z) for z in (-0.2, -0.155, -0.11))
    return shell(CLASSIC) + vents.mirrored() + spine + lamps


def works_housing():
    block = box((0.22, 0.17, 0.26), WORKS.main, 0.035, 2).at(0, 0, -0.18)
    plate = box((0.25, 0.15, 0.06), WORKS.trim, 0.02).at(0, 0, -0.035)
    stripe = prism([(-0.018, -0.03), (0.002, -0.03), (0.028, 0.03), (0.008, 0.03)], 0.006, WORKS.trim)
    hazard = join(stripe.turned(90).at(x, 0.085, -0.115) for x in (-0.062, -0.022, 0.018, 0.055))
    beacon = cylinder(0.04, 0.02, WORKS.trim, 0.005, 12)
    beacon += glowing(lathe([(0.03, 0), *arc(0.03, 0, 90, 3, (0, 0.035))], FLAME, 12))
    hub = (cylinder(0.052, 0.02, WORKS.trim, 0.006, 12) + cylinder(0.026, 0.045, CHROME, 0.005, 6)).turned(0, 0, 90)
    return block + plate + hazard + beacon.at(0, 0.09, -0.21) + hub.at(0.112, 0, -0.19).mirrored()


def sprinkles(radius, count, seed):
    """Scattered over the upper half of a ball about the origin."""
    chance, colours = random.Random(seed), (WHITE, YELLOW, BLUE, GREEN, RED)
    return join(rod((-0.012, radius, 0), (0.012, radius, 0), 0.005, colours[i % 5], 4)
                .turned(0, chance.uniform(0, 180)).turned(chance.uniform(25, 85), 360 * i / count)
                for i in range(count))


def scoop(radius, colour):
    frill = sphere(radius * 0.27, colour, 8).at(0, radius * 0.88, radius * 0.4).around(10, "z")
    return sphere(radius, colour, 16) + frill


def cherry():
    return sphere(0.036, RED, 10) + horn([(0, 0.03, 0), (0, 0.08, 0), (0.03, 0.09, -0.02)], 0.006, 0.005, GREEN, 3, 5)


def sundae_housing():
    back = scoop(0.108, SWEET.main) + sprinkles(0.108, 22, 1)
    straw = tube([(0.03 + 0.012 * i, 0.07 + 0.022 * i, -0.08) for i in range(7)], 0.013)
    straw = striped(straw, 8, SWEET.trim, CHOCOLATE)
    return scoop(0.105, MINT).at(0, 0, -0.06) + back.at(0, 0, -0.205) + cherry().at(0, 0.135, -0.2) + straw


def doughnut_housing():
    def doughnut(icing, z, seed):
        ring = lathe([(*p, icing if i < 4 else WAFER) for i, p in enumerate(arc(0.045, -110, 210, 8, (0.072, 0)))],
                     sides=18, closed=True)
        return ring.turned(90).at(0, 0, z) + sprinkles(0.117, 8, seed).scaled(1, 1, 0.12).at(0, 0, z)
    stack = join(doughnut(icing, -0.05 - 0.1 * i, i) for i, icing in enumerate((CHOCOLATE, MINT, SWEET.main)))
    core = barrel([(0, -0.32), (0.05, -0.31), (0.06, -0.28), (0.055, 0), (0, 0)], SWEET.trim, 12)
    return stack + core + cherry().at(0, 0.145, -0.15)


def crystal(radius, length, colour=ICE):
    """Five sides, so that every facet keeps its edge."""
    return lathe([(radius * 0.6, 0), (radius, length * 0.62, mix(colour, WHITE, 0.6)), (0, length)], colour, 5)


def frost_housing():
    cluster = join(crystal(radius, length, colour).at(0, 0.08).turned(lean, 0, side).at(0, 0, z)
                   for radius, length, colour, lean, side, z in (
                       (0.036, 0.14, ICE, 22, 0, -0.19), (0.026, 0.1, DEEP_ICE, 10, 32, -0.19),
                       (0.026, 0.1, DEEP_ICE, 10, -32, -0.19), (0.022, 0.08, ICE, -8, 0, -0.23)))
    tank = glowing(tube([(0, 0, -0.21), (0, 0, -0.13)], 0.026, FROST.accent))
    tank += join(hoop(0.027, 0.009, z, WHITE, 10) for z in (-0.21, -0.13))
    snow = sphere(0.034, WHITE, 8).at(0, 0.095, -0.06).around(11, "z")
    return shell(FROST, 0.1) + cluster + tank.at(0.11).mirrored() + snow


def flame(height):
    outer = lathe([(0, 0), (0.2, 0.1), (0.27, 0.3, FLAME), (0.17, 0.6), (0, 1)], EMBER, 8)
    return glowing(outer.warped(lambda p: p + Vector((0, 0, -0.25 * p.y**2))).scaled(height))


def blaze_housing():
    def exhaust(z):
        pipe = tube(curve([(0.08, 0, z), (0.15, 0.01, z), (0.145, 0.085, z - 0.02)], 4), 0.02, CHROME)
        return pipe + (torus(0.021, 0.008, BLAZE.trim, 8, 5) + flame(0.085)).at(0.145, 0.093, z - 0.02)
    intake = box((0.085, 0.055, 0.12), CHROME, 0.018, 2).at(0, 0.115, -0.16)
    grille = join(glowing(box((0.06, 0.01, 0.014), EMBER, 0)).at(0, 0.141, z) for z in (-0.19, -0.16, -0.13))
    return shell(BLAZE) + (exhaust(-0.11) + exhaust(-0.19)).mirrored() + intake + grille


def storm_housing():
    rings = join(glowing(hoop(0.106, 0.009, z, NEON_PINK, 20)) for z in (-0.22, -0.1))
    coil = join(torus(0.03 - 0.004 * i, 0.009, COPPER, 10, 5).at(0, 0.02 * i + 0.01) for i in range(3))
    mast = (coil + glowing(sphere(0.028, NEON_CYAN, 10)).at(0, 0.085)).at(0, 0.1).turned(0, 0, 42).at(0, 0, -0.165)
    sign = glowing(bolt(0.12, 0.02, YELLOW)).turned(90).at(0, 0.106, -0.167)
    return shell(STORM) + rings + mast.mirrored() + sign
