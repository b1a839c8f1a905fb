"""Photographs whatever is in Blender's scene: for icons, and for judging a model by eye.

    blender -b --factory-startup -P tools/assets/studio.py -- FOLDER content/models/*.glb

writes a picture of each model into FOLDER.
"""

import math
import sys
from pathlib import Path

import bpy
from mathutils import Vector

sys.path.insert(0, str(Path(__file__).parent))
from modelling import TO_BLENDER, clear, rotation


def _show_vertex_colours():
    for material in bpy.data.materials:
        if material.name not in ("lit", "glow", "glass"):
            continue
        tree = material.node_tree
        surface, colours = tree.nodes["Principled BSDF"], tree.nodes.new("ShaderNodeVertexColor")
        surface.inputs["Roughness"].default_value = 0.4
        surface.inputs["Metallic"].default_value = 0
        surface.inputs["Specular"].default_value = 0.25
        surface.inputs["Alpha"].default_value = 0.5 if material.name == "glass" else 1
        tree.links.new(colours.outputs["Color"], surface.inputs["Base Color"])
        if material.name == "glow":
            tree.links.new(colours.outputs["Color"], surface.inputs["Emission"])
            surface.inputs["Emission Strength"].default_value = 0.6


def _add(data, pitch, yaw):
    """A camera or a light that looks along the given angles of the game's space."""
    made = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(made)
    ahead = TO_BLENDER @ (rotation(pitch, yaw) @ Vector((0, 0, 1)))
    made.rotation_euler = ahead.to_track_quat("-Z", "Y").to_euler()
    return made


def _frame(camera, margin):
    """Moves an orthographic camera so that every visible mesh just fits."""
    graph = bpy.context.evaluated_depsgraph_get()
    facing = camera.rotation_euler.to_matrix()
    shown = [o.evaluated_get(graph) for o in bpy.data.objects if o.type == "MESH" and not o.hide_render]
    points = [facing.transposed() @ (o.matrix_world @ v.co) for o in shown for v in o.data.vertices]
    low, high = Vector(map(min, zip(*points))), Vector(map(max, zip(*points)))
    camera.location = facing @ Vector(((low.x + high.x) / 2, (low.y + high.y) / 2, high.z + 1))
    camera.data.type = "ORTHO"
    camera.data.ortho_scale = max(high.x - low.x, high.y - low.y) * margin


def _set_up(size, samples):
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.threads_mode, scene.render.threads = "FIXED", 2
    scene.render.resolution_x = scene.render.resolution_y = size
    scene.render.film_transparent = True
    scene.cycles.samples, scene.cycles.max_bounces = samples, 2
    scene.cycles.use_denoising = False
    scene.view_settings.view_transform = "Standard"
    scene.world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.55, 0.58, 0.68, 1)


def photograph(path, pitch=20, yaw=215, roll=0, size=256, samples=12, margin=1.1):
    """Renders the scene on a clear background, looking along the game's Euler angles."""
    _set_up(size, samples)
    _show_vertex_colours()
    sun = _add(bpy.data.lights.new("Sun", "SUN"), 50, yaw + 30)
    sun.data.energy, sun.data.angle = 2, math.radians(15)
    camera = bpy.context.scene.camera = _add(bpy.data.cameras.new("Camera"), pitch, yaw)
    camera.rotation_euler.rotate_axis("Z", math.radians(roll))
    _frame(camera, margin)
    bpy.context.scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
    bpy.data.batch_remove([sun, camera])


if __name__ == "__main__":
    folder, *models = sys.argv[sys.argv.index("--") + 1:]
    for file in models:
        clear()
        bpy.ops.import_scene.gltf(filepath=file)
        bpy.data.batch_remove([o for o in bpy.data.objects if o.parent and o.parent.name == "Pieces"])
        photograph(Path(folder).resolve() / f"{Path(file).stem}.png")
