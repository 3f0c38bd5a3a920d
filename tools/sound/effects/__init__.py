"""Every sound effect: EFFECTS maps its name to a function that renders it."""

from . import battle, interface, voices
from .kit import EFFECTS

__all__ = ["EFFECTS", "battle", "interface", "voices"]
