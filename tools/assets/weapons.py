"""The player's drills and grapples, each with its hand, its icon and its locked icon.

A drill has its tip at the origin. A grapple has the mouth of its launcher there. Both point along +Z.
"""

import math
import sys
from pathlib import Path

import bpy
from mathutils import Vector

sys.path.insert(0, str(Path(__file__).parent))
from glove import SLEEVE_LENGTH, SLEEVES, glove, handle, sleeve, wrist_pose
from housings import *
from icons import write_icons
from modelling import *
from parts import *

BIT_LENGTH = 0.32
HEAD_SCALE = 1.3  # bits and claws are oversized, being the far end of something seen end on
GRIP = Vector((0, 0, -0.385))  # the handle's middle, from a housing's mouth
HINGE = Vector((0, 0.085, 0.052))  # in the claw's space, where +Y is ahead


def thread(base, tip, turns, thickness, colour, length=BIT_LENGTH):
    """A ridge that winds along +Z from radius `base` to `tip`, thinning as it goes."""
    shares = [i / (12 * turns) for i in range(round(12 * turns) + 1)]
    path = [rotation(0, 0, 360 * turns * s) @ Vector((base + (tip - base) * s, 0, length * (0.05 + 0.87 * s)))
            for s in shares]
    return tube(path, [thickness * (1 - 0.6 * s) for s in shares], colour, 6)


def cone(radius, colour, rim):
    return barrel([(0, 0), (radius, 0), (radius + 0.012, 0.01), (radius + 0.012, 0.025), (radius, 0.035, colour),
                   (0.008, BIT_LENGTH - 0.01), (0, BIT_LENGTH)], rim)


def classic_bit():
    return cone(0.088, CHROME, STEEL) + thread(0.09, 0.014, 3.5, 0.019, TEAL)


def twist_bit():
    shank = barrel([(0.05, 0), (0.052, 0.04), (0.03, 0.06, DARK_STEEL), (0.026, 0.26, CHROME), (0.04, 0.265),
                    (0, BIT_LENGTH)], WORKS.main, 10)
    return shank + thread(0.032, 0.03, 4, 0.02, CHROME, 0.28)


def wafer_bit():
    lattice = thread(0.091, 0.012, 1, 0.007, DARK_WOOD).around(4, "z")
    dip = barrel([(0.036, 0.235), (0.033, 0.25), (0.01, BIT_LENGTH - 0.005), (0, BIT_LENGTH)], CHOCOLATE, 10)
    return cone(0.088, WAFER, WAFER) + lattice + lattice.scaled(-1, 1, 1) + dip


def icicle_bit():
    shards = crystal(0.032, 0.19, DEEP_ICE).turned(80).at(0, 0.055).around(5, "z")
    splinters = glowing(crystal(0.02, 0.11, FROST.accent)).turned(58).at(0, 0.06).around(5, "z").turned(0, 0, 36)
    spear = barrel([(0.04, 0), (0.07, 0.12, WHITE), (0, BIT_LENGTH)], ICE, 5)
    return spear + shards + splinters


def magma_bit():
    def tier(radius, z):
        drum = barrel([(radius * 0.7, 0), (radius, 0.012), (radius * 0.78, 0.058), (0, 0.058)], BLAZE.trim, 12)
        teeth = spike(radius * 0.24, 0.05, GOLD, 5).turned(38).at(0, radius * 0.8, 0.025).around(6, "z")
        return (drum + teeth).turned(0, 0, z * 400).at(0, 0, z)
    core = glowing(barrel([(0.085, 0), (0.04, 0.21, EMBER), (0, BIT_LENGTH)], FLAME, 12))
    return core + tier(0.105, 0) + tier(0.083, 0.078) + tier(0.062, 0.156)


