"""The modelling kit behind every script that makes a model.

Scripts describe things in the game's own space: metres and degrees, +X right, +Y up, +Z forward,
Euler angles applied Z, X, Y. Only this file knows about Blender's axes. A model is a few shapes
added together, hung on named nodes and exported:

    with model("props/stool"):
        seat = cylinder(0.2, 0.05, WOOD, bevel=0.01).at(0, 0.45, 0)
        leg = rod((0.1, 0.45, 0), (0.18, 0, 0), 0.02, STEEL)
        node("Seat", seat + leg.around(3))

Run a script with `blender -b --factory-startup --python-exit-code 1 -P tools/assets/NAME.py`.
"""

import contextlib
import io
import math
import sys
from collections import namedtuple
from pathlib import Path

import bmesh
import bpy
import numpy
from mathutils import Euler, Matrix, Vector

# Blender 3.4's glTF add-on still uses this alias, which newer NumPy has dropped.
numpy.bool = bool

CONTENT = Path(__file__).resolve().parents[2] / "content"

CORAL, ORANGE, VIOLET = "#FF4D5E", "#FF9A2E", "#8A4DFF"
STEEL, DARK_STEEL, CHROME = "#9FB2C8", "#5D6C8A", "#DCE6F2"
WOOD, DARK_WOOD, PALE_WOOD = "#C98B4E", "#96602F", "#E8BC82"
RED, YELLOW, GOLD = "#F0323C", "#FFDD3C", "#FFC83D"
TEAL, DARK_TEAL = "#19C3B1", "#0E8C87"
GREEN, BLUE = "#4CD964", "#2E9BFF"
WHITE, NAVY = "#FFFFFF", "#1E2547"

# Neighbouring faces that meet at less than this share their normals, so one bevel looks round.
CREASE_DEGREES = 50

# Points closer than this, in metres, are one.
_SAME_PLACE = 1e-6

# The game is left-handed and Blender right-handed, so this is a reflection.
TO_BLENDER = Matrix(((-1, 0, 0, 0), (0, 0, -1, 0), (0, 1, 0, 0), (0, 0, 0, 1)))

# A face's colour is one "#RRGGBB" for the whole face, or a tuple with one for each corner, which blends across it.
Face = namedtuple("Face", "corners colour material")


def corner_colours(face):
    """The colour of each of a face's corners, in the order of its corners."""
    return face.colour if isinstance(face.colour, tuple) else (face.colour,) * len(face.corners)


def channels(colour):
    """The sRGB channels of "#RRGGBB" or "#RRGGBBAA" from 0 to 1, alpha included."""
    return [value / 255 for value in bytes.fromhex((colour[1:] + "FF")[:8])]


def mix(colour, other, share):
    """`colour` moved `share` of the way to `other`."""
    pairs = zip(channels(colour), channels(other))
    return "#" + "".join(f"{round(255 * (a + (b - a) * share)):02X}" for a, b in pairs)


def linear(colour):
    """A colour in linear light, which is how glTF stores it."""
    *rgb, alpha = channels(colour)
    return [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb] + [alpha]


def rotation(x=0, y=0, z=0):
    """The quaternion of the game's Euler angles."""
    return Euler([math.radians(angle) for angle in (x, y, z)], "ZXY").to_quaternion()


