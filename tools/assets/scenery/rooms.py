"""The shells of the office, the warehouse and the rooftop, one for each plan."""

import itertools

from decor import *
from furniture import palm
from modelling import Shape, box, cylinder, join, lathe, prism, rod, sphere, torus
from paint import *
from plans import *

PLANS = [Plan("straight"), Plan("left", exit="left"), Plan("right", exit="right"),
         Plan("corridor", 4, 6, 5), Plan("hall", 10, 14, 8), Plan("bridge", pits=True),
         Plan("balcony", exit="right", open_end=True)]


def brink(length):
    """The striped edge of a drop, running along X."""
    return laid(hazard(length, 0.3, 0.006))


def drops(plan, shaft):
    """Marks the plan's edges; `shaft` walls in its pits."""
    shape = brink(plan.width).at(0, 0, plan.length - 0.15) if plan.open_end else Shape()
    if not plan.pits:
        return shape
    far = plan.length - 1
    shape += brink(far - PIT_START).turned(y=90).at(BRIDGE_HALF_WIDTH - 0.15, 0, (PIT_START + far) / 2).mirrored()
    shape += coated(block(-BRIDGE_HALF_WIDTH, BRIDGE_HALF_WIDTH, -0.5, -0.02, PIT_START, far, bevel=0), TRIM, 0.8)
    if shaft:
        shape += coated(block(-plan.half, plan.half, -PIT_DEPTH, -0.01, PIT_START, far, bevel=0).where(lambda c: c.y < -1).inside_out(), TRIM, 0.8)
    return shape


def signpost(plan):
    """Which way the far wall's arrow points, where the way turns."""
    return {"left": 90, "right": -90}[plan.exit]


def ceiling(plan, opening):
    """A flat ceiling around a skylight of half width `opening`, with the skylight's glazing bars."""
    y, shape = plan.height, Shape()
    shape += coated(block(opening, plan.width / 2, y, y + 0.3, 0, plan.length, bevel=0).mirrored(), WALL)
    shape += coated(block(opening - 0.1, opening + 0.2, y - 0.14, y + 0.34, 0, plan.length, bevel=0).mirrored(), TRIM)
    for z in spread(0, plan.length, round(plan.length / 1.5)):
        shape += rod((opening, y + 0.3, z), (0, y + 0.3 + opening * 0.55, z), 0.05, SNOW, 4).mirrored()
    return shape + rod((0, y + 0.3 + opening * 0.55, 0), (0, y + 0.3 + opening * 0.55, plan.length), 0.07, SNOW, 4)


def pilasters(wall, height, width, depth):
    edges = [wall.length * (i / len(wall.bays()) - 0.5) for i in range(1, len(wall.bays()))]
    above_door = [wall.door is not None and abs(x - wall.door) < 1.7 for x in edges]
    return join(block(x - width / 2, x + width / 2, DOOR_HEIGHT + 0.3 if high else 0, height, -depth, 0) for x, high in zip(edges, above_door))


def office_wall(plan, wall, pictures):
    shape = coated(wall.masonry(plan.height), WALL) + coated(wall.strip(0, 1.1, 0.03), TRIM)
    shape += (wall.strip(0, 0.2, 0.07) + wall.strip(1.1, 1.2, 0.08) + wall.door_frame()).painted(SNOW)
    shape += block(-wall.length / 2, wall.length / 2, plan.height - 0.3, plan.height, -0.12, 0, SNOW, 0)
    if wall.side in ("left", "right"):
        shape += pilasters(wall, plan.height, 0.36, 0.14).painted(SNOW)
        for i, (x, door) in enumerate(wall.bays()):
            if door:
                shape += window(2, 1.4, i).at(x, 4.6)
            elif (wall.side == "left") != (plan.exit == "left") or plan.name == "hall":
                shape += window(2, plan.height - 2.6, i).at(x, plan.height / 2 + 0.45)
            else:
                shape += next(pictures)(1.8, 1.6).at(x, plan.height - 2.1)
    elif wall.side == "far" and wall.door is None:
        shape += window(5, 2.7, 9).at(0, 4) + way_sign(signpost(plan), 1.2).at(0, 1.9)
    elif wall.side == "far":
        shape += way_sign().at(0, 3.7)
        if plan.name == "hall":
            shape += crest(1.7).at(0, 5.9) + banner(1.4, 4.4).at(3.1, 7.2, -0.1).mirrored()
        elif plan.name != "corridor":
            shape += clock(0.72).at(0, 4.9) + chart(1.2, 1.5).at(-2.3, 3.6) + landscape(1.2, 1.5).at(2.3, 3.6)
    return wall.placed(shape)


