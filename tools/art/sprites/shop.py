"""The shop among the roots, and the old toad who keeps it."""

import random

from canvas import INK, Canvas, bottom_edge, grown, moved, shrunk
from palette import AMBER, BARK, BONE, DUSK, GLOOM, GLOW, MOSS, RUST
from props import glow_caps, hang_lantern, hanging_moss, jar, masonry, mushroom
from sprite import Sprite

COUNTER = 106
PRESERVES = (AMBER[1:4], GLOW[1:], RUST[1:], MOSS[2:], DUSK[1:])
SKIN = MOSS[1:4]
WOOL = GLOW[:3]


def shelf(c, left, right, y, chance):
    x = left + 3
    while x < right - 14:
        width = chance.choice((7, 8, 10, 12, 13))
        preserve = jar(width, chance.randint(12, 20), chance.choice(PRESERVES),
                       chance.uniform(0.55, 0.95))
        c.paste(preserve, x, y - preserve.height + 1)
        x += width + chance.randint(2, 4)
    for x in (left + 8, right - 12):
        c.solid(c.polygon([(x, y), (x + 3, y), (x + 3, y + 6), (x, y + 9)]), BARK[1:], 0.8)
    c.solid(c.box(left, y, right - left, 3), BARK[1:], 0.8)


def room():
    c = Canvas(320, 120)
    masonry(c, c.y >= 0, 18, 9, (GLOOM[0], BARK[0], BARK[1], BARK[2]), 2)
    alcove = c.oval(160, 62, 58, 54) | c.box(102, 62, 117, 60)
    c.solid(grown(alcove, 5), BARK[1:], 1.5)
    c.gradient(alcove, 1 - c.distance(160, 62, 80, 70), (GLOOM[0], RUST[0], AMBER[0]))
    chance = random.Random(5)
    for left, right in ((8, 94), (226, 312)):
        for y in (38, 66, 94):
            shelf(c, left, right, y, chance)

    roots = c.y < 0
    for path, radius in (("-4,2 40,10 80,0 130,6 160,-2", 5),
                         ("324,4 280,10 240,0 190,6 160,-2", 5),
                         ("0,0 5,40 -2,80 4,120", 5), ("320,0 314,44 322,84 316,120", 5),
                         ("84,2 98,12 94,26", 2.5), ("236,2 222,12 226,24", 2.5)):
        roots |= c.stroke(path, radius, radius * 0.4)
    hanging_moss(c, roots & (c.y < 16), 3, 20, MOSS[1:3])
    c.solid(roots, BARK[1:], 2)
    c.fill(shrunk(roots) & (c.noise(1, 9, 1) > 0.75), BARK[1])
    c.vignette(c.distance(160, 60, 150, 110) - 0.45, 0.5)
    for x, y in ((108, 30), (212, 24)):
        hang_lantern(c, x, 6, y, 52)

    counter = c.y >= COUNTER
    c.solid(counter, (BARK[2], BARK[3], AMBER[2]), 1)
    c.fill(counter & (c.noise(4, 26, 1) > 0.72) & (c.y > COUNTER + 1), BARK[2])
    c.fill(c.y >= 117, BARK[1])
    c.stand(jar(14, 16, AMBER[2:]), 88, COUNTER + 8)
    glow_caps(c, 22, COUNTER + 5, 5)
    for x, count in ((232, 4), (240, 2), (226, 1)):
        for coin in range(count):
            c.solid(c.oval(x, COUNTER + 6 - coin * 2, 3, 1), AMBER[2:], 0.7, outline=AMBER[0])
    return c.image()


def toad():
    c = Canvas(116, 104)
    shawl = c.blob("26,44 90,44 106,74 104,96 104,96 12,96 12,96 10,74") & (c.y < 92)
    c.solid(shawl, WOOL, 5)
    c.fill(shrunk(shawl, 2) & ((c.y + abs(c.x % 8 - 4)) % 12 == 0), AMBER[2])
    belly = c.oval(58, 86, 21, 26) & (c.y < 92)
    c.solid(belly, BONE[1:], 3)
    c.fill(belly & c.oval(58, 58, 30, 15), BONE[1])
    c.solid(c.stroke("43,68 52,78 58,80 64,78 73,68", 0.3), (BARK[2],) * 3, outline=None)
    key = c.oval(58, 81, 2) | c.box(58, 83, 1, 6) | c.dots("59,86 60,86 59,88 60,88")
    c.solid(key & ~c.dots("58,81"), AMBER[2:], 0.6, outline=AMBER[0])

    face = c.blob("30,24 58,20 86,24 98,46 90,64 58,70 26,64 18,46")
    face |= c.oval(38, 25, 12) | c.oval(78, 25, 12)
    c.solid(face, SKIN, 4)
    smile = "24,46 30,50 44,52 58,50 72,52 86,50 92,45"
    c.solid(face & c.polygon(smile + " 100,75 16,75") & c.oval(58, 54, 32, 16), BONE[1:], 2.5,
            outline=None)
    c.fill(c.stroke(smile, 0.7), INK)
    c.fill(c.stroke("40,60 58,65 76,60", 0.3), BONE[1])
    c.fill(c.dots("53,41 54,41 62,41 63,41"), INK)
    for x, y, radius in ((27, 41, 1.5), (33, 44, 1), (86, 40, 2), (80, 45, 1), (56, 28, 1),
                         (61, 32, 1), (90, 50, 1)):
        wart = c.oval(x, y, radius)
        c.fill(moved(wart, 1, 1), MOSS[0])
        c.fill(wart, MOSS[3])

    for x, side in ((38, -1), (78, 1)):
        ball = c.oval(x, 26, 8, 7)
        c.solid(ball, AMBER[2:], 2)
        c.fill(c.oval(x - side, 28, 4, 1.6), INK)
        c.fill(c.box(x - 4, 27, 2, 1), BONE[3])
        c.solid(ball & (c.y < 24), SKIN, 1.5)
        c.solid(c.stroke([(x - side * 6, 15), (x + side * 6, 12), (x + side * 16, 22)], 2.4, 0.6),
                BONE[1:], 1)
        lens = c.oval(x - side * 5, 38, 7, 5)
        c.fill(lens & ~shrunk(lens), AMBER[3])
        c.fill(bottom_edge(lens), AMBER[1])
        c.fill(c.line([(x - side * 5 - 3, 39), (x - side * 5, 36)]), GLOW[3])
    c.fill(c.line("51,37 55,35 61,35 65,37"), AMBER[3])
    c.stand(mushroom(7, 7, RUST, 1), 57, 23)

    # His arms rest on the counter, which is part of the room behind him.
    for side in (-1, 1):
        c.solid(c.stroke([(58 + side * 40, 72), (58 + side * 50, 93), (58 + side * 28, 93)], 7, 5),
                WOOL, 2.5)
        hand = c.oval(58 + side * 23, 93, 5, 4)
        for reach, y in ((11, 90), (10, 96), (16, 100)):
            hand |= c.stroke([(58 + side * 22, 93), (58 + side * reach, y)], 1.2)
            hand |= c.oval(58 + side * reach, y, 2)
        c.solid(hand, SKIN, 1.2)
    return c.image()


def sprites():
    yield Sprite("spr_shop_bg", [room()])
    keeper = toad()
    yield Sprite("spr_shopkeeper", [keeper], (keeper.width // 2, keeper.height))
