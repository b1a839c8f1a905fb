"""What the claw can pick up: barrels, boxes, furniture and the camera. Each is centred on its origin and faces -Z."""

import sys
from pathlib import Path

from mathutils import Vector

sys.path.insert(0, str(Path(__file__).parent))
from modelling import *
from obstacles import debris
from parts import *

CARDBOARD, LEAF = "#E2A65C", "#35B558"


def drum(colour, band):
    return lathe([(0, -0.5), (0.34, -0.5), (0.38, -0.47), (0.38, -0.42), (0.355, -0.41, colour), (0.355, -0.23),
                  (0.38, -0.2), (0.36, -0.17, band), (0.36, 0.17, colour), (0.38, 0.2), (0.355, 0.23),
                  (0.355, 0.41, DARK_STEEL), (0.38, 0.42), (0.38, 0.47), (0.35, 0.5), (0.32, 0.46, colour), (0, 0.46)],
                 DARK_STEEL) + cylinder(0.07, 0.06, CHROME, sides=8).at(0.17, 0.48, -0.06)


def explosive_barrel():
    flame = [(0, -0.14), (0.08, -0.11), (0.115, -0.03), (0.07, 0.07), (0.045, 0.02), (-0.01, 0.15), (-0.05, 0.04),
             (-0.075, 0.07), (-0.115, -0.03), (-0.08, -0.11)]
    return drum(RED, YELLOW) + prism(flame, 0.04, NAVY).at(z=-0.352).around(4)


def cask():
    staves = lathe([(0.3, -0.5), (0.37, -0.25), (0.39, 0), (0.37, 0.25), (0.3, 0.5), (0.26, 0.5), (0.26, 0.45)], WOOD, 12)
    tones = [face._replace(colour=mix(WOOD, DARK_WOOD, 0.35 * (i % 2))) for i, face in enumerate(staves.faces)]
    hoop = lathe([(0.37, 0.2), (0.392, 0.2), (0.368, 0.32), (0.34, 0.32)], DARK_STEEL, 12)
    lids = lathe([(0.26, 0.45), (0, 0.45)], PALE_WOOD, 12) + lathe([(0, -0.5), (0.3, -0.5)], DARK_WOOD, 12)
    return Shape(staves.points, tones) + hoop + hoop.turned(180) + lids


def barrel_seeds():
    return [rotation(0, 90 * i + 90 * y) @ Vector((0, y, 0.38)) for i in range(4) for y in (-0.25, 0.25)] + [(0, 0.6, 0)]


def six_sides(side):
    """A panel that faces -Z, once for each side of a cube."""
    return [side.turned(0, yaw) for yaw in (0, 90, 180, 270)] + [side.turned(pitch) for pitch in (90, -90)]


def crate():
    boards = join(box((0.74, 0.245, 0.05), mix(WOOD, PALE_WOOD, 0.3 + 0.2 * (i % 2)), 0.012).at(0, 0.25 * i) for i in (-1, 0, 1))
    rim = box((0.68, 0.11, 0.06), DARK_WOOD, 0.012).at(-0.055, 0.34, -0.025).around(4, "z")
    brace = box((0.86, 0.11, 0.04), WOOD, 0.012).turned(z=45).at(z=-0.03)
    return six_sides((boards + rim + brace).at(z=-0.345))


def carton():
    sides = six_sides(box((0.7, 0.7, 0.04), CARDBOARD, 0.012).at(z=-0.33))
    arrow = prism([(-0.03, -0.1), (0.03, -0.1), (0.03, 0), (0.07, 0), (0, 0.1), (-0.07, 0), (-0.03, 0)], 0.01, NAVY)
    marks = arrow.at(-0.22, -0.16) + arrow.at(-0.06, -0.16) + box((0.2, 0.16, 0.01), WHITE, 0).at(0.18, -0.17)
    tape = box((0.15, 0.24, 0.012), RED, 0).at(0, 0.235)
    walls = [side + (marks + tape).at(z=-0.35).turned(0, 90 * i) for i, side in enumerate(sides[:4])]
    return walls + [sides[4] + box((0.15, 0.012, 0.7), RED, 0).at(0, 0.35), sides[5]]


