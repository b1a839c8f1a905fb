"""What closes a doorway: the doors, the wall and the glass. They stand on the origin and face -Z."""

import math
import random
import sys
from pathlib import Path

from mathutils import Vector

sys.path.insert(0, str(Path(__file__).parent))
from modelling import *
from parts import *

WIDTH, HEIGHT = 2.4, 3.0
# The height at which the drill works, and so the middle of every dent and crack.
BORE_Y = 1.5

# How round a brick's edges are, and how far in from them its faces darken, in metres.
BRICK_BEVEL, BRICK_RIM = 0.05, 0.09

DOOR_BLUE, BRICKS, MORTAR, PLASTER = "#4A86E8", ("#E8683F", "#F07E4C", "#D95A38"), "#7A4636", "#FFD98E"


def diced(shape, step=0.2):
    """The same surface cut along a grid in X and Y, so that it has points to bend at."""
    def halves(polygon, axis, at):
        sides = ([], [])
        for a, b in zip(polygon, polygon[1:] + polygon[:1]):
            sides[a[axis] > at].append(a)
            if (a[axis] > at) != (b[axis] > at):
                crossing = a.lerp(b, (at - a[axis]) / (b[axis] - a[axis]))
                sides[0].append(crossing), sides[1].append(crossing)
        return [side for side in sides if side]

    index, faces = {}, []
    for face in shape.faces:
        polygons = [[shape.points[i] for i in face.corners]]
        for axis in (0, 1):
            values = [shape.points[i][axis] for i in face.corners]
            for line in range(math.floor(min(values) / step), math.ceil(max(values) / step)):
                polygons = [half for polygon in polygons for half in halves(polygon, axis, (line + 0.003) * step)]
        for polygon in polygons:
            corners = list(dict.fromkeys(index.setdefault(point.to_tuple(5), len(index)) for point in polygon))
            if len(corners) > 2:
                faces.append(face._replace(corners=corners))
    return Shape(list(index), faces)


def dent(depth, reach, centre=(0, BORE_Y), crumple=0.0):
    """A move that pushes points in around `centre` and puckers them towards it; `crumple` adds folds."""
    def move(point):
        x, y = point.x - centre[0], point.y - centre[1]
        share = math.exp(-(x * x + y * y) / reach ** 2)
        fold = 1 + crumple * math.sin(5 * math.atan2(y, x)) * (1 - share)
        return point + Vector((-0.3 * x * fold, -0.3 * y * fold, depth * fold)) * share
    return move


def dented_node(name, shape, move, parent=None):
    made = node(name, diced(shape), parent=parent)
    blend_shape(made, "Dent", move)
    return made


def debris(shapes, name="Pieces", position=(0, 0, 0)):
    pieces = node(name, position=position)
    for number, shape in enumerate(shapes, 1):
        piece(f"{name}{number}", shape, pieces)


def rivet(x, y, z, radius=0.045, colour=CHROME):
    return stud(radius, colour).turned(-90).at(x, y, z)


def bullseye(z, radius=0.36):
    """The painted mark that says where to drill."""
    def disc(share, colour, lift):
        return cylinder(radius * share, 0.01, colour, sides=20).turned(90).at(0, BORE_Y, z - lift)
    return disc(1, WHITE, 0.006) + disc(0.78, RED, 0.012) + disc(0.52, WHITE, 0.018) + disc(0.28, RED, 0.024)


def cracks(z, length, colour, count=7):
    """Zigzags that run out from the bore."""
    def crack(angle, reach):
        spine = [(0.1 + reach * i / 4, random.uniform(0.03, 0.08) * (-1) ** i, 0.04 * (1 - i / 4.2)) for i in range(5)]
        strokes = (prism([(a, b - w), (c, d - v), (c, d + v), (a, b + w)], 0.01, colour)
                   for (a, b, w), (c, d, v) in zip(spine, spine[1:]))
        return join(strokes).turned(z=angle)
    return join(crack(20 + 360 * i / count, length * random.uniform(0.7, 1)) for i in range(count)).at(0, BORE_Y, z)


