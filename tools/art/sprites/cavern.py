"""The cavern seen from the side: behind the fight and the screens round it, and as the border."""

import numpy as np

from canvas import INK, Canvas, bottom_edge, grown, moved, top_edge
from palette import AMBER, DUSK, GLOOM, GLOW, MOSS, STONE
from props import (boulder, fern, fireflies, glow_caps, hang_lantern, hanging_moss, masonry,
                   moss_over, mushroom)
from sprite import Sprite, centre, enlarged

DIM_MOSS = (GLOOM[2], MOSS[0], MOSS[1], MOSS[2])
DIM_STONE = (GLOOM[0], GLOOM[2], STONE[0], STONE[1])


def rock_columns(c, seed, columns, waist, colour, rim):
    """Stalactites grown into the floor: each is (x, half its width at the waist)."""
    rough = c.noise(seed, 30, 7) * 5
    rock = c.y < 0
    for x, radius in columns:
        rock |= abs(c.x - x) < radius + ((c.y - waist - x % 23) / 22) ** 2 + rough - 3
    c.fill(rock, colour)
    lit_side = np.where(c.x < c.width / 2, ~moved(rock, -2, 0), ~moved(rock, 2, 0))
    c.fill(rock & lit_side, rim)


def roof(c, seed, top, depth, moss=46):
    """The roof's dark teeth, longest at the sides."""
    sides = (abs(c.x - c.width / 2) / (c.width / 2)) ** 2
    teeth = c.noise(seed, 5, 900) ** 3 + c.noise(seed + 1, 24, 900) * 0.5
    rock = c.y < top + depth * sides * (0.35 + teeth)
    hanging_moss(c, rock, seed, moss, MOSS[:2])
    c.fill(rock, GLOOM[0])
    c.fill(bottom_edge(rock), GLOOM[2])


def lake(c, surface):
    """Still water from that row down, which mirrors what stands above it."""
    water = c.y >= surface
    ripple = ((c.noise(7, 14, 1) - 0.5) * 7).astype(int)
    mirror = c.pixels[(2 * surface - 1 - c.y).clip(0, c.height - 1),
                      (c.x + ripple).clip(0, c.width - 1)]
    c.fill(water, mirror[water])
    c.darken(water * 0.35)
    c.fill(water & (c.noise(8, 12, 1) > 0.93 + (c.y - surface) / 300), GLOW[0])


def bridge(c, deck, foot):
    span = (c.y >= deck) & (c.y < foot)
    arches = c.y < 0
    for x in range(0, c.width + 1, 80):
        arches |= c.oval(x, deck + 42, 29, 28) | c.box(x - 29, deck + 42, 59, foot)
    masonry(c, span & ~arches, 12, 6, DIM_STONE)
    ring = span & grown(arches, 4) & ~arches & (c.y < deck + 44)
    c.solid(ring, (STONE[0], STONE[1], STONE[1]), 1)
    angle = np.arctan2(c.y - deck - 42, (c.x + 40) % 80 - 40)
    c.fill(ring & (angle * 30 % 7 < 1), INK)
    hanging_moss(c, bottom_edge(span & ~arches) & (c.y < deck + 30), 5, 22, DIM_MOSS[1:])
    c.solid(c.box(0, deck, c.width, 5), STONE[:3], 1)
    moss_over(c, span, 3, 4, DIM_MOSS)


def battle_backdrop():
    deck = 122  # where Kestro stands, however far she steps aside
    c = Canvas(320, 240)
    haze = 1.05 - c.distance(160, 60, 190, 150)
    c.gradient(c.y >= 0, haze, (*GLOOM[1:], MOSS[0]))
    for offset, radius in ((-29, 3), (0, 14), (26, 2)):  # daylight from a crack in the roof
        shaft = abs(c.x - 160 - offset * (1 + c.y / 170)) < radius + c.y / 22
        c.fill(shaft & (c.bands(1.25 - c.y / 110) > 0), MOSS[0])
    rock_columns(c, 1, ((104, 3), (222, 4), (66, 5), (262, 4)), 60, GLOOM[2], GLOOM[3])
    rock_columns(c, 2, ((22, 11), (300, 12)), 56, GLOOM[1], GLOOM[3])
    far = Canvas(c.width, c.height)
    for x, radius, height, lean in ((36, 20, 34, 5), (66, 11, 17, 3), (286, 17, 24, -4)):
        far.stand(mushroom(radius, height, DUSK, lean), x, deck + 1)
    far.darken(0.52)
    c.paste(far.image(), 0, 0)
    roof(c, 4, 2, 36)
    bridge(c, deck, 186)
    for x, size in ((14, 13), (86, 9), (236, 10), (308, 14)):
        c.stand(fern(size, MOSS[:3]), x, deck)
    glow_caps(c, 52, deck - 1, 4)
    glow_caps(c, 262, deck - 1, 3)
    for x, y in ((84, 44), (48, 26), (240, 22), (284, 50)):
        hang_lantern(c, x, 0, y, 28)
    fireflies(c, (c.y < 112) & (abs(c.x - 160) > 45), 6, 0.0007)
    lake(c, 186)
    c.vignette((c.y - 122) / 80, 0.55)
    c.darken(0.12)
    return enlarged(c.image(), 4)


