"""The Latin font sheets: white, one frame for each printable ASCII character."""

from lettering import DIALOG, SMALL
from pixels import moved, stacked
from sprite import Sprite, enlarged


def status_glyph(small):
    """A small letter at twice the size, its upright strokes a pixel heavier."""
    glyph = moved(enlarged(small, 2), 0, 2, (13, 16))
    return stacked(glyph, moved(glyph, 1, 0))


def sprites():
    # Three rows down, the capitals are level with the middle of a Chinese character.
    yield Sprite("spr_font_dialog", [moved(glyph, 0, 3, (8, 16)) for glyph in DIALOG.values()])
    # The bubble sets its Chinese lower than its Latin letters, and spaces both by a pixel.
    yield Sprite("spr_font_battle", [moved(glyph, 0, 5, (7, 18)) for glyph in DIALOG.values()])
    yield Sprite("spr_font_small", [moved(glyph, 0, 1, (6, 8)) for glyph in SMALL.values()])
    yield Sprite("spr_font_status", [status_glyph(glyph) for glyph in SMALL.values()])