class Shape:
    """Coloured polygons. Every method returns a new shape, so one can be reused freely."""

    def __init__(self, points=(), faces=()):
        self.points = [Vector(point) for point in points]
        self.faces = list(faces)

    def __add__(self, other):
        return join([self, other])

    def warped(self, move):
        """Every point passed through `move(point)`."""
        return Shape([move(point.copy()) for point in self.points], self.faces)

    def transformed(self, matrix):
        shape = self.warped(lambda point: matrix @ point)
        return shape.inside_out() if matrix.determinant() < 0 else shape

    def inside_out(self):
        return Shape(self.points, [f._replace(corners=f.corners[::-1], colour=_reversed(f.colour)) for f in self.faces])

    def at(self, x=0, y=0, z=0):
        return self.transformed(Matrix.Translation((x, y, z)))

    def turned(self, x=0, y=0, z=0):
        return self.transformed(rotation(x, y, z).to_matrix())

    def scaled(self, x, y=None, z=None):
        return self.transformed(Matrix.Diagonal((x, x, x) if y is None else (x, y, z)))

    def pointing(self, direction):
        """Turned so that what was its +Y lies along `direction`."""
        return self.transformed(Vector((0, 1, 0)).rotation_difference(direction).to_matrix())

    def mirrored(self):
        """This shape together with its reflection in X."""
        return self + self.scaled(-1, 1, 1)

    def around(self, count, axis="y"):
        """`count` copies spread evenly about an axis."""
        return join(self.turned(**{axis: 360 * i / count}) for i in range(count))

    def painted(self, colour):
        """In one colour, or in what `colour(centre of a face)` answers for each face."""
        pick = colour if callable(colour) else lambda centre: colour
        return Shape(self.points, [f._replace(colour=pick(self.centre(f))) for f in self.faces])

    def made_of(self, material):
        """In another of the materials "lit", "glow" (emissive) and "glass" (see-through)."""
        return Shape(self.points, [face._replace(material=material) for face in self.faces])

    def where(self, keep):
        """Only the faces for which `keep(centre)` holds."""
        faces = [face for face in self.faces if keep(self.centre(face))]
        used = sorted({i for face in faces for i in face.corners})
        index = {old: new for new, old in enumerate(used)}
        return Shape([self.points[i] for i in used],
                     [f._replace(corners=[index[i] for i in f.corners]) for f in faces])

    def centre(self, face):
        return sum((self.points[i] for i in face.corners), Vector()) / len(face.corners)

    def area(self, face):
        """A face's outward normal, as long as the face is large."""
        first, *rest = (self.points[i] for i in face.corners)
        return sum(((a - first).cross(b - first) for a, b in zip(rest, rest[1:])), Vector()) / 2

    def bounds(self):
        """The lowest and the highest corner of the box around it."""
        return Vector(map(min, zip(*self.points))), Vector(map(max, zip(*self.points)))

    def middle(self):
        low, high = self.bounds()
        return (low + high) / 2


def _reversed(colour):
    return colour[::-1] if isinstance(colour, tuple) else colour


def join(shapes):
    whole = Shape()
    for shape in shapes:
        start = len(whole.points)
        whole.points += shape.points
        whole.faces += [face._replace(corners=[start + i for i in face.corners]) for face in shape.faces]
    return whole


def solid(points, polygons, colour=WHITE, bevel=0, segments=1):
    """A closed shape from polygons wound either way, its sharp edges bevelled."""
    mesh = bmesh.new()
    vertices = [mesh.verts.new(point) for point in points]
    for polygon in polygons:
        mesh.faces.new([vertices[i] for i in polygon])
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    if bevel:
        sharp = [edge for edge in mesh.edges if edge.calc_face_angle(0) > math.radians(40)]
        bmesh.ops.bevel(mesh, geom=sharp, offset=bevel, segments=segments, profile=0.5,
                        affect="EDGES", clamp_overlap=True)
    mesh.verts.index_update()
    faces = [Face([vertex.index for vertex in face.verts], colour, "lit") for face in mesh.faces]
    return Shape([vertex.co for vertex in mesh.verts], faces)


def prism(outline, depth, colour=WHITE, bevel=0, segments=1):
    """An outline of (x, y) points, `depth` thick along Z and centred on it."""
    count = len(outline)
    points = [(x, y, z) for z in (-depth / 2, depth / 2) for x, y in outline]
    sides = [(i, (i + 1) % count, count + (i + 1) % count, count + i) for i in range(count)]
    caps = [range(count), range(count, 2 * count)]
    return solid(points, sides + caps, colour, bevel, segments)


def box(size, colour=WHITE, bevel=None, segments=1):
    """A centred box of 44 triangles, or of 12 with `bevel=0`."""
    x, y, depth = size[0] / 2, size[1] / 2, size[2]
    bevel = min(0.03, min(size) / 5) if bevel is None else bevel
    return prism([(-x, -y), (x, -y), (x, y), (-x, y)], depth, colour, bevel, segments)