def office(plan):
    pattern = {"straight": checker, "left": parquet, "right": diamonds, "corridor": chevrons, "hall": diamonds,
               "bridge": checker, "balcony": parquet}[plan.name]
    pictures = itertools.cycle([landscape, chart, target])
    shell = floor(plan, pattern) + drops(plan, True) + ceiling(plan, plan.half * 0.5)
    shell += join(office_wall(plan, wall, pictures) for wall in plan.walls())
    if pattern is parquet:
        rug = coated(disc(1.9, lift=0.006, sides=28), PATTERN) + band(1.5, 1.65, SNOW, 0.012, sides=28) + star(0.9, SNOW, 0.012, 8, 0.6)
        shell += laid(rug).at(0, 0, 6)
    if plan.name == "hall":
        shell += laid(coated(rect(-1.3, 0, 1.3, plan.length, lift=0.006), TRIM, 0.92) + rect(1.05, 0, 1.17, plan.length, BUTTER, 0.012).mirrored())
    lamps = Shape()
    for z in spread(1.5, plan.length + 1.5, round(plan.length / 3))[:-1]:
        shell += block(-plan.half, plan.half, plan.height - 0.36, plan.height - 0.02, z - 0.14, z + 0.14, SNOW)
        lamp = pendant(plan.height * 0.24).at(0, plan.height - 0.3, z)
        lamps += lamp if plan.name == "corridor" else lamp.at(plan.half * 0.52).mirrored()
    if plan.name in ("left", "hall", "balcony", "bridge"):
        lamps += join(bunting(2 * plan.half).at(0, plan.height - 0.6, z) for z in (4.5, 7.5))
    return shell + lamps, Shape()


def warehouse_wall(plan, wall):
    shape = coated(wall.masonry(plan.height), WALL) + coated(wall.strip(0, 1.5, 0.05), TRIM)
    shape += wall.strip(0, 0.25, 0.1).painted(SLATE) + wall.strip(1.5, 1.62, 0.09).painted(SNOW) + wall.door_frame().painted(BUTTER)
    for x in spread(-wall.length / 2, wall.length / 2, round(wall.length * 2)):
        over_door = wall.door is not None and abs(x - wall.door) < 1.6
        shape += coated(rect(x - 0.07, 3.3 if over_door else 1.6, x + 0.07, plan.height, lift=0.01), WALL, 0.92)
    if wall.side in ("left", "right"):
        shape += coated(pilasters(wall, plan.height, 0.3, 0.2), TRIM, 0.85)
        shape += join(window(2.1, 0.9, i).at(x, plan.height - 1) for i, (x, _) in enumerate(wall.bays()))
        shape += rod((-wall.length / 2, plan.height - 1.85, -0.3), (wall.length / 2, plan.height - 1.85, -0.3), 0.1, ROSE if wall.side == "left" else SKY)
        return wall.placed(shape)
    gable = prism([(-plan.width / 2, 0), (plan.width / 2, 0), (0, plan.width / 4)], THICKNESS)
    shape += coated(gable.at(0, plan.height, THICKNESS / 2), WALL)
    if wall.side == "far" and wall.door is None:
        shutter = join(block(-2, 2, y - 0.19, y + 0.19, -0.16, 0, (MIST, SNOW)[i % 2]) for i, y in enumerate(spread(0, 4, 10)))
        shape += shutter + block(-2.2, 2.2, 4, 4.5, -0.35, 0, SLATE) + hazard(4.2, 0.34).at(0, 4.25, -0.35)
        shape += way_sign(signpost(plan), 1.5).at(0, 2.7, -0.2) + extractor(0.75).at(0, 5.8)
    elif wall.side == "far":
        shape += hazard(2.9, 0.22).at(0, 3.15, -0.18) + way_sign().at(0, 3.75)
        if plan.name == "hall":
            shape += crest(1.8).at(0, 6.4) + extractor(0.8).at(3.2, 5.4).mirrored() + warning(1).at(3.2, 3).mirrored()
        elif plan.name != "corridor":
            shape += extractor(0.85).at(0, 5.5) + warning(0.9).at(-2.3, 3.2) + clock(0.5).at(2.3, 3.4)
    return wall.placed(shape)


def truss(plan):
    half, rise = plan.width / 2, plan.width / 4
    bars = [((0, 0), (half, 0), 0.1), ((0, rise), (half, 0), 0.1), ((0, 0), (half / 2, rise / 2), 0.06),
            ((half / 2, 0), (half / 2, rise / 2), 0.06), ((0.01, 0), (0.01, rise), 0.06)]
    return coated(join(rod((*a, 0), (*b, 0), radius, sides=4) for a, b, radius in bars).mirrored(), TRIM, 0.9)


