"""The player's gloved right hand, knuckles up on a crossbar. The bar's middle is the origin."""

import math

from modelling import *
from parts import barrel, curve, hoop, stud

GLOVE, SEAM = "#FFFFFF", "#33407A"

# The glove keeps a short forearm. The rest of the arm is a telescope of nested sleeves, which the game lays out
# between the shoulder and the wrist, as far apart as the weapon has carried the hand.
FOREARM = 0.46
WRIST = -0.22  # where the narrowest sleeve's mouth sits, along the forearm
SLEEVES, SLEEVE_LENGTH = 5, 1.0
SLEEVE_RADIUS, SLEEVE_STEP = 0.084, 0.014  # the narrowest, and how much wider each one further back is
ARM_TILT, ARM_OFFSET = -4, (0.004, 0.004, -0.102)  # of the forearm, in the glove's space


def _finger(x, radius):
    """From its knuckle over the top of the bar, and round underneath."""
    path = curve([(x * 0.85, 0.036, -0.025), (x * 1.1, 0.085, 0.06), (x * 1.1, -0.05, 0.085), (x, -0.04, 0)], 6)
    return tube(path, radius, GLOVE)


def _fist(stitching):
    def back(x, z):
        return (0.085 * x, 0.058 * math.sqrt(1 - x * x - z * z), 0.062 * z)
    seams = join(tube([back(x * spread, z) for spread, z in ((0.7, -0.4), (0.85, 0), (1, 0.35))], 0.0055, stitching, 5)
                 for x in (-0.4, 0, 0.4))
    palm = (sphere(1, GLOVE, 16).scaled(0.085, 0.058, 0.062) + seams).at(0, 0.016, -0.048)
    thumb = tube(curve([(-0.04, 0, -0.062), (-0.115, 0, -0.055), (-0.1, -0.012, 0.012)], 4),
                 [0.036, 0.032, 0.028, 0.026, 0.026], GLOVE, 10)
    fingers = join(_finger(x, 0.0215) for x in (-0.057, -0.019, 0.019, 0.057))
    return palm + thumb + fingers


def glove(accent):
    """The fist, its cuff and its forearm, trimmed in `accent`."""
    cuff = barrel([(0, -0.045), (0.07, -0.045), (0.076, -0.036), (0.074, -0.024), (0.054, 0), (0.05, 0.03)], GLOVE)
    forearm = barrel([(0, -FOREARM), (0.074, -FOREARM), (0.074, -0.2, accent), (0.072, -0.17, GLOVE),
                      (0.07, -0.14, accent), (0.068, -0.11, GLOVE), (0.06, -0.04)], GLOVE, 14)
    arm = cuff + hoop(0.055, 0.012, 0, accent) + forearm
    return _fist(mix(accent, NAVY, 0.3)) + arm.turned(ARM_TILT).at(*ARM_OFFSET)


def sleeve(number, theme):
    """One of the arm's nested sleeves, the narrowest being number 0: along +Z from its shoulder end to its mouth,
    where a collar in the theme's colour holds the next narrower one."""
    r, length = SLEEVE_RADIUS + SLEEVE_STEP * number, SLEEVE_LENGTH
    body = mix(GLOVE, theme.main, 0.12) if number % 2 else GLOVE
    return barrel([(0, 0), (r, 0), (r, length - 0.05, SEAM), (r + 0.003, length - 0.045, theme.main),
                   (r + 0.008, length - 0.036), (r + 0.008, length - 0.012, theme.accent), (r + 0.004, length),
                   (0, length)], body, 12)


def wrist_pose():
    """Where the narrowest sleeve ends, in the glove's space, and the way the forearm points from there."""
    turn = rotation(ARM_TILT)
    return Vector(ARM_OFFSET) + turn @ Vector((0, 0, WRIST)), (ARM_TILT, 0, 0)


def handle(colour, cap):
    """The crossbar in its fork, which reaches forward into the housing."""
    fork = tube(curve([(0.04, 0, 0.15), (0.115, 0, 0.12), (0.1, 0, 0)], 4), 0.02, colour)
    end = stud(0.026, cap).turned(0, 0, -90).at(0.108)
    return rod((-0.1, 0, 0), (0.1, 0, 0), 0.026, NAVY) + (fork + end).mirrored()
