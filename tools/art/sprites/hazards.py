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
    ...............###
    ..............##..
    ..............+#..
    ...............+##
    .............+####
    ...........+######
    .#.......+###+####
    .##...++####+#####
    .+#########+######
    ..+#######+#######
    ...-++++++++++++++
    ......============
    .......-++++++++++
    .......+###+#+oooo
    .......+###+oooooo
    .......+##+ooooooo
    .......+##+oooooo1
    .......+##+ooooo11
    .......+##+oooo112
    .......+##+oooo122
    .......+###+oooo12
    .......-++++++++++
    ......============
    ....+#############
    ....-+++++++++++++
"""

# For each frame: how far the beak is open, in degrees, and the greys of the fire box's
# hollow, the flame's edge and its core.
FIRING = ((0, 0, 164, 255), (14, 56, 214, 255), (36, 164, 255, 255), (42, 214, 255, 255))

BEAK_HINGE = (8, 26)
MANDIBLE = ((-1, 0), (-1, 4), (1, 9), (4, 13), (9, 17), (9, 9), (8, 5), (9, 0))  # from the hinge

BURR = """
    .......#
    ..#....#
    .##+..+#
    ..++++++
    ...+++##
    ...++###
    ..++###o
    ###+##oo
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
    pen.polygon([(x, min(y, 42)) for x, y in corners], WHITE)
    return stacked(image, rim(image, -2, 0, GREYS["+"]), rim(image, 1, 0, GREYS["="]))


def lantern(degrees, hollow, edge, core):
    """The blaster, turned so that its beak points to the right."""
    body = from_grid(LANTERN, GREYS | {"o": grey(hollow), "1": grey(edge), "2": grey(core)})
    half = stacked(mandible(degrees), moved(body, 0, 0, (18, 44)))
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
    half = symmetric(from_grid(BURR, {"#": light, "+": shade, "o": heart}))
    whole = moved(half, 1, 1, (18, 18))
    return outlined(stacked(whole, whole.rotate(180)), BLACK)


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
    yield Sprite("spr_battle_arrow", burrs, (9, 9), (3, 3, 15, 15))

    for name, colours in (("green", MOSS[1:]), ("purple", (*DUSK[1:], WHITE))):
        ledge = platform(*colours)
        yield Sprite(f"spr_battle_platform_{name}", [ledge], (32, 4), (0, -4, 64, 12), slice=5)
