"""Area 0, the grotto beyond the hall: its picture and its room file."""

import math
import random

from canvas import INK, Canvas, blurred, bottom_edge, grown, moved, shrunk, top_edge
from floor_plan import FloorPlan, area, placed
from palette import AMBER, BARK, BONE, DUSK, GLOOM, GLOW, MOSS, RUST, STONE
from props import (boulder, fern, fireflies, glow_caps, hang_lantern, hanging_moss, jar, masonry,
                   moss_over, mushroom, wall_tops)
from sprite import Sprite

# '#' rock top, '=' rock face, '~' water, 'o' boulder, 'f' fern, 'm' giant mushroom,
# 'S' the stairs down to the shop, 'r' their walls, 'D' the way to the hall.
PLAN = FloorPlan("""
    ############################
    ######================######
    ###======================###
    ##========================##
    ##====m....f~~~~f....m====##
    ##=m.......~~~~~~........=##
    ##.........~~~~~~.........##
    ##..........~~~~o.........##
    #f........................f#
    #..........................#
    #..........................#
    #..........................#
    #o.........................#
    ##..................rSSr...#
    ##..................rSSr..o#
    ##f......o..........rrrr..##
    ####....f#o......f.......f##
    ############f..f############
    #############DD#############
    #############DD#############
""", walkable=".SD")

DAIS = (450, 128)
RING = (110, 280)

INSTANCES = (
    placed("hint_border", 0, 0, sprite="spr_border_simple"),
    area("trigger_warp", 260, 380, 2, 1, target_room="room_settings", target_landmark=1),
    placed("hint_landmark", 280, 350, landmark_id=1),
    area("trigger_warp", RING[0] - 10, RING[1] - 5, 1, 0.5, target_room="room_area_0",
         target_landmark=0),
    placed("hint_landmark", DAIS[0], DAIS[1] + 4, landmark_id=0),
    area("trigger_shop", 420, 278, 2, 1, target_room="room_shop"),
    placed("char_save", 280, 204, text="* The glow-cap hums softly.&* You feel rested."),
    placed("char_sign", 160, 126, text="* DETERMINATION."),
    placed("char_box", 326, 206),
    placed("char_tolv", 196, 186),
    placed("char_player", 280, 232),
)


def ragged(c, kinds, seed):
    """Those tiles with their corners worn off; the edge strays a few pixels at most."""
    return blurred(PLAN.mask(kinds), 5) + (c.noise(seed, 7) - 0.5) * 0.3 > 0.5


def ground(c):
    everywhere = c.y >= 0
    lush = c.noise(1, 44, 30) * 0.75 + c.noise(2, 5, 3) * 0.25
    c.gradient(everywhere, lush, (GLOOM[3], MOSS[0], MOSS[0], MOSS[1]))
    tufts = c.specks(3, 0.005)
    c.fill(moved(tufts, 0, 1), GLOOM[3])
    c.fill(tufts | moved(tufts, -1, -1) | moved(tufts, 1, -1) | moved(tufts, 1, -2), MOSS[1])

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
            if trail[y - 4:y + 5, max(0, x - 5):x + 6].all() and chance.random() < 0.6:
                slab = c.oval(x + chance.randint(-2, 2), y + chance.randint(-1, 1),
                              chance.uniform(2, 5), chance.uniform(1.5, 2.8))
                c.solid(slab, (STONE[1], STONE[2], STONE[3]), 0.8, outline=BARK[1])
    flowers = c.specks(6, 0.012) & (c.noise(7, 30) > 0.78) & ~grown(trail, 3)
    c.fill(grown(flowers), DUSK[2])
    c.fill(flowers, AMBER[4])


def cliff(c, face):
    c.darken(0.4 * (moved(face, 0, 6) & ~face))
    c.fill(grown(face), INK)
    rock = Canvas(c.width, 130, STONE[0])
    chance = random.Random(3)
    for y in range(120, 0, -15):
        for x in range(y % 2 * 9, c.width, 19):
            x, half, drop = x + chance.randint(-4, 4), chance.randint(8, 13), chance.randint(8, 16)
            slab = rock.blob([(x - half, y - 14), (x + half, y - 16), (x + half + 1, y),
                              (x + half - 4, y + drop), (x - half + 2, y + drop - 3), (x - half, y)])
            rock.solid(slab, STONE[:3], 2, outline=GLOOM[1])
    c.pixels[:130][face[:130]] = rock.pixels[face[:130]]
    moss_over(c, face, 5, 9)
    hanging_moss(c, top_edge(face), 8, 44, MOSS[1:3])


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
    c.gradient(fall, c.noise(12, 1, 14) * 0.8 + c.y / 500, GLOW[1:])
    c.solid((c.distance(280, 91, 17, 5) < 0.7 + c.noise(13, 2) * 0.5), (*GLOW[2:], BONE[3]), 1, None)
    for x, y in ((240, 118), (250, 130), (318, 112), (298, 140)):
        c.solid(c.oval(x, y, 5, 2.5) & ~c.line([(x, y), (x + 5, y + 2)]), MOSS[2:], 0.8, GLOW[0])
    c.glow(280, 96, 86, GLOW[2], 0.14, 70)


