"""What Kestro throws: bones, the lantern and its beam, burrs, and the platforms among them."""

import math

from palette import AMBER, BLACK, BONE, DUSK, GLOW, MOSS, RUST, WHITE
from pixels import GREYS, blank, grey, moved, outlined, rim, stacked, symmetric
from sprite import Sprite, centre, from_grid

# The four middle columns of a bone are stretched, so they are all alike.
BONES = {
    "spr_bone": """
        .###......###.
        #####....#####
        ##############
        +############+
        .+##########+.
        .############.
        ##############
        ####++++++####
        +##+-....-+##+
        .---......---.
    """,
    "spr_bone_1": """
        ##+........+##
        ####+....+####
        .############.
        .##-######-##.
        ###-######-###
        ###-######-###
        .##-######-##.
        .###++++++###.
        ##++-....-++##
        +--........--+
    """,
}

POINTED_BONE = """
    .###..........
    #####.........
    ##########....
    +###########..
    .+############
    .############+
    ##########++..
    ####++++++....
    +##+-.........
    .---..........
"""

# The left half of the lantern as it hangs: ring, roof, fire box and collar.
LANTERN = """
    ..................
    ...............+##
    ..............+#..
    ..............-+..
    ...............-++
    .............+#-##
    ...........+##-###
    .#.......+###-####
    .##...-+####-#####
    .+#########-######
    ..-+++++++=+++++++
    ...=--------------
    ......::::::::::::
    ......=-++++++++++
    ......-+##+#-=ooo5
    ......-+##-=oooo54
    ......-+#+=oooo543
    ......=---oooo5432
    ......-+#+ooo54321
    ......-+#+oo543211
    ......=---oo543211
    ......-+#+ooo54321
    ......=-++++++++++
    ......::::::::::::
    ...-+####-########
    ...=-++++=++++++++
"""

# For each frame: how far the beak is open, in degrees, and how many of the flame's numbered
# layers burn.
FIRING = ((0, 2), (14, 3), (38, 4), (43, 5))
FLAME_LAYERS = "12345"

BEAK_HINGE = (8, 26)
MANDIBLE = ((-2, 0), (-1, 4), (2, 9), (5, 13), (9, 17), (9, 11), (8, 5), (9, 0))  # from the hinge

# The top left quarter; the others are this one turned.
BURR = """
    ........+.
    .......+#.
    ...#...##.
    ...##.+##.
    ....##+++.
    .....++###
    .+##++####
    ..##+###oo
    ...++##ooo
    ....+##ooo
"""

PLATFORM = """
    .LLLLL
    LLMMMM
    MMMMMM
    MmMMmm
    mdmmdd
    .dm.dd
    .m.d..
    .m....
"""


def mandible(degrees):
    """The left half of the beak, swung outward on its hinge."""
    sin, cos = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    image, pen = blank(18, 44)
    x0, y0 = BEAK_HINGE
    corners = [(round(x0 + x * cos - y * sin), round(y0 + x * sin + y * cos)) for x, y in MANDIBLE]
    pen.polygon([(x, min(y, 42)) for x, y in corners], GREYS["+"])
    shading = rim(image, -4, 0, WHITE), rim(image, -2, 0, GREYS["-"])
    return stacked(image, *shading, rim(image, 1, 0, GREYS["="]))


def flame_inks(burning):
    """White layers, then a grey edge, then the dark of the fire box."""
    levels = [255] * (burning - 1) + [164] + [0] * (len(FLAME_LAYERS) - burning)
    return {layer: grey(level) for layer, level in zip(FLAME_LAYERS, levels)}


def lantern(degrees, burning):
    """The blaster, turned so that its beak points to the right."""
    # The light in its throat widens to meet the beam, which starts some way ahead.
    throat, pen = blank(18, 44)
    if degrees > 30:
        pen.polygon(((17, 25), (14, 25), (10, 29), (6, 38), (11, 41), (17, 42)), WHITE)
    body = moved(from_grid(LANTERN, GREYS | flame_inks(burning)), 0, 0, throat.size)
    half = stacked(mandible(degrees), outlined(throat, BLACK), body)
    return outlined(symmetric(half), BLACK).rotate(90, expand=True)


def beam():
    """Its faint outermost rows lie outside the hit shape."""
    image, pen = blank(1, 14)
    image.paste((255, 255, 255, 110), (0, 0, 1, 14))
    pen.line((0, 1, 0, 12), GREYS["+"])
    pen.line((0, 2, 0, 11), WHITE)
    return image


def burr(light, shade, heart):
    """A seed with spines on all sides, since it may come from any of them."""
    quarter = moved(from_grid(BURR, {"#": light, "+": shade, "o": heart}), 1, 1, (22, 22))
    return outlined(stacked(*(quarter.rotate(90 * turn) for turn in range(4))), BLACK)


def platform(dark, shade, face, light):
    """A ledge with a level, bright top and a ragged fringe at each end."""
    end = from_grid(PLATFORM, {"L": light, "M": face, "m": shade, "d": dark})
    half = moved(end, 0, 0, (32, 8))
    half.paste(end.crop((5, 0, 6, 8)).resize((27, 8)), (5, 0))
    return symmetric(half)


def sprites():
    for name, grid in BONES.items():
        yield Sprite(name, [from_grid(grid, GREYS)], (7, 5), (5, 2, 9, 8), slice=5)
    yield Sprite("spr_bone_2", [from_grid(POINTED_BONE, GREYS)], (0, 5), (5, 2, 9, 8), slice=5)

    frames = [lantern(*pose) for pose in FIRING]
    yield Sprite("spr_battle_vorn", frames, centre(frames[0]))
    yield Sprite("spr_battle_vorn_beam", [beam()], (0, 7), (0, 1, 1, 13))

    burrs = [
        burr(WHITE, BONE[1], BONE[0]),
        burr(AMBER[3], RUST[2], WHITE),
        burr(DUSK[3], DUSK[2], GLOW[3]),
    ]
    yield Sprite("spr_battle_arrow", burrs, (11, 11), (5, 5, 17, 17))

    for name, colours in (("green", MOSS[1:]), ("purple", (*DUSK[1:], WHITE))):
        ledge = platform(*colours)
        yield Sprite(f"spr_battle_platform_{name}", [ledge], (32, 4), (0, -4, 64, 12), slice=5)
