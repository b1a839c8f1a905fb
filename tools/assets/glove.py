"""The player's gloved right hand, knuckles up on a crossbar. The bar's middle is the origin."""

import math

from modelling import *
from parts import barrel, curve, hoop, stud

GLOVE, SLEEVE = "#FFFFFF", "#33407A"

# The drill carries the hand all the way to its target, so the sleeve has to reach back from there.
SLEEVE_LENGTH = 3.6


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
    """The fist, its cuff and a long sleeve, trimmed in `accent`."""
    cuff = barrel([(0, -0.045), (0.07, -0.045), (0.076, -0.036), (0.074, -0.024), (0.054, 0), (0.05, 0.03)], GLOVE)
    sleeve = barrel([(0, -SLEEVE_LENGTH), (0.085, -SLEEVE_LENGTH), (0.074, -0.2, accent), (0.072, -0.17, SLEEVE),
                     (0.07, -0.14, accent), (0.068, -0.11, SLEEVE), (0.06, -0.04)], SLEEVE, 14)
    arm = cuff + hoop(0.055, 0.012, 0, accent) + sleeve
    return _fist(mix(accent, NAVY, 0.3)) + arm.turned(-4).at(0.004, 0.004, -0.102)


def handle(colour, cap):
    """The crossbar in its fork, which reaches forward into the housing."""
    fork = tube(curve([(0.04, 0, 0.15), (0.115, 0, 0.12), (0.1, 0, 0)], 4), 0.02, colour)
    end = stud(0.026, cap).turned(0, 0, -90).at(0.108)
    return rod((-0.1, 0, 0), (0.1, 0, 0), 0.026, NAVY) + (fork + end).mirrored()
