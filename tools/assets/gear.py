"""What enemies hold, wear and fire. Gear is in the space of its bone and sits there untransformed."""

import math
import sys
from pathlib import Path

from mathutils import Matrix, Vector

sys.path.insert(0, str(Path(__file__).parent))
from modelling import *
from parts import *
from skeleton import BONES, FIST_REACH, HEAD_CENTRE, SIDES, grip

SKULL = HEAD_CENTRE - BONES["Head"].joint
IVORY, GUNMETAL, ROYAL_RED, DARK_GOLD = "#FFF3D6", "#3C4670", "#D8244B", "#E8961E"


def in_fist(side):
    """From upright and pointing forward, with the fist at the origin, into the hand bone's space."""
    return Matrix.Translation((SIDES[side] * FIST_REACH, 0, 0)) @ grip(side).inverted().to_matrix().to_4x4()


def marker_in_fist(name, side, position):
    """A node whose +Z is the way the held thing points."""
    angles = [math.degrees(angle) for angle in in_fist(side).to_euler("ZXY")]
    node(name, None, in_fist(side) @ Vector(position), angles)


def bat():
    return lathe([(0, -0.21), (0.055, -0.2), (0.06, -0.16, NAVY), (0.036, -0.14), (0.04, 0.2, WOOD), (0.075, 0.42),
                  (0.085, 0.5, WHITE), (0.09, 0.56, WOOD), (0.098, 0.72), (0.07, 0.79), (0, 0.81)], WOOD, 10)


def gun(body):
    """Puts a barrel on a handle, high enough to clear the forearm."""
    return body.at(0, 0.23, 0) + box((0.07, 0.3, 0.09), NAVY).at(0, 0.02, 0)


def launcher():
    pipe = barrel([(0, -0.36), (0.1, -0.42, GUNMETAL), (0.14, -0.42), (0.1, -0.28, WHITE), (0.1, -0.02, RED),
                   (0.112, -0.01), (0.112, 0.1, WHITE), (0.1, 0.11), (0.1, 0.3, GUNMETAL), (0.155, 0.36),
                   (0.16, 0.47, YELLOW), (0.145, 0.49), (0.11, 0.48, NAVY), (0.09, 0.38), (0, 0.38)], NAVY, 12)
    sight = box((0.03, 0.08, 0.05), GUNMETAL, 0).at(0, 0.13, 0.2) + hoop(0.05, 0.014, 0.2, RED, 8).at(0, 0.21)
    return gun(pipe + sight)


def cannon():
    pipe = barrel([(0, -0.36), (0.12, -0.32), (0.175, -0.2), (0.175, -0.06, GOLD), (0.19, -0.05),
                   (0.19, 0.02, GUNMETAL), (0.168, 0.03), (0.14, 0.34, GOLD), (0.2, 0.39), (0.205, 0.47), (0.18, 0.5),
                   (0.135, 0.49, NAVY), (0.11, 0.36), (0, 0.36)], GUNMETAL, 14)
    spikes = spike(0.04, 0.1, IVORY, 6).at(0, 0.18, -0.015).around(6, "z")
    return gun((pipe + spikes + sphere(0.06, GOLD, 8).at(0, 0, -0.39)).at(0, 0.05))


def shield():
    """Rounded and bowed, and low enough for the face to show over it."""
    def ring(inset, z):
        corners = [(0.16, 0.24, 0), (-0.16, 0.24, 90), (-0.16, -0.4, 180), (0.16, -0.4, 270)]
        return [Vector((x * inset, y * inset, z)) for cx, cy, start in corners
                for x, y in arc(0.22, start, start + 90, 3, (cx, cy))]
    rings = [[Vector((0, 0, 0.1))], ring(0.97, 0.04), ring(1, 0.06), ring(1, 0.1), ring(0.97, 0.12), ring(0.88, 0.135),
             ring(0.85, 0.12), ring(0.45, 0.17), [Vector((0, 0, 0.185))]]
    plate = loft(rings, [DARK_STEEL] * 3 + [CHROME] * 2 + [DARK_STEEL, STEEL, STEEL])
    boss = barrel([(0.19, 0.14), (0.18, 0.19, GUNMETAL), (0.16, 0.2), (0, 0.205)], CHROME, 14)
    rivets = join(stud(0.028, CHROME).turned(90).at(0.22, y, 0.135) for y in (0.26, -0.4)).mirrored()
    return (plate + boss + star(0.13, 0.04, YELLOW).at(0, 0, 0.205) + rivets).at(0.08, 0, 0.02)


def dome(colour, rim):
    """A cap for the head, centred on the skull; `worn` tips it back off the brows."""
    return lathe([(0, 0.1), (0.27, 0.07, rim), (0.315, 0.06), (0.322, 0.08), (0.31, 0.135), (0.285, 0.145, colour),
                  *arc(0.315, 42, 90, 3)], NAVY, 16)


