"""Icons, drawn on a 100 x 100 grid. Those for buttons are white; those for things have the things' colours."""

from svg import *


def icon(*layers, size=160):
    return Picture(size, size, "".join(layers), view="-3 -2 106 106")


def struck_out(*layers):
    """A switch that is off: the icon with a bold slash across, drawn for a grey ground."""
    return icon(*layers, outlined(line("M16 86L84 14", CORAL, 15), drop=0))


def speaker(colour):
    return outlined(path("M14 38H28L48 20V78L28 60H14Z", colour, 8), line("M64 36Q73 49 64 62", colour, 8),
                    line("M77 23Q97 49 77 75", colour, 8), outline=4.5)


def phone(colour):
    buzz = "M16 30L9 40L16 49L9 58L16 68"
    return outlined(rect(30, 10, 40, 78, 9, colour), line(buzz, colour, 6),
                    *moved("translate(100 0) scale(-1 1)", line(buzz, colour, 6)),
                    outline=4.5) + flat(rect(37, 20, 26, 48, 3, NAVY), circle(50, 78, 4, NAVY))


def gear():
    teeth = [tooth for i in range(4) for tooth in turned(45 * i, rect(40, 9, 20, 82, 6))]
    return outlined(circle(50, 50, 31), *teeth) + flat(circle(50, 50, 14, NAVY))


def arrow(degrees):
    return outlined(*turned(degrees, path("M50 14L84 50H63V85H37V50H16Z", width=8)))


HEART = "M50 86C18 64 8 49 8 34C8 12 38 5 50 28C62 5 92 12 92 34C92 49 82 64 50 86Z"


def heart(colour):
    return outlined(path(HEART, colour, 2)) + flat(line("M19 35Q19 24 30 23", light(colour, 0.7), 6))


def heart_socket():
    """The navy outline of `heart` alone, hollow: laid over a heart it changes nothing, and without one it reads as a
    stage that is lost."""
    edge = line(HEART, NAVY, 2 + 2 * 5)
    return flat(edge, *moved("translate(0 3)", edge))


def coin():
    rim = "#F09A1C"
    return outlined(circle(50, 49, 43, GOLD), drop=4) + flat(
        circle(50, 49, 32, rim), circle(50, 51.5, 29.5, "#FFB82E"), star(50, 54, 19, 10, colour=rim, width=6),
        star(50, 51, 19, 10, colour="#FFF0A8", width=6), line("M15 37Q21 19 38 14", "#FFF6CF", 5))


def video():
    return outlined(rect(7, 22, 62, 54, 13), path("M70 45L90 30V68L70 53Z", width=6)) + flat(
        path("M31 38L50 49L31 60Z", BLUE, 7))


def hand():
    fingers = [line("M39 15V58", width=16), line("M54 43V60", width=15), line("M67 47V62", width=14),
               line("M79 53V66", width=12), line("M19 55L37 75", width=15), path("M32 55H85V68Q85 82 74 86H42L32 74Z")]
    creases = flat(line("M47 40V53M61 44V54M73.5 49V57", NAVY, 2.2), line("M51 66V74M60 66V75M69 66V74", PALE, 3))
    return outlined(*fingers, outline=3.5, drop=2) + creases + outlined(rect(38, 83, 41, 12, 5, TEAL), outline=3.5, drop=2)


def drill():
    bit = path("M50 0L69 48H31Z", PALE, 3)
    grooves = line("M44 21L54 14M38 35L59 25M42 46L64 36", dark(STEEL), 3.5)
    body = [rect(27, 48, 46, 11, 4, GOLD), rect(31, 59, 38, 33, 10, TEAL)]
    return outlined(*turned(40, bit, *body)) + flat(
        *turned(40, grooves, line("M30 48H70M31 59H69", NAVY, 3), line("M41 71H59M41 80H59", WHITE, 4)))


def claw():
    finger = line("M42 46L19 60L24 80L37 88", PALE, 11)
    return outlined(line("M50 8V28", WOOD, 9), finger, *moved("translate(100 0) scale(-1 1)", finger),
                    line("M50 50V70", STEEL, 10)) + outlined(rect(30, 24, 40, 28, 12, TEAL), outline=4, drop=0) + flat(
        circle(50, 38, 6), circle(20, 61, 2.8, NAVY), circle(80, 61, 2.8, NAVY))


def skull():
    return outlined(ellipse(50, 43, 39, 34), rect(29, 60, 42, 28, 8)) + flat(
        circle(34, 47, 10.5, NAVY), circle(66, 47, 10.5, NAVY), path("M50 59L54 66H46Z", NAVY, 3),
        line("M43 78V88M57 78V88", NAVY, 4))


