"""Rows of furniture. Each is 3.6 m long and 0.9 m deep, stands with its back to a wall at z = 0 and faces -Z."""

import random

from decor import extractor, hazard
from modelling import WHITE, box, cylinder, join, lathe, rod, sphere, torus
from paint import *

CARDBOARD = "#E9D2AC"


def legs(width, depth, height, colour=SLATE):
    leg = box((0.06, height, 0.06), colour, 0)
    return join(leg.at(width / 2, height / 2, z) for z in (-depth / 2, depth / 2)).mirrored()


def pot(colour=SNOW):
    return lathe([(0.2, 0), (0.3, 0.5), (0.25, 0.5, "#A88A70"), (0, 0.46)], colour, 8)


def palm(height=1.9):
    leaf = two_sided(join(laid(flat(outline, colour)).turned(x=pitch).at(0, y, z) for outline, colour, pitch, y, z in (
        ([(0, 0), (0.17, 0.45), (-0.17, 0.45)], DARK_LEAF, -40, 0, 0),
        ([(0.17, 0), (0, 0.5), (-0.17, 0)], LEAF, 20, 0.289, 0.345))))
    crown = leaf.around(6) + leaf.turned(x=-30, y=30).scaled(0.85).around(4)
    return pot() + rod((0, 0.4, 0), (0, height, 0), 0.05, OAK, 5) + crown.at(0, height)


def topiary(colour=LEAF):
    return (pot(PEACH) + rod((0, 0.4, 0), (0, 1.5, 0), 0.04, OAK, 5) + sphere(0.44, colour, 8).at(0, 1.3)
            + sphere(0.3, colour, 8).at(0, 1.92))


def desk(screen):
    top = box((1.5, 0.08, 0.8), OAK).at(0, 0.78) + legs(1.36, 0.66, 0.76, SNOW)
    monitor = box((0.74, 0.48, 0.07), INK) + glowing(card(0.64, 0.38, screen, 0.04))
    monitor = monitor.at(0, 0.42) + box((0.1, 0.24, 0.08), SLATE, 0).at(0, 0.1, 0.04)
    drawers = coated(box((0.42, 0.62, 0.66)), TRIM).at(0.44, 0.37)
    return (top + drawers + monitor.at(-0.1, 0.82, 0.15) + box((0.5, 0.03, 0.18), SNOW, 0).at(-0.1, 0.83, -0.2)
            + cylinder(0.06, 0.13, ROSE, sides=6).at(0.52, 0.88, -0.1))


def desks():
    return desk(SKY).at(-0.9, 0, -0.45) + desk(MINT).at(0.9, 0, -0.45)


def bookcase(seed):
    dice = random.Random(seed)
    case = block(-0.8, 0.8, 0, 2.7, -0.3, 0, "#D2B088", 0) + block(0.74, 0.84, 0, 2.74, -0.6, 0, OAK).mirrored()
    for y in (0.1, 0.75, 1.4, 2.05):
        case += block(-0.75, 0.75, y - 0.08, y, -0.58, -0.3, OAK, 0)
        for x in spread(-0.7, 0.7, 5):
            if dice.random() < 0.85:
                case += block(x - 0.12, x + 0.12, y, y + dice.uniform(0.3, 0.5), -0.52, -0.3, dice.choice(PASTELS), 0)
    return case + block(-0.86, 0.86, 2.66, 2.78, -0.64, 0, OAK)


def library():
    return bookcase(1).at(-0.9) + bookcase(2).at(0.9)


def lounge():
    sofa = (block(-1.1, 1.1, 0.1, 0.48, -0.86, -0.1, bevel=0.08) + block(-1.1, 1.1, 0.3, 1.05, -0.32, -0.04, bevel=0.1)
            + block(1, 1.26, 0.06, 0.74, -0.9, -0.04, bevel=0.09).mirrored())
    cushions = join(box((0.45, 0.42, 0.16), colour, 0.06).turned(x=15).at(x, 0.7, -0.42) for x, colour in ((-0.6, BUTTER), (0.6, SNOW)))
    return (coated(sofa, TRIM) + cushions).at(-0.45) + palm().at(1.4, 0, -0.5)


