"""The hall between the title and the cavern: its picture and its room file."""

from canvas import INK, Canvas, bottom_edge, grown, moved, shrunk
from floor_plan import FloorPlan, area, placed
from palette import AMBER, BARK, BONE, DUSK, GLOOM, GLOW, MOSS, RUST, STONE, ramp
from props import fern, glow_caps, hang_lantern, hanging_moss, jar, masonry, moss_over, wall_tops
from sprite import Sprite

# '#' wall top, '=' wall face, 'D' doorway, 'u' urn, 'b' bench, 'j' stores, 'w' basin.
PLAN = FloorPlan("""
    ####################
    ##================##
    ##================##
    ##=======DD=======##
    ##u.bb........bb.u##
    ##................##
    ##................##
    ##................##
    ##.ww..........ww.##
    ##.ww..........ww.##
    ##................##
    ##................##
    ##jj.............u##
    #########DD#########
    #########DD#########
""", walkable=".D")

FLAGSTONES = (STONE[0], *ramp("2c3a3e"), STONE[1], STONE[2])

CONTROLS = ("* Arrow keys: walk&* Z or ENTER: confirm&* X or SHIFT: cancel{pause}{clear}"
            "* C or CTRL: menu&* F4: fullscreen&* F2: restart{pause}{clear}"
            "* North: the cavern&* South: back to the title")

INSTANCES = (
    area("trigger_warp", 180, 52, 2, 1, target_room="room_area_0", target_landmark=1),
    area("trigger_warp", 180, 280, 2, 1, target_room="room_menu"),
    placed("hint_landmark", 200, 102, landmark_id=1),
    placed("char_sign", 246, 150, text=CONTROLS),
    placed("char_player", 200, 190),
    placed("mobilekey_on_touch", 0, 0),
)


def banner(c, x):
    cloth = c.polygon([(x - 9, 30), (x + 9, 30), (x + 9, 66), (x, 60), (x - 9, 66)])
    c.solid(cloth, DUSK[:3])
    c.fill(shrunk(cloth) & ~shrunk(cloth, 2), AMBER[1])
    vane = c.stroke([(x - 2, 52), (x - 1, 44), (x + 3, 37)], 2.4, 1)
    c.solid(vane, RUST[1:], 1, outline=None)
    c.fill(c.line([(x - 3, 57), (x - 1, 46), (x + 2, 39)]), BONE[2])
    c.solid(c.box(x - 12, 28, 25, 2), BARK[1:], 0.6)


def pillar(c, x):
    shaft = c.box(x - 6, 22, 13, 58)
    c.solid(shaft, STONE[1:4], 2)
    c.fill(shaft & (abs(c.x - x) == 2), STONE[1])
    for y in (21, 75):
        c.solid(c.box(x - 8, y, 17, 5), STONE[1:4], 1)
    moss_over(c, c.box(x - 8, 21, 17, 60), x, 6)


def doorway(c):
    """The north arch, with the grotto's light beyond it."""
    opening = (c.oval(199.5, 52, 19) | c.box(180, 52, 40, 28)) & (c.y < 80)
    arch = grown(opening, 6) & (c.y < 80)
    c.solid(arch, STONE[2:], 1)
    c.fill(arch & (c.y % 8 == 0), STONE[1])
    c.fill(grown(opening) & (c.y < 80), INK)
    c.gradient(opening, 1 - c.distance(199.5, 80, 30, 42), (GLOOM[0], GLOOM[2], *GLOW[:2]))
    hanging_moss(c, arch & ~opening & (c.y < 46), 2, 16, MOSS[1:3])
    c.solid(c.polygon("195,24 204,24 202,34 197,34"), STONE[2:], 1)
    c.glow(200, 82, 40, GLOW[2], 0.2, 20)


def urn(c, x, y):
    pot = c.oval(x, y - 8, 7, 6) | c.box(x - 4, y - 3, 9, 2) | c.box(x - 6, y - 16, 13, 3)
    c.solid(pot, RUST[:3], 2)
    c.fill(pot & (c.y == y - 9 + c.x % 2), AMBER[2])
    c.stand(fern(12, MOSS[2:]), x, y - 15)


