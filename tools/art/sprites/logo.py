"""The game's name in mossy letters, with Kestro's eyes for two of them, and the desktop icon."""

from canvas import INK, Canvas, grown, moved, pairs, shrunk, top_edge
from kestro_head import MOODS, head
from palette import AMBER, BLACK, BONE, CLEAR, DUSK, GLOOM, GLOW, MOSS, RUST, STONE
from props import fern, fireflies, lantern, moss_over, mushroom
from sprite import Sprite, centre, enlarged

TOP = 30

# Each letter's width and the paths of a round brush.
LETTERS = {
    "M": (35, ("4,36 5,4", "5,4 17,25", "17,25 29,4", "29,4 30,36")),
    "O": (34, ("16,4 7,4 3,14 3,26 7,36 16,36 25,36 29,26 29,14 25,4 16,4",)),
    "S": (27, ("21,8 17,3 4,4 3,17 22,22 22,36 9,37 3,32",)),
    "G": (31, ("24,8 19,3 4,4 3,20 4,36 20,37 25,33 25,23", "17,23 25,23")),
    "L": (23, ("4,4 4,36", "4,36 19,36")),
}


def eye(c, x):
    """A heavy-lidded eye inside the O that is centred on x."""
    y = TOP + 20
    ball = c.oval(x + 1, y + 1, 9, 13)
    c.solid(ball, AMBER[2:], 3)
    c.fill(c.oval(x + 1, y, 4, 6), INK)
    c.fill(c.box(x - 1, y, 2, 2), BONE[3])
    c.solid(ball & (c.y < y - 2), STONE[2:], 2)
    c.fill(ball & c.box(0, y - 3, c.width, 2), INK)


def logo():
    c = Canvas(300, 96, BLACK)
    left, letters, rounds = 5, c.y < 0, []
    for letter in "MOSSGLOOM":
        width, paths = LETTERS[letter]
        for path in paths:
            letters |= c.stroke([(left + x, TOP + y) for x, y in pairs(path)], 3.6)
        if letter == "O":
            rounds.append(left + 16)
        left += width + 1

    c.stand(mushroom(7, 9, GLOW, -1), 11, TOP + 4)
    c.stand(mushroom(4, 5, GLOW, 1), 20, TOP + 12)
    c.stand(fern(12), 116, TOP + 2)
    c.stand(mushroom(5, 7, RUST, 1), 285, TOP + 3)
    c.stand(mushroom(3, 4, RUST), 151, TOP + 2)
    c.glow(rounds[0], TOP + 20, 16, AMBER[2], 1)
    c.fill(c.box(rounds[0] + 1, TOP + 6, 1, 9), AMBER[0])
    c.stand(lantern(), rounds[0] + 1, TOP + 29)
    for x in rounds[1:]:
        eye(c, x)

    c.solid(letters | moved(letters, 1, 2) | moved(letters, 1, 3), (STONE[1],) * 3)
    c.solid(letters, BONE[1:], 1.4, outline=None)
    c.fill(shrunk(letters) & (c.y > TOP + 18) & c.specks(2, 0.04), BONE[1])
    moss_over(c, letters & (c.y < TOP + 9), 4, 6, MOSS[1:])
    moss_over(c, letters & (c.y > TOP + 9) & moved(~letters, 0, 2) & (c.noise(3, 14) > 0.5), 6, 3)
    fireflies(c, ~grown(letters, 6) & c.oval(148, 48, 144, 44), 11, 0.003)
    c.fill((c.pixels[..., :3] == 0).all(axis=2), CLEAR)
    return c.image()


def icon():
    c = Canvas(42, 42)
    tile = grown(c.box(3, 3, 36, 36), 3)
    c.gradient(tile, 1.1 - c.distance(21, 18, 26), (GLOOM[3], *MOSS[:3]))
    c.solid(c.blob("0,46 3,35 20,33 36,35 40,46"), RUST[1:])
    c.solid(c.polygon("14,33 27,33 26,42 15,42"), BONE[1:])
    for lapel in ("4,28 14,32 18,42 10,42", "34,33 27,33 23,42 30,42"):
        c.solid(c.polygon(lapel), DUSK[1:], 1.2)
    c.paste(head(*MOODS[4]), 2, 2)
    c.fill(~shrunk(tile) | ~c.box(1, 1, 40, 40), AMBER[2])
    c.fill(top_edge(tile) | (c.y == 0), AMBER[3])
    c.fill(~tile, CLEAR)
    return enlarged(c.image(), 6).crop((-2, -2, 254, 254))


def sprites():
    picture = logo()
    yield Sprite("spr_logo", [picture], centre(picture))


def export(root):
    (root / "packaging").mkdir(exist_ok=True)
    icon().save(root / "packaging" / "mossgloom.png", optimize=True)