def hoist(plan):
    """A crane's beam across the room, with its hook."""
    beam = block(-plan.half, plan.half, -0.2, 0.2, -0.18, 0.18, BUTTER) + hazard(2 * plan.half - 0.4, 0.26).at(0, 0, -0.18)
    hook = torus(0.2, 0.06, SLATE, 10, 5).turned(x=90).where(lambda c: c.x > 0 or c.y < 0.04).at(0, -1.65)
    trolley = box((0.7, 0.45, 0.6), ROSE, 0.06).at(0, -0.35) + rod((0, -0.5, 0), (0, -1.3, 0), 0.025, INK, 4) + box((0.26, 0.3, 0.2), BUTTER).at(0, -1.33)
    return beam + (trolley + hook).at(plan.half * 0.4)


def warehouse(plan):
    shell = floor(plan, checker if plan.name in ("right", "corridor") else slabs, 1.17) + drops(plan, True)
    shell += join(warehouse_wall(plan, wall) for wall in plan.walls())
    half, rise = plan.width / 2, plan.width / 4
    slope = prism([(half, 0), (half, 0.2), (half * 0.45, rise * 0.55 + 0.2), (half * 0.45, rise * 0.55)], plan.length)
    shell += coated(slope.at(0, plan.height, plan.length / 2).mirrored(), WALL, 0.96)
    shell += join(rod((x, plan.height + rise * (1 - abs(x) / half), 0), (x, plan.height + rise * (1 - abs(x) / half), plan.length), 0.08, SNOW, 4)
                  for x in (-half * 0.72, -half * 0.45, 0, half * 0.45, half * 0.72))
    if not plan.pits and plan.name != "corridor":
        lane = rect(1.75, 0.3, 1.9, plan.length - 0.4, BUTTER, 0.006).mirrored()
        shell += laid(lane + join(coated(arrow(1.1, lift=0.006), PATTERN).at(0, z) for z in (3.6, 7)))
    trusses = Shape()
    for z in spread(1.5, plan.length + 1.5, round(plan.length / 3))[:-1]:
        trusses += truss(plan).at(0, plan.height, z)
        lamp = tube_light(1, 1.4) if plan.name in ("corridor", "right", "bridge") else pendant(1.2, 0.5)
        shell += (lamp if plan.name == "corridor" else lamp.at(plan.half * 0.55).mirrored()).at(0, plan.height, z)
    if plan.name in ("straight", "hall", "balcony"):
        shell += hoist(plan).at(0, plan.height - 0.45, 7.5)
    return shell, trusses


def water_tower():
    tank = lathe([(0, 3.6), (1.3, 3.6), (1.3, 4.1, SNOW), (1.3, 4.25, OAK), (1.3, 5.3, SNOW), (1.3, 5.45, OAK), (1.3, 6, ROSE), (1.55, 6), (0, 7.1)], OAK, 14)
    stilts = (rod((1.1, -6, 1.1), (0.8, 3.6, 0.8), 0.09, SLATE, 5) + rod((1, 0.6, 1), (-0.82, 3.3, 0.82), 0.04, SLATE, 4)
              + rod((-1, 0.6, 1), (0.82, 3.3, 0.82), 0.04, SLATE, 4))
    return tank + stilts.around(4)


def billboard(picture):
    posts = rod((1.6, -4, 0.2), (1.6, 0, 0.2), 0.09, SLATE, 5).mirrored()
    bulbs = join(sphere(0.09, LAMPLIGHT, 6).at(x, y, -0.1) for x in spread(-2.5, 2.5, 7) for y in (-1.45, 1.45))
    return posts + box((5.3, 3.2, 0.1), SNOW).at(0, 0, 0.06) + glowing(picture(4.8, 2.5) + bulbs)


def gatehouse(wall):
    """The brick wall around a rooftop's doorway."""
    half = min(wall.length / 2, 2.2)
    bricks = block(DOOR_HALF_WIDTH, half, 0, 3, 0, THICKNESS, bevel=0).mirrored() + block(-half, half, 3, 3.9, 0, THICKNESS, bevel=0)
    marks = join(card(0.42, 0.17, lift=0.01).at(1.72 + 0.06 * (i % 2), 0.5 + 0.47 * i) for i in range(7)).mirrored()
    cap = block(-half - 0.12, half + 0.12, 3.9, 4.12, -0.16, THICKNESS, SNOW)
    shape = coated(bricks, WALL) + coated(marks, WALL, 0.88) + cap + (way_sign(0, 0.8).at(0, 3.6) if wall.side != "near" else Shape())
    return shape.at(wall.door) + coated(wall.door_frame(), TRIM)


def facade(half_width, near, far):
    """The building under a roof."""
    body = coated(block(-half_width, half_width, -40, -0.02, near, far, bevel=0), WALL, 0.92)
    panes = join(card(0.9, 1.2, LAMPLIGHT, 0.03).at(x, y, near) for x in spread(-half_width, half_width, 4) for y in (-1.8, -4.4, -7))
    return body + glowing(panes)


