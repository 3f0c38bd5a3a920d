"""The game's Latin letters, read from the grids in glyphs/, and words set in them."""

from pathlib import Path

from palette import WHITE
from pixels import blank
from sprite import from_grid


def read_glyphs(name):
    """The white pictures of printable ASCII. A file holds them side by side, in blocks."""
    text = (Path(__file__).parent / "glyphs" / f"{name}.txt").read_text()
    grids = []
    for block in text.split("\n\n"):
        grids += zip(*(line.split() for line in block.splitlines()))
    return {
        chr(code): from_grid(" ".join(rows), {"#": WHITE})
        for code, rows in zip(range(32, 127), grids, strict=True)
    }


DIALOG = read_glyphs("dialog")
SMALL = read_glyphs("small")


def word(text, glyphs):
    """The letters one pixel apart, cropped to their ink."""
    width, height = glyphs[" "].size
    image, _ = blank((width + 1) * len(text), height)
    x = 0
    for character in text:
        left, _, right, _ = glyphs[character].getbbox() or (0, 0, width // 2, 0)
        image.paste(glyphs[character].crop((left, 0, right, height)), (x, 0))
        x += right - left + 1
    return image.crop(image.getbbox())
