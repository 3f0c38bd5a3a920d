"""A picture painted through masks: boolean arrays that combine with &, | and ~.

Points are written as in SVG, "x,y x,y ...", or given as a list of pairs.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from palette import CLEAR, GLOOM

INK = GLOOM[0]
BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def pairs(points):
    if isinstance(points, str):
        return [tuple(map(float, point.split(","))) for point in points.split()]
    return list(points)


def rounded(points, closed):
    """The path with its corners cut off three times over. A doubled point stays sharper."""
    for _ in range(3):
        ends = points[1:] + points[:1] if closed else points[1:]
        cut = [(ax + (bx - ax) * t, ay + (by - ay) * t)
               for (ax, ay), (bx, by) in zip(points, ends) for t in (0.25, 0.75)]
        points = cut if closed else [points[0], *cut, points[-1]]
    return points


def moved(mask, right, down):
    height, width = mask.shape
    margin = max(abs(right), abs(down))
    left, top = margin - right, margin - down
    return np.pad(mask, margin, "edge")[top:top + height, left:left + width]


def grown(mask, steps=1):
    for _ in range(steps):
        sideways = moved(mask, 1, 0) | moved(mask, -1, 0)
        mask = mask | sideways | moved(mask, 0, 1) | moved(mask, 0, -1)
    return mask


def shrunk(mask, steps=1):
    return ~grown(~mask, steps)


def top_edge(mask, depth=1):
    return mask & ~moved(mask, 0, depth)


def bottom_edge(mask, depth=1):
    return mask & ~moved(mask, 0, -depth)


def blurred(mask, radius):
    image = Image.fromarray(mask.astype(np.uint8) * 255)
    return np.asarray(image.filter(ImageFilter.GaussianBlur(radius))) / 255


class Canvas:
    def __init__(self, width, height, colour=CLEAR):
        self.width, self.height = width, height
        self.pixels = np.full((height, width, 4), colour, np.uint8)
        self.y, self.x = np.mgrid[:height, :width]

    def image(self):
        return Image.fromarray(self.pixels.copy())

    # Masks.

    def painted(self):
        return self.pixels[..., 3] > 0

    def box(self, left, top, width, height):
        x, y = self.x - left, self.y - top
        return (x >= 0) & (x < width) & (y >= 0) & (y < height)

    def distance(self, x, y, radius_x, radius_y=None):
        """0 at the point and 1 on the ellipse round it."""
        return np.hypot((self.x - x) / radius_x, (self.y - y) / (radius_y or radius_x))

    def oval(self, x, y, radius_x, radius_y=None):
        return self.distance(x, y, radius_x + 0.4, (radius_y or radius_x) + 0.4) < 1

    def polygon(self, points):
        return self._traced(ImageDraw.ImageDraw.polygon, pairs(points))

    def blob(self, points):
        return self.polygon(rounded(pairs(points), closed=True))

    def line(self, points):
        return self._traced(ImageDraw.ImageDraw.line, pairs(points))

    def dots(self, points):
        return self._traced(ImageDraw.ImageDraw.point, pairs(points))

    def stroke(self, points, radius, end_radius=None):
        """A smooth line drawn with a round brush that swells or tapers to end_radius."""
        path = np.array(rounded(pairs(points), closed=False))
        along = np.append(0, np.cumsum(np.hypot(*np.diff(path, axis=0).T)))
        steps = np.linspace(0, along[-1], int(along[-1] * 2) + 2)
        radii = np.linspace(radius, radius if end_radius is None else end_radius, len(steps))
        mask = np.zeros((self.height, self.width), bool)
        for step, size in zip(steps, radii):
            x, y = (np.interp(step, along, axis) for axis in path.T)
            near = tuple(slice(max(0, int(at - size - 1)), max(0, int(at + size + 2)))
                         for at in (y, x))
            mask[near] |= np.hypot(self.x[near] - x, self.y[near] - y) < size + 0.3
        return mask

    def noise(self, seed, cell_width, cell_height=None):
        """Smooth random values from 0 to 1 that change over about one cell."""
        cells = (self.height // (cell_height or cell_width) + 1, self.width // cell_width + 1)
        values = Image.fromarray(np.random.RandomState(seed).rand(*cells).astype(np.float32))
        return np.asarray(values.resize((self.width, self.height), Image.BICUBIC)).clip(0, 1)

    def specks(self, seed, share):
        return np.random.RandomState(seed).rand(self.height, self.width) < share

    def bands(self, level):
        """The level rounded to whole numbers, dithered where two of them meet."""
        return np.floor(level + 0.5 + (BAYER[self.y % 4, self.x % 4] - 0.5) * 0.45).astype(int)

    def _traced(self, method, points):
        image = Image.new("1", (self.width, self.height))
        method(ImageDraw.Draw(image), [(round(x), round(y)) for x, y in points], fill=1)
        return np.array(image)

    # Paint.

    def fill(self, mask, colour):
        self.pixels[mask] = colour

    def gradient(self, mask, level, shades):
        """Paints the first shade where the level is 0, and so on to the last where it is 1."""
        index = self.bands(level * (len(shades) - 1)).clip(0, len(shades) - 1)
        self.pixels[mask] = np.array(shades)[index][mask]

    def solid(self, mask, shades, roundness=1.5, outline=INK):
        """A body lit from the upper left, in three shades: shadow, own colour and light."""
        shadow, colour, light = shades
        if outline:
            self.fill(grown(mask), outline)
        slope_y, slope_x = np.gradient(blurred(mask, roundness))
        facing = (slope_x * 0.75 + slope_y * 0.65) * roundness
        self.fill(mask, colour)
        self.fill(mask & (facing > 0.19), light)
        self.fill(mask & (facing < -0.11), shadow)

    def paste(self, image, left, top):
        layer = Image.new("RGBA", (self.width, self.height))
        layer.paste(image, (left, top))
        pixels = np.asarray(layer)
        self.fill(pixels[..., 3] > 0, pixels[pixels[..., 3] > 0])

    def stand(self, image, x, y):
        """Pastes the image with the middle of its base at the point."""
        self.paste(image, x - image.width // 2, y - image.height)

    def darken(self, amount):
        """Sinks the picture into the gloom: amount is a number or an array from 0 to 1."""
        amount = np.broadcast_to(amount, self.x.shape)[..., None]
        self.pixels[..., :3] = self.pixels[..., :3] * (1 - amount) + np.array(INK[:3]) * amount

    def vignette(self, level, strength):
        self.darken(self.bands(level.clip(0, 1) * 3) / 3 * strength)

    def glow(self, x, y, radius, colour, strength=0.3, radius_y=None):
        """A pool of coloured light in three rings."""
        rings = self.bands((1 - self.distance(x, y, radius, radius_y)).clip(0, 1) * 3.4) / 3
        light = (rings ** 1.5 * strength)[..., None] * np.array(colour[:3]) / 255
        own = self.pixels[..., :3].astype(float)
        self.pixels[..., :3] = (own + light * (70 + own * 1.6)).clip(0, 255)
