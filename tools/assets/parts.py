"""Small shapes and node layouts that the gear, the weapons and the projectiles have in common."""

import math

from mathutils import Vector

from modelling import NAVY, WHITE, arc, lathe, mix, node, piece, prism, sphere, torus, tube

INDIGO, NEON_CYAN, NEON_PINK = "#3B2F9E", "#4DF3FF", "#FF4FD8"
FLAME, EMBER = "#FF7A1F", "#FFD23C"


def glowing(shape):
    return shape.made_of("glow")


def barrel(profile, colour=WHITE, sides=16):
    """A lathe that lies along Z: (radius, z) points from back to front."""
    return lathe(profile, colour, sides).turned(90)


def hoop(radius, thickness, z, colour, sides=16):
    """A ring around the Z axis."""
    return torus(radius, thickness, colour, sides, 6).turned(90).at(0, 0, z)


def blade(outline, thickness, colour, bevel=0):
    """A plate seen from the side: an outline of (z, y) points."""
    return prism(outline, thickness, colour, bevel).turned(0, -90)


def stud(radius, colour):
    """A low dome on the XZ plane."""
    return lathe(arc(radius, 0, 90, 2), colour, 8).scaled(1, 0.7, 1)


def spike(radius, length, colour, sides=8):
    return lathe([(radius, 0), (radius * 0.2, length * 0.92), (0, length)], colour, sides)


def star(radius, depth, colour, points=5):
    corners = [(radius / (1 + i % 2), math.pi * i / points) for i in range(2 * points)]
    return prism([(r * math.sin(a), r * math.cos(a)) for r, a in corners], depth, colour)


def bolt(height, depth, colour):
    """A lightning sign facing Z."""
    outline = [(0.25, 0.5), (-0.3, -0.08), (-0.03, -0.08), (-0.25, -0.5), (0.3, 0.1), (0.04, 0.1)]
    return prism([(x * height, y * height) for x, y in outline], depth, colour)


def eye(radius, white=WHITE):
    """Looks along +Z."""
    return sphere(radius, white, 10) + sphere(radius * 0.55, NAVY, 8).at(0, 0, radius * 0.6)


def curve(controls, steps=8):
    """Points along the Bézier curve of the control points."""
    def at(points, t):
        return points[0] if len(points) == 1 else at([a.lerp(b, t) for a, b in zip(points, points[1:])], t)
    return [at([Vector(point) for point in controls], i / steps) for i in range(steps + 1)]


def horn(controls, base, tip, colour, steps=6, sides=8):
    """A hose along a curve that tapers from radius `base` to `tip`."""
    radii = [base + (tip - base) * (i / steps) ** 1.4 for i in range(steps + 1)]
    return tube(curve(controls, steps), radii, colour, sides)


def striped(shape, faces_per_stripe, *colours):
    """Recolours a tube or a lathe in bands along its length."""
    def band(i, face):
        return face._replace(colour=colours[i // faces_per_stripe % len(colours)])
    return type(shape)(shape.points, [band(i, face) for i, face in enumerate(shape.faces)])


def breakable(shape, seeds, whole="Whole"):
    """The intact shape and, under "Pieces", its faces shared out among the nearest `seeds`."""
    seeds = [Vector(seed) for seed in seeds]
    intact, pieces = node(whole, shape), node("Pieces")
    for number, seed in enumerate(seeds, 1):
        shard = shape.where(lambda centre: min(seeds, key=lambda s: (s - centre).length) is seed)
        lining = shard.inside_out().painted(mix(shard.faces[0].colour, NAVY, 0.5))
        piece(f"Piece{number}", (shard + lining).made_of("lit"), pieces)
    return intact


def quarters(shape, plane="xz"):
    """Four seeds for `breakable` around a shape's middle."""
    def offset(first, second):
        return Vector([{plane[0]: first, plane[1]: second}.get(axis, 0) for axis in "xyz"])
    return [shape.middle() + offset(a, b) for a, b in ((1, 0.3), (-0.3, 1), (-1, -0.3), (0.3, -1))]
