"""Things that furnish more than one scene. Each function returns a picture to stand or hang."""

from canvas import INK, Canvas, blurred, bottom_edge, grown, moved, shrunk, top_edge
from palette import AMBER, BARK, BONE, GLOOM, GLOW, MOSS, RUST, STONE
from sprite import from_grid

LANTERN = """
    ....kkk....
    ....k.k....
    ...kkkkk...
    ..kBBbbdk..
    .kBBbbbddk.
    kkkkkkkkkkk
    .kyYYaYyok.
    .kYaawaYyk.
    .kYawwwYyk.
    .kYawwwYyk.
    .kyYawayok.
    .koyYaYyok.
    kkkkkkkkkkk
    .kBBbbbddk.
    ..kkkkkkk..
"""


def lantern():
    return from_grid(LANTERN, {"k": INK, "d": BARK[1], "b": BARK[2], "B": BARK[3], "o": AMBER[1],
                               "y": AMBER[2], "Y": AMBER[3], "a": AMBER[4], "w": BONE[3]})


def hang_lantern(c, x, top, y, reach=34):
    """A lit lantern at (x, y) on a chain that comes down from `top`."""
    chain = c.box(x, top, 1, y - 7 - top)
    c.fill(chain, BARK[1])
    c.fill(chain & (c.y % 3 == 0), BARK[3])
    c.glow(x, y, reach, AMBER[2], 0.6)
    c.stand(lantern(), x, y + 6)


def mushroom(radius, height, shades=GLOW, lean=0):
    """A mushroom in four shades. The cap's radius and the stalk's height are in pixels."""
    c = Canvas(2 * (radius + abs(lean)) + 5, height + radius + 3)
    root, x, y = c.width // 2, c.width // 2 + lean, radius + 1
    stalk = c.stroke([(root, c.height), (root - lean / 2, y + height / 2), (x, y)],
                     radius * 0.24, radius * 0.15)
    c.solid(stalk, BONE[:3], max(0.6, radius / 8))
    if radius > 5:
        gills = c.oval(x, y, radius - 1, radius * 0.2)
        c.solid(gills, (shades[0],) * 3)
        c.fill(gills & (c.x % 2 == 0), shades[1])
    cap = c.oval(x, y - 1, radius, radius * 0.8) & (c.y < y)
    c.solid(cap, (shades[1], shades[2], shades[2]), max(0.7, radius / 4))
    for across, up, size in ((-0.45, 0.4, 0.15), (0.1, 0.65, 0.1), (0.5, 0.3, 0.1)):
        spot = c.oval(round(x + across * radius), round(y - 1 - up * radius * 0.8), size * radius)
        c.fill(cap & spot, shades[3])
    return c.image()


