"""Area 0, the grotto beyond the hall: its picture and its room file."""

import math
import random

from canvas import INK, Canvas, blurred, bottom_edge, grown, moved, shrunk, top_edge
from floor_plan import FloorPlan, area, placed
from palette import AMBER, BARK, BONE, DUSK, GLOOM, GLOW, MOSS, RUST, STONE, ramp
from props import (boulder, fern, fireflies, glow_caps, hang_lantern, hanging_moss, jar, masonry,
                   moss_over, mushroom, wall_tops)
from sprite import Sprite

# '#' rock top, '=' rock face, '~' water, 'o' boulder, 'f' bush, 'm' giant mushroom,
# 'c' fallen column, 'x' old bones, 'S' the stairs down to the shop, 'r' their walls,
# 'D' the way to the hall.
PLAN = FloorPlan("""
    ############################
    ######================######
    ###======================###
    ##========================##
    ##====m...ff~~~~ff...m====##
    ##=m.......~~~~~~f.......=##
    ##f........~~~~~~.........##
    ##..........~~~~o........f##
    #ff.......................f#
    #f.xxx.....................#
    #..xxx.....................#
    #..........................#
    #o.........................#
    ##..................rSSr...#
    ##.........f...ccc..rSSr..o#
    ##f......off........rrrr..##
    ####...ff#of....ff.......f##
    ############f..f############
    #############DD#############
    #############DD#############
""", walkable=".SD")

MEADOW, = ramp("2b5533")
DAIS = (450, 128)
RING = (110, 280)

DIRECTIONS = ("* The glow-cap remembers you.&* The box keeps your things.{pause}{clear}"
              "* The stairs lead to the shop.&* Mind the mushroom ring.")

INSTANCES = (
    placed("hint_border", 0, 0, sprite="spr_border_simple"),
    area("trigger_warp", 260, 380, 2, 1, target_room="room_settings", target_landmark=1),
    placed("hint_landmark", 280, 350, landmark_id=1),
    area("trigger_warp", RING[0] - 10, RING[1] - 5, 1, 0.5, target_room="room_area_0",
         target_landmark=0),
    placed("hint_landmark", DAIS[0], DAIS[1] + 4, landmark_id=0),
    area("trigger_shop", 420, 278, 2, 1, target_room="room_shop"),
    placed("char_save", 280, 204, text="* DETERMINATION."),
    placed("char_sign", 160, 126, text=DIRECTIONS),
    placed("char_box", 326, 206),
    placed("char_tolv", 196, 186),
    placed("char_player", 280, 232),
    placed("mobilekey_on_touch", 0, 0),
)


def ragged(c, kinds, seed):
    """Those tiles with their corners worn off; the edge strays a few pixels at most."""
    return blurred(PLAN.mask(kinds), 5) + (c.noise(seed, 7) - 0.5) * 0.3 > 0.5


def ground(c):
    everywhere = c.y >= 0
    lush = c.noise(1, 44, 30) * 0.75 + c.noise(2, 5, 3) * 0.25
    c.gradient(everywhere, lush, (GLOOM[3], MOSS[0], MEADOW, MOSS[1]))
    tufts = c.specks(3, 0.014) & (c.noise(8, 16) > 0.45)
    c.fill(moved(tufts, 0, 1), GLOOM[3])
    c.fill(tufts | moved(tufts, -1, -1) | moved(tufts, 1, -1) | moved(tufts, 1, -2), MOSS[1])
    c.fill(moved(tufts, 1, -2) & (lush > 0.55), MOSS[2])

    trail = c.oval(280, 212, 58, 30)
    for path in ("280,400 280,330 268,280 280,220", "280,222 210,220 170,268 136,278",
                 "280,222 370,236 436,226 440,262", "380,228 420,190 450,150",
                 "250,212 190,206 150,170 160,136"):
        trail |= c.stroke(path, 12)
    trail = blurred(trail, 4) + (c.noise(4, 4) - 0.5) * 0.5 > 0.5
    c.solid(trail, (BARK[2], BARK[2], BARK[1]), 1.2, outline=GLOOM[3])
    c.fill(trail & (c.noise(5, 7, 2) > 0.86), BARK[1])
    chance = random.Random(2)
    for y in range(130, c.height, 11):
        for x in range(y % 2 * 7, c.width, 15):
            if trail[y - 4:y + 5, max(0, x - 5):x + 6].all() and chance.random() < 0.85:
                slab = c.oval(x + chance.randint(-2, 2), y + chance.randint(-1, 1),
                              chance.uniform(2, 5), chance.uniform(1.5, 2.8))
                c.solid(slab, (STONE[1], STONE[2], STONE[3]), 0.8, outline=BARK[1])
    flowers = c.specks(6, 0.012) & (c.noise(7, 30) > 0.78) & ~grown(trail, 3)
    c.fill(grown(flowers), DUSK[2])
    c.fill(flowers, AMBER[4])


