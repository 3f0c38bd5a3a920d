"""The plea, "Put It Down": Kestro's motif as a slow, bare waltz, with one glimpse of the major."""

from synth import instruments
from synth.score import Player, Score

RIGHT_HAND = Player(instruments.felt, 0, pan=0.12, wet=0.3)
LEFT_HAND = Player(instruments.felt, -4.5, pan=-0.2, wet=0.28)
STRINGS = Player(instruments.strings, -11, wet=0.7, spread=0.7)
DRIPS = Player(instruments.glass, -12, pan=0.5, wet=1)

ASKING_CHORDS = "Gm | Gm | Eb | Eb | Cm | Cm | Dsus4 | D"
ASKING = """
    D5:3 Bb4 C5:2 | A5:6        | G5:4 D5:2   | r:6
    Eb5:3 C5 D5:2 | G5:4 Eb5:2  | D5:4 G4:2   | A4:4 r:2
"""

HOPING_CHORDS = "Bb | F | Gm | Dm | Eb | Ab | Dsus4 | D7"
HOPING = """
    F5:3 D5 Eb5:2 | C6:6        | Bb5:4 G5:2  | F5:4 r:2
    G5:3 F5 Eb5:2 | C5:4 Eb5:2  | D5:6        | C5:2 A4:2 F#4:2
"""

WAITING_CHORDS = "Gm | Gm | Eb | Cm6 | Gm | D7 | Gm | Gm"
WAITING = """
    D5:3 Bb4 C5:2 | A5:4 Bb5:2  | G5:4 D5:2   | Eb5:3 C5 A4:2
    Bb4:4 D5:2    | A4:4 F#4:2  | G4:6        | r:6
"""

BARE = "1:6 | 5:2 10:4"


def compose():
    score = Score(tempo=72, beats=3, steps=6, lufs=-21.5, echo=3.2)

    asking = score.section(ASKING_CHORDS)
    asking.melody(RIGHT_HAND, ASKING, strength=0.9)
    asking.figure(LEFT_HAND, BARE, "F2")
    asking.melody(DRIPS, "r:6 | r:6 | r:6 | r:2 G6:2 Bb5:2 | r:6 | r:6 | r:6 | r:4 F#6:2")

    hoping = score.section(HOPING_CHORDS)
    hoping.melody(RIGHT_HAND, HOPING)
    hoping.figure(LEFT_HAND, "1:2 5:2 10:2", "F2")
    hoping.figure(STRINGS, "x:6", "A3")

    waiting = score.section(WAITING_CHORDS)
    waiting.melody(RIGHT_HAND, WAITING, strength=0.85)
    waiting.figure(LEFT_HAND, "1:2 5:4 | 1:2 10:4", "F2", strength=0.9)
    waiting.figure(STRINGS, "1:6", "F2")
    waiting.melody(DRIPS, "r:6 | r:6 | r:6 | r:6 | r:6 | r:6 | r:3 D6 Bb5 C6 | A6:2 G6:4")
    return score
