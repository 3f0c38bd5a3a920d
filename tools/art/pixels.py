"""Small operations on pixel pictures: stacking, mirroring, outlining and inking."""

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageOps

from palette import BLACK, WHITE


def grey(level):
    return (level, level, level, 255)


# For pictures that the game tints: the greys become shades of the tint.
GREYS = {"#": WHITE, "+": grey(214), "-": grey(164), "=": grey(104), ":": grey(56), "o": BLACK}


def blank(width, height):
    """A clear picture and a pen to draw on it."""
    image = Image.new("RGBA", (width, height))
    return image, ImageDraw.Draw(image)


def moved(image, x, y, size=None):
    """The picture placed at (x, y) on a clear one, of its own size unless another is given."""
    result = Image.new("RGBA", size or image.size)
    result.paste(image, (x, y))
    return result


def stacked(bottom, *layers):
    result = bottom.copy()
    for layer in layers:
        result.alpha_composite(layer)
    return result


def stamp(image, picture, x, y):
    """Draws a picture with its middle at (x, y)."""
    left, top = x - picture.width // 2, y - picture.height // 2
    image.alpha_composite(moved(picture, left, top, image.size))


def symmetric(left_half):
    width, height = left_half.size
    whole = moved(left_half, 0, 0, (2 * width, height))
    return stacked(whole, ImageOps.mirror(whole))


def inked(image, colour):
    """The picture's silhouette in one colour."""
    result = Image.new("RGBA", image.size)
    result.paste(colour, mask=image.getchannel("A"))
    return result


def outlined(image, colour, thickness=1):
    """The picture with a line round it. It needs a clear margin that wide."""
    shape = inked(image, colour)
    for _ in range(thickness):
        steps = ((1, 0), (-1, 0), (0, 1), (0, -1))
        shape = stacked(shape, *(moved(shape, x, y) for x, y in steps))
    return stacked(shape, image)


def rim(image, x, y, colour):
    """Those of the picture's pixels that have nothing at the offset (x, y), in one colour."""
    edge = ImageChops.subtract(image.getchannel("A"), moved(image, -x, -y).getchannel("A"))
    result = Image.new("RGBA", image.size)
    result.paste(colour, mask=edge)
    return result


def banded(image, colours):
    """The picture's silhouette in level bands of equal height, from the top down."""
    result, pen = blank(*image.size)
    for y in range(image.height):
        pen.line((0, y, image.width, y), colours[y * len(colours) // image.height])
    return Image.composite(result, Image.new("RGBA", image.size), image.getchannel("A"))


def rounded(image, scale_x, scale_y):
    """The picture's silhouette in white, enlarged with its steps smoothed into curves."""
    size = (image.width * scale_x, image.height * scale_y)
    soft = image.getchannel("A").resize(size, Image.NEAREST)
    soft = soft.filter(ImageFilter.GaussianBlur(scale_x * 0.45))
    result = Image.new("RGBA", size)
    result.paste(WHITE, mask=soft.point(lambda level: 255 * (level > 112)))
    return result
