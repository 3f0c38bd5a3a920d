"""Those who stand in the overworld: Dovra, Tolv, the sign, the box and the save point."""

import math

from PIL import ImageOps

from canvas import INK, Canvas, shrunk
from palette import AMBER, BARK, BONE, DUSK, GLOW, MOSS, RUST, STONE, WHITE
from pixels import symmetric
from props import mushroom
from sprite import Sprite, centre, from_grid

INKS = {"k": INK, "d": MOSS[1], "g": MOSS[2], "G": MOSS[3], "H": MOSS[4],
        "f": AMBER[4], "F": RUST[3], "r": RUST[1], "R": RUST[2], "y": AMBER[2], "Y": AMBER[3],
        "n": BARK[1], "b": BARK[2], "B": BARK[3], "e": BONE[1], "c": BONE[2], "C": BONE[3],
        "p": DUSK[1], "P": DUSK[2], "L": DUSK[3], "s": STONE[2], "S": STONE[4], "w": WHITE}

DOVRA_DOWN = """
    ...........kkk......
    .........kkGHGk.....
    .......kkGHGgk......
    .....kkGHHGGggk.....
    ....kGHHGGGGGggk....
    ...kGHGGGGGGGGggk...
    ..kGHGGddddddGGggk..
    ..kGGGdnnnnnndGggk..
    .kGGGdnbbnbbnndGgdk.
    .kGGdnbFfbFffbndgdk.
    .kGGdnfkffffkfndgdk.
    .kGGdnfkffffkfndgdk.
    .kgGdnFffffffFndgdk.
    ..kgGdnffFFffndgdk..
    ...kggrRRRRRRrgdk...
    ....krRRFFRRRRrk....
    ...kGGrrrrrRRrgdk...
    ..kGHGGgbcckRrggdk..
    ..kGGGgkcbckRrggdk..
    .kGGGGgkccbkrrgggdk.
    .kGGGggknYnnkggggdk.
    .kgGgggkcceekgggddk.
    ..kdgdgkceeekgdddk..
    ...kkkkkkkkkkkkkk...
"""
DOVRA_UP = """
    ......kkk...........
    .....kGHGkk.........
    ......kGHGgkk.......
    .....kGHHGGggkk.....
    ....kGHHGGGGgggk....
    ...kGHGGGgGGGgggk...
    ..kGHGGGGgGGGGgggk..
    ..kGGGGGGgGGGGggdk..
    .kGGGGGGGgGGGGgggdk.
    .kGGGGGGGgGGGGgggdk.
    .kGGGGGGGgGGGggggdk.
    .kgGGGGGGgGGggggddk.
    .kggGGGGgggggggdddk.
    ..kdggggggggggdddk..
    ...kkrRRRRRRrrrkk...
    ....kkcCCCCcceek....
    ...kGkcnccccnekdk...
    ..kGHkBBBBBBbbkgdk..
    ..kGGkBBBYYBbbkgdk..
    .kGGGknnnyynnnkggdk.
    .kGGGkbBBBBbbnkggdk.
    .kgGggkkkkkkkkggddk.
    ..kdgdggdggdggdddk..
    ...kkkkkkkkkkkkkk...
"""
DOVRA_RIGHT = """
    ..kkk...............
    .kGHGkkk............
    ..kgGHHGkkkk........
    ...kgGGHHHGGkk......
    ...kgGGGGGHHGGk.....
    ...kgGGGGGGGGGGk....
    ..kggGGGGGGGdddGk...
    ..kggGGGGGGdnnnnk...
    ..kggGGGGGdnbbbbk...
    ..kggGGGGGdnbFffk...
    ..kdgGGGGGdnffkfk...
    ..kdggGGGGdnffkffk..
    ..kdgggGGGdnfFffk...
    ...kddggggGdnffk....
    ....kkkrRRRRRRRk....
    ..kkkkRRrrRRFRk.....
    .kcCckrkGGrrrrk.....
    .kcceknGGHGGGgk.....
    .kBBbngGGGGGGggk....
    .kYBbngGGdGGGggk....
    .kbbnkggGdffdggk....
    ..kkkgggggFFggggk...
    ...kddgdggdggdgdk...
    ....kkkkkkkkkkkk....
"""
BOOT = """
    knnk.
    knnk.
    kBbkk
    kBBbk
    kbbnk
    kkkkk
"""