def loft(rings, colours, closed=False):
    """A skin over rings of equally many points; a ring of one point closes it there.

    `colours` is one colour, or one for each gap between rings. A ring runs from +Z towards +X
    when the skin advances along +Y.
    """
    starts = [sum(map(len, rings[:i])) for i in range(len(rings))]
    faces = []
    for gap in range(len(rings) - (not closed)):
        near, far = gap, (gap + 1) % len(rings)
        colour = colours if isinstance(colours, str) else colours[gap]
        for i in range(max(len(rings[near]), len(rings[far]))):
            quad = [starts[ring] + step % len(rings[ring])
                    for ring, step in ((near, i), (near, i + 1), (far, i + 1), (far, i))]
            faces.append(Face(list(dict.fromkeys(quad)), colour, "lit"))
    return Shape([point for ring in rings for point in ring], faces)


def circle(radius, sides, y=0):
    """A ring for `loft` about the Y axis."""
    angles = [math.tau * i / sides for i in range(sides if radius > 1e-6 else 1)]
    return [Vector((radius * math.sin(a), y, radius * math.cos(a))) for a in angles]


def lathe(profile, colour=WHITE, sides=16, closed=False):
    """(radius, y) points from the bottom up, spun about Y; radius 0 closes an end.

    A point may carry a third item, the colour from there on.
    """
    colours = []
    for point in profile:
        colour = point[2] if len(point) > 2 else colour
        colours.append(colour)
    return loft([circle(point[0], sides, point[1]) for point in profile], colours, closed)


def cylinder(radius, height, colour=WHITE, bevel=0, sides=16, top=None):
    """Centred and upright; `top` is the upper radius where it differs, 0 for a cone."""
    top, y = radius if top is None else top, height / 2
    lower = [(radius - bevel, -y), (radius, bevel - y)] if bevel else [(radius, -y)]
    upper = [(top, y - bevel), (top - bevel, y)] if bevel and top else [(top, y)]
    return lathe([(0, -y)] + lower + upper + ([(0, y)] if top else []), colour, sides)


def arc(radius, start, end, steps, centre=(0, 0)):
    """Points for a profile or an outline; the angles run from the first axis to the second."""
    angles = [math.radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [(centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a)) for a in angles]