def wood_door():
    count, thick = 6, 0.14
    width, tones = WIDTH / count, (WOOD, mix(WOOD, PALE_WOOD, 0.35), mix(WOOD, DARK_WOOD, 0.2))
    lefts = [-WIDTH / 2 + i * width for i in range(count)]
    planks = (box((width, HEIGHT, thick), tones[i % 3]).at(x + width / 2, HEIGHT / 2) for i, x in enumerate(lefts))
    grain = (box((0.022, random.uniform(0.25, 0.5), 0.01), DARK_WOOD, 0).at(x + random.uniform(0.1, 0.3), y, -thick / 2)
             for i, x in enumerate(lefts) for y in (0.25, 1.15 + 0.7 * (i % 2), 2.75))
    bend = dent(0.42, 0.75)
    dented_node("Leaf", join(planks) + join(grain) + bullseye(-thick / 2), bend)
    dented_node("Cracks", cracks(-thick / 2 - 0.04, 0.85, "#4A2A14"), bend)

    def splinters(i, left):
        edges = [[0] * 4] + [[y + random.uniform(0.04, 0.16) * (-1) ** k for k in range(4)] for y in (1.1, 1.85)]
        edges.append([HEIGHT] * 4)
        xs = [left + 0.008 + (width - 0.016) * k / 3 for k in range(4)]
        for low, high in zip(edges, edges[1:]):
            outline = [(x, y + 0.02) for x, y in zip(xs, low)] + [(x, y - 0.02) for x, y in zip(xs, high)][::-1]
            shard = prism(outline, thick, tones[i % 3])
            shard = shard.painted(lambda centre: tones[i % 3] if abs(centre.z) > 0.01 else PALE_WOOD)
            yield shard.warped(lambda point: Vector((point.x, point.y, bend(point).z)))
    debris(shard for i, left in enumerate(lefts) for shard in splinters(i, left))

    half = box((1.12, 0.34, 0.12), DARK_WOOD).at(0.56) + box((0.3, 0.4, 0.15), DARK_STEEL).at(1.02)
    half += rivet(1.02, 0.1, -0.075) + rivet(1.02, -0.1, -0.075) + rivet(0.2, 0, -0.06) + rivet(0.55, 0, -0.06)
    for name, y in (("TopBar", 2.35), ("BottomBar", 0.65)):
        debris([half, half.scaled(-1, 1, 1)], name, (0, y, -0.13))


def hazard_band(y, z, height=0.3):
    def stripe(i):
        x = -1.08 + i * 0.35
        return prism([(x, -height / 2), (x + 0.17, -height / 2), (x + 0.38, height / 2), (x + 0.21, height / 2)], 0.05, NAVY)
    return (box((2.2, height, 0.04), YELLOW, 0) + join(stripe(i) for i in range(6))).at(0, y, z)


def metal_door():
    front = -0.08
    leaf = box((WIDTH - 0.04, HEIGHT - 0.04, 0.16), DOOR_BLUE).at(0, HEIGHT / 2)
    leaf += join(box((2.2, 0.07, 0.05), mix(DOOR_BLUE, WHITE, 0.35)).at(0, 0.6 + 0.3 * i, front) for i in (0, 1, 5, 6))
    leaf += join(box((0.07, 0.55, 0.05), mix(DOOR_BLUE, NAVY, 0.3)).at(x, BORE_Y, front) for x in (-1.06, -0.8, -0.54)).mirrored()
    leaf += hazard_band(0.26, front) + hazard_band(HEIGHT - 0.26, front) + bullseye(front - 0.025)
    dented_node("Leaf", leaf, dent(0.5, 0.8, crumple=0.6))


def door_plate():
    """One of the metal door's armour plates, centred."""
    plate = box((0.8, 0.6, 0.1), STEEL) + box((0.5, 0.3, 0.13), CHROME)
    plate += join(rivet(0.32, y, -0.05, colour=DARK_STEEL) for y in (-0.22, 0.22)).mirrored()
    bend = dent(0.1, 0.35, (0, 0), 0.8)
    dented_node("Face", plate, bend)
    bent = diced(plate).warped(bend)
    debris([bent.where(lambda centre: centre.x < 0.001), bent.where(lambda centre: centre.x >= 0.001)])


def brick(size, colour, grain):
    """A box with worn edges. Each flat face keeps its colour in the middle and darkens across a rim towards the
    bevels, and each corner is a shade lighter or darker than the next, so that no face is one flat colour however near
    or brightly lit it is. `grain` picks those shades: bricks made from alike seeded sources look alike."""
    shape = box(size, colour, BRICK_BEVEL)
    edge = mix(colour, MORTAR, 0.28)

    def mottled(base):
        return mix(base, grain.choice((WHITE, MORTAR)), grain.uniform(0, 0.08))

    def within_rim(point, centre):
        # A face narrower than two rims gets a middle line, or a point, in place of a middle patch.
        return centre + Vector([math.copysign(max(abs(d) - BRICK_RIM, 0), d) for d in point - centre])
    rim, points, faces = {}, list(shape.points), []
    for face in shape.faces:
        outer = [rim.setdefault(i, mottled(edge)) for i in face.corners]
        if max(map(abs, shape.area(face).normalized())) < 0.999:
            faces.append(face._replace(colour=tuple(outer)))
            continue
        inner, middle = {}, []
        for i in face.corners:
            point = within_rim(shape.points[i], shape.centre(face))
            if point.to_tuple(5) not in inner:
                inner[point.to_tuple(5)] = len(points), mottled(colour)
                points.append(point)
            middle.append(inner[point.to_tuple(5)])
        faces.append(face._replace(corners=[i for i, _ in middle], colour=tuple(c for _, c in middle)))
        for k, n in zip(range(4), (1, 2, 3, 0)):
            faces.append(face._replace(corners=[face.corners[k], face.corners[n], middle[n][0], middle[k][0]],
                                       colour=(outer[k], outer[n], middle[n][1], middle[k][1])))
    return Shape(points, faces)


