"""The pictures of the particles: an atlas of sixteen, a trail's ribbon and the vignette.

They are white or shaded grey, so that an effect gives them their colour. A shape is a field of distances to its
outline, negative inside, over a cell that runs from -1 to 1 with y up.
"""

import struct
import zlib
from pathlib import Path

import numpy as np

FOLDER = Path(__file__).resolve().parents[2] / "content" / "textures" / "effects"
CELL_PIXELS = 128
STEPS = (np.arange(CELL_PIXELS) + 0.5) / CELL_PIXELS * 2 - 1
X, Y = np.meshgrid(STEPS, -STEPS)
RADIUS = np.hypot(X, Y)


def ramp(field, start, end):
    t = np.clip((field - start) / (end - start), 0, 1)
    return t * t * (3 - 2 * t)


def inside(shape):
    return ramp(shape, 1.5 / CELL_PIXELS, -1.5 / CELL_PIXELS)


def circle(x, y, radius):
    return np.hypot(X - x, Y - y) - radius


def line(points):
    pieces = []
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        t = np.clip(((X - ax) * (bx - ax) + (Y - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2), 0, 1)
        pieces.append(np.hypot(X - ax - t * (bx - ax), Y - ay - t * (by - ay)))
    return np.min(pieces, axis=0)


def polygon(points):
    closed = points + points[:1]
    within = np.zeros(X.shape, bool)
    for (ax, ay), (bx, by) in zip(closed, closed[1:]):
        if ay != by:
            within ^= ((ay > Y) != (by > Y)) & (X < ax + (Y - ay) * (bx - ax) / (by - ay))
    return np.where(within, -1, 1) * line(closed)


def polar(degrees, radius):
    return radius * np.sin(np.radians(degrees)), radius * np.cos(np.radians(degrees))


def spikes(radii):
    return polygon([polar(360 * i / len(radii), radius) for i, radius in enumerate(radii)])


def flat(alpha):
    return np.ones(X.shape), alpha


def cloud(lobes):
    """Lobes from back to front, each with a crescent of shade on its lower right."""
    light, alpha = flat(np.zeros(X.shape))
    light *= 0.86
    for x, y, radius in lobes:
        cover = inside(circle(x, y, radius))
        lit = ramp(circle(x - 0.2 * radius, y + 0.3 * radius, 1.05 * radius), 0.04, -0.04)
        light = light * (1 - cover) + (0.86 + 0.14 * lit) * cover
        alpha = np.maximum(alpha, cover)
    return light, alpha


def faceted(outline, facet):
    return 0.74 + 0.26 * inside(polygon(facet)), inside(polygon(outline) - 0.05)


def flame():
    drops = [circle(0.16 * np.sin(t * 5) * t, -0.36 + 1.2 * t, 0.52 * (1 - t) + 0.03) for t in np.linspace(0, 1, 40)]
    return flat(inside(np.min(drops, axis=0)))


def snowflake():
    strokes = []
    for arm in range(0, 360, 60):
        strokes += [line([(0, 0), polar(arm, 0.8)]), line([polar(arm - 19, 0.68), polar(arm, 0.44), polar(arm + 19, 0.68)])]
    return flat(inside(np.min(strokes, axis=0) - 0.075))


def bolt():
    zigzag = line([(0.1, 0.8), (-0.25, 0.25), (0.22, 0.18), (-0.15, -0.35), (0.15, -0.38), (-0.08, -0.8)])
    return flat(inside(zigzag - 0.1 + 0.085 * Y * Y))


def atlas():
    """The templates in content/templates/effects/parts pick these by their place."""
    glow = flat(ramp(RADIUS, 0.92, 0) ** 1.5)
    dot = flat(inside(RADIUS - 0.8))
    ring = flat(inside(RADIUS - 0.9) * ramp(RADIUS, 0.66, 0.84))
    spark = flat(inside(polygon([(0, 0.85), (0.4, 0.45), (0, -0.85), (-0.4, 0.45)]) - 0.05))
    puff = cloud([(0.05, 0.26, 0.62), (-0.5, -0.08, 0.4), (0.55, -0.12, 0.35), (-0.2, -0.42, 0.38), (0.24, -0.42, 0.4)])
    small_puff = cloud([(0.15, 0.3, 0.55), (-0.38, -0.12, 0.5), (0.3, -0.32, 0.52)])
    flash = flat(inside(spikes([0.9, 0.4, 0.7, 0.38, 0.88, 0.42, 0.66, 0.36, 0.9, 0.4, 0.74, 0.4, 0.86, 0.36, 0.68, 0.4])))
    star = flat(inside(spikes([0.78, 0.36] * 5) - 0.1))
    twinkle = flat(inside(spikes([0.88, 0.33, 0.24, 0.33] * 4) - 0.02))
    paper = flat(inside(polygon([(-0.4, -0.7), (-0.4, 0.7), (0.4, 0.7), (0.4, -0.7)]) - 0.08))
    chip = faceted([(-0.75, 0.1), (-0.3, 0.75), (0.5, 0.6), (0.8, -0.15), (0.2, -0.75), (-0.5, -0.55)],
                   [(-0.95, 0.05), (-0.35, 0.95), (0.65, 0.75), (0.2, -0.15)])
    shard = faceted([(0.05, 0.85), (0.42, -0.45), (0, -0.85), (-0.38, -0.3)], [(0.07, 1), (0.04, -1), (-0.7, -0.4)])
    arrow = flat(inside(polygon([(0, 0.78), (0.66, 0.05), (0.24, 0.05), (0.24, -0.75), (-0.24, -0.75), (-0.24, 0.05),
                                 (-0.66, 0.05)]) - 0.08))
    rows = [[glow, dot, ring, spark], [puff, small_puff, flame(), flash], [star, twinkle, paper, chip],
            [shard, snowflake(), bolt(), arrow]]
    return [np.block([[cell[channel] for cell in row] for row in rows]) for channel in (0, 1)]


def write(name, light, alpha):
    """Clear pixels keep their light, or filtering would give every shape a dark fringe."""
    pixels = np.round(np.dstack([light, light, light, alpha]) * 255).astype(np.uint8)
    height, width = light.shape
    chunks = [(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)),
              (b"IDAT", zlib.compress(b"".join(b"\0" + row.tobytes() for row in pixels), 9)), (b"IEND", b"")]
    FOLDER.mkdir(parents=True, exist_ok=True)
    (FOLDER / f"{name}.png").write_bytes(b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data)) for kind, data in chunks))


if __name__ == "__main__":
    write("particles", *atlas())
    write("ribbon", *flat(ramp(np.abs(Y), 0.95, 0.5)))
    write("vignette", *flat(ramp(RADIUS, 0.33, 0.75)))
