"""Renders assets/sprites from the modules in sprites/: all of them, or those named.

A module yields its pictures from sprites(); export(root) writes any other file that it makes.
"""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
OUTPUT = ROOT / "assets" / "sprites"


def main(names):
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names or sorted(path.stem for path in (HERE / "sprites").glob("*.py")):
        module = importlib.import_module(f"sprites.{name}")
        for sprite in module.sprites():
            sprite.save(OUTPUT)
        if hasattr(module, "export"):
            module.export(ROOT)


if __name__ == "__main__":
    main(sys.argv[1:])