def vending_machine(colour):
    snacks = join(card(0.14, 0.2, PASTELS[(i + 2 * j) % 6], 0.02).at(x, y)
                  for i, x in enumerate(spread(-0.42, 0.22, 3)) for j, y in enumerate(spread(0.8, 1.95, 4)))
    front = glowing(rect(-0.44, 0.75, 0.24, 2, "#F2FBFF", 0.01) + snacks) + rect(-0.4, 0.25, 0.2, 0.5, INK, 0.01)
    return block(-0.55, 0.55, 0, 2.2, -0.8, 0, colour, 0.06) + (front + rect(0.32, 1.1, 0.45, 1.6, INK, 0.01)).at(0, 0, -0.8)


def canteen():
    cooler = block(-0.22, 0.22, 0, 1.05, -0.66, -0.2, SNOW) + cylinder(0.2, 0.55, SKY, 0.07, 10).at(0, 1.33, -0.43)
    return vending_machine(ROSE).at(-1.2) + vending_machine(BUTTER) + cooler.at(1.2)


def files():
    def cabinet(drawers, colour):
        fronts = join(card(0.6, 0.36, SNOW, 0.01).at(0, 0.28 + 0.44 * i) + card(0.24, 0.06, SLATE, 0.02).at(0, 0.34 + 0.44 * i)
                      for i in range(drawers))
        return block(-0.37, 0.37, 0, 0.12 + 0.44 * drawers, -0.7, 0, colour) + fronts.at(0, 0, -0.7)
    return (coated(block(-1.8, 0.7, 0, 0.06, -0.74, 0, bevel=0), TRIM, 0.8) + cabinet(4, MIST).at(-1.35) + cabinet(3, SKY).at(-0.55)
            + cabinet(4, MIST).at(0.25) + topiary().at(1.3, 0, -0.45))


def servers():
    dice = random.Random(3)
    def rack():
        units = join(card(0.84, 0.26, INK, 0.01).at(0, y) + glowing(join(
            card(0.1, 0.08, dice.choice((MINT, BUTTER, SKY)), 0.02).at(x, y) for x in (-0.28, -0.1, 0.26))) for y in spread(0.2, 2.5, 6))
        return block(-0.52, 0.52, 0, 2.7, -0.8, 0, MIST, 0.05) + units.at(0, 0, -0.8)
    return join(rack().at(x) for x in (-1.2, 0, 1.2))


def plants():
    trough = block(-0.9, 0.9, 0, 0.6, -0.8, -0.1, SNOW, 0.05)
    hedge = join(sphere(0.36, colour, 8).at(x, 0.74, -0.45) for x, colour in ((-0.55, LEAF), (0, DARK_LEAF), (0.55, LEAF)))
    return trough + hedge + palm(2.3).at(-1.4, 0, -0.5) + palm(1.6).at(1.4, 0, -0.5)


def carton(size, colour=CARDBOARD):
    tape = box((0.12, size[1] + 0.01, size[2] + 0.01), SNOW, 0)
    return (box(size, colour) + tape).at(0, size[1] / 2)


def racks():
    dice = random.Random(5)
    frame = coated(join(block(x - 0.05, x + 0.05, 0, 4, z - 0.05, z + 0.05, bevel=0) for x in (-1.75, 0, 1.75) for z in (-0.85, -0.08)), TRIM, 0.85)
    for y in (0.2, 1.45, 2.7, 3.9):
        frame += block(-1.78, 1.78, y - 0.12, y, -0.88, -0.05, PEACH, 0)
    for y in (0.2, 1.45, 2.7):
        for x in spread(-1.75, 1.75, 4):
            if dice.random() < 0.8:
                size = (dice.uniform(0.55, 0.72), dice.uniform(0.5, 0.95), 0.66)
                frame += carton(size, dice.choice((CARDBOARD, CARDBOARD, SKY, SAND))).at(x, y, -0.47)
    return frame


