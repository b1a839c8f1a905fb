"""Flat shapes, and the coats of paint whose colour is left to the level.

A shape that is `coated` ends up on a node named after its coat, which a level's `Colourway` tints. Its own
colour is then only a shade of grey.
"""

import math

from modelling import TO_BLENDER, WHITE, Face, Shape, arc, box, join, mix, model, node

WALL, TRIM, FLOOR, PATTERN = "WallPaint", "TrimPaint", "FloorPaint", "PatternPaint"
NEON, CITY = "NeonPaint", "CityPaint"

# Scenery is paler than anything that can be touched.
SNOW, MIST, SLATE, INK = "#FBFAF7", "#D5DCE8", "#8794B0", "#525C80"
OAK, SAND, BUTTER = "#E6C9A0", "#F1E0BE", "#F9E08E"
ROSE, PEACH, SKY, MINT, LILAC = "#F2AFB4", "#F8C7A0", "#9CCBF0", "#A3DFC6", "#C4B5EC"
LEAF, DARK_LEAF, LAMPLIGHT = "#7CCB86", "#57B07A", "#FFF6CF"
PASTELS = [ROSE, BUTTER, SKY, MINT, LILAC, PEACH]


def grey(level):
    return mix("#000000", WHITE, level)


def coated(shape, coat, level=1):
    return shape.painted(grey(level)).made_of(coat)


def glowing(shape):
    return shape.made_of("glow")


def flat(outline, colour=WHITE, lift=0):
    """One polygon that faces -Z, `lift` in front of the wall at z = 0."""
    shape = Shape([(x, y, -lift) for x, y in outline], [Face(list(range(len(outline))), colour, "lit")])
    return shape if shape.area(shape.faces[0]).z < 0 else shape.inside_out()


def rect(left, bottom, right, top, colour=WHITE, lift=0):
    return flat([(left, bottom), (right, bottom), (right, top), (left, top)], colour, lift)


def card(width, height, colour=WHITE, lift=0):
    return rect(-width / 2, -height / 2, width / 2, height / 2, colour, lift)


def disc(radius, colour=WHITE, lift=0, sides=16):
    return flat(arc(radius, 0, 360, sides)[:-1], colour, lift)


def band(inner, outer, colour=WHITE, lift=0, start=0, end=360, sides=24):
    """A flat ring, or a part of one."""
    near, far = arc(inner, start, end, sides), arc(outer, start, end, sides)
    return join(flat([near[i], far[i], far[i + 1], near[i + 1]], colour, lift) for i in range(sides))


def star(radius, colour=WHITE, lift=0, points=5, waist=0.5):
    angles = [math.pi * i / points for i in range(2 * points)]
    reach = [radius * (waist if i % 2 else 1) for i in range(2 * points)]
    return flat([(r * math.sin(a), r * math.cos(a)) for r, a in zip(reach, angles)], colour, lift)


def two_sided(shape):
    return shape + shape.inside_out()


def laid(shape):
    """A flat shape laid on the floor, its top pointing ahead."""
    return shape.turned(x=90)


def block(left, right, bottom, top, near, far, colour=WHITE, bevel=None):
    """A box given by its sides."""
    size = (abs(right - left), abs(top - bottom), abs(far - near))
    return box(size, colour, bevel).at((left + right) / 2, (bottom + top) / 2, (near + far) / 2)


def spread(start, end, count):
    """The middles of `count` equal stretches."""
    return [start + (end - start) * (i + 0.5) / count for i in range(count)]


def _darken(made, shade):
    for vertex, stored in zip(made.data.vertices, made.data.color_attributes["Colour"].data):
        level = shade(TO_BLENDER.inverted() @ vertex.co) ** 2.2
        stored.color = [channel * level for channel in stored.color[:3]] + [1]


def save(name, backdrop=Shape(), solid=Shape(), shade=None):
    """Exports models/scenery/NAME with a node for each coat. Only what is `solid` casts shadows.

    `shade(point)` darkens the backdrop's lit faces, which stands in for the light that corners lose.
    """
    with model(f"scenery/{name}", export_extras=True, export_texcoords=False):
        for group, shape in (("Backdrop", backdrop), ("Solid", solid)):
            parent = node(group) if shape.faces else None
            for coat in dict.fromkeys(face.material for face in shape.faces):
                glows = coat in ("glow", NEON)
                part = Shape(shape.points, [face for face in shape.faces if face.material == coat])
                made = node(coat[0].upper() + coat[1:], part.made_of("glow" if glows else "lit"), parent=parent)
                if glows or shape is backdrop:
                    made["castShadows"] = 0
                if shade and shape is backdrop and not glows:
                    _darken(made, shade)
