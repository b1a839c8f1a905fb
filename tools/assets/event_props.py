"""The event's turret in both looks, its bullets, and the things that fallen enemies drop."""

import sys
from pathlib import Path

from mathutils import Vector

sys.path.insert(0, str(Path(__file__).parent))
from modelling import *
from parts import *


def hover_base():
    hull = lathe([(0, -0.5), (0.1, -0.5, DARK_STEEL), (0.16, -0.52), (0.14, -0.42, WHITE), (0.3, -0.36),
                  (0.38, -0.28, TEAL), (0.39, -0.22, WHITE), (0.3, -0.17, NAVY), (0.2, -0.17), (0, -0.17)], NAVY)
    jet = lathe([(0, -0.8), (0.08, -0.62, WHITE), (0.1, -0.5)], NEON_CYAN, 10).made_of("glow")
    pod = torus(0.1, 0.035, TEAL, 12, 6) + cylinder(0.085, 0.02, NEON_CYAN, sides=10).made_of("glow")
    return hull + jet + pod.at(0, -0.26, -0.47).around(3)


def gun_barrel(radius, length, colour, light):
    pipe = barrel([(radius, 0), (radius, length - 0.12, colour), (radius * 1.4, length - 0.1), (radius * 1.4, length),
                   (radius * 0.9, length)], DARK_STEEL, 10)
    return pipe + barrel([(radius * 0.9, length), (0, length - 0.02)], light, 10).made_of("glow")


def turret_head(colour, light):
    """A ball with a pair of eyes, its gun to be added as the nose."""
    ball = lathe([(*p, colour if i in (3, 7) else WHITE) for i, p in enumerate(arc(0.27, -90, 90, 8))])
    visor = tube([rotation(-24, yaw) @ Vector((0, 0, 0.215)) for yaw in (-30, -10, 10, 30)], 0.075, NAVY)
    eyes = sphere(0.04, light, 8).scaled(1, 1, 0.5).at(0, 0, 0.285).turned(-24, 20).mirrored().made_of("glow")
    aerial = rod((0, 0.25, -0.08), (0, 0.44, -0.14), 0.012, DARK_STEEL, 5)
    lamp = glowing(sphere(0.04, light, 8)).at(0, 0.45, -0.14)
    return ball + visor + eyes + aerial + lamp


def basic_head():
    ears = cylinder(0.11, 0.6, TEAL, 0.03, 12).turned(0, 0, 90)
    return turret_head(TEAL, NEON_CYAN) + ears + gun_barrel(0.06, 0.42, TEAL, NEON_CYAN).at(0, -0.04, 0.2)


def improved_head():
    pod = barrel([(0, -0.24), (0.1, -0.2), (0.125, -0.1, WHITE), (0.125, 0, GOLD), (0.125, 0.12),
                  (0.09, 0.17), (0, 0.17)], GOLD, 12)
    wing = prism([(0.08, 0.05), (0.3, 0.3), (0.16, 0.26), (0, 0.1)], 0.05, NEON_PINK, 0.01).at(0, 0, -0.08)
    side = pod + wing + gun_barrel(0.05, 0.36, GOLD, NEON_PINK).at(0, 0, 0.15)
    nose = gun_barrel(0.075, 0.44, GOLD, NEON_PINK).at(0, -0.05, 0.2)
    return turret_head(GOLD, NEON_PINK) + side.at(0.34, 0.02).mirrored() + nose


def pellet(colour, size):
    drop = barrel([(0, -0.3), (0.07, -0.05), (0.09, 0.04, WHITE), (0.06, 0.11), (0, 0.13)], colour, 8)
    return glowing(drop.scaled(size))


def dynamite():
    stick = cylinder(0.105, 0.66, RED, 0.025, 10)
    band = cylinder(0.3, 0.16, YELLOW, 0.02, 12)
    clock = barrel([(0.12, 0), (0.12, 0.06), (0.1, 0.07, WHITE), (0, 0.07)], NAVY, 12)
    hands = tube([(0, 0.07, 0.075), (0, 0, 0.075), (0.05, -0.02, 0.075)], 0.012, NAVY, 4)
    fuse = horn([(0, 0.32, 0), (0, 0.48, 0), (0.12, 0.46, 0)], 0.02, 0.018, WHITE, 4, 5)
    return stick + stick.at(0.185).around(6) + band + (clock + hands).at(0, 0, 0.27).around(2) + fuse


def fuel_cell():
    drum = lathe([(0, -0.4), (0.27, -0.4), (0.31, -0.36), (0.31, -0.29), (0.28, -0.28, RED), (0.3, -0.13, YELLOW),
                  (0.3, 0.13, RED), (0.28, 0.28, INDIGO), (0.31, 0.29), (0.31, 0.36), (0.27, 0.4, NEON_PINK),
                  (0.2, 0.38), (0, 0.38)], INDIGO, 14)
    return drum + bolt(0.24, 0.03, NAVY).at(0, 0, 0.295).around(4)


def toy_block():
    signs = star(0.19, 0.04, YELLOW).at(0, 0, 0.3)
    return box((0.6, 0.6, 0.6), BLUE, 0.06, 2) + signs.around(4) + signs.turned(90).around(2, "x")


def build():
    with model("event/turret"):
        floating = node("Float", hover_base())
        node("Muzzle", None, (0, -0.04, 0.68), parent=node("Head", basic_head(), parent=floating))
    with model("event/turret_improved"):
        node("Head", improved_head())
    for name, shape in (("turret_bullet", pellet(NEON_CYAN, 1)), ("turret_bullet_improved", pellet(NEON_PINK, 1.4))):
        with model(f"event/{name}"):
            node("Bullet", shape)
    for name, shape in (("dynamite", dynamite()), ("fuel_cell", fuel_cell()), ("toy_block", toy_block())):
        with model(f"event/{name}"):
            breakable(shape, quarters(shape))


if __name__ == "__main__":
    build()