def cliff(c, top):
    face = ragged(c, "=#", 7) & (c.y < 126)
    c.darken(0.4 * (moved(face, 0, 6) & ~face))
    c.fill(grown(face), INK)
    rock = Canvas(c.width, 130, STONE[0])
    chance = random.Random(3)
    for y in range(120, 0, -15):
        for column in range(y % 2 * 9, c.width, 19):
            x = column + chance.randint(-4, 4)
            half, foot = chance.randint(8, 13), y + chance.randint(8, 16)
            slab = rock.blob([(x - half, y - 14), (x + half, y - 16), (x + half + 1, y),
                              (x + half - 4, foot), (x - half + 2, foot - 3), (x - half, y)])
            rock.solid(slab, STONE[:3], 2, outline=GLOOM[1])
    c.pixels[:130][face[:130]] = rock.pixels[face[:130]]
    hanging_moss(c, top & (c.y < 100), 8, 56, MOSS[1:3])
    moss_over(c, face & ~top, 5, 7)


def pond(c):
    water = ragged(c, "~", 9)
    c.solid(grown(water, 2), STONE[1:4], 1, outline=GLOOM[2])
    c.gradient(water, 1.1 - c.distance(280, 90, 70, 60), GLOW[:2])
    c.fill(top_edge(water, 3), GLOOM[2])
    c.fill(shrunk(water, 3) & (c.noise(10, 7, 1) > 0.93), GLOW[2])
    ripples = c.distance(280, 92, 2, 1)
    c.fill(water & (ripples < 20) & (ripples % 6 < 0.8) & (c.noise(11, 5) > 0.35), GLOW[2])
    fall = (abs(c.x - 280) < 8 + c.y / 22) & (c.y > 18) & (c.y < 92)
    c.fill(grown(fall), GLOW[0])
    c.gradient(fall, c.noise(12, 1, 14) * 0.7 + c.y / 400, GLOW)
    foam = c.distance(280, 91, 17, 5) < 0.7 + c.noise(13, 2) * 0.5
    c.solid(foam, (GLOW[2], GLOW[3], GLOW[3]), 1, outline=None)
    for x, y in ((240, 118), (250, 130), (318, 112), (298, 140)):
        c.solid(c.oval(x, y, 5, 2.5) & ~c.line([(x, y), (x + 5, y + 2)]), MOSS[2:], 0.8, GLOW[0])
    c.glow(280, 96, 86, GLOW[2], 0.08, 70)


def mushroom_ring(c, x, y):
    """Whoever steps into the ring comes out on the other spiral stone."""
    c.glow(x, y, 44, DUSK[3], 0.3, 32)
    for step in sorted(range(11), key=lambda step: math.sin(step * math.tau / 11)):
        angle = step * math.tau / 11
        c.stand(mushroom(2 + step % 2, 2 + step % 2, DUSK), round(x + 27 * math.cos(angle)),
                round(y + 3 + 18 * math.sin(angle)))


def spiral_stone(c, x, y):
    disc = c.oval(x, y, 17, 10)
    c.solid(disc | moved(disc, 0, 3), (STONE[0],) * 3)
    c.solid(disc, STONE[1:4], 1, outline=None)
    turns = [(x + step * 0.55 * math.cos(step * 0.6), y + step * 0.32 * math.sin(step * 0.6))
             for step in range(27)]
    c.fill(c.stroke(turns, 0.4), DUSK[3])


def shop_stairs(c):
    """Steps that narrow as they sink towards the shop's lamplight."""
    walls, well = PLAN.mask("r"), PLAN.mask("S")
    c.fill(well, GLOOM[1])
    for step, shade in enumerate((STONE[3], STONE[2], BARK[3], AMBER[1], AMBER[2])):
        tread = c.box(420 + step * 2, 260 + step * 8, 40 - step * 4, 6)
        c.fill(tread, shade)
        c.darken(0.3 * top_edge(tread, 2))
    c.fill(grown(walls), INK)
    masonry(c, walls, 10, 5, (GLOOM[1], STONE[0], STONE[1], STONE[2]))
    for left, top, width, height in ((400, 260, 20, 19), (460, 260, 20, 19), (400, 280, 20, 19),
                                     (460, 280, 20, 19), (400, 300, 26, 9), (427, 300, 26, 9),
                                     (454, 300, 26, 9)):
        c.solid(c.box(left, top, width, height), STONE[1:4], 1, outline=STONE[0])
    moss_over(c, walls & (c.y > 299), 4, 4)

    c.solid(c.box(409, 268, 3, 22), BARK[1:], 0.6)
    c.solid(c.box(400, 258, 20, 21), (BONE[1], BONE[2], BONE[2]), 1, outline=BARK[1])
    c.stand(jar(10, 15, RUST[1:]), 410, 277)
    c.solid(c.box(476, 258, 3, 34) | c.box(466, 258, 10, 2), BARK[1:], 0.6)
    hang_lantern(c, 467, 260, 270, 40)