def tesla_bit():
    needle = glowing(barrel([(0.03, 0), (0.02, 0.2), (0.036, 0.23, WHITE), (0, BIT_LENGTH)], NEON_CYAN, 8))
    vane = blade([(0, 0.04), (0.01, 0.125), (0.11, 0.085), (0.1, 0.115), (0.25, 0.04), (0.14, 0.058), (0.15, 0.035)],
                 0.02, YELLOW, 0.004)
    hub = barrel([(0.085, 0), (0.085, 0.02), (0.04, 0.05), (0, 0.05)], STORM.trim)
    halos = glowing(hoop(0.05, 0.008, 0.1, NEON_PINK) + hoop(0.036, 0.008, 0.17, NEON_PINK))
    return needle + vane.around(3, "z") + hub + halos


def arm(theme, hand, side=1):
    """The wrist, and the arm's sleeves from the widest, "Sleeve1", collapsed behind it as they are at rest."""
    place, angles = wrist_pose()
    place.x *= side
    wrist = node("Wrist", None, place, angles, hand)
    for number in range(SLEEVES):
        node(f"Sleeve{number + 1}", sleeve(SLEEVES - 1 - number, theme), (0, 0, -SLEEVE_LENGTH), parent=wrist)


def drill(theme, housing, bit, offsets=(0,)):
    """The bit is repeated at each sideways offset, as "Bit", "Bit2" and so on; each spins about its own Z."""
    mouth = Vector((0, 0, -BIT_LENGTH * HEAD_SCALE))
    arm(theme, node("Glove", glove(theme.accent), mouth + GRIP))
    piece("Body", (housing + handle(theme.trim, theme.accent).at(*GRIP)).at(*mouth))
    for number, x in enumerate(offsets, 1):
        node("Bit" if number == 1 else f"Bit{number}", bit.scaled(HEAD_SCALE), mouth + Vector((x, 0, 0)))
    node("Tip")


def knuckle(radius, colour):
    return cylinder(radius, 0.068, colour, 0.008, 10).turned(0, 0, 90)


def talon(colour, tip, joint):
    """A finger in its hinge's space: +Y ahead, +Z outwards."""
    upper = blade([(-0.02, 0), (0.012, -0.016), (0.088, 0.085), (0.05, 0.105)], 0.05, colour, 0.008)
    lower = blade([(0.048, 0.09), (0.094, 0.1), (0.072, 0.18), (-0.02, 0.245), (0.036, 0.165)], 0.054, tip, 0.008)
    return upper + lower + knuckle(0.027, joint).at(0, 0.097, 0.068)


def bucket_jaw():
    def rib(x, inset):
        return [Vector((x, 0.105 - 0.115 * math.cos(a), -0.02 + r * math.sin(a)))
                for r, a in [(0.125 - inset, 0.45 * i) for i in range(7)]]
    outline = [(p.z, p.y) for p in rib(0, 0)]
    teeth = join(spike(0.022, 0.06, WHITE, 4).turned(-75).at(x, 0.195, 0.03) for x in (-0.066, -0.022, 0.022, 0.066))
    strap = blade([(p.z, p.y) for p in rib(0, -0.008)], 0.05, WORKS.trim)
    return blade(outline, 0.19, WORKS.main, 0.01) + strap + teeth


def candy_cane():
    path = curve([(0, 0, 0), (0, 0.08, 0.1), (0, 0.3, 0.13), (0, 0.2, -0.005)], 11)
    return striped(tube(path, 0.021), 8, WHITE, RED)


def ice_finger():
    return (crystal(0.03, 0.15, DEEP_ICE).turned(36) + crystal(0.028, 0.17).turned(-32).at(0, 0.1, 0.078)
            + sphere(0.026, WHITE, 8).at(0, 0.103, 0.076))


def dragon_finger():
    toe = tube(curve([(0, 0, 0), (0, 0.05, 0.07), (0, 0.11, 0.075)], 3), [0.028, 0.028, 0.031, 0.034], BLAZE.main)
    nail = glowing(horn([(0, 0.13, 0.075), (0, 0.22, 0.07), (0, 0.26, -0.02)], 0.027, 0.003, EMBER, 5))
    spurs = join(spike(0.016, 0.05, BLAZE.trim, 5).turned(lean).at(0, y, z)
                 for lean, y, z in ((125, 0.035, 0.06), (100, 0.09, 0.095)))
    return toe + nail + spurs