def parapet(plan, wall):
    if plan.pits and wall.side in ("left", "right"):
        return Shape()
    low = join(coated(block(a, b, 0, 0.8, 0, THICKNESS, bevel=0), WALL) + coated(block(a, b, 0.8, 0.96, -0.08, THICKNESS), TRIM)
               for a, b in wall.stretches(0.2))
    return wall.placed(low + (gatehouse(wall) if wall.door is not None else Shape()))


def rooftop(plan):
    pattern = {"left": parquet, "right": chevrons, "corridor": parquet, "bridge": parquet, "balcony": diamonds}.get(plan.name, slabs)
    shell = floor(plan, pattern, 1) + drops(plan, False)
    ends = [(0, PIT_START), (plan.length - 1, plan.length)] if plan.pits else [(0, plan.length)]
    shell += join(facade(plan.width / 2, near, far) for near, far in ends)
    solid = join(parapet(plan, wall) for wall in plan.walls())
    reach = BRIDGE_HALF_WIDTH + 0.1 if plan.pits else plan.half + 0.1
    height = 5.6 if plan.name == "hall" else 4.9
    for i, z in enumerate((3,) if plan.name == "corridor" else (4.2, 6.6) if plan.exit != "far" else (4.2, 7, 9.8)):
        pole = rod((reach, -0.4, z), (reach, height, z), 0.06, SNOW, 6) + glowing(sphere(0.2, LAMPLIGHT, 8)).at(reach, height + 0.15, z)
        garland = bunting if (i + len(plan.name)) % 3 == 0 else fairy_lights
        shell += pole.mirrored() + garland(2 * reach, reach * 0.22).at(0, height - 0.1, z)
    far = plan.length - THICKNESS
    if plan.name == "hall":
        pad = coated(disc(3.6, lift=0.006, sides=32), PATTERN) + band(3, 3.25, SNOW, 0.012, sides=32) + star(2, BUTTER, 0.012)
        shell += laid(pad).at(0, 0, 7) + glowing(crest(2.3).where(lambda c: c.z < -0.07)).at(0, 6.3, far) + crest(2.3).at(0, 6.3, far + 0.02)
    elif plan.name == "straight":
        shell += water_tower().at(-4.9, 1, 10) + laid(join(coated(arrow(1.1, lift=0.006), PATTERN).at(0, z) for z in (3.6, 7)))
    elif plan.name in ("left", "right"):
        shell += billboard(landscape if plan.name == "left" else target).at(0, 4.6, far) + way_sign(signpost(plan), 1.2).at(0, 1.35, far)
    return shell, solid


def finish():
    """The terrace beyond a level's last door."""
    plan = Plan("finish", length=9)
    flags = join(card(0.4, 0.4, (SNOW, INK)[(i + j) % 2], 0.07).at(x, y)
                 for i, x in enumerate(spread(-2.4, 2.4, 12)) for j, y in enumerate((-0.2, 0.2)))
    arch = (box((5, 1, 0.12), SNOW) + flags).at(0, 4.2) + coated(rod((2.5, 0, 0), (2.5, 4.8, 0), 0.14).mirrored(), TRIM)
    balloons = join(sphere(0.36, colour, 10).scaled(1, 1.2, 1).at(2.5 + x, 5.2 + y, z)
                    for colour, x, y, z in ((ROSE, -0.35, 0.1, 0), (BUTTER, 0.35, 0.2, 0), (SKY, 0, 0.75, 0.1))).mirrored()
    cup = lathe([(0.5, 0), (0.5, 0.14), (0.14, 0.3), (0.12, 0.6), (0.5, 0.9), (0.66, 1.7), (0.58, 1.7), (0, 1)], "#FFD45C")
    cup += torus(0.3, 0.06, "#FFD45C", 12, 6).turned(x=90).at(0.7, 1.25).mirrored()
    podium = cylinder(1.3, 0.4, SNOW, 0.05).at(0, 0.2) + coated(cylinder(0.9, 0.5, bevel=0.05), TRIM).at(0, 0.65) + cup.at(0, 0.9)
    rails = join(parapet(plan, wall) for wall in plan.walls()[1:3]) + coated(block(-3.5, 3.5, 0, 0.9, 8.75, 9), WALL)
    solid = (arch + balloons).at(0, 0, 5.5) + podium.at(0, 0, 7) + rails + palm(2.4).at(2.6, 0, 8).mirrored()
    return floor(plan, checker) + facade(3.5, 0, 9), solid


def make():
    for setting in (office, warehouse, rooftop):
        for plan in PLANS:
            save(f"{setting.__name__}/{plan.name}", *setting(plan), plan.shade)
    save("finish", *finish())
