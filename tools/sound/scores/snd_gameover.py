"""Game over, "Under the Moss": a lullaby in B flat that sends the player back to try again."""

from synth import instruments
from synth.score import Player, Score

FLUTE = Player(instruments.flute, 0, pan=0.1, wet=0.28)
KEYS = Player(instruments.keys, -5, pan=-0.15, wet=0.35, spread=0.4)
STRINGS = Player(instruments.strings, -11, wet=0.7, spread=0.7)
BASS = Player(instruments.upright_bass, -7, wet=0.1)

RESTING_CHORDS = "Bb | Dm | Eb | Ebm6 | Bb | Gm | Cm7 | F"
RESTING = """
    F5:3 C5 D5:4       | A4:2 D5 E5 F5:4  | G5:3 D5 Eb5:2 Bb4:2 | C5:6 r:2
    F5:3 C5 D5:2 Bb5:2 | G5:3 F5 D5:4     | Eb5:2 G4:2 Bb4:3 C5 | A4:6 r:2
"""

RISING_CHORDS = "Gm | Dm | Eb | Bb | Cm7 | Ebm6 | Fsus4 F7 | Bb"
RISING = """
    Bb5:3 F5 G5:4      | D5:2 F5 G5 A5:4  | Bb5:3 C6 G5:2 Eb5:2 | F5:6 r D5
    G5:3 D5 Eb5:4      | Gb5:3 F5 Eb5:2 C5:2 | F5:3 Bb4 A4:2 C5:2  | Bb4:6 r:2
"""


def rock(section, tune):
    section.melody(FLUTE, tune)
    section.figure(KEYS, "a c b d:2 c b:2", "G3")
    section.figure(BASS, "1:4 1:4 | 1:6 5:2", "A1")


def compose():
    score = Score(tempo=80, beats=4, steps=8, lufs=-21, echo=2.8)
    rock(score.section(RESTING_CHORDS), RESTING)
    rising = score.section(RISING_CHORDS)
    rising.figure(STRINGS, "x:4 x:4", "Bb3")
    rock(rising, RISING)
    return score