def worn(headgear):
    return headgear.turned(-17).at(*SKULL)


def crest(radius, colour, thickness):
    return blade(arc(radius, 28, 152, 6) + [(0, 0.1)], thickness, colour, 0.012)


def cheek_guards(colour, boss):
    guard = lathe([(0, -0.03), (0.115, -0.03), (0.115, 0.02), (0.09, 0.045), (0.05, 0.05, boss), (0, 0.075)],
                  colour, 10)
    return guard.turned(0, 0, -90).at(0.275, 0.02, -0.02).mirrored()


def helmet():
    return worn(dome(STEEL, DARK_STEEL) + crest(0.36, CHROME, 0.07) + cheek_guards(DARK_STEEL, CHROME))


def viking_helmet():
    horns = horn([(0.24, 0.19, 0), (0.52, 0.16, 0.03), (0.48, 0.52, 0.1)], 0.085, 0.012, IVORY)
    sockets = torus(0.085, 0.025, GOLD, 10, 5).turned(0, 0, -85).at(0.285, 0.195, 0)
    rivets = stud(0.022, IVORY).turned(80).at(0, 0.105, 0.312).around(10)
    return worn(dome(STEEL, GOLD) + crest(0.34, GOLD, 0.08) + (horns + sockets).mirrored() + rivets
                + cheek_guards(GUNMETAL, GOLD))


def king_helmet():
    band = lathe([(0.28, 0.14), (0.33, 0.28), (0.3, 0.28, DARK_GOLD), (0.25, 0.14)], GOLD, 16)
    point = prism([(-0.125, 0), (0.125, 0), (0, 0.2)], 0.035, GOLD) + sphere(0.04, IVORY, 6).at(0, 0.21)
    jewel = lathe([(0.045, 0), (0.025, 0.025), (0, 0.025)], NEON_CYAN, 6).turned(108).at(0, 0.225, 0.305)
    velvet = lathe(arc(0.27, 0, 90, 4, (0, 0.2)), ROYAL_RED, 12) + sphere(0.06, GOLD, 8).at(0, 0.51)
    fur = torus(0.275, 0.058, WHITE, 16, 6).at(0, 0.125)
    return worn(band + (point.turned(16).at(0, 0.27, 0.295) + jewel).around(8) + velvet + fur)


def cuirass(colour, trim, badge):
    shell = lathe([(0, -0.1), (0.27, -0.1), (0.315, -0.09), (0.32, -0.03), (0.305, -0.02, colour), (0.315, 0.1),
                   (0.295, 0.22), (0.24, 0.315, trim), (0.2, 0.36), (0.16, 0.365), (0, 0.3)], trim, 16)
    return shell.scaled(1, 1, 0.9).at(0, 0, 0.012) + badge.turned(-5).at(0, 0.13, 0.29)


def medal(rim, field, sign):
    return barrel([(0.125, -0.04), (0.12, 0.015), (0.1, 0.025, field), (0, 0.025)], rim, 12) + sign.at(0, 0, 0.03)


def pauldron(colour, trim):
    cap = lathe([(0, 0), (0.18, -0.02), (0.19, 0.02), (0.17, 0.04, colour), *arc(0.17, 35, 90, 3)], trim, 12)
    return cap.scaled(1.1, 1, 1)


def on_shoulder(shape):
    return shape.turned(0, 0, 12).at(0.07, 0.02, 0)


def sleeve(radius, length, colour, trim):
    """A plated tube along Y, from the origin up."""
    return lathe([(0, 0), (radius + 0.015, 0), (radius + 0.018, 0.035), (radius, 0.045, colour),
                  (radius, length - 0.045, trim), (radius + 0.018, length - 0.035), (radius + 0.015, length),
                  (0, length)], trim, 10)


def greave(colour, trim):
    kneecap = sphere(0.085, trim, 8).scaled(1, 1, 0.6).at(0, -0.03, 0.13)
    return (sleeve(0.132, 0.17, colour, trim).at(0, -0.22) + kneecap).at(0.013)


def cape():
    """Hangs from the shoulders in folds, with a fur collar."""
    def row(y, wide, back, fold):
        line = [(wide * (i / 4 - 1), y, -back + 0.1 * (i / 4 - 1) ** 2 + fold * (i % 2)) for i in range(9)]
        return [Vector(p) for p in line[::-1]] + [Vector((x, y, z + 0.03)) for x, y, z in line]
    rows = [row(-0.68, 0.56, 0.5, 0.06), row(-0.58, 0.54, 0.48, 0.055), row(-0.1, 0.42, 0.4, 0.03),
            row(0.24, 0.3, 0.32, 0), row(0.38, 0.18, 0.17, 0)]
    collar = sphere(0.07, WHITE, 8).at(0, 0, 0.225).around(12).turned(12).at(0, 0.345)
    return loft(rows, [WHITE] + [ROYAL_RED] * 3) + collar