# Seen from the front and from behind Tolv is even, so only the left half is drawn.
TOLV_DOWN = """
    ...kkk......
    ..kYfYk.....
    ..kyYfYk....
    ...kyyYk....
    ....kkkyk..k
    ......kkkkkC
    .....kCCCCCC
    ....kCCCCCCC
    ....kCCppCCC
    ...kCCpwppCC
    ....kCppppCC
    ...kCCCPPCCC
    ....kcFFCCCr
    ...kkeccCCCC
    ..kcCceeeeee
    ..kcCCCcCCcC
    ...kceCceCce
    ....kyeyyeyy
    ....kYYYffff
    ....kyYYYYYY
    ....kbyyyyyy
    .....kyYYYYY
    ......kbyyyy
    .......kkkkk
"""
TOLV_UP = """
    ...kkk......
    ..kYfYk.....
    ..kyYfYk....
    ...kyyYk....
    ....kkkyk..k
    ......kkkkkC
    .....kCCCCCC
    ....kCCCCCCC
    ....kCCCCCCC
    ...kCCCCCCCC
    ....kcCCCCcC
    ...kccccCCCc
    ....keeccccc
    ....kcCeeeee
    ....kcCCcCCC
    .....kkcecCc
    .......kkkec
    ..........ky
    ..........kY
    .........kyy
    .........kYY
    ........kyyy
    ........kbYY
    .........kkk
"""
TOLV_RIGHT = """
    ...........kkk....kkk...
    ..........kYfYk..kYfYk..
    ..........kyYfYkkYfYyk..
    ...........kyyYkkYyyk...
    ............kkykkykk....
    ..........kkkkkkkkk.....
    .........kCCCCCCCCCk....
    ........kCCCCCCCCCCCk...
    ........kcCCCCCCppCCk...
    .......kccCCCCCpwppCCk..
    ........kcCCCCCppppCCk..
    .......kcccCCCCCPPCCCk..
    ........keccCCFFCCCrk...
    ........kkeecccCCCCck...
    .......kcCCceeeeeeeCck..
    .......kcCCCCcCCcCCCck..
    ........kkceCceCceCck...
    ..........keyyeyyeyyk...
    .........kyYYYYYfffYk...
    .........kyyYYYYYYYYk...
    ........kbbyyyyyyyyyk...
    .......kyyYYYYYYYYyk....
    .......kbbyyyyyyybk.....
    ........kkkkkkkkkk......
"""

SIGN = """
    ...kkkkk......kk....
    .kkGHGGgkkkkkkGgkkk.
    kgGGggGgdBBBBBgdBBbk
    kBgdBBgdBBBBBBBBBBbk
    kBBdBBBBBBBBBBBBBBbk
    kBBBnnnBnnBnnnnBBBbk
    kbbbbbbbbbbbbbbbbbnk
    kBBBBBBBBBBBBBBBBBbk
    kBBnnBnnnnBnnBnnBBbk
    kBBBBBBBBBBBBBBBBBbk
    kBSBnnnBnnnnBBBBSBbk
    kbBBBBBBBBBBBBBBBbnk
    kbbbbbbbbbbbbbbnnnnk
    .kkkkkkknnnnkkkkkkk.
    .......kbbnnk.......
    .......kBbbnk.......
    .......kBbbnk.......
    .......kBbbnk.......
    .....G.kBbbnk.g.....
    ....kgGkBgbnkGdk....
    ....kdggGgdggddk....
    .....kkkkkkkkkk.....
"""
BOX = """
    ..kkkkkkkkkkkkkkkk..
    .kBBYyBBBGHGgBYyBbk.
    kBBBYyBBBBgGgdYyBbbk
    kbbbYybbbbbgdbYybbnk
    kBBBYyBBBBBBBBYyBbnk
    kbbbYybbbbbbbbYybbnk
    kbbbyybbkkkkbbyybnnk
    kYYYYYYkYfYYkYYYYyyk
    kkkkkkkkYkkykkkkkkkk
    knnnyynkYkkyknyynnnk
    kBBBYyBkyyyykBYyBbnk
    kbbbYybbkkkkbbYybbnk
    knnnYynnnnnnnnYynnnk
    kBBBYyBBBBBBBBYyBbnk
    kbbbYybbbbbbbbYybnnk
    kYYyyyyyyyyyyyyyyyyk
    .kkkkkkkkkkkkkkkkkk.
"""

