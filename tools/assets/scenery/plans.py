"""The floor plans that every setting builds on; templates/rooms/plans holds the matching colliders.

A room's origin is the middle of its entrance and it runs along +Z. Its walls stand inside its footprint.
"""

import math
import random
from dataclasses import dataclass

from modelling import Shape, join
from paint import *

THICKNESS, DOOR_HALF_WIDTH, DOOR_HEIGHT = 0.25, 1.2, 3
SIDE_DOOR_Z, BRIDGE_HALF_WIDTH, PIT_START, PIT_DEPTH = 9, 1.6, 3, 8


@dataclass
class Plan:
    name: str
    width: float = 7
    length: float = 12
    height: float = 6
    exit: str = "far"
    open_end: bool = False
    pits: bool = False

    @property
    def half(self):
        """From the middle to the face of a side wall."""
        return self.width / 2 - THICKNESS

    def walls(self):
        side_door = SIDE_DOOR_Z - self.length / 2
        walls = [Wall("near", self.width, 0, 180, (0, 0, THICKNESS)),
                 Wall("left", self.length, side_door if self.exit == "left" else None, -90, (-self.half, 0, self.length / 2)),
                 Wall("right", self.length, -side_door if self.exit == "right" else None, 90, (self.half, 0, self.length / 2)),
                 Wall("far", self.width, 0 if self.exit == "far" else None, 0, (0, 0, self.length - THICKNESS))]
        return walls[:3] if self.open_end else walls

    def shade(self, point):
        """Darker along the foot of the walls, and down a pit."""
        clearance = min(self.half - abs(point.x), 9 if self.open_end else self.length - THICKNESS - point.z)
        corner = max(0, 1 - math.hypot(max(clearance, 0) / 1.1, point.y / 2.5))
        return (1 - 0.11 * corner) * (1 - 0.6 * min(1, max(0, -point.y) / PIT_DEPTH))


@dataclass
class Wall:
    """Whatever goes on a wall is modelled facing -Z with x = 0 in the wall's middle, then `placed`."""
    side: str
    length: float
    door: float
    yaw: float
    position: tuple

    def placed(self, shape):
        return shape.turned(y=self.yaw).at(*self.position)

    def stretches(self, margin=0):
        """From where to where it runs at floor level."""
        end = self.length / 2
        if self.door is None:
            return [(-end, end)]
        return [(-end, self.door - DOOR_HALF_WIDTH - margin), (self.door + DOOR_HALF_WIDTH + margin, end)]

    def strip(self, bottom, top, depth, bevel=0):
        """A board along the wall that stops at the door's frame."""
        return join(block(a, b, bottom, top, -depth, 0, bevel=bevel) for a, b in self.stretches(0.1))

    def masonry(self, height):
        lower = join(block(a, b, 0, DOOR_HEIGHT, 0, THICKNESS, bevel=0) for a, b in self.stretches())
        return lower + block(-self.length / 2, self.length / 2, DOOR_HEIGHT, height, 0, THICKNESS, bevel=0)

    def door_frame(self):
        if self.door is None:
            return Shape()
        inner, outer = DOOR_HALF_WIDTH - 0.01, DOOR_HALF_WIDTH + 0.26
        posts = block(inner, outer, 0, DOOR_HEIGHT, -0.14, THICKNESS, bevel=0.04).mirrored()
        return (posts + block(-outer - 0.06, outer + 0.06, DOOR_HEIGHT - 0.01, DOOR_HEIGHT + 0.3, -0.18, THICKNESS - 0.01, bevel=0.04)).at(self.door)

    def bays(self, width=3):
        """The middle of each bay, and whether the door takes up its lower part."""
        middles = spread(-self.length / 2, self.length / 2, round(self.length / width))
        return [(x, self.door is not None and abs(x - self.door) < 2.4) for x in middles]


def checker(i, j, dice):
    return [([(0, 0), (1, 0), (1, 1), (0, 1)], (FLOOR, PATTERN)[(i + j) % 2], 1)]


def diamonds(i, j, dice):
    corners = [([(x, y), (0.5, y), (x, 0.5)], FLOOR, 1) for x in (0, 1) for y in (0, 1)]
    return corners + [([(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)], PATTERN, 1)]


def chevrons(i, j, dice):
    halves = ([(0, 0), (1, 0), (1, 1)], [(0, 0), (1, 1), (0, 1)])
    return [([(1 - x if i % 2 else x, y) for x, y in half], (FLOOR, PATTERN)[(j + k) % 2], 1) for k, half in enumerate(halves)]


def parquet(i, j, dice):
    boards = [[(k / 3, 0), ((k + 1) / 3, 0), ((k + 1) / 3, 1), (k / 3, 1)] for k in range(3)]
    return [([(y, x) if (i + j) % 2 else (x, y) for x, y in board], FLOOR, (1, 0.93, 0.965)[k]) for k, board in enumerate(boards)]


def slabs(i, j, dice):
    face = ([(0, 0), (0.95, 0), (0.95, 0.95), (0, 0.95)], FLOOR, dice.uniform(0.95, 1))
    return [face, ([(0.95, 0), (1, 0), (1, 1), (0.95, 0.95)], FLOOR, 0.86), ([(0, 0.95), (0.95, 0.95), (1, 1), (0, 1)], FLOOR, 0.86)]


def tiled(half_width, near, far, pattern, size=0.875):
    """A floor of whole tiles. `pattern` gives a tile's polygons in a unit square, each with its coat and shade."""
    across, along, dice = max(1, round(2 * half_width / size)), max(1, round((far - near) / size)), random.Random(7)
    def tile(i, j):
        return join(coated(flat([((i + x) / across * 2 * half_width - half_width, near + (j + y) / along * (far - near)) for x, y in outline]), coat, level)
                    for outline, coat, level in pattern(i, j, dice))
    return laid(join(tile(i, j) for i in range(across) for j in range(along)))


def floor(plan, pattern, size=0.875):
    if not plan.pits:
        return tiled(plan.width / 2, 0, plan.length, pattern, size)
    far_landing = plan.length - 1
    return (tiled(plan.width / 2, 0, PIT_START, pattern, size) + tiled(BRIDGE_HALF_WIDTH, PIT_START, far_landing, pattern, size)
            + tiled(plan.width / 2, far_landing, plan.length, pattern, size))