def armour():
    """Everything that breaks off, by name; "right_" pieces are also exported mirrored as "left_"."""
    spikes = join(spike(0.05, 0.16, IVORY).at(0, 0.15).turned(0, 0, lean) for lean in (22, -28))
    fringe = rod((0, 0, 0.17), (0, -0.09, 0.19), 0.022, GOLD, 5).around(10).scaled(1.1, 1, 1)
    return {
        "helmet": helmet(),
        "chest": cuirass(STEEL, DARK_STEEL, medal(CHROME, GUNMETAL, star(0.08, 0.02, YELLOW))),
        "right_arm": on_shoulder(pauldron(STEEL, DARK_STEEL)),
        "right_shin": greave(STEEL, DARK_STEEL),
        "viking_helmet": viking_helmet(),
        "viking_chest": cuirass(STEEL, GUNMETAL, medal(GOLD, RED, bolt(0.17, 0.02, IVORY))),
        "viking_right_arm": on_shoulder(pauldron(GUNMETAL, GOLD) + spikes),
        "viking_right_shin": greave(STEEL, GUNMETAL),
        "king_helmet": king_helmet(),
        "king_chest": cuirass(GOLD, DARK_GOLD, medal(IVORY, ROYAL_RED, star(0.08, 0.02, GOLD))),
        "king_right_arm": on_shoulder(pauldron(ROYAL_RED, GOLD) + fringe),
        "king_right_shin": greave(GOLD, DARK_GOLD),
    }


def export_armour(name, shape):
    """The tutorial knows a boss's helmet by the name of its intact node."""
    with model(f"gear/{name}"):
        breakable(shape, quarters(shape), "Helmet 1" if name.endswith("_helmet") else "Whole")


def rocket(nose=RED, body=WHITE, fins=RED):
    hull = barrel([(0, -0.24), (0.085, -0.27), (0.06, -0.2, body), (0.1, -0.15), (0.125, -0.02, YELLOW),
                   (0.125, 0.05, nose), (0.11, 0.14), (0.065, 0.23), (0, 0.28)], GUNMETAL, 12)
    fin = blade([(-0.04, 0.11), (-0.17, 0.22), (-0.28, 0.23), (-0.19, 0.06)], 0.03, fins)
    return hull + fin.around(4, "z").turned(0, 0, 45)


def shark_rocket():
    """Comes at the player nose first, so that is where it has a face."""
    eyes = eye(0.036).turned(0, 15).at(0.055, 0.055, 0.19)
    eyes += box((0.075, 0.018, 0.04), NAVY, 0).turned(0, 0, 25).at(0.055, 0.088, 0.205)
    grin = [Vector((0.085 * math.sin(a), -0.068 * math.cos(a), 0.215)) for a in (i * 0.36 for i in range(-3, 4))]
    teeth = join(spike(0.017, 0.04, WHITE, 4).pointing((-p.x, 0.06, 0.05)).at(*p) for p in grin)
    return (rocket(RED, GUNMETAL, GOLD) + eyes.mirrored() + tube(grin, 0.014, NAVY, 5) + teeth).scaled(1.7)


def bomb():
    ball = lathe([(*p, YELLOW if i == 4 else RED) for i, p in enumerate(arc(0.3, -90, 90, 9))], RED, 16)
    fuse = horn([(0, 0.33, 0), (0, 0.46, 0), (0.11, 0.46, 0)], 0.02, 0.018, IVORY, 4, 5)
    spark = star(0.08, 0.02, EMBER, 6) + star(0.08, 0.02, FLAME, 6).turned(0, 90)
    return ball + cylinder(0.09, 0.09, GUNMETAL, 0.015, 10).at(0, 0.31) + fuse + spark.made_of("glow").at(0.13, 0.46)


def build():
    with model("gear/bat"):
        node("Bat", bat().transformed(in_fist("Right")))
    for name, shape, muzzle in (("launcher", launcher(), 0.23), ("cannon", cannon(), 0.28)):
        with model(f"gear/{name}"):
            node(name.title(), shape.transformed(in_fist("Right")))
            marker_in_fist("Muzzle", "Right", (0, muzzle, 0.6))
    with model("gear/shield"):
        held = shield().transformed(in_fist("Left"))
        breakable(held, quarters(held, "yz"))
    with model("gear/king_cape"):
        node("Cape", cape())
    for name, shape in armour().items():
        export_armour(name, shape)
        if "right_" in name:
            export_armour(name.replace("right_", "left_"), shape.scaled(-1, 1, 1))
    for name, shape in (("rocket", rocket().scaled(1.2)), ("shark_rocket", shark_rocket()), ("bomb", bomb())):
        with model(f"bullets/{name}"):
            breakable(shape, quarters(shape))
            node("Tail", None, (0, 0, shape.bounds()[0].z))


if __name__ == "__main__":
    build()