def glow_caps(c, x, y, size=4):
    """A clump of three shining mushrooms rooted about the point."""
    c.glow(x, y - size, size * 4 + 6, GLOW[2], 0.3)
    c.stand(mushroom(size, size + 2, lean=1), x, y)
    c.stand(mushroom(size * 2 // 3, size // 2 + 1, lean=-1), x - size - 1, y + 1)
    c.stand(mushroom(max(2, size // 2), size // 2), x + size + 1, y + 2)


def fern(size, shades=MOSS[1:4]):
    c = Canvas(size * 2 + 7, size + 5)
    x, y = c.width // 2, c.height - 1
    for across, up in ((-0.45, 1), (0.4, 0.95), (-1, 0.5), (1, 0.45), (0, 0.6)):
        path = [(x, y), (x + across * size * 0.35, y - up * size * 1.15),
                (x + across * size, y - up * size * 0.85)]
        rib = c.stroke(path, 0.3)
        leaflets = ((c.x + c.y) % 2 == 0) | grown(rib) & (c.y > y - 4)
        frond = c.stroke(path, size / 7, 0.5) & leaflets
        c.fill(moved(frond | rib, 0, 1), MOSS[0])
        c.fill(frond, shades[0])
        c.fill(rib, shades[1])
        c.fill(rib & (c.y < y - size * 0.7), shades[2])
    return c.image()


def moss_over(c, mask, seed, depth=4, shades=MOSS[:4]):
    """Moss that lies on the upper edges of the mask and trails down from them."""
    ledge = top_edge(mask)
    reach = c.noise(seed, 11, 40) * depth + c.noise(seed + 1, 2, 40) ** 3 * depth * 1.3
    moss = moved(ledge, 0, -1) & (reach > depth * 0.6)
    for down in range(depth * 2):
        moss |= moved(ledge, 0, down) & (reach > down)
    c.fill(moved(moss, 0, 1) & mask, shades[0])
    c.fill(moss, shades[1])
    c.fill(top_edge(moss, 2) & ~bottom_edge(moss), shades[2])
    c.fill(top_edge(moss) & (c.noise(seed + 2, 4) > 0.5), shades[3])


def hanging_moss(c, mask, seed, length, shades):
    """Strands that hang from the lower edges of the mask."""
    reach = c.noise(seed, 22, 400) ** 2 * c.noise(seed + 1, 1, 400) * length
    edge = bottom_edge(mask)
    for down in range(length):
        strands = moved(edge, 0, down) & (reach > down)
        c.fill(strands, shades[0])
        c.fill(strands & (reach < down + 3) & (down > 4), shades[1])


def boulder(radius, seed):
    c = Canvas(radius * 2 + 5, radius * 3 // 2 + 4)
    rock = c.distance(radius + 2, radius + 2, radius, radius * 0.95) < 0.85 + c.noise(seed, 5) * 0.2
    rock &= c.y < c.height - 1
    c.solid(rock, STONE[1:4], radius / 3)
    moss_over(c, rock & (c.x < radius * 1.6), seed, max(2, radius // 3))
    return c.image()


def masonry(c, mask, width, height, shades, seed=0):
    """Courses of stone blocks in four shades: mortar, dark, plain and lit edge."""
    course = c.y // height
    along = c.x + course * (width // 2) + course * course % 3
    luck = (along // width * 7 + course * 13 + seed) ** 2 % 11
    blocks = (c.y % height > 0) & (along % width > 0)
    blocks &= ~((c.y % height == height - 1) & (along % width == width - 1))
    c.fill(mask, shades[0])
    c.fill(mask & blocks, shades[2])
    c.fill(mask & blocks & (luck < 3), shades[1])
    c.fill(mask & top_edge(blocks) & (luck >= 3) & (c.noise(seed, 5) > 0.35), shades[3])
    c.fill(mask & blocks & c.specks(seed, 0.025), shades[1])


def jar(width, height, shades, fullness=0.7):
    """A corked jar of something in three shades."""
    c = Canvas(width + 2, height + 2)
    c.solid(c.box(3, 1, width - 4, 3), (BARK[2], BARK[3], BARK[3]), 0.6)
    glass = grown(c.box(2, 5, width - 2, height - 5)) | c.box(2, 3, width - 2, 1)
    c.solid(glass, STONE[1:4], 0.7)
    contents = shrunk(glass) & (c.y > height - fullness * (height - 4))
    c.solid(contents, shades, 1, outline=None)
    c.fill(top_edge(contents), shades[2])
    c.fill(c.box(2, 6, 1, height // 4), BONE[3])
    if width > 9:
        c.fill(c.box(4, height - 6, width - 6, 4), BONE[2])
        c.fill(c.box(5, height - 5, width - 8, 1), RUST[0])
    return c.image()


def fireflies(c, mask, seed, share):
    flies = mask & c.specks(seed, share)
    c.fill(grown(flies), MOSS[0])
    c.fill(flies, MOSS[3])


def wall_tops(c, mask):
    """Rock seen from above: a mossy rim that falls away into the dark."""
    depth = blurred(mask, 6) + (c.noise(1, 4) - 0.5) * 0.12
    c.fill(grown(mask), INK)
    c.gradient(mask, (1.02 - depth) * 2.6, (*GLOOM, MOSS[0]))
    rim = mask & ~shrunk(mask, 3)
    c.solid(rim, STONE[1:4], 0.8, outline=None)
    c.solid(mask & ~shrunk(mask, 5) & (c.noise(2, 9) > 0.45), MOSS[:3], 0.8, outline=None)