def magnet_arm():
    """Half of a horseshoe."""
    bend = arc(0.095, -90, 0, 5, (-0.02, 0.085)) + [(0.075, 0.16), (0.015, 0.16)]
    bend += arc(0.035, 0, -90, 3, (-0.02, 0.085))
    pole = box((0.074, 0.06, 0.068), CHROME, 0.01).at(0, 0.19, 0.045)
    spark = glowing(box((0.05, 0.024, 0.046), NEON_CYAN, 0.008)).at(0, 0.228, 0.045)
    return blade(bend, 0.066, NEON_PINK, 0.008) + pole + spark


def palm(theme):
    return lathe([(0, -0.01), (0.032, -0.01), (0.04, 0.025, theme.main), (0.066, 0.045), (0.072, 0.085, theme.trim),
                  (0.06, 0.11), (0.034, 0.115, theme.accent), (0.024, 0.135), (0, 0.142)], DARK_STEEL, 14)


def reel(theme):
    """A drum of spare rope, on the side that the player sees."""
    rope = join(torus(0.045, 0.011, "#FFE9B8", 12, 5).at(0, y) for y in (0.012, 0.032))
    cheek = cylinder(0.064, 0.016, theme.trim, 0.005, 14).at(0, 0.05) + stud(0.028, theme.accent).at(0, 0.056)
    return (rope + cheek).turned(0, 0, -90).at(0.095, -0.045, -0.17)


def grapple(theme, housing, finger, count, first_yaw=180):
    """A finger is shut when unturned and opens by turning about its own +X."""
    hand = node("Hand")
    arm(theme, node("Glove", glove(theme.accent).scaled(-1, 1, 1), GRIP, parent=hand), -1)
    piece("Body", housing + reel(theme) + handle(theme.trim, theme.accent).at(*GRIP), hand)
    node("RopeStart", None, (0, 0, -0.02), parent=hand)
    yaws = [first_yaw + 360 * i / count for i in range(count)]
    pins = join(knuckle(0.025, theme.trim).at(*HINGE).turned(0, yaw) for yaw in yaws)
    claw = node("Claw", (palm(theme) + pins).scaled(HEAD_SCALE), angles=(90, 0, 0), parent=hand)
    for number, yaw in enumerate(yaws, 1):
        hinge = node(f"Hinge{number}", None, rotation(0, yaw) @ HINGE * HEAD_SCALE, (0, yaw, 0), claw)
        node(f"Finger{number}", finger.scaled(HEAD_SCALE), parent=hinge)
    node("RopeEnd", parent=claw)
    node("Hold", None, (0, 0.3, 0), parent=claw)


SKINS = {
    "drill_classic": lambda: drill(CLASSIC, classic_housing(), classic_bit()),
    "drill_twin": lambda: drill(WORKS, works_housing(), twist_bit(), (-0.07, 0.07)),
    "drill_sundae": lambda: drill(SWEET, sundae_housing(), wafer_bit()),
    "drill_frost": lambda: drill(FROST, frost_housing(), icicle_bit()),
    "drill_blaze": lambda: drill(BLAZE, blaze_housing(), magma_bit()),
    "drill_storm": lambda: drill(STORM, storm_housing(), tesla_bit()),
    "grapple_classic": lambda: grapple(CLASSIC, classic_housing(), talon(TEAL, WHITE, DARK_STEEL), 3, 0),
    "grapple_chomper": lambda: grapple(WORKS, works_housing(), bucket_jaw(), 2, 90),
    "grapple_sweet": lambda: grapple(SWEET, doughnut_housing(), candy_cane(), 4, 45),
    "grapple_frost": lambda: grapple(FROST, frost_housing(), ice_finger(), 5),
    "grapple_blaze": lambda: grapple(BLAZE, blaze_housing(), dragon_finger(), 4, 45),
    "grapple_storm": lambda: grapple(STORM, storm_housing(), magnet_arm(), 2, 90),
}

if __name__ == "__main__":
    for skin, build in SKINS.items():
        with model(f"weapons/{skin}"):
            build()
        for made in bpy.data.objects:
            made.hide_render = made.name == "Glove" or made.name.startswith("Sleeve")
        write_icons(f"skins/{skin}")
