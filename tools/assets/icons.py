"""Outlined icons of whatever is in Blender's scene."""

import bpy
import numpy

from modelling import CONTENT, NAVY, channels
from studio import photograph

SIZE, OUTLINE = 256, 5  # pixels
LOCKED = "#4A5588"


def _grown(alpha):
    reach = range(-OUTLINE, OUTLINE + 1)
    return numpy.max([numpy.roll(alpha, (x, y), (0, 1)) for x in reach for y in reach
                      if x * x + y * y <= OUTLINE * (OUTLINE + 1)], axis=0)


def _save(path, colours, alpha):
    """Writes the picture over its own outline."""
    over = colours * alpha + numpy.array(channels(NAVY)[:3]) * (1 - alpha)
    image = bpy.data.images.new(path.stem, SIZE, SIZE, alpha=True)
    image.pixels = numpy.dstack([over, _grown(alpha)]).ravel()
    image.filepath_raw = str(path)
    image.save()


def write_icons(name):
    """content/textures/NAME.png, and its silhouette as NAME_locked.png."""
    path = CONTENT / "textures" / f"{name}.png"
    photograph(path, pitch=38, yaw=-108, roll=-52, size=SIZE, samples=96, margin=1.08)
    pixels = numpy.array(bpy.data.images.load(str(path)).pixels).reshape(SIZE, SIZE, 4)
    _save(path, pixels[..., :3], pixels[..., 3:])
    _save(path.with_stem(f"{path.stem}_locked"), numpy.array(channels(LOCKED)[:3]), pixels[..., 3:])
