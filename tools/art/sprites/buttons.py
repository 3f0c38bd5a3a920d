"""The battle's buttons: mossy stone tablets that a lantern lights when they are chosen."""

from PIL import ImageDraw

from lettering import DIALOG, word
from palette import AMBER, BARK, BLACK, BONE, GLOOM, GLOW, MOSS, STONE
from pixels import banded, blank, inked, rim, stacked, stamp
from sprite import Sprite, enlarged, from_grid

SIZE = (55, 21)  # drawn at twice this

INKS = {
    "W": BONE[3], "w": BONE[1], "S": STONE[3], "s": STONE[2], "A": AMBER[3], "a": AMBER[2],
    "B": BARK[3], "G": GLOW[3], "g": GLOW[2], "t": GLOW[1], "L": MOSS[4], "M": MOSS[3],
    "m": MOSS[2], "d": MOSS[1], "o": GLOOM[1],
}

KNIFE = """
    .......WW
    ......WWw
    .....WWWw
    ....WWWw.
    .A.WWWw..
    .aAWWw...
    ..aAw....
    .BBaAa...
    BBB......
    aB.......
"""

SPEECH = """
    ..WWWWW..
    .WWWWWWW.
    WWWWWWWWW
    WWoWoWoWW
    WWWWWWWWw
    .WWWWWWw.
    ..WWwww..
    ..Ww.....
    .Ww......
"""

JAR = """
    ...BBB...
    ..SBBBS..
    ...S.S...
    ..S...S..
    .S.....S.
    .SGggggS.
    .SGggggS.
    .SgggttS.
    .SttttgS.
    ..SSSSS..
"""

EMPTY_JAR = """
    .........
    ..ss.ss..
    ...s.s...
    ..s...s..
    .s.....s.
    .s.S...s.
    .s.S...s.
    .s.....s.
    .s.....s.
    ..sssss..
"""

SPRIG = """
    .....LLM.
    ....LMMm.
    LM..LMm..
    LMm.dm...
    MMmd.....
    .mmd.LM..
    ..d.LMMm.
    ..ddMmm..
    .d.......
    d........
"""

# Cut in a different place for each button, so that no two wear the same moss.
MOSS_STRIP = """
    ..LML......MM..........LMM...MM...........LM.......MLM.........LMM.......MM....
    MMMmMMm..mMmmMm......MMMmMMMMmmm....mM..MMmmMm...mMMmMMMm....MMmmMMm...mMmmM...
    mmmdmmd..dmddmd......dmmdmmmddmd....dd..dmddmd...dmmdmddd....dmdmmdd...ddmdd...
    dmd..d....d...........d...md..d..........d..d......d.d..........d........d.....
    .d........................d........................d...........................
"""


def tablet(shade, face, light, hollow):
    frame, pen = blank(*SIZE)
    pen.rounded_rectangle((0, 1, 54, 20), 2, face)
    image = stacked(frame, rim(frame, 0, -1, light), rim(frame, 0, 1, shade))
    ImageDraw.Draw(image).rounded_rectangle((2, 3, 52, 18), 1, hollow)
    return image


def button(text, colours, back, moss_from, icon=None):
    image = back.copy()
    image.alpha_composite(from_grid(MOSS_STRIP, INKS), source=(moss_from, 0, moss_from + 53, 5))
    label = word(text, DIALOG)
    stamp(image, inked(label, BLACK), 33, 12)
    stamp(image, banded(label, colours), 33, 11)
    if icon:
        stamp(image, from_grid(icon, INKS), 8, 11)
    return enlarged(image, 2)


def sprites():
    unlit = tablet(*STONE[1:4], hollow=GLOOM[1])
    lit = tablet(*AMBER[2:5], hollow=BARK[0])
    # The words' colours, from the top down: unlit, then lit.
    usual = ((MOSS[4], MOSS[3]), (AMBER[4], AMBER[3]))
    spent = ((STONE[3], STONE[2]), (BONE[2], BONE[1]))
    for name, text, icon, moss_from, (plain, bright) in (
        ("fight", "FIGHT", KNIFE, 0, usual),
        ("act", "ACT", SPEECH, 19, usual),
        ("item", "ITEM", JAR, 8, usual),
        ("item_empty", "ITEM", EMPTY_JAR, 8, spent),
        ("mercy", "MERCY", SPRIG, 26, usual),
    ):
        # The heart takes the icon's place on the chosen button.
        frames = [button(text, plain, unlit, moss_from, icon), button(text, bright, lit, moss_from)]
        yield Sprite(f"spr_battle_button_{name}", frames)
