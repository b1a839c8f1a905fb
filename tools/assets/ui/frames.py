"""Panels, buttons, bars and decoration. One pixel is one unit of the 1080 x 1920 layout."""

import math

from icons import claw, drill
from svg import *

EDGE = 8  # width of every navy outline
BUTTON_COLOURS = {"green": GREEN, "blue": BLUE, "grey": "#9AA6C4", "gold": GOLD, "red": CORAL, "violet": VIOLET}


def slab(width, height, radius, colour, lip):
    """An outlined rounded block seen a little from the front, so that `lip` pixels of its darker side show."""
    inner = (width - 2 * EDGE, height - 2 * EDGE)
    side = PALE if colour == WHITE else dark(colour, 0.28)
    return flat(rect(0, 0, width, height, radius, NAVY), rect(EDGE, EDGE, *inner, radius - EDGE, side),
                rect(EDGE, EDGE, inner[0], inner[1] - lip, radius - EDGE, light(colour, 0.45)),
                rect(EDGE, EDGE + 7, inner[0], inner[1] - lip - 7, radius - EDGE, colour))


def button(colour):
    glint = flat(line("M24 42Q26 30 38 27", light(colour, 0.8), 8))
    return Picture(112, 124, slab(112, 124, 46, colour, 14) + glint, (52, 64, 52, 54))


def round_button(colour):
    glint = flat(line("M29 58Q36 38 54 29", light(colour, 0.8), 8))
    return Picture(160, 160, slab(160, 160, 80, colour, 11) + glint)


