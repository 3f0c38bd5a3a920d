"""Renders assets/sprites from the modules in sprites/: all of them, or those named."""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sprites"


def main(names):
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names or sorted(path.stem for path in (HERE / "sprites").glob("*.py")):
        for sprite in importlib.import_module(f"sprites.{name}").sprites():
            sprite.save(OUTPUT)


if __name__ == "__main__":
    main(sys.argv[1:])
