"""A room's plan: one grid gives both its picture and its walls, so the two cannot disagree."""

import json

import numpy as np

TILE = 20


class FloorPlan:
    """A text grid, one character a tile. Only the kinds in `walkable` can be walked on."""

    def __init__(self, text, walkable):
        self.tiles = np.array([list(row) for row in text.split()])
        self.walkable = walkable
        self.height, self.width = (count * TILE for count in self.tiles.shape)

    def mask(self, kinds):
        return np.isin(self.tiles, list(kinds)).repeat(TILE, 0).repeat(TILE, 1)

    def spots(self, kind):
        """The middle of the base of each tile of that kind, from the back to the front."""
        return [(int(column) * TILE + TILE // 2, int(row + 1) * TILE)
                for row, column in np.argwhere(self.tiles == kind)]

    def blocks(self):
        """The solid tiles, joined into rectangles."""
        solid = ~np.isin(self.tiles, list(self.walkable))
        while solid.any():
            top, left = map(int, np.argwhere(solid)[0])
            width = int(np.append(solid[top, left:], False).argmin())
            height = int(np.append(solid[top:, left:left + width].all(axis=1), False).argmin())
            solid[top:top + height, left:left + width] = False
            yield area("block", left * TILE, top * TILE, width, height)

    def save(self, path, background, instances):
        lines = ",\n".join("  " + json.dumps(each) for each in (*self.blocks(), *instances))
        path.parent.mkdir(exist_ok=True)
        path.write_text(f'{{"width": {self.width}, "height": {self.height}, '
                        f'"background": "{background}", "instances": [\n{lines}\n]}}\n')


def placed(kind, x, y, **settings):
    return {"object": kind, "x": x, "y": y} | ({"settings": settings} if settings else {})


def area(kind, x, y, tiles_wide, tiles_high, **settings):
    return placed(kind, x, y, **settings) | {"scale_x": tiles_wide, "scale_y": tiles_high}
