"""Labels, speech bubbles, marks and other small furniture of the screen."""

import itertools
import math

from PIL import Image

from lettering import SMALL, word
from palette import AMBER, BLACK, GLOOM, GLOW, MOSS, RUST, STONE, WHITE
from pixels import blank, moved, outlined, rim, stacked, symmetric
from sprite import Sprite, centre, from_grid

INKS = {
    "#": WHITE, "o": BLACK, "Y": AMBER[4], "A": AMBER[3], "a": AMBER[2], "S": STONE[3],
    "M": MOSS[4], "m": MOSS[3],
}

LABELS = {
    "hp": """
        ###...###..########.
        ###...###..#########
        ###...###..###...###
        ###...###..###...###
        #########..#########
        #########..########.
        ###...###..###......
        ###...###..###......
        ###...###..###......
        ###...###..###......
    """,
    "kr": """
        ###...###..########.
        ###..###...#########
        ###.###....###...###
        ######.....###...###
        #####......#########
        ######.....########.
        ###.###....###.###..
        ###..###...###..###.
        ###...###..###...###
        ###...###..###...###
    """,
}

EXCLAMATION = """
    .......
    ..YYA..
    .YYAAa.
    .YAAAa.
    .YAAAa.
    ..AAa..
    ..AAa..
    ...a...
    .......
    ..YAA..
    ..AAa..
    .......
"""

SCROLL_DOT = """
    ........
    ........
    ...SS...
    ..SSSS..
    ..SSSS..
    ...SS...
    ........
    ........
"""

SCROLL_MARKER = """
    ..YYYY..
    .YYYYAA.
    YYYAAAAA
    YYAAAAAa
    YYAAAAAa
    YAAAAAaa
    .AAAAaa.
    ..aaaa..
"""

SCROLL_ARROW = """
    .....MM.....
    ....MMMM....
    ...MMMMMM...
    ..MMMmmMMM..
    .MMMm..mMMM.
    MMMm....mMMM
    mmm......mmm
"""


def badge(shape, light):
    """The shape with a bright upper edge and a black outline."""
    return outlined(stacked(shape, rim(shape, 0, -1, light)), BLACK)


def corner(size, edge=WHITE):
    """The top left quarter of a white disc."""
    image, pen = blank(size, size)
    for x, y in itertools.product(range(size), repeat=2):
        depth = size + 0.2 - math.hypot(size - x - 0.5, size - y - 0.5)
        if depth > 0:
            pen.point((x, y), edge if depth < 1 else WHITE)
    return image


def spike(length):
    """A bubble's tail, curved like a talon. Its last column opens the bubble's outline."""
    image, pen = blank(length + 1, 20)
    for x in range(1, length + 1):
        along = x / length
        pen.line((x, round(13 - 11 * along**2), x, round(13 + 4 * along**0.6)), WHITE)
    return outlined(image, BLACK)


def touch_pad():
    """Four small, faint arrowheads round a ring, because it lies over the battle's text."""
    half, pen = blank(40, 80)
    pen.polygon(((37, 30), (39, 28), (39, 30)), WHITE[:3] + (170,))
    pen.line((37, 36, 39, 35), WHITE[:3] + (110,))
    return stacked(*(symmetric(half).rotate(90 * turn) for turn in range(4)))


def band():
    """A glow that fades upward in steps. Two pixels wide, to spread both ways from its origin."""
    image = Image.new("RGBA", (1, 120))
    image.putdata([GLOW[1][:3] + (4 + y // 6 * 6,) for y in range(120)])
    return image.resize((2, 120), Image.NEAREST)


def unknown():
    """A pebble with a question mark, for whatever has no picture of its own."""
    image, pen = blank(16, 16)
    pen.rounded_rectangle((0, 0, 15, 15), 4, STONE[1], STONE[3])
    return stacked(image, moved(word("?", SMALL), 6, 5, image.size))


def sprites():
    yield Sprite("spr_default", [unknown()], (8, 8))
    block, pen = blank(20, 20)
    pen.rectangle((0, 0, 19, 19), GLOOM[3], MOSS[2])
    yield Sprite("spr_block", [block])
    yield Sprite("spr_fader", [Image.new("RGBA", (640, 480), WHITE)], (320, 240))
    yield Sprite("spr_battle_band", [band()], (1, 120))
    yield Sprite("gamemobilekey", [touch_pad()], (40, 40))

    play, pen = blank(12, 12)
    pen.polygon(((2, 1), (10, 5), (10, 6), (2, 10)), MOSS[3])
    yield Sprite("spr_demo_playing", [badge(play, MOSS[4])], (6, 6))
    record, pen = blank(12, 12)
    pen.ellipse((1, 1, 10, 10), RUST[2])
    yield Sprite("spr_demo_recording", [badge(record, RUST[3])], (6, 6))

    mark = outlined(from_grid(EXCLAMATION, INKS), BLACK)
    yield Sprite("spr_exclamation", [mark], (3, mark.height))
    for name, grid in LABELS.items():
        yield Sprite(f"spr_battle_ui_{name}", [from_grid(grid, INKS)])

    dots = [from_grid(grid, INKS) for grid in (SCROLL_DOT, SCROLL_MARKER)]
    yield Sprite("spr_battle_menu_item_scrollbar_dot", dots, (4, 4))
    arrow = from_grid(SCROLL_ARROW, INKS)
    yield Sprite("spr_battle_menu_item_scrollbar_arrow", [arrow], centre(arrow))

    yield Sprite("spr_closed_captions_corner", [corner(8)])
    yield Sprite("spr_battle_dialog_enemy_corner", [corner(12, BLACK)])
    yield Sprite("spr_battle_dialog_enemy_spike", [spike(12)], (12, 10))
    yield Sprite("spr_battle_dialog_enemy_spike_wide", [spike(22)], (22, 10))