def office_chair():
    foot = box((0.08, 0.06, 0.36), NAVY).at(0, 0.12, 0.18) + sphere(0.055, DARK_STEEL, 8).at(0, 0.055, 0.32)
    arm = box((0.09, 0.06, 0.38), NAVY).at(0.34, 0.72) + box((0.05, 0.24, 0.07), DARK_STEEL).at(0.34, 0.59, 0.05)
    back = box((0.6, 0.6, 0.14), BLUE, 0.06, 2).turned(8).at(0, 0.9, 0.27) + box((0.12, 0.4, 0.05), NAVY).at(0, 0.62, 0.32)
    return foot.around(5) + cylinder(0.05, 0.36, CHROME).at(0, 0.3) + box((0.64, 0.15, 0.6), BLUE, 0.06, 2).at(0, 0.5) + back + arm.mirrored()


def filing_cabinet():
    drawer = box((0.52, 0.3, 0.05), YELLOW) + box((0.22, 0.05, 0.08), NAVY).at(0, -0.04, -0.03)
    drawer += box((0.16, 0.07, 0.06), WHITE, 0).at(0, 0.07)
    return box((0.64, 1.14, 0.6), "#F5A623", 0.04) + join(drawer.at(0, y, -0.3) for y in (-0.35, 0, 0.35))


def water_cooler():
    bottle = lathe([(0.08, 0.7), (0.24, 0.82), (0.24, 0.95), (0.22, 0.98), (0.24, 1.01), (0.24, 1.18), (0.18, 1.26), (0, 1.26)], "#35B6FF")
    taps = join(box((0.08, 0.1, 0.1), colour).at(x, 0.54, -0.27) for x, colour in ((-0.09, RED), (0.09, BLUE)))
    body = box((0.54, 0.72, 0.52), WHITE, 0.05).at(0, 0.36) + box((0.56, 0.16, 0.54), BLUE).at(0, 0.08)
    return body + box((0.36, 0.34, 0.04), NAVY).at(0, 0.45, -0.25) + taps + bottle


def potted_plant():
    pot = lathe([(0, 0), (0.22, 0), (0.29, 0.36, ORANGE), (0.33, 0.36), (0.33, 0.47), (0.27, 0.47, "#5A3A22"), (0, 0.43)], "#F0703C", 12)
    arm = tube([(0, 0.68, 0), (0.2, 0.68, 0), (0.28, 0.76, 0), (0.28, 0.92, 0)], 0.085, LEAF)
    cactus = tube([(0, 0.45, 0), (0, 1, 0)], 0.16, LEAF, 10) + arm + arm.scaled(-1, 1, 1).at(0, -0.08)
    return pot + cactus + star(0.1, 0.05, NEON_PINK).turned(60).at(0, 1.15, -0.04)


def tool_chest():
    drawer = box((0.76, 0.15, 0.04), mix(BLUE, WHITE, 0.25)) + box((0.5, 0.04, 0.07), CHROME).at(z=-0.02)
    wheel = cylinder(0.08, 0.07, NAVY, sides=10).turned(z=90)
    body = box((0.88, 0.68, 0.54), BLUE).at(0, 0.48) + box((0.92, 0.08, 0.58), NAVY).at(0, 0.84)
    wheels = join(wheel.at(0.34, 0.08, z) for z in (-0.18, 0.18)).mirrored()
    return body + wheels + join(drawer.at(0, 0.28 + 0.2 * i, -0.27) for i in range(3))


def traffic_cone():
    cone = lathe([(0.27, 0.08), (0.21, 0.33, WHITE), (0.17, 0.5, FLAME), (0.14, 0.62, WHITE), (0.11, 0.74, FLAME), (0.07, 0.92), (0, 0.94)], FLAME)
    return box((0.66, 0.09, 0.66), FLAME).at(0, 0.045) + cone


def cable_reel():
    cheek = cylinder(0.46, 0.08, WOOD, 0.02).at(0, 0.27) + cylinder(0.1, 0.1, NAVY, sides=10).at(0, 0.27)
    cheek += stud(0.045, CHROME).at(0.28, 0.31).around(6)
    coils = join(torus(0.29, 0.07, GREEN, 14, 6).at(0, y) for y in (-0.17, -0.057, 0.057, 0.17))
    return (cheek + cheek.turned(180) + coils).turned(90, 35)