def sphere(radius, colour=WHITE, sides=12):
    return lathe(arc(radius, -90, 90, max(3, sides // 2)), colour, sides)


def torus(radius, thickness, colour=WHITE, sides=16, ring_sides=8):
    """Lying flat; `thickness` is the radius of its cross-section."""
    return lathe(arc(thickness, 0, 360, ring_sides, (radius, 0))[:-1], colour, sides, closed=True)


def rod(start, end, radius, colour=WHITE, sides=8, end_radius=None):
    """A flat-ended cylinder between two points."""
    start, end = Vector(start), Vector(end)
    shape = cylinder(radius, (end - start).length, colour, sides=sides, top=end_radius)
    return shape.pointing(end - start).at(*(start + end) / 2)


def tube(path, radii, colour=WHITE, sides=8):
    """A round-ended hose through the points of `path`, with one radius or one for each point."""
    path = [Vector(point) for point in path]
    radii = radii if isinstance(radii, (list, tuple)) else [radii] * len(path)
    rings, facing, last = [], rotation(), len(path) - 1
    for i, (point, radius) in enumerate(zip(path, radii)):
        ahead = path[min(i + 1, last)] - path[max(i - 1, 0)]
        facing = (facing @ Vector((0, 1, 0))).rotation_difference(ahead) @ facing
        profile = arc(radius, -90 * (i == 0), 90 * (i == last), 3) if i in (0, last) else [(radius, 0)]
        rings += [[point + facing @ p for p in circle(r, sides, y)] for r, y in profile]
    return loft(rings, colour)


def material(name):
    """The white material of that name; the game chooses the shader by the name."""
    if name not in bpy.data.materials:
        made = bpy.data.materials.new(name)
        made.use_nodes = True
        made.use_backface_culling = True
        made.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (1, 1, 1, 1)
    return bpy.data.materials[name]


def _corner_normals(shape):
    """Large faces decide the normals, so they stay flat and the bevels between them do the bending."""
    areas = [shape.area(face) for face in shape.faces]
    touching = [[] for _ in shape.points]
    for face, area in zip(shape.faces, areas):
        for corner in face.corners:
            touching[corner].append(area)
    limit = math.radians(CREASE_DEGREES)
    return [sum((other for other in touching[corner] if other.angle(area, 0) < limit), Vector()).normalized()
            for face, area in zip(shape.faces, areas) for corner in face.corners]


def _without_slivers(shape):
    """The shape without corners that sit on the one before them, nor faces left without area. Shapes squeezed against
    an edge get such faces, and Blender can give their corners no direction, so the normals written for them are not of
    unit length."""
    faces = []
    for face in shape.faces:
        kept = [(i, colour) for i, j, colour in zip(face.corners, face.corners[-1:] + face.corners[:-1],
                                                     corner_colours(face))
                if (shape.points[i] - shape.points[j]).length > _SAME_PLACE]
        corners = [i for i, _ in kept]
        colour = tuple(colour for _, colour in kept) if isinstance(face.colour, tuple) else face.colour
        if len(corners) > 2 and shape.area(face._replace(corners=corners)).length > _SAME_PLACE ** 2:
            faces.append(face._replace(corners=corners, colour=colour))
    return Shape(shape.points, faces)


def to_mesh(name, shape):
    """A Blender mesh with the shape's colours, materials and smoothing."""
    shape = _without_slivers(shape).transformed(TO_BLENDER)
    # The exporter of Blender 3.4 garbles colours stored per corner, so each colour gets its own vertices.
    vertices = {}
    polygons = [[vertices.setdefault(key, len(vertices)) for key in zip(face.corners, corner_colours(face))]
                for face in shape.faces]
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata([shape.points[corner] for corner, _ in vertices], [], polygons)
    materials = list(dict.fromkeys(face.material for face in shape.faces))
    for used in materials:
        mesh.materials.append(material(used))
    mesh.polygons.foreach_set("material_index", [materials.index(f.material) for f in shape.faces])
    mesh.polygons.foreach_set("use_smooth", [True] * len(shape.faces))
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "POINT")
    colours.data.foreach_set("color", [channel for _, colour in vertices for channel in linear(colour)])
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    mesh.use_auto_smooth = True
    mesh.auto_smooth_angle = math.pi
    mesh.normals_split_custom_set(_corner_normals(shape))
    return mesh


def node(name, shape=None, position=(0, 0, 0), angles=(0, 0, 0), parent=None):
    """A named node, posed relative to `parent`. `shape` is in the node's own space."""
    made = bpy.data.objects.new(name, shape and to_mesh(name, shape))
    bpy.context.scene.collection.objects.link(made)
    made.parent = parent
    pose = Matrix.Translation(position) @ rotation(*angles).to_matrix().to_4x4()
    made.matrix_basis = TO_BLENDER @ pose @ TO_BLENDER.inverted()
    return made


def piece(name, shape, parent=None):
    """A node in the middle of a shape given in its parent's space: for debris, which spins about it."""
    middle = shape.middle()
    return node(name, shape.at(*-middle), middle, parent=parent)


def blend_shape(target, name, move):
    """Gives a node's mesh a blend shape that takes each point to `move(point)`."""
    if not target.data.shape_keys:
        target.shape_key_add(name="Basis")
    for point in target.shape_key_add(name=name, from_mix=False).data:
        point.co = TO_BLENDER @ Vector(move(TO_BLENDER.inverted() @ point.co))


def clear():
    """Empties the scene, so that the next model may use the same names."""
    data = bpy.data
    data.batch_remove([*data.objects, *data.meshes, *data.armatures, *data.actions, *data.materials])


# On every export, Blender's glTF add-on looks for its Draco library and prints an ERROR line when it is not there. The
# models are written without Draco compression, so the line means nothing here and is left out.
DRACO_NOTICE = "Draco mesh compression is not available"


@contextlib.contextmanager
def _without(notice):
    """Passes on what the block prints, but for the lines that hold `notice`."""
    printed = io.StringIO(), io.StringIO()
    try:
        with contextlib.redirect_stdout(printed[0]), contextlib.redirect_stderr(printed[1]):
            yield
    finally:
        for text, stream in zip(printed, (sys.stdout, sys.stderr)):
            stream.write("".join(line for line in text.getvalue().splitlines(True) if notice not in line))
            stream.flush()


def export(name, **options):
    """Writes the scene to content/models/NAME.glb."""
    path = CONTENT / "models" / f"{name}.glb"
    path.parent.mkdir(parents=True, exist_ok=True)
    with _without(DRACO_NOTICE):
        bpy.ops.export_scene.gltf(filepath=str(path), export_format="GLB", **options)


@contextlib.contextmanager
def model(name, **options):
    """Exports the nodes made inside the block as one model."""
    clear()
    yield
    export(name, **options)
