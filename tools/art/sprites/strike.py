"""The player's attack: the aiming panel, its needle, the cut and the damage it does."""

import math

from lettering import DIALOG, word
from palette import AMBER, BARK, BLACK, BONE, GLOOM, MOSS, WHITE
from pixels import GREYS, banded, blank, moved, outlined, rim, rounded, stacked, symmetric
from sprite import Sprite, centre, enlarged, from_grid

LAMP = """
    .......b
    ......b.
    .......b
    .....BBB
    ...BBBBB
    .BBBBBBB
    bbbbbbbb
    ..baaAAA
    ..baAAAY
    ..bAAAYY
    ..bAAYYW
    ..bAAYWW
    ..baAYYW
    ..baaAYY
    .BBBBBBB
    ...bbbbb
"""
LAMP_INKS = {"b": BARK[2], "B": BARK[3], "a": AMBER[2], "A": AMBER[3], "Y": AMBER[4], "W": WHITE}

# From the panel's edge to its middle: each zone's backdrop, and its reeds' stalks and heads.
ZONES = (
    (GLOOM[1], GLOOM[3], MOSS[0]),
    (GLOOM[2], MOSS[0], MOSS[1]),
    (GLOOM[3], MOSS[1], MOSS[2]),
    (MOSS[0], MOSS[2], MOSS[3]),
    (MOSS[1], MOSS[3], AMBER[4]),
)

FIREFLIES = ((22, 30), (47, 17), (63, 27), (82, 9), (98, 18), (113, 7), (124, 14))
SHAFT = [AMBER[3][:3] + (alpha,) for alpha in (255, 225, 195, 165, 140, 115)]

CUT_FRAMES = 28


def panel():
    """Reeds that grow taller towards a lamp. Its shaft of light is the critical zone."""
    half, pen = blank(140, 60)
    pen.rectangle((0, 0, 139, 59), GLOOM[0])
    for zone, (backdrop, _, _) in enumerate(ZONES):
        reach = 165 - 33 * zone
        pen.ellipse((140 - reach, -22 + 3 * zone, 139 + reach, 110 - 3 * zone), backdrop)
    for index, x in enumerate(range(3, 132, 6)):
        _, stalk, head = ZONES[x * len(ZONES) // 134]
        top = 52 - round(1.45 * index) + 3 * (index % 2)
        pen.line((x, top, x, 59), stalk)
        pen.rectangle((x - 1, top, x + 1, top + 2 + index // 5), head)
        pen.point((x, top - 1), head)
        pen.line((x, 58, x + 3, 55 - index // 3 - index % 3), stalk)
    pen.rectangle((0, 58, 139, 59), MOSS[0])
    shaft, pen = blank(6, 44)
    pen.rectangle((0, 0, 5, 43), WHITE)
    half.alpha_composite(banded(shaft, SHAFT), (134, 16))
    for x, y in FIREFLIES:
        half.putpixel((x, y), MOSS[2 + x // 50])
    half.alpha_composite(from_grid(LAMP, LAMP_INKS), (132, 0))
    return enlarged(symmetric(half), 2)


def needle(face, edge, outline):
    half, pen = blank(7, 128)
    pen.rectangle((4, 4, 6, 123), edge)
    pen.rectangle((5, 4, 6, 123), face)
    pen.polygon(((2, 2), (6, 2), (6, 16), (2, 8)), face)
    pen.polygon(((2, 125), (6, 125), (6, 111), (2, 119)), face)
    return outlined(symmetric(half), outline, 2)


def cut_point(along, outward=0.0):
    """A point on the cut's arc, 0 at its start and 1 at its end."""
    bulge = 9 * math.sin(math.pi * along) + outward
    return (48 - 42 * along + 0.8 * bulge, 4 + 54 * along + 0.6 * bulge)


def cut(frame):
    """A crescent that sweeps down and thins away, leaving sparks."""
    image, pen = blank(64, 64)
    head = min(1, (frame + 1) / 7)
    tail = max(0, (frame - 7) / 13)
    steps = [step / 24 for step in range(25)]
    for colour, width in ((AMBER[2], 4.5), (AMBER[3], 3.2), (WHITE, 1.8)) if tail < 1 else ():
        sides = [
            [
                cut_point(
                    tail + (head - tail) * step,
                    side * width * (head - tail) * math.sin(math.pi * step**1.4),
                )
                for step in steps
            ]
            for side in (1, -1)
        ]
        pen.polygon(sides[0] + sides[1][::-1], colour)
    for spark in range(14):
        age = frame - 3 - spark // 2
        if 0 <= age < 19:
            drift = (1, -1)[spark % 2] * (3 + (1 + spark * 7 % 4) * math.sqrt(age) * 0.8)
            x, y = cut_point(0.12 + spark * 0.05, drift)
            size = int(age < 11)
            y += age**2 / 45
            pen.rectangle((x, y, x + size, y + size), AMBER[4 - age // 7])
    return enlarged(image, 2)


def numerals(letters):
    """Large, shaded and outlined, to be tinted and to stand out in front of Kestro."""
    shape = rounded(moved(letters, 1, 1, (letters.width + 2, 12)), 3, 3)
    face = banded(shape, (WHITE, WHITE, GREYS["+"]))
    image = outlined(stacked(face, rim(face, 0, 2, GREYS["-"])), BLACK, 2)
    return image.crop((1, 1, image.width - 1, image.height - 1))


def sprites():
    yield Sprite("spr_battle_menu_fight_bg", [panel()], (280, 60))
    needles = [needle(WHITE, BONE[2], BLACK), needle(BLACK, BARK[1], AMBER[4])]
    yield Sprite("spr_battle_menu_fight_aim", needles, (7, 64))
    yield Sprite("spr_battle_slice", [cut(frame) for frame in range(CUT_FRAMES)], (64, 64))

    digits = [numerals(DIALOG[digit].crop((0, 0, 6, 10))) for digit in "0123456789"]
    yield Sprite("spr_battle_damage", digits, centre(digits[0]))
    miss = numerals(word("MISS", DIALOG))
    yield Sprite("spr_battle_damage_miss", [miss], centre(miss))