def flame():
    outer = "M52 7C56 28 83 36 83 61C83 79 68 90 50 90C32 90 17 79 17 61C17 49 23 40 30 33Q32 43 38 45C36 29 41 15 52 7Z"
    return outlined(path(outer, "#FF6A2E")) + flat(path("M51 47C54 58 67 61 67 72C67 89 33 89 33 72C33 62 46 59 51 47Z", GOLD))


def stopwatch():
    return outlined(circle(50, 55, 36, BLUE), rect(39, 7, 22, 9, 4, CORAL), rect(45, 14, 10, 8, 0, CORAL)) + flat(
        circle(50, 55, 27), line("M50 38V55L62 62", NAVY, 6))


def gift(lid_transform=""):
    bow = line("M50 28C30 2 14 26 50 28C70 2 86 26 50 28", GOLD, 7)
    box = outlined(rect(17, 44, 66, 45, 6, CORAL)) + flat(rect(17, 44, 66, 11, 0, dark(CORAL)), rect(42, 44, 16, 45, 0, GOLD))
    return box + outlined(*moved(lid_transform, bow, rect(11, 29, 78, 17, 5, light(CORAL, 0.15)), rect(42, 29, 16, 17, 0, GOLD)),
                          outline=4, drop=0)


def dice():
    pips = [circle(x, y, 6.5, NAVY) for x, y in ((33, 33), (67, 33), (50, 50), (33, 67), (67, 67))]
    return outlined(*turned(14, rect(15, 15, 70, 70, 16))) + flat(*turned(14, *pips))


def shop():
    awning = "M18 14H82L92 38Q92 50 81.5 50T71 38Q71 50 60.5 50T50 38Q50 50 39.5 50T29 38Q29 50 18.5 50T8 38Z"
    stripes = "M34 14H50V38Q50 50 39.5 50T29 38ZM66 14H82L92 38Q92 50 81.5 50T71 38Z"
    return outlined(rect(17, 44, 66, 43, 5, CREAM)) + flat(rect(26, 62, 18, 26, 3, NAVY), rect(52, 62, 23, 15, 3, BLUE)) + \
        outlined(path(awning, CORAL), outline=4.5, drop=0) + flat(path(stripes))


def snowflake():
    arm = line("M50 10V90M38 17L50 29L62 17M38 83L50 71L62 83", ICE, 7)
    return outlined(*[a for i in range(3) for a in turned(60 * i, arm)], outline=4) + flat(circle(50, 50, 8))


def turret():
    return outlined(line("M50 60L26 85M50 60L74 85", STEEL, 10), rect(52, 29, 38, 13, 2, PALE), rect(82, 25, 11, 21, 3, GOLD)) + \
        outlined(rect(15, 16, 50, 42, 17, TEAL), outline=4.5, drop=0) + flat(circle(39, 37, 10), circle(41, 37, 5, NAVY))


def barrel():
    return outlined(rect(22, 10, 56, 78, 10, "#F0383F")) + flat(
        rect(22, 35, 56, 28, 0, GOLD), line("M22 24H78M22 75H78", dark("#F0383F", 0.4), 3), line("M50 41V51M50 58V58.1", NAVY, 5.5))


def bomb():
    return outlined(line("M60 32Q66 16 78 20", WOOD, 6), circle(44, 59, 31, "#55618F"), star(81, 19, 12, 6, 6, GOLD, 2)) + flat(
        line("M25 55Q28 42 40 39", WHITE, 6))


def hourglass():
    glass = path("M28 16H72C72 38 56 42 56 49S72 60 72 82H28C28 60 44 56 44 49S28 38 28 16Z", "#E6F7FF")
    sand = path("M37 31H63L50 46ZM50 61L66 78H34Z", GOLD, 3)
    return outlined(glass, sand, rect(20, 8, 60, 11, 5, VIOLET), rect(20, 79, 60, 11, 5, VIOLET))


