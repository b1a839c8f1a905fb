"""The one body that every enemy shares: skinned, unwrapped, with a face patch and all its clips."""

import json
import math
import subprocess
import sys
import tempfile
from pathlib import Path

import bpy
from mathutils import Matrix, Quaternion, Vector

sys.path.insert(0, str(Path(__file__).parent))
from clips import CLIPS
from modelling import TO_BLENDER, WHITE, Face, Shape, clear, material, model, node, rotation, sphere, tube
from skeleton import BONES, HEAD_CENTRE, HEAD_RADIUS, solve

BODY_QUADS = 1000
FACE_DEGREES = 116  # how much of the head the face patch spans, each way
SHADOW_SHARE = 0.25  # of the skin's faces, kept in the copy that casts its shadow
FAR_SHARE = 0.3  # of the skin's faces, kept in the copy drawn for figures far off


def select(*objects):
    """Selects the objects for an operator; the last is the active one."""
    for other in bpy.data.objects:
        other.select_set(other in objects)
    bpy.context.view_layer.objects.active = objects[-1]


def apply(target, kind, **settings):
    modifier = target.modifiers.new(kind, kind)
    for name, value in settings.items():
        setattr(modifier, name, value)
    bpy.ops.object.modifier_apply(modifier=modifier.name)


def clay():
    """Overlapping lumps in the outline of the body, without the head."""
    trunk = tube([(0, 0.84, 0.015), (0, 0.95, 0.015), (0, 1.06, 0)], [0.265, 0.268, 0.24], sides=24)
    neck = tube([(0, 1.2, 0), (0, 1.32, 0)], 0.12, sides=16)
    arm = tube([(0.14, 1.15, 0), (0.28, 1.16, 0), (0.49, 1.16, 0), (0.7, 1.16, 0)],
               [0.13, 0.112, 0.098, 0.09], sides=16)
    fist = sphere(0.125, sides=16).at(0.78, 1.16, 0)
    leg = tube([(0.125, 0.72, 0), (0.138, 0.4, 0), (0.138, 0.14, 0)], [0.135, 0.114, 0.104], sides=16)
    foot = tube([(0.138, 0.095, -0.01), (0.138, 0.095, 0.11)], [0.11, 0.12], sides=16).scaled(1, 0.86, 1)
    return trunk.scaled(1, 1, 0.88) + neck + (arm + fist + leg + foot).mirrored()


def quads():
    """Melts the lumps into one skin of even quads, which bend well: its points and the corners of each quad."""
    clear()
    body = node("Body", clay())
    select(body)
    apply(body, "REMESH", voxel_size=0.012)
    apply(body, "SMOOTH", iterations=22, factor=1)
    bpy.ops.object.quadriflow_remesh(target_faces=BODY_QUADS, use_mesh_symmetry=True, seed=1)
    return [list(vertex.co) for vertex in body.data.vertices], [list(quad.vertices) for quad in body.data.polygons]


def sculpt_body(points, corners):
    """The skin from `quads`, closed and kept above the ground."""
    mesh = bpy.data.meshes.new("Body")
    mesh.from_pydata(points, [], corners)
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.pi
    body = bpy.data.objects.new("Body", mesh)
    bpy.context.scene.collection.objects.link(body)
    select(body)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.mesh.remove_doubles(threshold=0.004)
    bpy.ops.mesh.fill_holes(sides=0)
    bpy.ops.object.mode_set(mode="OBJECT")
    for vertex in body.data.vertices:
        vertex.co.z = max(vertex.co.z, 0)
    return body


def build_rig():
    rig = bpy.data.objects.new("Figure", bpy.data.armatures.new("Figure"))
    bpy.context.scene.collection.objects.link(rig)
    select(rig)
    bpy.ops.object.mode_set(mode="EDIT")
    for name, bone in BONES.items():
        made = rig.data.edit_bones.new(name)
        made.head, made.tail = TO_BLENDER @ bone.joint, TO_BLENDER @ bone.end
        made.parent = rig.data.edit_bones.get(bone.parent or "")
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


def bind(body, rig):
    """Weighs the skin while the bones lie along the limbs, then stands them up, which exports as unturned.

    The skin keeps its armature but not as its parent: a skinned mesh follows its bones alone, so glTF wants it among
    the scene's roots, where no parent seems to move it. The copies made of it later stay there too."""
    select(body, rig)
    bpy.ops.object.parent_set(type="ARMATURE_AUTO")
    body.parent = None
    select(rig)
    bpy.ops.object.mode_set(mode="EDIT")
    for bone in rig.data.edit_bones:
        bone.tail, bone.roll = bone.head + Vector((0, 0, 0.1)), 0
    bpy.ops.object.mode_set(mode="OBJECT")


def add_head(body):
    """An exact ball that only its own bone moves, so the face patch always fits it."""
    head = node("Skull", sphere(HEAD_RADIUS, sides=24).at(*HEAD_CENTRE))
    head.vertex_groups.new(name="Head").add(range(len(head.data.vertices)), 1, "REPLACE")
    select(head, body)
    bpy.ops.object.join()


def finish_skin(body):
    """Smooth, white and unwrapped with gaps between the islands, as holes get painted into it."""
    select(body)
    bpy.ops.mesh.customdata_custom_splitnormals_clear()
    bpy.ops.object.shade_smooth()
    bpy.ops.object.vertex_group_limit_total(limit=4)
    bpy.ops.object.mode_set(mode="EDIT")
    bpy.ops.mesh.select_all(action="SELECT")
    bpy.ops.uv.smart_project(angle_limit=math.radians(60), island_margin=0.015)
    bpy.ops.object.mode_set(mode="OBJECT")
    body.data.materials.clear()
    body.data.materials.append(material("figure"))


