"""A piece of music: who plays what, section after section."""

from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from . import harmony, notation

STROKES = {"X": 1.0, "x": 0.65, "o": 0.35}


@dataclass(eq=False)
class Player:
    instrument: Callable
    level: float  # loudness while playing, in decibels against the lead
    pan: float = 0  # from -1, left, to 1, right
    wet: float = 0.2  # how much of the cavern is heard
    spread: float = 0  # how far neighbouring notes stand apart, in the units of `pan`


@dataclass
class Score:
    tempo: float  # beats a minute
    beats: int  # to a bar
    steps: int  # to a bar
    lufs: float
    echo: float  # seconds
    swing: float = 0.5  # where in a beat its second half begins
    length: int = 0  # in bars
    notes: dict = field(default_factory=dict)  # player: [(note, strength)]
    strokes: dict = field(default_factory=dict)  # player: [(start, strength)]

    def section(self, chords):
        """Adds a section as long as the chord chart to the end of the piece."""
        section = Section(self, self.length, notation.chart(chords))
        self.length += section.length
        return section

    def seconds(self, position):
        """When a position in bars is heard."""
        beat, fraction = divmod(position * self.beats, 1)
        return (beat + np.interp(fraction, [0, 0.5, 1], [0, self.swing, 1])) * 60 / self.tempo


@dataclass
class Section:
    score: Score
    start: int
    chords: list

    @property
    def length(self):
        return round(self.chords[-1].end)

    def melody(self, player, text, octave=0, strength=1):
        if len(notation.bars(text)) != self.length:
            raise ValueError(f"not {self.length} bars long: {text}")
        notes = notation.melody(text, self.score.steps)
        self._add(player, [note._replace(pitch=note.pitch + 12 * octave) for note in notes],
                  strength)

    def figure(self, player, text, lowest, steps=None, strength=1):
        notes = harmony.accompaniment(self.chords, text, steps or self.score.steps,
                                      notation.pitch(lowest))
        self._add(player, notes, strength)

    def drum(self, player, text, first=None, last=None):
        """Repeats bars of STROKES and dots; the first and the last bar may have their own."""
        pattern = text.split()
        bars = [pattern[number % len(pattern)] for number in range(self.length)]
        bars[0], bars[-1] = first or bars[0], last or bars[-1]
        self.score.strokes.setdefault(player, []).extend(
            (self.start + number + step / len(bar), STROKES[mark])
            for number, bar in enumerate(bars) for step, mark in enumerate(bar) if mark != ".")

    def _add(self, player, notes, strength):
        self.score.notes.setdefault(player, []).extend(
            (note._replace(start=self.start + note.start), strength) for note in notes)