def bench(c, x, y):
    for leg in (x - 16, x + 13):
        c.solid(c.box(leg, y - 26, 3, 25), BARK[:3], 0.6)
    for top in (y - 24, y - 15, y - 11):
        c.solid(c.box(x - 19, top, 38, 4), BARK[1:], 0.8)


def basin(c, x, y):
    rim = grown(c.box(x - 14, y - 14, 28, 22), 5)
    side = moved(rim, 0, 7)
    c.fill(grown(side), INK)
    masonry(c, side, 8, 4, STONE[:4])
    c.solid(rim, STONE[2:], 1)
    water = shrunk(rim, 4)
    c.solid(water, (GLOW[1], GLOW[1], GLOW[0]), 2, outline=STONE[0])
    c.fill(shrunk(water, 2) & (c.noise(x, 5, 1) > 0.88), GLOW[2])
    for right, down in ((-6, 2), (7, -6)):
        c.solid(c.oval(x + right, y + down, 4, 2), MOSS[2:], 0.8, outline=GLOW[0])
    c.solid(c.oval(x - 6, y, 1), (DUSK[3], BONE[3], BONE[3]), 0.5, outline=DUSK[2])
    moss_over(c, rim & (c.x < x + 6), x, 3)


def picture():
    c = Canvas(PLAN.width, PLAN.height)
    inside = PLAN.mask(".Dubjw")
    masonry(c, inside, 20, 14, FLAGSTONES, 4)
    damp = c.noise(2, 26) * 0.8 + c.noise(3, 4) * 0.2 + c.distance(200, 170, 190, 130) * 0.4
    c.fill(inside & (damp > 0.74) & (c.pixels == STONE[0]).all(axis=2), MOSS[0])
    c.solid(inside & (damp > 0.95), (MOSS[0], MOSS[0], MOSS[1]), 1, outline=None)
    c.fill(inside & (damp > 1.02) & c.specks(1, 0.05), MOSS[1])

    carpet = c.box(184, 84, 32, 216) | c.oval(199.5, 170, 38, 28)
    c.solid(carpet, (RUST[0], RUST[0], RUST[1]), 1)
    c.fill(shrunk(carpet, 2) & ~shrunk(carpet, 3), AMBER[1])
    lozenge = abs(c.x - 199.5) + abs((c.y + 10) % 24 - 12)
    c.fill(shrunk(carpet, 5) & (lozenge.astype(int) % 6 == 1) & (lozenge < 9), RUST[1])
    c.fill(shrunk(carpet, 6) & ~shrunk(carpet, 7) & ((c.x + c.y) % 4 < 2), RUST[1])

    face = c.box(40, 20, 320, 60)
    masonry(c, face, 14, 7, (GLOOM[1], STONE[1], STONE[2], STONE[3]))
    c.darken(face * 0.25 + 0.4 * (inside & (moved(face, 0, 5) | moved(PLAN.mask("#"), 4, 0))))
    c.fill(bottom_edge(face), INK)
    hanging_moss(c, c.box(40, 19, 320, 1), 4, 34, MOSS[1:3])
    for x in (48, 152, 247, 351):
        pillar(c, x)
    for x in (84, 316):
        banner(c, x)
    doorway(c)

    for x, y in PLAN.spots("b")[::2]:
        bench(c, x + 10, y)
    for x in (80, 320):
        basin(c, x, 179)
    for x, y in PLAN.spots("u"):
        urn(c, x, y)
    for x, width, height, shades in ((49, 14, 20, AMBER[1:4]), (72, 12, 18, DUSK[1:]),
                                     (61, 10, 14, GLOW[1:])):
        c.stand(jar(width, height, shades), x, 260)
    c.vignette(c.distance(200, 150, 190, 150) - 0.45, 0.4)
    wall_tops(c, PLAN.mask("#"))
    c.vignette((c.y - 262) / 36 * PLAN.mask("D"), 0.95)
    for x in (122, 278):
        c.glow(x, 104, 58, AMBER[2], 0.2, 36)
        hang_lantern(c, x, 20, 50)
    c.glow(200, 170, 90, AMBER[2], 0.16, 64)
    for x in (168, 232):
        glow_caps(c, x, 274, 4)
    return c.image()


def sprites():
    yield Sprite("spr_bg_hall", [picture()])


def export(root):
    PLAN.save(root / "assets" / "rooms" / "room_settings.json", "spr_bg_hall", INSTANCES)