def bricks(loosened):
    """Courses of bricks, pushed in and askew around the bore by `loosened`, from 0 to 1."""
    rows, columns = 7, 4
    width, height = WIDTH / columns, HEIGHT / rows
    for row in range(rows):
        joints = sorted({0, columns, *(i + row % 2 / 2 for i in range(columns))})
        for i, (left, right) in enumerate(zip(joints, joints[1:])):
            x, y = (left + right) / 2 * width - WIDTH / 2, (row + 0.5) * height
            share = loosened * math.exp(-(x * x + (y - BORE_Y) ** 2) / 0.7)
            size, colour = ((right - left) * width - 0.015, height - 0.015, 0.26), BRICKS[(row + 2 * i) % 3]
            laid = brick(size, colour, random.Random(f"brick {row} {i}"))
            yield laid.turned(*(random.uniform(-22, 22) * share for _ in "xyz")).at(x, y, 0.35 * share)


def around_bore(radii, angles):
    """Points about the bore, held inside the doorway."""
    def point(radius, angle):
        x, y = math.cos(angle), math.sin(angle)
        radius = min(radius, WIDTH / 2 / max(abs(x), 1e-6), HEIGHT / 2 / max(abs(y), 1e-6))
        return (radius * x, BORE_Y + radius * y)
    return [point(radius, angle) for radius, angle in zip(radii, angles)]


def spokes():
    """Twelve directions from the bore, among them those of the doorway's corners."""
    corner = math.atan2(HEIGHT, WIDTH)
    quarter = [0.12, corner, 1.42]
    half = quarter + [math.pi - angle for angle in (1.2, corner, 0.4)]
    return half + [math.pi + angle for angle in half]


def ring_of_shards(inner, outer, thick, colour):
    count = len(inner)
    return [prism([inner[i], outer[i], outer[(i + 1) % count], inner[(i + 1) % count]], thick, colour) for i in range(count)]


def jagged(radius):
    return around_bore([radius * (random.uniform(0.7, 0.85) if i % 2 else random.uniform(1, 1.15)) for i in range(12)], spokes())


def wall():
    edge = around_bore([9] * 12, spokes())

    def plastered(hole, loosened):
        plaster = join(ring_of_shards(jagged(hole), edge, 0.05, PLASTER)).at(z=-0.155)
        return plaster + join(bricks(loosened))
    mortar = box((WIDTH - 0.02, HEIGHT - 0.02, 0.16), MORTAR, 0).at(0, HEIGHT / 2)
    node("Whole", plastered(0.78, 0) + mortar + bullseye(-0.13) + cracks(-0.18, 1.05, MORTAR, 5).where(outside(0.7)))
    node("Cracked", plastered(1.05, 0.25) + mortar.at(z=0.04) + cracks(-0.14, 0.7, MORTAR))
    node("Crumbling", plastered(1.45, 0.6))
    debris(bricks(1))


def outside(radius):
    return lambda centre: math.hypot(centre.x, centre.y - BORE_Y) > radius


def glass():
    tint, thick = "#7FD4FF60", 0.04
    gleams = (prism([(x, y), (x + w, y), (x + w + 0.8, y + 1.1), (x + 0.8, y + 1.1)], thick + 0.01, "#FFFFFF70")
              for x, y, w in ((-0.95, 1.5, 0.22), (-0.6, 1.5, 0.08), (0.05, 0.35, 0.12)))
    node("Pane", (box((WIDTH, HEIGHT, thick), tint, 0).at(0, HEIGHT / 2) + join(gleams)).made_of("glass"))
    rails = join(box((WIDTH, 0.1, 0.12), BLUE).at(0, y) for y in (0.05, HEIGHT - 0.05))
    node("Frame", rails + box((0.1, HEIGHT, 0.13), BLUE).at(WIDTH / 2 - 0.05, HEIGHT / 2).mirrored())
    rings = jagged(0.08), jagged(0.9), around_bore([9] * 12, spokes())
    shards = (shard for inner, outer in zip(rings, rings[1:]) for shard in ring_of_shards(inner, outer, thick, "#8FDBFFA8"))
    debris(shard.made_of("glass") for shard in shards)


def build():
    for make in (wood_door, metal_door, door_plate, wall, glass):
        random.seed(make.__name__)
        with model(f"props/{make.__name__}"):
            make()


if __name__ == "__main__":
    build()
