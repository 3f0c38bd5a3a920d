"""A sprite as the game reads it: a PNG strip of frames with a JSON description beside it."""

import json
from dataclasses import dataclass

from PIL import Image

from palette import CLEAR


@dataclass
class Sprite:
    name: str
    frames: list  # RGBA images of one size
    origin: tuple = (0, 0)
    hit: tuple | None = None  # left, top, right, bottom; the whole frame when None
    slice: int = 0  # pixels at the left and right end that keep their size when stretched

    def save(self, folder):
        width, height = self.frames[0].size
        strip = Image.new("RGBA", (width * len(self.frames), height))
        for index, frame in enumerate(self.frames):
            strip.paste(frame, (index * width, 0))
        strip.save(folder / f"{self.name}.png", optimize=True)

        description = {"size": [width, height], "frames": len(self.frames), "origin": self.origin}
        if self.hit:
            description["hit"] = self.hit
        if self.slice:
            description["slice"] = self.slice
        (folder / f"{self.name}.json").write_text(json.dumps(description) + "\n")


def from_grid(text, inks):
    """The picture of a text grid, one character a pixel; '.' is clear."""
    rows = text.split()
    if len(set(map(len, rows))) != 1:
        raise ValueError(f"ragged grid:{text}")
    image = Image.new("RGBA", (len(rows[0]), len(rows)))
    image.putdata([CLEAR if ink == "." else inks[ink] for row in rows for ink in row])
    return image


def enlarged(image, factor):
    return image.resize((image.width * factor, image.height * factor), Image.NEAREST)


def centre(image):
    return (image.width // 2, image.height // 2)