def rounded(radius, edged=False):
    size = 2 * radius + 8
    body = rect(0, 0, size, size, radius)
    edge = min(EDGE, radius // 4)
    shapes = [rect(0, 0, size, size, radius, NAVY), rect(edge, edge, size - 2 * edge, size - 2 * edge, radius - edge)]
    return Picture(size, size, flat(*shapes) if edged else flat(body), (radius + 2,) * 4)


def stroke():
    return Picture(88, 88, flat(Shape('rect x="6" y="6" width="76" height="76" rx="34"', WHITE, 12, False)), (42,) * 4)


def ribbon(colour):
    tail = path("M16 52H110V152H16L44 102Z", dark(colour, 0.22))
    fold = path("M72 128H110V152Z", dark(colour, 0.55))
    tails = outlined(tail, fold, *moved("translate(280 0) scale(-1 1)", tail, fold), outline=EDGE, drop=0)
    band = outlined(rect(72, 10, 136, 116, 14, light(colour, 0.4)), outline=EDGE, drop=0)
    return Picture(280, 164, tails + band + flat(rect(72, 17, 136, 109, 14, colour)), (128, 0, 128, 0))


def fade(stops):
    """A radial white gradient named `fade`, from (offset, opacity) pairs."""
    stops = "".join(f'<stop offset="{at}" stop-color="#fff" stop-opacity="{opacity}"/>' for at, opacity in stops)
    return f'<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="1">{stops}</radialGradient>'


def rays(count=12):
    def rim(turns):
        return f"{math.sin(turns * math.tau):.4f} {math.cos(turns * math.tau):.4f}"

    wedges = "".join(f"M0 0L{rim(i / count)}L{rim((i + 0.5) / count)}Z" for i in range(count))
    body = fade([(0, 1), (0.4, 0.7), (0.97, 0)]) + f'<path d="{wedges}" fill="url(#fade)"/>'
    return Picture(512, 512, body, view="-1 -1 2 2")


def radial(stops):
    return Picture(128, 128, fade(stops) + '<rect x="-1" y="-1" width="2" height="2" fill="url(#fade)"/>', view="-1 -1 2 2")


def gradient():
    body = ('<linearGradient id="g" x2="0" y2="1"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
            '</linearGradient><rect width="8" height="128" fill="url(#g)"/>')
    return Picture(8, 128, body)


def pattern():
    """Tiles without a seam: a scrolling backdrop."""
    marks = [star(64, 64, 26, 14, width=8), star(192, 192, 26, 14, width=8), ring(192, 64, 15, 10), ring(64, 192, 15, 10)]
    return Picture(256, 256, flat(*marks))


def logo():
    def word(paint):
        return (f'<text x="480" y="345" font-family="Comfortaa" font-weight="bold" font-size="205" text-anchor="middle" '
                f'letter-spacing="2" {paint}</text>')

    def layer(first, second, width, drop=0):
        return word(f'stroke-width="{width}" transform="translate(0 {drop})"><tspan fill="{first}" stroke="{first}">Claw</tspan>'
                    f'<tspan fill="{second}" stroke="{second}">bit</tspan>')

    tools = (f'<g transform="translate(300 28) scale(2.3) rotate(150 40 44)">{claw()}</g>'
             f'<g transform="translate(490 8) scale(2.3)">{drill()}</g>')
    rim = "".join(layer(WHITE, WHITE, 68, drop) for drop in (0, 22))
    edge = "".join(layer(NAVY, NAVY, 50, drop) for drop in (0, 11, 22)) + flat(rect(110, 235, 700, 110, 0, NAVY))
    face = layer("#E8841A", "#0E8F8A", 18, 11) + layer(GOLD, light(TEAL, 0.15), 18)
    return Picture(960, 440, f'<g transform="rotate(-4 480 280)">{tools}{rim}{edge}{face}</g>')


def around(centre, radius, degrees):
    """The point that many degrees clockwise from the top, as path data."""
    angle = math.radians(degrees)
    return f"{centre[0] + radius * math.sin(angle):.1f} {centre[1] - radius * math.cos(angle):.1f}"


def arc(centre, radius, start, end):
    return f"M{around(centre, radius, start)}A{radius} {radius} 0 0 1 {around(centre, radius, end)}"


def heat_arc(*strokes):
    """The right of a ring, which a radial fill from the bottom covers between 12 % and 38 %."""
    return Picture(512, 512, "".join(line(arc((256, 256), 224, 48, 132), colour, width).draw()
                                     for colour, width in strokes))


def heat_fill():
    warming = (f'<linearGradient id="heat" x1="0" y1="1" x2="0" y2="0"><stop stop-color="{GOLD}"/>'
               f'<stop offset="0.5" stop-color="{ORANGE}"/><stop offset="0.85" stop-color="#FF2E43"/></linearGradient>')
    picture = heat_arc(("url(#heat)", 36))
    picture.body = warming + picture.body
    return picture


def wheel():
    """The multiplier's dial. Its sectors are those of templates/ui/result/reward_widget."""
    centre, inner, outer = (360, 360), 170, 340

    def sector(start, end, colour, width=0):
        return path(f"{arc(centre, outer, start, end)}L{around(centre, inner, end)}"
                    f"A{inner} {inner} 0 0 0 {around(centre, inner, start)}Z", colour, width)

    edges = (-90, -50, -15, 15, 50, 90)
    sectors = [sector(*ends, colour) for ends, colour in zip(zip(edges, edges[1:]), (TEAL, VIOLET, GOLD, VIOLET, TEAL))]
    spokes = [line(f"M{around(centre, inner, edge)}L{around(centre, outer, edge)}", NAVY, EDGE) for edge in edges[1:-1]]
    shine = f'<g opacity="0.3">{line(arc(centre, outer - 20, -85, 85), WHITE, 12).draw()}</g>'
    return Picture(720, 384, outlined(*sectors, outline=12, drop=6) + shine + flat(*spokes))


def needle():
    """Turns about (48, 200)."""
    return Picture(96, 252, outlined(path("M48 16L68 190H28Z", width=10), circle(48, 200, 36), outline=EDGE, drop=0)
                   + flat(circle(48, 200, 16, CORAL)))


def all_frames():
    """Name -> picture."""
    pictures = {f"button_{name}": button(colour) for name, colour in BUTTON_COLOURS.items()}
    pictures |= {f"round_{name}": round_button(colour) for name, colour in (BUTTON_COLOURS | {"teal": TEAL}).items()}
    pictures |= {f"ribbon_{name}": ribbon(BUTTON_COLOURS[name]) for name in ("red", "blue", "green", "violet", "gold")}
    return pictures | {
        "dialog": Picture(144, 160, slab(144, 160, 64, CREAM, 16), (68, 84, 68, 74)),
        "card": Picture(96, 108, slab(96, 108, 42, WHITE, 12), (46, 56, 46, 50)),
        "panel": rounded(40),
        "panel_small": rounded(16),
        "panel_outlined": rounded(40, edged=True),
        "panel_stroke": stroke(),
        "pill": rounded(64),
        "pill_outlined": rounded(32, edged=True),
        "bar_fill": Picture(72, 64, flat(rect(0, 0, 72, 64, 32, "#CFCFDC"), rect(2, 0, 68, 52, 26)), (34, 32, 34, 32)),
        "circle": Picture(256, 256, flat(circle(128, 128, 127))),
        "circle_outlined": Picture(128, 128, flat(circle(64, 64, 63, NAVY), circle(64, 64, 53))),
        "ring": Picture(384, 384, flat(ring(192, 192, 164, 38))),
        "ring_back": Picture(384, 384, flat(ring(192, 192, 164, 54))),
        "sparkle": Picture(96, 96, flat(path("M48 2Q54 42 94 48Q54 54 48 94Q42 54 2 48Q42 42 48 2Z"))),
        "rays": rays(),
        "glow": radial([(0, 1), (0.3, 0.7), (0.65, 0.2), (1, 0)]),
        "gradient": gradient(),
        "pattern": pattern(),
        "logo": logo(),
        "heat_track": heat_arc((NAVY, 54), ("#414B7D", 36)),
        "heat_fill": heat_fill(),
        "wheel": wheel(),
        "needle": needle(),
    }
