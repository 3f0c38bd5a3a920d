"""The player's heart, what becomes of it, and the tools of its other modes."""

from PIL import Image, ImageChops, ImageOps

from palette import AMBER, BLACK, BONE, GLOW, WHITE
from pixels import GREYS, blank, grey, moved, outlined, rim, stacked, symmetric
from sprite import Sprite, centre, from_grid

# Barely shaded: tinted blue, it needs all the light that it can get.
HEART = """
    ................
    ..####....####..
    .######..######.
    ###############+
    ###############+
    ###############+
    ###############+
    ###############+
    .#############+.
    .#############+.
    ..###########+..
    ...#########+...
    ....#######+....
    .....#####+.....
    ......###+......
    .......#+.......
"""

# The column at which the heart breaks, row by row.
CRACK = (8, 8, 8, 8, 7, 6, 7, 8, 9, 10, 9, 8, 7, 7, 8, 8)

SHARD = """
    ........
    .##.....
    .####...
    .#####+.
    ..###+-.
    ..##+-..
    ...+-...
    ........
"""

# The fleeing heart's left wing, raised and lowered.
WINGS = (
    """
    W.........
    WW........
    WWWW......
    wWWWWW....
    .wWWWWW...
    WwwWWWWW..
    .WWWwWWW..
    ..wwWWWW..
    ....wwww..
    ..........
    ..........
    ..........
    ..........
    ..........
    """,
    """
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ....WWWW..
    ..WWWWWW..
    .WWWWWWww.
    WWWwWWw...
    WWwWWw....
    WwWww.....
    w.w.......
    ..........
    """,
)

SHOT = """
    ...##...
    ...##...
    ..####..
    ..####..
    .Y####Y.
    .Y####Y.
    YY####YY
    YYY##YYY
    yYYYYYYy
    .yYYYYy.
    ..yYYy..
    ...yy...
    ........
    ...yy...
"""

SHIELD_RADIUS = 30


def tinted(image, colour):
    return ImageChops.multiply(image, Image.new("RGBA", image.size, colour))


def broken(heart):
    """The heart's two halves, parted along the crack."""
    image, _ = blank(22, 16)
    for y, x in enumerate(CRACK):
        image.paste(heart.crop((0, y, x, y + 1)), (1, y))
        image.paste(heart.crop((x, y, 16, y + 1)), (x + 5, y))
    return image


def fleeing(heart):
    """The heart on a pair of moth wings."""
    red = tinted(heart, (255, 0, 0, 255))
    for lift, grid in enumerate(WINGS):
        wing = moved(from_grid(grid, {"W": BONE[3], "w": BONE[1]}), 0, 0, (16, 18))
        yield stacked(symmetric(wing), moved(red, 8, 2 - lift, (32, 18)))


def shield(face, light, shade):
    """A bowed plate, as far to the right of the picture's left edge as it is from the heart."""
    image, pen = blank(38, 52)
    for y in range(1, 26):
        along = (25.5 - y) / 25
        outer = SHIELD_RADIUS + 4 - round(7 * along**2)
        pen.line((outer - 1 - round(5 * (1 - along**2)), y, outer, y), face)
    image = stacked(image, ImageOps.flip(image))
    return outlined(stacked(image, rim(image, -2, 0, shade), rim(image, 1, 0, light)), BLACK)


def target():
    image, pen = blank(24, 24)
    pen.ellipse((3, 3, 20, 20), outline=AMBER[3], width=2)
    for tick in ((11, 1, 12, 7), (11, 16, 12, 22), (1, 11, 7, 12), (16, 11, 22, 12)):
        pen.rectangle(tick, AMBER[4])
    return outlined(image, BLACK)


def sprites():
    heart = from_grid(HEART, GREYS)
    yield Sprite("spr_battle_soul", [heart, tinted(heart, grey(120))], (8, 8), (4, 4, 12, 12))
    yield Sprite("spr_battle_soul_break", [broken(heart)], (11, 8))
    yield Sprite("spr_battle_soul_flee", list(fleeing(heart)), (16, 10))

    shard = from_grid(SHARD, GREYS)
    yield Sprite("spr_battle_soul_shard", [shard.rotate(90 * turn) for turn in range(4)], (4, 4))

    plates = [shield(GLOW[2], GLOW[3], GLOW[1]), shield(WHITE, WHITE, AMBER[3])]
    yield Sprite("spr_battle_soul_shield", plates, (0, 26), (26, 2, 35, 50))

    shot = from_grid(SHOT, {"#": WHITE, "Y": AMBER[3], "y": AMBER[2]})
    yield Sprite("spr_battle_soul_shot", [shot], centre(shot))
    yield Sprite("spr_battle_soul_target", [target()], (12, 12))