def all_icons():
    """Name -> picture."""
    five_points = star(50, 53, 41, 22, width=9)
    icons = {
        "play": icon(outlined(path("M30 19L80 49L30 79Z", width=14))),
        "gear": icon(gear()),
        "sound_on": icon(speaker(WHITE)),
        "sound_off": struck_out(speaker(WHITE)),
        "vibration_on": icon(phone(WHITE)),
        "vibration_off": struck_out(phone(WHITE)),
        "restart": icon(outlined(line("M77 66A31 31 0 1 1 69 27", width=16), path("M86 14V44H56Z", width=6))),
        "close": icon(outlined(line("M24 23L76 75M76 23L24 75", width=20))),
        "back": icon(arrow(-90)),
        "arrow_up": icon(arrow(0)),
        "arrow_down": icon(arrow(180)),
        "home": icon(outlined(path("M50 13L88 48H77V84H23V48H12Z", width=8)), flat(rect(40, 58, 20, 36, 7, NAVY))),
        "check": icon(outlined(line("M18 52L40 74L82 26", width=20))),
        "exit": icon(outlined(line("M31 28A31 31 0 1 0 69 28M50 14V48", width=13))),
        "info": icon(outlined(circle(50, 49, 41)), flat(line("M50 28V28.1M50 47V71", NAVY, 12))),
        "warning": icon(outlined(path("M50 15L87 80H13Z", GOLD, 13)), flat(line("M50 35V56M50 73V73.1", NAVY, 10))),
        "notice": icon(outlined(circle(50, 49, 41, CORAL)), flat(line("M50 27V51M50 71V71.1", WHITE, 13))),
        "document": icon(outlined(path("M24 13H58L77 32V85H24Z", width=7)), flat(line("M35 42H58M35 56H66M35 70H66", NAVY, 6))),
        "gamepad": icon(outlined(path("M30 24H70Q86 24 91 60Q93 86 72 72L64 64H36L28 72Q7 86 9 60Q14 24 30 24Z")),
                        flat(line("M31 36V52M23 44H39", NAVY, 6), circle(64, 48, 5, BLUE), circle(75, 40, 5, CORAL))),
        "video": icon(video()),
        "shop": icon(shop()),
        "lock": icon(outlined(line("M32 46V32A18 18 0 0 1 68 32V46", PALE, 11)), outlined(rect(18, 44, 64, 45, 10, GOLD)),
                     flat(circle(50, 62, 7.5, NAVY), line("M50 64V76", NAVY, 7))),
        "star": icon(outlined(star(50, 53, 41, 22, colour=GOLD, width=9)),
                     flat(star(50, 53, 23, 12, colour=light(GOLD, 0.5), width=6)), size=256),
        "star_white": icon(outlined(five_points), size=256),
        "crown": icon(outlined(path("M14 30L33 48L50 21L67 48L86 30L78 79H22Z", GOLD, 6),
                               *[circle(x, y, 7, GOLD) for x, y in ((13, 28), (50, 17), (87, 28))]),
                      flat(line("M23 77H77", ORANGE, 9), circle(50, 57, 7, CORAL))),
        "trophy": icon(outlined(line("M28 22H13Q13 48 36 50M72 22H87Q87 48 64 50", ORANGE, 6), rect(44, 56, 12, 22, 0, ORANGE),
                                path("M27 12H73V36C73 68 27 68 27 36Z", GOLD, 3), rect(29, 76, 42, 13, 4, WOOD)),
                       flat(star(50, 35, 11, 5.5, width=3))),
        "flag": icon(outlined(path("M26 16Q42 8 55 17T86 18V54Q68 62 55 53T26 52Z", CORAL), line("M23 12V86", WHITE, 9))),
        "skull": icon(skull()),
        "heart": icon(heart(CORAL)),
        "heart_socket": icon(heart_socket()),
        "extra_life": icon(f'<g transform="translate(9 19) scale(0.82)">{heart(GOLD)}</g>',
                           outlined(Shape('ellipse cx="50" cy="14" rx="22" ry="6"', WHITE, 5, False), outline=3.5, drop=0)),
        "drop": icon(outlined(path("M50 8C60 30 80 42 80 61C80 99 20 99 20 61C20 42 40 30 50 8Z", CORAL)),
                     flat(line("M50 50V74M38 62H62", WHITE, 9))),
        "flame": icon(flame()),
        "snowflake": icon(snowflake()),
        "lightning": icon(outlined(path("M60 9L22 55H45L38 89L79 40H55Z", GOLD, 5))),
        "shield": icon(outlined(path("M50 10Q66 20 84 20C84 56 76 76 50 89C24 76 16 56 16 20Q34 20 50 10Z", STEEL, 3)),
                       flat(path("M50 21Q39 28 26 29C27 54 33 68 50 78Z", PALE))),
        "target": icon(outlined(circle(50, 49, 41, CORAL)), flat(ring(50, 49, 24, 12), circle(50, 49, 6))),
        "speed": icon(outlined(line("M20 22L45 49L20 76M54 22L79 49L54 76", GOLD, 15))),
        "clock": icon(stopwatch()),
        "hourglass": icon(hourglass()),
        "gift": icon(gift(), size=256),
        "gift_open": icon(gift("translate(2 -5) rotate(-14 50 40)"), size=256),
        "dice": icon(dice()),
        "drill": icon(drill(), size=192),
        "claw": icon(claw(), size=192),
        "turret": icon(turret()),
        "barrel": icon(barrel()),
        "bomb": icon(bomb()),
    }
    pictures = {f"icons/{name}": picture for name, picture in icons.items()}
    return pictures | {"coin": icon(coin(), size=192), "hand": icon(hand(), size=288)}