# Frame 0 stands; a walk starts at frame 1. Each is the left foot's lead, from -1 to 1.
STRIDES = (0, 1, 0, -1)
FUR = BONE[1:]
WING = DUSK[1:]


def dovra(grid, sideways, stride):
    c = Canvas(20, 30)
    boot = from_grid(BOOT, INKS)
    if sideways:
        c.paste(boot, 8 + (not stride) - stride * 3, 24 - abs(stride))
        c.darken(0.35)
        c.paste(boot, 8 - (not stride) + stride * 3, 24)
    else:
        c.paste(ImageOps.mirror(boot), 5, 24 - 2 * (stride > 0))
        c.paste(boot, 10, 24 - 2 * (stride < 0))
    c.paste(from_grid(grid, INKS), 0, 2 - abs(stride))
    return c.image()


def wing(c, x, y, side, spread):
    """One wing from the shoulder at (x, y), reaching to the left (-1) or the right (1)."""
    edge = ((0, 0), (6, -1 - spread), (11 + spread, 6 - spread), (10, 13 - spread), (1, 12), (0, 5))
    c.solid(c.blob([(x + side * across, y + down) for across, down in edge]), WING, 1)
    c.fill(c.box(x + side * 7.5 - 0.5, y + 7 - spread, 2, 2), AMBER[3])


def tolv(facing, stride):
    c = Canvas(28, 28)
    step = abs(stride)
    sideways = facing == "right"
    for x, lead in ((10, stride), (15, -stride)):
        lift = lead > 0
        c.solid(c.box(x + sideways * lead, 23 - lift, 3, 4), BARK[1:], 0.6)
    if not sideways:
        wing(c, 15, 11 - step, 1, step)
    wing(c, 13 if sideways else 12, 11 - step, -1, step)
    body = from_grid({"down": TOLV_DOWN, "up": TOLV_UP, "right": TOLV_RIGHT}[facing], INKS)
    c.paste(body if sideways else symmetric(body), 2, 1 - step)
    return c.image()


def antenna(c, side, droop):
    """A feathered antenna of the portrait."""
    rib = [(21.5 + side * 4, 13), (21.5 + side * 7, 4 + droop), (21.5 + side * 17, 4 + droop * 2)]
    comb = c.stroke(rib, 0.3, 3) & ((c.x + side * c.y) % 3 > 0)
    c.fill(c.stroke(rib, 0.3, 2), AMBER[1])
    c.fill(comb, AMBER[3])
    c.fill(c.stroke(rib, 0.5), AMBER[4])