def mushroom_ring(c, x, y):
    """Whoever steps into one ring comes out of the other."""
    c.glow(x, y, 44, DUSK[3], 0.3, 32)
    for step in sorted(range(11), key=lambda step: math.sin(step * math.tau / 11)):
        angle = step * math.tau / 11
        c.stand(mushroom(2 + step % 2, 2 + step % 2, DUSK), round(x + 27 * math.cos(angle)),
                round(y + 3 + 18 * math.sin(angle)))


def spiral_stone(c, x, y, shades):
    disc = c.oval(x, y, 17, 10)
    c.solid(disc | moved(disc, 0, 3), (STONE[0],) * 3)
    c.solid(disc, STONE[1:4], 1, outline=None)
    turns = [(x + step * 0.55 * math.cos(step * 0.6), y + step * 0.32 * math.sin(step * 0.6))
             for step in range(27)]
    c.fill(c.stroke(turns, 0.4), shades[3])


def shop_stairs(c):
    walls = PLAN.mask("r")
    well = PLAN.mask("S")
    for step in range(6):
        tread = well & (c.y >= 260 + step * 7)
        c.fill(tread, STONE[3])
        c.fill(top_edge(tread, 2), STONE[1])
        c.darken(tread * step * 0.16)
    c.glow(440, 302, 26, AMBER[2], 0.9, 20)
    c.fill(grown(walls), INK)
    masonry(c, walls, 10, 5, (GLOOM[1], STONE[0], STONE[1], STONE[2]))
    coping = walls & moved(walls, 0, -10)
    masonry(c, coping, 20, 10, STONE[:4])
    moss_over(c, walls & (c.noise(2, 16) > 0.4), 4, 4)

    c.solid(c.box(409, 244, 3, 36), BARK[1:], 0.6)
    c.solid(c.box(400, 250, 21, 20), BARK[1:], 1)
    c.stand(jar(10, 14, GLOW[1:]), 410, 268)
    c.solid(c.box(475, 246, 3, 34) | c.box(466, 246, 10, 2), BARK[1:], 0.6)
    hang_lantern(c, 467, 248, 258, 48)


def picture():
    c = Canvas(PLAN.width, PLAN.height)
    ground(c)
    cliff(c, ragged(c, "=#", 7) & (c.y < 126))
    pond(c)
    for x, y in (DAIS, RING):
        spiral_stone(c, x, y, DUSK if (x, y) == RING else GLOW)
    mushroom_ring(c, *RING)
    shop_stairs(c)
    top = ragged(c, "#", 7)
    c.darken(0.35 * grown(top, 5))
    wall_tops(c, top)
    c.vignette((c.y - 362) / 36 * ~top, 0.95)

    for x, y in PLAN.spots("m"):
        c.glow(x, y - 34, 48, GLOW[2], 0.22)
        c.stand(mushroom(15 + x % 7, 28 + x % 9, GLOW, 3 if x < 280 else -3), x, y)
    for x, y in PLAN.spots("o"):
        c.stand(boulder(11, x), x, y + 1)
    for x, y in PLAN.spots("f"):
        c.solid(c.oval(x, y - 8, 9, 7), MOSS[:3], 2, outline=GLOOM[1])
        c.stand(fern(15, MOSS[2:]), x, y - 4)
    for x, y in ((186, 82), (384, 82), (492, 102), (30, 140), (530, 150), (70, 324), (350, 344),
                 (490, 344)):
        glow_caps(c, x, y)
    for x in (176, 370):
        hang_lantern(c, x, 22, 50, 44)
    fireflies(c, ~top, 14, 0.00015)
    return c.image()


def sprites():
    yield Sprite("spr_bg_area_0", [picture()])


def export(root):
    PLAN.save(root / "assets" / "rooms" / "room_area_0.json", "spr_bg_area_0", INSTANCES)
