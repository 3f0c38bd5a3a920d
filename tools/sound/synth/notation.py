"""Reads the text that scores are written in.

Bars are parted by `|` or a new line. `Bb4` lasts one step and `Bb4:3` three; `r` is a rest.
A bar of a chord chart is shared evenly by the chords in it.
"""

import re
from typing import NamedTuple

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "sus4": (0, 5, 7),
    "7": (0, 4, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "m7b5": (0, 3, 6, 10),
    "9": (0, 4, 7, 10, 14),
    "m9": (0, 3, 7, 10, 14),
}


class Note(NamedTuple):
    start: float  # in bars
    length: float  # in bars
    pitch: int  # in semitones; middle C is 60


class Chord(NamedTuple):
    start: float
    end: float
    root: int  # in semitones above C
    intervals: tuple


def bars(text):
    return [bar.split() for bar in re.split(r"[|\n]", text) if bar.strip()]


def pitch(name):
    semitone, octave = _split_letter(name)
    return semitone + 12 * (int(octave) + 1)


def hertz(semitones):
    return 440 * 2 ** ((semitones - 69) / 12)


def timed(bar, steps):
    """Yields (start, length, symbol) for all but the rests of a bar, which must be full."""
    step = 0
    for token in bar:
        symbol, _, count = token.partition(":")
        length = int(count or 1)
        if symbol != "r":
            yield step / steps, length / steps, symbol
        step += length
    if step != steps:
        raise ValueError(f"{step} steps instead of {steps} in: {' '.join(bar)}")


def melody(text, steps):
    return [Note(number + start, length, pitch(name))
            for number, bar in enumerate(bars(text)) for start, length, name in timed(bar, steps)]


def chart(text):
    chords = []
    for number, bar in enumerate(bars(text)):
        for index, name in enumerate(bar):
            root, quality = _split_letter(name)
            start = number + index / len(bar)
            chords.append(Chord(start, start + 1 / len(bar), root, QUALITIES[quality]))
    return chords


def _split_letter(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return LETTERS[letter] + ACCIDENTALS[accidental], rest
