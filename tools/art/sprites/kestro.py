"""Kestro, drawn as one figure and cut into the parts that the fight stacks and bobs.

The figure's pixels are 2 x 2 on screen; its column 50 is her x and its row 0 the screen's top.
"""

from canvas import INK, Canvas, bottom_edge, moved, pairs, shrunk, top_edge
from kestro_head import MOODS, head
from palette import AMBER, BARK, BONE, DUSK, RUST, STONE
from sprite import Sprite, centre, enlarged

COAT = DUSK[:3]
SCALES = AMBER[1:4]


def figure():
    return Canvas(100, 124)


def feather(c, path, radius, shades=RUST[1:]):
    """A feather from its root to its tip, with a dark spot near the tip."""
    c.solid(c.stroke(path, radius, 0.7), shades, 1, outline=RUST[0])
    (root_x, root_y), *_, (tip_x, tip_y) = pairs(path)
    c.fill(c.box((root_x + tip_x * 2) // 3, (root_y + tip_y * 2) // 3, 2, 1), INK)


def talons(c, paths, radius):
    """Fingers or toes, each ending in a claw."""
    for path in paths:
        c.solid(c.stroke(path, radius, radius - 0.5), SCALES, 0.8)
        c.fill(c.dots(path.split()[-1]), BONE[3])


def tail(c):
    for tip_x, tip_y in ((81, 97), (80, 104), (76, 109), (70, 112)):
        quill = c.stroke([(54, 80), (tip_x - 3, tip_y - 2)], 2, 3)
        c.solid(quill, RUST[1:], 1)
        from_tip = c.distance(tip_x, tip_y, 1)
        c.fill(quill & (from_tip > 9) & (from_tip.astype(int) % 5 == 0), RUST[0])
        c.fill(quill & (from_tip < 7), STONE[0])
        c.fill(quill & (from_tip < 3.5), BONE[2])


def cane(c):
    """The thigh bone of something much larger than she is."""
    bone = c.stroke("22,72 23,95 22,118", 1.5) | c.polygon("19,71 25,71 22,79")
    for x, y, radius in ((19, 70, 2.6), (25, 70, 2.6), (20, 119, 2), (24, 119, 2)):
        bone |= c.oval(x, y, radius)
    c.solid(bone, BONE[1:], 1)
    c.fill(bone & (c.y > 79) & (c.y < 86), RUST[1])
    c.fill(bone & (c.y > 79) & (c.y < 86) & ((c.x + c.y) % 3 == 0), RUST[2])


def leg(c, thigh_path, shin_path, toes):
    shin = c.stroke(shin_path, 1.6, 1.2)
    c.solid(shin, SCALES, 0.8)
    c.fill(shin & (c.y % 3 == 0), AMBER[1])
    talons(c, toes, 1.2)
    thigh = c.stroke(thigh_path, 4.5, 3)
    c.solid(thigh, BONE[1:])
    c.fill(shrunk(thigh) & (c.y % 6 < 2) & ((c.x + c.y // 6 * 2) % 4 == 0), RUST[1])
    c.darken(0.45 * (thigh & (c.y < 88)))


def legs():
    c = figure()
    tail(c)
    cane(c)
    c.solid(c.polygon("43,62 57,62 65,101 36,102"), (DUSK[0],) * 3)
    leg(c, "47,66 45,84 45,98", "45,96 44,106 43,117",
        ("43,117 38,118 35,121", "43,117 47,118 49,121", "43,117 42,121"))
    leg(c, "53,66 55,84 55,98", "55,96 56,106 57,117",
        ("57,117 53,119 52,121", "57,117 63,118 66,121", "57,117 59,121"))

    # The skirts start well above the belt, so that no gap opens as her body rises.
    left = c.polygon("42,60 50,60 50,78 45,90 42,106 39,102 36,107 33,102 29,105 32,90 38,72")
    right = c.polygon("50,60 58,60 63,72 67,88 71,103 66,101 64,106 61,102 58,105 55,90 50,78")
    for skirt in (right, left):
        c.solid(skirt, COAT, 2.2)
    for fold in ("42,72 38,86 36,103 39,88", "58,76 61,88 64,102 63,88"):
        c.fill(c.polygon(fold), DUSK[0])
    c.fill(c.line("44,74 41,85 39,99") | c.line("57,79 59,90 61,99"), DUSK[2])
    c.fill(c.line("50,66 50,78 45,90 42,105") | c.line("51,80 55,90 58,104"), AMBER[1])
    return c


def arm_on_cane(c):
    c.solid(c.stroke("35,42 29,56 29,57 24,62", 4, 3), COAT)
    c.fill(c.line("29,55 32,56") | c.line("28,58 30,59"), DUSK[0])
    c.solid(c.stroke("21,61 27,64", 1.4), DUSK[1:], 1)
    c.solid(c.oval(22, 66, 3, 2), SCALES, 1)
    talons(c, ("20,66 18,68 18,71", "24,66 26,68 26,71", "22,66 22,72"), 1)


def arm_in_pocket(c):
    c.solid(c.stroke("64,42 73,55 73,57 63,67", 4, 3), COAT)
    c.fill(c.line("67,55 70,56") | c.line("68,58 70,58"), DUSK[0])
    c.solid(c.stroke("59,66 64,71", 1.3), DUSK[1:], 1)


def arm_raised(c):
    for path in ("68,55 68,72", "71,55 75,72", "73,54 81,68", "75,51 85,61", "77,48 86,53"):
        feather(c, path, 2.6)
    c.solid(c.stroke("64,42 70,56 72,57 78,46", 4, 3), COAT)
    fingers = ("78,42 75,41 74,38", "79,41 77,37 78,34", "80,41 82,37 82,34", "81,42 84,41 85,38")
    talons(c, fingers, 1)
    c.solid(c.oval(79, 42, 2.2), SCALES, 1, outline=None)
    c.solid(c.stroke("75,44 81,46", 1.4), DUSK[1:], 1)


def body(free_arm):
    c = figure()
    arm_on_cane(c)
    free_arm(c)
    c.solid(c.blob("36,34 63,34 63,46 61,54 57,62 59,66 59,66 41,66 41,66 42,62 37,52"), COAT, 2)

    breast = c.polygon("41,29 57,29 56,44 50,57 43,44")
    c.solid(breast, BONE[1:], 1.5)
    c.fill(breast & (c.y < 39 + c.x % 2), BONE[1])
    spots = c.dots("47,42 51,41 49,45 53,45 47,48 51,49")
    c.fill(spots | moved(spots, 0, 1), RUST[1])

    # A mantle of her own rust-red feathers, the lowest row first.
    for path in ("33,42 26,51", "35,42 31,53", "38,42 37,52", "65,42 73,50", "64,42 68,53",
                 "61,42 62,52", "35,38 25,44", "37,38 31,47", "63,38 74,43", "62,38 67,47"):
        feather(c, path, 2.8)
    for lapel in ("31,30 41,32 44,44 50,57 41,48 42,43 36,39",
                  "66,32 57,32 55,44 50,57 58,48 57,43 62,40"):
        c.solid(c.polygon(lapel), DUSK[1:], 1.2)

    belt = c.box(41, 62, 19, 4)
    c.solid(belt, BARK[1:], 1)
    c.fill(c.box(47, 61, 6, 6), INK)
    c.fill(c.box(48, 62, 4, 4), AMBER[3])
    c.fill(c.box(49, 63, 2, 2), BARK[1])
    for x, drop in ((41, 6), (45, 4)):  # trophies
        c.solid(c.box(x, 67, 1, drop) | c.box(x - 1, 66 + drop, 3, 2), BONE[1:], 0.6)
    return c


def cigarette():
    c = figure()
    smoke = c.stroke("72,26 71,22 76,19 76,15 69,13 69,8 72,6", 0.3, 1.2)
    c.fill(smoke, STONE[3][:3] + (170,))
    c.fill(top_edge(smoke), STONE[4][:3] + (200,))
    paper = c.box(56, 28, 17, 2)
    c.solid(paper, (BONE[3],) * 3)
    c.fill(bottom_edge(paper), BONE[2])
    c.fill(c.box(71, 28, 2, 2), RUST[2])
    c.fill(c.dots("72,28"), AMBER[4])
    return c


def part(number, image, anchor, density):
    """The part cropped evenly about its anchor, given in screen pixels from (her x, 0).

    It is stored with `density` pixels to each screen pixel.
    """
    stored = enlarged(image, 2 * density)
    x, y = (100 + anchor[0]) * density, anchor[1] * density
    left, top, right, bottom = stored.getbbox()
    reach_x, reach_y = max(x - left, right - x), max(y - top, bottom - y)
    stored = stored.crop((x - reach_x, y - reach_y, x + reach_x, y + reach_y))
    return Sprite(f"zem_kestro_{number}", [stored], centre(stored))


def sprites():
    for number, mood in enumerate(MOODS, 1):
        c = figure()
        c.paste(head(*mood), 29, 3)
        yield part(number, c.image(), (-5, 40), 2)
    yield part(11, body(arm_in_pocket).image(), (0, 95), 4)
    yield part(12, body(arm_raised).image(), (0, 95), 4)
    yield part(13, legs().image(), (0, 180), 4)
    yield part(14, cigarette().image(), (28, 48), 4)
