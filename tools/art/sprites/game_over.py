"""The game-over picture: a lantern gone out, above words that the moss has begun to take."""

import math
import random

from lettering import DIALOG, word
from palette import AMBER, BLACK, BONE, GLOOM, MOSS, STONE
from pixels import banded, blank, inked, moved, rim, rounded, stacked, stamp, symmetric
from sprite import Sprite, enlarged, from_grid

SIZE = (224, 96)  # drawn at twice this

LANTERN = """
    ............LL
    ...........L..
    ...........S..
    ............SS
    ..........LLLL
    ........LLSSSS
    L....LLLSSSSSS
    SLLLLSSSSSSSSS
    .SSSSSSSSSSSSS
    ..ssssssssssss
    ....dddddddddd
    .....SSSSSSSSS
    .....SSSsooooo
    .....SSsoooooo
    .....SSooooooo
    .....SSooooooo
    .....SSooooooo
    .....SSooooooo
    .....SSooooooe
    .....SSoooooeE
    .....sssssssss
    ...LLLLLLLLLLL
    ...sssssssssss
    ......dddddddd
    ........SSSSSS
    ......LLLLLLLL
"""
LANTERN_INKS = {
    "L": STONE[3], "S": STONE[2], "s": STONE[1], "d": STONE[0], "o": GLOOM[0],
    "e": AMBER[1], "E": AMBER[3],
}

# Each puff's place, radius and shade of stone.
SMOKE = (
    (147, 6, 4, 0), (153, 4, 2, 0), (143, 12, 3, 1), (139, 16, 2, 1), (136, 21, 2, 2),
    (131, 25, 1, 2), (126, 27, 1, 3), (121, 27, 0, 3), (117, 28, 0, 4), (114, 30, 0, 4),
)


def words():
    letters = word("GAME OVER", DIALOG)
    shape = rounded(moved(letters, 1, 1, (letters.width + 2, 12)), 3, 4)
    face = banded(shape, (BONE[3], BONE[3], BONE[2], BONE[2]))
    face = stacked(face, rim(face, 1, 1, BONE[1]))
    image, _ = blank(*SIZE)
    stamp(image, inked(face, STONE[1]), 113, 67)
    stamp(image, face, 112, 65)
    return image


def moss_on(picture, above):
    """Cushions and strands of moss on every upward face higher than a given row."""
    chance = random.Random(5)
    image, pen = blank(*picture.size)
    tops = rim(picture, 0, -1, BLACK)
    for x in range(picture.width):
        for y in (y for y in range(above) if tops.getpixel((x, y))[3]):
            depth = round(1.4 + 2 * math.sin(x / 5.3) + math.sin(x / 1.9))
            if depth > 0:
                strand = chance.choice((0, 0, 0, 0, 1, 2, 6))
                pen.line((x, y, x, y + depth + strand), MOSS[1])
                pen.line((x, y - 1, x, y + depth - 1), MOSS[2])
                pen.point((x, y - 1), MOSS[3])
    return image


def ground():
    """The mound that the lantern stands on, and the last of its smoke."""
    image, pen = blank(*SIZE)
    for reach, colour in ((70, GLOOM[3]), (44, MOSS[0]), (22, MOSS[1])):
        pen.line((112 - reach, 38, 111 + reach, 38), colour)
        for x in range(114 - reach, 110 + reach, 3):
            pen.line((x, 38, x + x % 3 - 1, 37 - x * x % 7 * reach % 4), colour)
    stamp(image, symmetric(from_grid(LANTERN, LANTERN_INKS)), 112, 25)
    for x, y, radius, shade in SMOKE:
        pen.ellipse((x - radius - 1, y - radius, x + radius + 1, y + radius), STONE[shade])
    return image


def sprites():
    letters = words()
    image = enlarged(stacked(ground(), letters, moss_on(letters, above=52)), 2)
    yield Sprite("spr_gameover", [image], image.size)