def fallen_column(c, x, y):
    for left, length in ((x - 26, 30), (x + 7, 21)):
        drum = grown(c.box(left + 2, y - 16, length - 4, 12), 2)
        c.solid(drum, STONE[1:4], 2.5)
        c.fill(shrunk(drum) & ((c.y - y) % 4 == 0), STONE[1])
        moss_over(c, drum, left, 5)
    c.solid(c.box(x - 29, y - 20, 5, 19), STONE[1:4], 1)


def old_bones(c, x, y):
    """The ribs and the skull of one of Kestro's meals."""
    c.solid(c.oval(x, y - 17, 30, 16), (GLOOM[3], GLOOM[3], MOSS[0]), 2, outline=None)
    for rib, reach in enumerate((10, 14, 17, 16)):
        root = x - 24 + rib * 8
        for side in (-1, 1):
            path = [(root, y - 21), (root - 3, y - 21 + side * reach * 0.7),
                    (root + 3, y - 21 + side * reach)]
            c.solid(c.stroke(path, 1.5, 0.6), BONE[:3], 0.8)
    spine = c.stroke([(x - 29, y - 19), (x - 10, y - 23), (x + 10, y - 20)], 1, 2.2)
    c.solid(spine, BONE[1:], 1)
    c.fill(spine & (c.x % 4 == 0), BONE[0])
    skull = c.oval(x + 15, y - 20, 8, 7) | c.stroke([(x + 17, y - 18), (x + 27, y - 12)], 5, 2)
    c.solid(skull, BONE[1:], 1.6)
    c.fill(c.oval(x + 16, y - 19, 2.4) | c.box(x + 25, y - 14, 2, 1), GLOOM[1])
    moss_over(c, skull & (c.x < x + 18), 1, 3)


def bush(c, x, y):
    chance = random.Random(x * y)
    c.darken(0.35 * c.oval(x + 1, y - 3, 12, 5))
    clumps = [c.oval(x + right + chance.randint(-1, 1), y - up, 5.5, 4.5)
              for right, up in ((-3, 15), (4, 14), (-6, 8), (6, 8), (0, 6))]
    c.fill(grown(sum(clumps) > 0), GLOOM[1])
    for clump in clumps:
        c.solid(clump, MOSS[:3], 1.6, outline=None)
        c.fill(bottom_edge(clump) | clump & c.specks(x, 0.07), GLOOM[3])
    if chance.random() < 0.4:
        for right, up in ((-5, 12), (3, 15), (5, 8), (-2, 6)):
            c.fill(c.box(x + right, y - up, 2, 2), RUST[2])


def picture():
    c = Canvas(PLAN.width, PLAN.height)
    ground(c)
    top = ragged(c, "#", 7)
    cliff(c, top)
    pond(c)
    for x, y in (DAIS, RING):
        spiral_stone(c, x, y)
    mushroom_ring(c, *RING)
    shop_stairs(c)
    fallen_column(c, *PLAN.spots("c")[1])
    old_bones(c, *PLAN.spots("x")[4])
    c.vignette(blurred(top, 22) * 2.4, 0.4)
    wall_tops(c, top)
    c.vignette((c.y - 362) / 36 * ~top, 0.95)

    for x, y in PLAN.spots("m"):
        c.glow(x, y - 34, 48, DUSK[3], 0.16)
        c.stand(mushroom(17 + x % 7, 28 + x % 9, DUSK, 3 if x < 280 else -3), x, y)
        c.stand(fern(11), x - 1, y + 1)
    for x, y in PLAN.spots("o"):
        c.stand(boulder(11, x), x, y + 1)
    for x, y in PLAN.spots("f"):
        bush(c, x, y)
    for x, y in ((186, 82), (384, 82), (492, 102), (48, 116), (522, 132), (100, 346), (420, 346)):
        glow_caps(c, x, y)
    for x in (176, 370):
        hang_lantern(c, x, 22, 50, 44)
    fireflies(c, ~top, 14, 0.00015)
    return c.image()


def sprites():
    yield Sprite("spr_bg_area_0", [picture()])


def export(root):
    PLAN.save(root / "assets" / "rooms" / "room_area_0.json", "spr_bg_area_0", INSTANCES)