def continue_backdrop():
    """Only the rows from 120 on are seen; the labels lie over rows 180 to 260 and the last 20."""
    shore = 312
    c = Canvas(320, 360)
    c.gradient(c.y >= 0, 1 - c.distance(160, shore, 210, 120), (*GLOOM[1:], MOSS[0]))
    rock_columns(c, 3, ((40, 4), (284, 3)), 215, GLOOM[2], GLOOM[3])
    rock_columns(c, 2, ((4, 9), (318, 9)), 205, GLOOM[0], GLOOM[2])
    roof(c, 9, 126, 44)
    for x, y in ((26, 196), (92, 152), (236, 146), (296, 206)):
        hang_lantern(c, x, 120, y, 26)

    c.stand(mushroom(21, 36, DUSK, 4), 26, shore - 8)
    c.stand(mushroom(16, 25, DUSK, -4), 294, shore - 8)
    bank = c.y > shore - 5 - c.noise(5, 30, 900) * 5 - (abs(c.x - 160) / 45) ** 2
    bank |= c.oval(160, shore, 34, 13)
    c.solid(bank, DIM_STONE[1:], 3)
    moss_over(c, bank, 2, 5)
    for x, radius in ((66, 11), (82, 6), (246, 9)):
        c.stand(boulder(radius, x), x, shore - 5)
    for x, size in ((8, 16), (48, 13), (104, 10), (222, 11), (270, 15), (314, 13)):
        c.stand(fern(size), x, shore - 5 - abs(x - 160) // 18)
    c.glow(160, shore - 22, 54, GLOW[2], 0.22, 32)
    glow_caps(c, 160, shore - 12, 9)
    fireflies(c, (c.y > 266) | (c.y < 172) | (abs(c.x - 160) > 112), 3, 0.0009)
    lake(c, shore)
    c.vignette((c.y - shore - 4) / 24, 0.9)
    return c.image()


def quiet_backdrop(lit):
    """A frame of rock and moss round a dark middle, which is left to the words of a screen."""
    shore = 216
    c = Canvas(320, 240)
    c.gradient(c.y >= 0, c.distance(160, 70, 200, 170) - 0.25, GLOOM[:3])
    rock_columns(c, 5, ((30, 3), (300, 3)), 100, GLOOM[2], GLOOM[3])
    rock_columns(c, 2, ((0, 8), (322, 8)), 90, GLOOM[0], GLOOM[2])
    roof(c, 11, 2, 40, moss=16)
    for x, radius, height, lean in ((16, 19, 32, 4), (36, 9, 15, 3), (302, 15, 26, -4)):
        c.stand(mushroom(radius, height, DUSK, lean), x, shore - 2)
    bank = c.y > shore + 11 - c.noise(5, 20, 900) * 3 - (abs(c.x - 160) / 34) ** 2
    c.solid(bank, DIM_STONE[1:], 3)
    moss_over(c, bank, 2, 4)
    for x, size in ((4, 15), (28, 10), (286, 10), (316, 14)):
        c.stand(fern(size), x, shore + 10 - (x - 160) ** 2 // 34**2)
    c.darken(0.4)
    if lit:
        for x, y in ((20, 72), (50, 42), (290, 40)):
            hang_lantern(c, x, 0, y, 26)
        fireflies(c, (abs(c.x - 160) > 110) & (abs(c.y - 160) < 40), 4, 0.002)
    lake(c, shore)
    c.vignette((c.y >= shore) * (3 - abs(c.x - 160) / 45), 0.9)  # no ripples behind the notice
    return c


def splash_backdrop():
    c = quiet_backdrop(lit=True)
    c.glow(160, 124, 156, MOSS[1], 0.5, 46)  # behind the logo
    return enlarged(c.image(), 2)


def game_over_backdrop():
    """The same place with its lights out."""
    c = quiet_backdrop(lit=False)
    c.darken(0.3)
    return enlarged(c.image(), 2)


def border():
    """Masonry round the game's picture, which covers (80, 15) to (400, 255) of these pixels."""
    c = Canvas(480, 270)
    masonry(c, c.y >= 0, 20, 10, DIM_STONE)
    for seed, y in enumerate((60, 200)):
        c.solid(c.box(0, y, c.width, 5), STONE[:3], 1)
        moss_over(c, c.y >= y, seed, 6, DIM_MOSS)
    hanging_moss(c, c.y < 2, 6, 70, MOSS[:2])
    for x in (38, 441):
        niche = c.oval(x, 104, 17) | c.box(x - 17, 104, 35, 46)
        c.solid(grown(niche, 4), STONE[:3], 1)
        c.solid(niche, (GLOOM[1], GLOOM[1], GLOOM[0]), 3)
        moss_over(c, grown(niche, 4), x, 4, DIM_MOSS)
        hang_lantern(c, x, 87, 120, 46)
        c.stand(fern(22, MOSS[:3]), x - 16, 270)
        glow_caps(c, x + 14, 268, 7)
    c.vignette(abs(c.x - 240) / 80 - 2.2, 0.4)
    frame = c.box(76, 11, 328, 248)
    c.solid(frame, STONE[:3], 1)
    c.fill(top_edge(frame), STONE[2])
    c.fill(c.box(78, 13, 324, 244), AMBER[0])
    c.fill(c.box(79, 14, 322, 242), INK)
    return enlarged(c.image(), 2)


def sprites():
    backdrop = battle_backdrop()
    yield Sprite("spr_beij", [backdrop], centre(backdrop))
    yield Sprite("spr_bg_splash", [splash_backdrop()])
    yield Sprite("spr_bg_title", [quiet_backdrop(lit=True).image()])
    yield Sprite("spr_bg_gameover", [game_over_backdrop()])
    yield Sprite("spr_bg_area_1", [continue_backdrop()])
    yield Sprite("spr_border_simple", [border()])