def air_conditioner():
    blades = prism([(0.03, -0.02), (0.22, -0.09), (0.23, 0.07), (0.03, 0.03)], 0.02, CHROME).around(5, "z")
    fan = cylinder(0.26, 0.03, NAVY).turned(90) + hoop(0.27, 0.03, 0, WHITE) + blades.at(z=-0.02) + sphere(0.05, RED, 8)
    slats = join(box((0.2, 0.04, 0.04), NAVY, 0).at(0.31, 0.11 * i, -0.25) for i in range(-2, 3))
    return box((0.96, 0.7, 0.5), YELLOW, 0.05) + fan.at(-0.14, 0, -0.25) + slats + box((0.12, 0.1, 0.52), NAVY).at(0.32, -0.38).mirrored()


def satellite_dish():
    bowl = lathe([(0, -0.03), (0.25, 0.02), (0.44, 0.15, NEON_PINK), (0.44, 0.18), (0.37, 0.14, WHITE), (0.24, 0.06), (0, 0.01)], STEEL)
    bowl += rod((0, 0, 0), (0, 0.36, 0), 0.025, DARK_STEEL) + sphere(0.07, NEON_PINK, 8).at(0, 0.38)
    stand = box((0.6, 0.12, 0.6), VIOLET).at(0, 0.06) + cylinder(0.07, 0.55, DARK_STEEL, sides=8).at(0, 0.38, 0.08)
    return stand + bowl.turned(-62).at(0, 0.68, 0.05)


def deck_chair():
    def canvas(length):
        return join(box((0.13, 0.06, length), WHITE if i % 2 else CORAL, 0.015).at(0.13 * i) for i in range(-2, 3))
    side = rod((0.36, 0, -0.35), (0.36, 1, 0.36), 0.04, WOOD) + rod((0.36, 0, 0.38), (0.36, 0.42, -0.36), 0.04, WOOD)
    return side.mirrored() + canvas(0.5).turned(8).at(0, 0.38, -0.13) + canvas(0.7).turned(-66).at(0, 0.67, 0.22)


def security_camera():
    """The bracket reaches back to a wall 0.45 m behind the origin, and stays there."""
    node("Bracket", box((0.3, 0.4, 0.06), DARK_STEEL).at(0, -0.2, 0.42) + tube([(0, -0.3, 0.4), (0, -0.3, 0.05), (0, -0.15, 0)], 0.05, STEEL))
    lens = barrel([(0, -0.41), (0.08, -0.4, BLUE), (0.1, -0.37, NAVY), (0.11, -0.41), (0.14, -0.41), (0.14, -0.3)], NEON_CYAN, 12)
    housing = box((0.38, 0.34, 0.62), WHITE, 0.05) + box((0.44, 0.09, 0.78), ORANGE).at(0, 0.18, -0.07)
    node("Whole", housing + box((0.39, 0.08, 0.4), ORANGE, 0).at(0, -0.03) + lens + glowing(sphere(0.035, RED, 8)).at(0.14, -0.12, -0.31))


FURNITURE = (office_chair, filing_cabinet, water_cooler, potted_plant, tool_chest, traffic_cone, cable_reel,
             air_conditioner, satellite_dish, deck_chair)


def build():
    for name, shape in (("barrel", drum(BLUE, WHITE)), ("explosive_barrel", explosive_barrel()), ("cask", cask())):
        with model(f"props/{name}"):
            breakable(shape, barrel_seeds())
    for make in (crate, carton):
        with model(f"props/{make.__name__}"):
            node("Whole", join(make()))
            debris(make())
    for make in FURNITURE:
        shape = make()
        low, high = shape.bounds()
        print(f"{make.__name__} measures", [round(length, 2) for length in high - low])
        with model(f"props/{make.__name__}"):
            node("Whole", shape.at(*-shape.middle()))
    with model("props/security_camera"):
        security_camera()


if __name__ == "__main__":
    build()
