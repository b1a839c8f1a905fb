"""The figure's faces: two atlases of four, and the frames shown after a blow to the head.

Each face is drawn on a clear square of 100 units with y down.
"""

import math
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from modelling import CONTENT, NAVY, WHITE, YELLOW

CELL_PIXELS = 256
TONGUE, SWEAT = "#FF8FB1", "#8FE3FF"


def path(outline, fill="none", width=3.2):
    return (f'<path d="{outline}" fill="{fill}" stroke="{NAVY}" stroke-width="{width}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def oval(x, y, wide, high, fill, width=0):
    return f'<ellipse cx="{x}" cy="{y}" rx="{wide}" ry="{high}" fill="{fill}" stroke="{NAVY}" stroke-width="{width}"/>'


def both(drawing):
    """The left half and its reflection."""
    return f'{drawing}<g transform="translate(100) scale(-1 1)">{drawing}</g>'


def pupil(x, y, size):
    return oval(x, y, size, size * 1.15, NAVY) + oval(x - size / 3, y - size / 2.5, size / 3, size / 3, WHITE)


def cross(x, y, size):
    return path(f"M{x - size} {y - size}l{2 * size} {2 * size}m0 {-2 * size}l{-2 * size} {2 * size}", width=6)


def spiral(x, y, degrees):
    turns = [(0.26 * i, math.radians(degrees + 18 * i)) for i in range(42)]
    line = "L".join(f"{x + r * math.cos(a):.1f} {y + r * math.sin(a):.1f}" for r, a in turns)
    return oval(x, y, 14.5, 14.5, WHITE, 2.6) + path("M" + line, width=2.4)


def star(x, y, size):
    corners = [(size / (1 + i % 2), math.pi * i / 5) for i in range(10)]
    line = "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners)
    return path(f"M{line}Z", YELLOW, 1.8)


def lolling(length):
    return (path(f"M50 72v{length}a8 8 0 0 0 16 0v{-length}", TONGUE, 2.8) + path(f"M58 73v{length}", width=1.8)
            + path("M31 75Q48 66 69 73", width=4.5))


def idle():
    eyes = both(path("M17 33L45 39C46 62 14 62 17 33Z", WHITE)) + pupil(33, 45, 5.8) + pupil(67, 45, 5.8)
    brows = both(path("M15 29L44 36", width=7))
    grin = path("M33 72Q52 74 70 64Q68 82 51 82Q38 81 33 72Z", WHITE) + path("M47 73v8M59 70v10", width=1.8)
    return eyes + brows + grin


def attack():
    eyes = both(path("M16 28L45 42C42 59 11 58 16 28Z", WHITE)) + pupil(32, 44, 4.6) + pupil(68, 44, 4.6)
    mouth = path("M28 66Q50 58 72 66Q78 92 50 90Q22 92 28 66Z", NAVY) + oval(50, 83.5, 13, 5.5, TONGUE)
    teeth = path("M30 66Q50 59 70 66L69 72Q50 67 31 72Z", WHITE, 1)
    return eyes + both(path("M15 22L45 38", width=8)) + mouth + teeth


def hooked():
    eyes = both(oval(32, 40, 15, 18, WHITE, 3.2)) + pupil(35, 41, 3.6) + pupil(65, 41, 3.6)
    mouth = oval(50, 78, 11, 14, NAVY) + oval(50, 85, 7, 4.5, TONGUE)
    return eyes + both(path("M17 18Q30 17 40 9", width=5.5)) + mouth + path("M88 50q-10 16 0 16t0-16Z", SWEAT, 2)


def hurt():
    teeth = path("M25 67Q50 59 75 67Q83 77 75 87Q50 80 25 87Q17 77 25 67Z", WHITE)
    gaps = path("M22 77Q50 70 78 77M36 65v19M50 63v20M64 65v19", width=2)
    return both(path("M19 30L42 42L18 51", width=7) + path("M20 18Q33 20 42 13", width=4.5)) + teeth + gaps


def stunned():
    eyes = oval(31, 41, 16, 17, WHITE, 3.2) + oval(69, 43, 12, 13, WHITE, 3.2) + pupil(26, 35, 3.6) + pupil(73, 47, 3.6)
    return eyes + oval(50, 77, 7, 8, NAVY)


def dizzy(degrees):
    return spiral(32, 42, degrees) + spiral(68, 42, degrees + 180) + path("M30 76q5-8 10 0t10 0t10 0t10 0", width=4.5)


def out_cold(tongue):
    return both(cross(31, 42, 10)) + lolling(tongue)


def write(name, rows):
    """Rows of faces, the top one first."""
    cells = "".join(f'<g transform="translate({100 * x} {100 * y})">{face}</g>'
                    for y, row in enumerate(rows) for x, face in enumerate(row))
    side = 100 * len(rows)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {side} {side}">{cells}</svg>'
    file = CONTENT / "textures" / "faces" / f"{name}.png"
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", str(CELL_PIXELS * len(rows)), "-o", file], input=svg.encode(), check=True)


if __name__ == "__main__":
    write("alive", [[attack(), hurt()], [idle(), hooked()]])
    write("dead", [[dizzy(0), ""], [stunned(), out_cold(10)]])
    write("dead_head_1", [[dizzy(0) + star(18, 16, 10) + star(78, 13, 7)]])
    write("dead_head_2", [[dizzy(140) + star(48, 13, 10) + star(88, 24, 7)]])
    write("dead_head_3", [[out_cold(13) + star(22, 15, 8) + star(76, 15, 10)]])