def tolv_portrait(mood):
    c = Canvas(44, 44)
    droop = 4 if mood == "sad" else 0
    for side in (-1, 1):
        c.solid(c.oval(21.5 + side * 13, 36, 7, 9), WING)
        antenna(c, side, droop)
        c.fill(c.oval(21.5 + side * 17, 39, 1.5), AMBER[3])
    c.solid(c.oval(21.5, 42, 12, 6), AMBER[2:])
    for x in (-3, 3, -2, 2, -1, 1, 0):
        tuft = c.stroke([(21.5 + x * 3.5, 32), (21.5 + x * 5.5, 41 - abs(x) * 2)], 4, 0.6)
        c.solid(tuft, FUR, 1, outline=BONE[0])
    face = c.oval(21.5, 23, 15, 11) | c.polygon("17,13 20,8 22,11 25,9 26,13")
    face |= c.polygon("8,22 3,26 7,27 5,31 14,31") | c.polygon("35,22 40,26 36,27 38,31 29,31")
    c.solid(face, (BONE[2], BONE[3], BONE[3]), 2.5, outline=BONE[0])

    for side in (-1, 1):
        x = 21.5 + side * 7.5
        c.fill(c.oval(x + side * 3, 28, 2, 0.8), RUST[3])
        if mood == "glad":
            c.fill(c.stroke([(x - 4, 24), (x, 17), (x + 4, 24)], 0.8), DUSK[0])
            continue
        eye = c.oval(x, 22, 4, 5 if mood == "surprised" else 4)
        if mood == "sad":
            eye &= c.y > 19.5 + side * (c.x - x) * 0.5
        c.fill(eye, DUSK[0])
        c.fill(shrunk(eye) & (c.y > 23), DUSK[2])
        c.fill(eye & c.box(x - 2, 20, *((3, 3) if mood == "surprised" else (2, 2))), WHITE)
    mouth = {"calm": c.line("19,28 21,29 22,29 24,28"), "sad": c.line("19,30 21,29 22,29 24,30"),
             "glad": c.oval(21.5, 27, 3, 4) & (c.y > 26), "surprised": c.oval(21.5, 30, 1.5, 2)}
    c.fill(mouth[mood], RUST[0])
    c.fill(shrunk(mouth[mood]) & (c.y > 28), RUST[2])
    return c.image()


def save_point(phase):
    """The glow-cap at a phase of its pulse, from 0 to 1."""
    c = Canvas(28, 30)
    pulse = 0.5 - 0.5 * math.cos(phase * math.tau)
    halo = c.bands((1 - c.distance(14, 15, 11 + 4 * pulse)) * 3.4)
    for ring in (1, 2, 3):
        c.fill(halo >= ring, GLOW[2][:3] + (round(ring * (22 + 20 * pulse)),))
    bright = tuple(tuple(round(low + (high - low) * pulse * 0.6) for low, high in zip(*pair))
                   for pair in zip(GLOW, (*GLOW[1:], WHITE)))
    c.stand(mushroom(9, 11, bright), 14, 29)
    c.solid(c.oval(14, 28, 6, 2) & (c.y < 29), MOSS[1:4], 0.8)
    for x, start in ((4, 0), (23, 0.35), (10, 0.6), (18, 0.8)):
        rise = (phase + start) % 1
        c.fill(c.dots([(x + math.sin(rise * math.tau), 9 - rise * 9)]), GLOW[3 - (rise > 0.7)])
    return c.image()


def standing(name, frames, base_width):
    """A sprite with its origin under its feet, which touches things with its base alone."""
    width, height = frames[0].size
    left = (width - base_width) // 2
    return Sprite(name, frames, (width // 2, height), (left, height - 10, width - left, height))


def sprites():
    for facing, grid in (("down", DOVRA_DOWN), ("up", DOVRA_UP), ("right", DOVRA_RIGHT)):
        walk = [dovra(grid, facing == "right", stride) for stride in STRIDES]
        yield standing(f"spr_char_dovra_{facing}", walk, 16)
        yield standing(f"spr_char_tolv_{facing}", [tolv(facing, stride) for stride in STRIDES], 16)
    yield standing("spr_char_sign", [from_grid(SIGN, INKS)], 16)
    yield standing("spr_char_box", [from_grid(BOX, INKS)], 20)
    yield standing("spr_char_save", [save_point(frame / 20) for frame in range(20)], 16)
    faces = [tolv_portrait(mood) for mood in ("calm", "glad", "sad", "surprised")]
    yield Sprite("spr_face_tolv", faces, centre(faces[0]))