def coarse_copy(body, name, share):
    """A copy of the finished skin with `share` of its faces, on the same bones."""
    select(body)
    bpy.ops.object.duplicate()
    copy = bpy.context.view_layer.objects.active
    copy.name = copy.data.name = name
    decimate = copy.modifiers.new("Decimate", "DECIMATE")
    decimate.ratio = share
    bpy.ops.object.modifier_move_to_index(modifier=decimate.name, index=0)
    bpy.ops.object.modifier_apply(modifier=decimate.name)
    bpy.ops.object.vertex_group_limit_total(limit=4)
    bpy.ops.object.vertex_group_normalize_all(lock_active=False)
    return copy


def add_shadow_stand_in(body):
    """A coarse copy of the finished skin that casts the body's shadow in its place: a texel of the shadow map is wider
    than most of the skin's faces, so the shadow looks the same, and costs a quarter as much to draw."""
    stand_in = coarse_copy(body, "BodyShadow", SHADOW_SHARE)
    while stand_in.data.uv_layers:
        stand_in.data.uv_layers.remove(stand_in.data.uv_layers[0])
    body["castShadows"], stand_in["shadowsOnly"] = 0, 1


def add_far_copy(body):
    """A coarser copy of the finished skin, drawn in its place once the figure is small on the screen: there most of
    the skin's faces would be smaller than a pixel. Its unwrapping is the skin's, bent by the decimation, so the holes
    painted into the skin show on it where they belong."""
    far = coarse_copy(body, "BodyFar", FAR_SHARE)
    far["castShadows"], far["farCopyOf"] = 0, "Body"


def add_face(rig, name, extent, cells=8):
    """A patch just off the front of the head, showing the texture from 0 to `extent` each way."""
    grid = [(u / cells, v / cells) for v in range(cells + 1) for u in range(cells + 1)]
    centre, out = HEAD_CENTRE - BONES["Head"].joint, Vector((0, 0, HEAD_RADIUS + 0.006))
    points = [centre + rotation((0.5 - v) * FACE_DEGREES + 3, (0.5 - u) * FACE_DEGREES) @ out for u, v in grid]
    quads = [Face([i, i + cells + 1, i + cells + 2, i + 1], WHITE, "face")
             for i, (u, v) in enumerate(grid) if u < 1 and v < 1]
    patch = node(name, Shape(points, quads), parent=rig)
    uvs = patch.data.uv_layers.new().data
    for uv, corner in zip(uvs, (i for quad in quads for i in reversed(quad.corners))):
        uv.uv = Vector(grid[corner]) * extent
    patch.parent_type, patch.parent_bone = "BONE", "Head"
    bpy.context.view_layer.update()
    patch.matrix_world = Matrix.Translation(TO_BLENDER @ BONES["Head"].joint)


def add_curves(action, bone, channel, frames, values):
    for index, column in enumerate(zip(*values)):
        curve = action.fcurves.new(f'pose.bones["{bone}"].{channel}', index=index, action_group=bone)
        for frame, value in zip(frames, column):
            curve.keyframe_points.insert(frame, value, options={"FAST"}).interpolation = "LINEAR"


def add_clip(rig, name, clip):
    """An upright Blender bone has the game's axes but for X, hence the changes of sign."""
    steps = round(clip.seconds * clip.samples_per_second)
    frames = [i / steps * clip.seconds * bpy.context.scene.render.fps for i in range(steps + 1)]
    poses = [clip.pose(i / steps) for i in range(steps + 1)]
    solved = [solve(pose) for pose in poses]
    action = bpy.data.actions.new(name)
    action.id_root = "OBJECT"
    add_curves(action, "Hips", "location", frames, [(-x, y, z) for x, y, z in (pose.shift for pose in poses)])
    for bone in BONES:
        turns = [Quaternion((w, x, -y, -z)) for w, x, y, z in (turns[bone] for turns in solved)]
        for before, turn in zip(turns, turns[1:]):
            turn.make_compatible(before)
        add_curves(action, bone, "rotation_quaternion", frames, turns)
    track = rig.animation_data_create().nla_tracks.new()
    track.name, track.mute = name, True
    track.strips.new(name, 0, action)


def build(skin):
    body, rig = sculpt_body(*skin), build_rig()
    bind(body, rig)
    add_head(body)
    finish_skin(body)
    add_far_copy(body)
    add_shadow_stand_in(body)
    add_face(rig, "Face", 0.5)
    add_face(rig, "DeadHead", 1)
    bpy.data.materials["face"].blend_method = "BLEND"
    bpy.context.scene.render.fps = 120
    for name, clip in CLIPS.items():
        add_clip(rig, name, clip)


def in_blender(threads, *arguments):
    command = [bpy.app.binary_path, "-b", "--factory-startup", "-t", str(threads), "--python-exit-code", "1"]
    subprocess.run(command + ["-P", __file__, "--", *map(str, arguments)], check=True)


# QuadriFlow's quads depend on how many threads share its work, and on more than one thread the normals that Blender
# works out differ in their last digits from run to run. So one Blender makes the quads on two threads and another
# the rest on one, which gives the same file every time.
if __name__ == "__main__":
    task = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
    if not task:
        with tempfile.TemporaryDirectory() as folder:
            skin = Path(folder) / "skin.json"
            in_blender(2, "quads", skin)
            in_blender(1, "figure", skin)
    elif task[0] == "quads":
        Path(task[1]).write_text(json.dumps(quads()))
    else:
        with model("figure", export_colors=False, export_force_sampling=False, export_frame_range=False,
                   export_extras=True):
            build(json.loads(Path(task[1]).read_text()))