def pallets():
    pallet = block(-0.8, 0.8, 0.1, 0.17, -0.9, 0, OAK, 0) + join(block(x - 0.07, x + 0.07, 0, 0.1, -0.9, 0, "#C9A87C", 0) for x in (-0.7, 0, 0.7))
    sack = box((0.74, 0.28, 0.8), SNOW, 0.11)
    sacks = join(sack.turned(y=7 * (i % 3 - 1)).at(0.38 * (1 if i % 2 else -1), 0.3 + 0.26 * (i // 2), -0.45) for i in range(7))
    stack = (carton((0.72, 0.8, 0.8)).at(-0.38, 0.17, -0.45) + carton((0.72, 0.8, 0.8), MIST).at(0.38, 0.17, -0.45)
             + carton((0.8, 0.7, 0.7), SAND).turned(y=12).at(0, 0.97, -0.45))
    return (pallet + sacks).at(-0.92) + (pallet + stack).at(0.92)


def containers():
    def container(length, colour):
        ribs = join(block(x - 0.07, x + 0.07, 0.14, 1.46, -0.9, -0.84, colour, 0) for x in spread(-length / 2, length / 2, round(length * 3)))
        return block(-length / 2, length / 2, 0, 1.6, -0.85, 0, colour, 0.05) + ribs
    return container(3.6, SKY) + container(2.6, ROSE).at(0.3, 1.6)


def conveyor():
    belt = block(-1.8, 1.8, 0.72, 0.9, -0.82, -0.08, SLATE, 0.07) + legs(3, 0.6, 0.75, MIST).at(0, 0, -0.45)
    hood = coated(block(-0.55, 0.55, 0.6, 2, -0.9, 0, bevel=0.08), TRIM) + hazard(0.9, 0.2).at(0, 0.9, -0.9)
    lights = glowing(join(disc(0.09, colour, 0.01, 8).at(x, 1.55, -0.9) for x, colour in zip((-0.28, 0, 0.28), (ROSE, BUTTER, LAMPLIGHT))))
    return (belt + hood + lights + rod((0, 2, -0.4), (0, 3.4, -0.4), 0.18, MIST) + carton((0.5, 0.45, 0.5)).at(-1.2, 0.9, -0.45)
            + carton((0.55, 0.6, 0.5), SAND).at(1.2, 0.9, -0.45))


def tanks():
    tank = lathe([(0.3, 0), (0.3, 0.2), (0.45, 0.35), (0.45, 1.5, BUTTER), (0.45, 1.8, SNOW), (0.45, 2.5), (0.3, 2.8), (0.08, 2.9, SLATE), (0.08, 3.3)], SNOW, 12)
    dial = disc(0.16, SLATE, 0, 10) + disc(0.12, WHITE, 0.01, 10)
    row = join((tank + dial.at(0, 1.1, -0.46)).at(x, 0, -0.45) for x in (-1.2, 0, 1.2))
    return row + coated(rod((-1.8, 3.3, -0.45), (1.8, 3.3, -0.45), 0.14), TRIM)


def lockers():
    door = join(card(0.3, 0.04, SLATE, 0.01).at(0, y) for y in (1.6, 1.7, 1.8)) + card(0.05, 0.2, SNOW, 0.01).at(0.16, 1.1)
    row = join((coated(block(-0.28, 0.28, 0, 2.1, -0.6, 0), TRIM, 1 - i % 2 * 0.1) + door.at(0, 0, -0.6)).at(x)
               for i, x in enumerate(spread(-1.8, 0.6, 4)))
    tyres = join(torus(0.28, 0.14, SLATE, 10, 6).at(1.25 + 0.04 * (i % 2), 0.14 + 0.27 * i, -0.45) for i in range(3))
    return row + tyres


def vents():
    unit = block(-0.62, 0.62, 0.12, 1.35, -0.8, -0.05, MIST, 0.05) + extractor(0.42).at(0, 0.74, -0.76) + legs(1, 0.5, 0.14).at(0, 0, -0.42)
    flue = lathe([(0.22, 0), (0.22, 1.9, SLATE), (0.16, 1.9), (0.16, 2.1, SNOW), (0.42, 2.1), (0, 2.45)], SNOW, 10)
    return unit.at(-1.15) + unit.at(0.2) + flue.at(1.35, 0, -0.45)


def garden():
    bed = block(-1.8, 1.8, 0, 0.5, -0.85, -0.05, OAK, 0.04)
    def tree(height, colour):
        return rod((0, 0.5, 0), (0, height, 0), 0.08, "#B8946C", 5) + join(
            sphere(r, colour, 8).at(x, height + y) for r, x, y in ((0.7, 0, 0.3), (0.48, -0.55, -0.05), (0.5, 0.55, 0)))
    shrubs = join(sphere(0.33, LEAF, 7).at(x, 0.58, -0.45) for x in (-1.45, -0.3, 0.3, 1.45))
    return bed + shrubs + tree(2.6, "#F8C4D8").at(-0.9, 0, -0.45) + tree(2, "#FBDCE6").at(0.95, 0, -0.45)


def cafe():
    canopy = lathe([(0.95, 2.25), (0.6, 2.55), (0, 2.75)], sides=8)
    canopy = two_sided(canopy.painted(lambda centre: SNOW if (centre.x * centre.z > 0) == (abs(centre.x) > abs(centre.z)) else ROSE))
    table = canopy + rod((0, 0, 0), (0, 2.7, 0), 0.035, SNOW, 5) + cylinder(0.42, 0.06, SNOW, sides=12).at(0, 0.85)
    stool = coated(cylinder(0.2, 0.5, sides=8, top=0.24), TRIM).at(0.75, 0.25).mirrored()
    return (table + stool).at(-0.6, 0, -0.45) + topiary().at(1.35, 0, -0.45)


def solar():
    cells = join(card(0.44, 0.5, "#7F9BDC", 0.04).at(x, y) for x in (-0.5, 0, 0.5) for y in (-0.28, 0.28))
    panel = (box((1.64, 1.24, 0.06), SNOW) + cells).turned(x=45).at(0, 1, -0.45) + legs(1.2, 0.1, 0.95).at(0, 0, -0.4)
    return panel.at(-0.9) + panel.at(0.9)


def aerials():
    bowl = two_sided(lathe([(0, 0), (0.45, 0.08), (0.8, 0.32)], SNOW, 12)) + rod((0, 0, 0), (0, 0.7, 0), 0.025, SLATE, 4) + sphere(0.08, ROSE, 6).at(0, 0.7)
    dish = bowl.turned(x=-55, y=25).at(0, 1.6) + cylinder(0.3, 1.6, MIST, sides=6, top=0.08).at(0, 0.8)
    mast = join(cylinder(0.16 - 0.022 * i, 1, (SNOW, ROSE)[i % 2], sides=6, top=0.138 - 0.022 * i).at(0, 0.5 + i) for i in range(6))
    mast += join(rod((-w, y, 0), (w, y, 0), 0.03, SNOW, 4) for w, y in ((0.7, 4.2), (0.5, 4.8), (0.3, 5.4)))
    return dish.at(-0.9, 0, -0.4) + (mast + glowing(sphere(0.14, "#FFB3B8", 6)).at(0, 6.1) + block(-0.4, 0.4, 0, 0.6, -0.4, 0.4, MIST)).at(1.1, 0, -0.45)


def make():
    for row in (desks, library, lounge, canteen, files, servers, plants, racks, pallets, containers, conveyor, tanks,
                lockers, vents, garden, cafe, solar, aerials):
        save(f"furniture/{row.__name__}", solid=row())
