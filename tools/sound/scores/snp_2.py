"""Phase two, "The Stoop": Kestro's motif at full speed, with the plea remembered in the middle.

It keeps the key of the plea, because the two can be heard at once.
"""

from synth import drums, instruments
from synth.score import Player, Score

LEAD = Player(instruments.blade, 0, wet=0.25)
HORN = Player(instruments.reed, -5.5, pan=-0.35, wet=0.25)
GLASS = Player(instruments.glass, -3, pan=0.15, wet=0.3)
ARPEGGIO = Player(instruments.pluck, -8, pan=0.15, wet=0.3, spread=0.6)
STRINGS = Player(instruments.strings, -7.5, wet=0.4, spread=0.8)
BASS = Player(instruments.growl_bass, -2.5, wet=0.02)
KICK = Player(drums.kick, -7.5, wet=0.02)
SNARE = Player(drums.snare, -8.5, wet=0.2)
TOM = Player(drums.tom, -9, pan=-0.25)
HAT = Player(drums.hat, -15, pan=0.35, wet=0.1)
CRASH = Player(drums.crash, -13, pan=-0.3)
BONES = Player(drums.bones, -15, pan=0.5, wet=0.35)

CIRCLING_CHORDS = "Gm | Gm | Ab | D7"
CIRCLING = "D4:2 Bb3 C4 A4:4 | G4:3 D4:3 r:2 | Eb4:2 C4 Eb4 Ab4:4 | F#4:3 A4:3 C5:2"

THEME_CHORDS = "Gm | Ebmaj7 | Cm7 | Dsus4 D | Gm | F |"
THEME = """
    D5:2 Bb4 C5 A5:4             | G5:3 D5:3 Eb5 F5
    G5:2 Eb5 F5 C6:3 Bb5         | A5:3 G5 F#5:2 D5:2
    D5:2 Bb4 C5 A5:3 Bb5         | C6:3 A5:3 F5 A5
"""
OPEN_CHORDS = "Eb Ab | D"
OPEN_ENDING = "G5 Bb5 G5 Eb5 Ab5:2 Eb5 C5 | D5:3 F#5:3 A5:2"
CLOSED_CHORDS = "Ab D7 | Gm"
CLOSED_ENDING = "Ab5 C6 Ab5 Eb5 D5 F#5 A5 F#5 | G5:6 r:2"
UNDER_THEME = """
    G4:4 D5:4                    | Bb4:3 G4:3 Bb4:2
    C5:4 Eb5:4                   | D5:4 A4:4
    Bb4:2 G4:2 D5:4              | F5:3 C5:3 A4:2
    C5:4 A4:2 C5:2               | Bb4:4 D5 Bb4 G4 F4
"""

SOARING_CHORDS = "Eb | Bb | Ab | Eb | Cm9 | Gm | A7 | D"
SOARING = """
    Bb5:5 G5 F5 G5               | D6:3 Bb5:3 F5:2
    Eb5 F5 Ab5 C6:3 Bb5 Ab5      | G5:6 r G5
    G5:2 Eb5 F5 D6:4             | Bb5:3 G5:3 A5 Bb5
    C#6:3 A5:3 G5 E5             | F#5:2 A5 D6:5
"""

MEMORY_CHORDS = "Gm | Gm9 | Ebmaj7 | Ebmaj7 | Cm | Cm | Dsus4 | D"
MEMORY = """
    D5:4 Bb4:2 C5:2 | A5:8       | G5:6 D5:2 | r:4 Bb5:2 G5:2
    Eb5:4 C5:2 D5:2 | G5:6 Eb5:2 | D5:6 G4:2 | A4:4 D5:2 F#5:2
"""

CLIMB_CHORDS = "Cm | Dm | Eb | F"
CLIMB = """
    G4:2 Eb4 F4 C5:4 | A4:2 F4 G4 D5:4 | Bb4:2 G4 Ab4 Eb5:4 | C5 A4 C5 F5 C5 F5 G5 A5
"""

GALLOP = "1:2 1 1 8:2 1:2 1:2 1 1 5:2 8:2"
PUMP = "1 1 8 1 1 8 5 8"
FLUTTER = "a c d b c d a c d b c d a b c d"


def drive(section, bass=GALLOP, steps=16):
    section.figure(BASS, bass, "F1", steps)
    section.figure(ARPEGGIO, FLUTTER, "Bb3", steps=16)
    section.drum(KICK, "X.....X.X....... X.....X...X.....", last="X.....X.X.......")
    section.drum(SNARE, "....X.......X... ....X..o....X..o", last="....X.....oxX.xX")
    section.drum(HAT, "x.X.x.Xox.X.x.Xo")
    section.drum(CRASH, ".", first="X")


def soar(section):
    section.melody(LEAD, SOARING)
    section.figure(STRINGS, "x:8", "Bb3")
    drive(section, PUMP, steps=8)


def compose():
    score = Score(tempo=160, beats=4, steps=8, lufs=-20, echo=1.4)

    circling = score.section(CIRCLING_CHORDS)
    circling.melody(HORN, CIRCLING, strength=1.6)
    circling.drum(BONES, "X..x..x...X.x.xo")
    drive(circling)

    theme = score.section(THEME_CHORDS + OPEN_CHORDS)
    theme.melody(LEAD, THEME + OPEN_ENDING)
    drive(theme)

    repeat = score.section(THEME_CHORDS + CLOSED_CHORDS)
    repeat.melody(LEAD, THEME + CLOSED_ENDING)
    repeat.melody(HORN, UNDER_THEME)
    drive(repeat)

    soar(score.section(SOARING_CHORDS))

    memory = score.section(MEMORY_CHORDS)
    memory.melody(GLASS, MEMORY)
    memory.figure(STRINGS, "x:8", "G3")
    memory.figure(BASS, "1:3 1:3 5:2", "F1", strength=0.7)
    memory.drum(KICK, "X....x..")
    memory.drum(TOM, "....X... ....X.xx")
    memory.drum(BONES, "..xo..x...xo..x.")
    memory.drum(CRASH, ".", first="x")

    climb = score.section(CLIMB_CHORDS)
    climb.melody(LEAD, CLIMB, strength=0.9)
    climb.figure(STRINGS, "x:8", "G3")
    climb.figure(BASS, "1 1 1 1 1 1 1 1", "F1")
    climb.drum(KICK, "XXXX")
    climb.drum(SNARE, "..o...o. o.o.o.oo xoxoxoxx", last="xoxoxoxoxxxxXxXX")

    summit = score.section(SOARING_CHORDS)
    summit.melody(HORN, SOARING, octave=-1, strength=0.85)
    soar(summit)

    last = score.section(THEME_CHORDS + CLOSED_CHORDS)
    last.melody(LEAD, THEME + CLOSED_ENDING)
    last.melody(HORN, UNDER_THEME, strength=0.85)
    last.figure(STRINGS, "x:4 x:4", "G3", strength=0.7)
    last.drum(BONES, "...x..x...x...xo")
    drive(last)
    return score
