"""A few helpers for drawing the interface's outlined, toy-like pictures as SVG."""

import math
from dataclasses import dataclass

NAVY = "#1E2547"
WHITE = "#FFFFFF"
PALE = "#D5DDF0"
CORAL = "#FF4D5E"
ORANGE = "#FF9A2E"
VIOLET = "#8A4DFF"
STEEL = "#9FB2C8"
WOOD = "#C98B4E"
TEAL = "#19C3B1"
GREEN = "#4CD964"
BLUE = "#2E9BFF"
GOLD = "#FFC83D"
ICE = "#8FE3FF"
CREAM = "#FFF6E5"


def mix(a, b, share):
    """The colour `share` of the way from a to b."""
    ends = [(int(a[i:i + 2], 16), int(b[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02X}" for x, y in ends)


def light(colour, share=0.35):
    return mix(colour, WHITE, share)


def dark(colour, share=0.25):
    return mix(colour, "#3A1E55", share)


@dataclass
class Shape:
    """One filled or stroked element. `width` fattens a filled shape too, which rounds its corners."""
    element: str
    colour: str
    width: float = 0
    filled: bool = True
    transform: str = ""

    def draw(self, colour=None, grow=0):
        colour = colour or self.colour
        return (f'<{self.element} fill="{colour if self.filled else "none"}" stroke="{colour}" '
                f'stroke-width="{self.width + 2 * grow}" transform="{self.transform}"/>')


def path(d, colour=WHITE, width=0):
    return Shape(f'path d="{d}"', colour, width)


def line(d, colour=WHITE, width=14):
    return Shape(f'path d="{d}"', colour, width, filled=False)


def circle(x, y, r, colour=WHITE):
    return Shape(f'circle cx="{x}" cy="{y}" r="{r}"', colour)


def ring(x, y, r, width, colour=WHITE):
    return Shape(f'circle cx="{x}" cy="{y}" r="{r}"', colour, width, filled=False)


def ellipse(x, y, rx, ry, colour=WHITE):
    return Shape(f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"', colour)


def rect(x, y, w, h, radius=0, colour=WHITE):
    return Shape(f'rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{radius}"', colour)


def star(x, y, outer, inner, points=5, colour=WHITE, width=0):
    corners = []
    for i in range(2 * points):
        r, angle = (inner if i % 2 else outer), math.pi * i / points
        corners.append(f"{x + r * math.sin(angle):.2f} {y - r * math.cos(angle):.2f}")
    return path("M" + "L".join(corners) + "Z", colour, width)


def moved(transform, *shapes):
    return [Shape(s.element, s.colour, s.width, s.filled, f"{transform} {s.transform}") for s in shapes]


def turned(degrees, *shapes):
    """The shapes rotated clockwise about the middle of an icon."""
    return moved(f"rotate({degrees} 50 50)", *shapes)


def flat(*shapes):
    return "".join(shape.draw() for shape in shapes)


def outlined(*shapes, outline=5, drop=3):
    """The shapes on one shared navy outline, which is `drop` thicker underneath."""
    edge = "".join(shape.draw(NAVY, outline) for shape in shapes)
    return f'{edge}<g transform="translate(0 {drop})">{edge}</g>{flat(*shapes)}'


@dataclass
class Picture:
    """`border` is the nine-slice border in pixels: left, bottom, right, top."""
    width: int
    height: int
    body: str
    border: tuple = None
    view: str = None

    def document(self):
        view = self.view or f"0 0 {self.width} {self.height}"
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" viewBox="{view}" '
                f'stroke-linejoin="round" stroke-linecap="round">{self.body}</svg>')
