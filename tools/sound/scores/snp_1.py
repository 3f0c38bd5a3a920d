"""Phase one, "Smoke Break": a lazy swing in G minor.

It opens with Kestro's motif, D Bb C A G D: a crouch, a leap to hover on the ninth, and the stoop.
"""

from synth import drums, instruments
from synth.score import Player, Score

HORN = Player(instruments.reed, 0, pan=-0.1, wet=0.25)
VIBES = Player(instruments.vibes, -3, pan=0.15, wet=0.2)
KEYS = Player(instruments.keys, -7, pan=-0.2, wet=0.3, spread=0.35)
STRINGS = Player(instruments.strings, -11, wet=0.5, spread=0.7)
BASS = Player(instruments.upright_bass, -3, wet=0.04)
KICK = Player(drums.kick, -14, wet=0.03)
BRUSH = Player(drums.brush, -13, pan=-0.2)
RIDE = Player(drums.ride, -15, pan=0.4)
BONES = Player(drums.bones, -17, pan=-0.5, wet=0.45)

THEME_CHORDS = "Gm9 | Ebmaj7 | Cm7 | D7 | Gm9 | C9 | Eb7 D7 |"
THEME = """
    r D5 Bb4 C5 A5:4             | G5:3 D5:3 r:2
    r Eb5 C5 D5 G5:2 F5 Eb5      | D5:2 A4 F#4:3 r:2
    r D5 Bb4 C5 A5:3 Bb5         | G5:2 E5 D5:3 Bb4 C5
    Db5:2 Bb4 G4 C5:2 A4 F#4     |
"""
ANSWERS = """
    r:8                          | r:4 r Bb5 G5 Bb5
    C6:4 r:4                     | r:4 r A5 C6 A5
    Bb5:3 r:5                    | r:3 Bb5:3 G5:2
    G5:4 F#5:4                   | r:2 D5 E5 G5 Bb5 D6:2
"""

BRIDGE_CHORDS = "Ebmaj7 | Ab9 | Bbmaj7 | G7 | Cm9 | F9 | Am7b5 | D7"
BRIDGE = """
    G5:3 Bb5:3 G5 F5             | Gb5:3 Eb5:3 r C5
    D5 F5 r A5:3 G5 F5           | D5:3 B4:3 r:2
    r G5 Eb5 F5 D6:4             | C6:3 G5:3 A5 F5
    Eb5:2 G5 C5:3 D5 Eb5         | D5:2 C5 A4 F#4:2 r:2
"""

BANTER_CHORDS = "Gm7 | C9 | Gm7 | C9 | Eb7 | Ab9 | Am7b5 | D7"
TAUNTS = """
    r G4 Bb4 D5 r C5 Bb4 G4      | E4:2 r:6
    r G4 Bb4 F5 r D5 Db5 C5      | G4:2 r:6
    r G4 Bb4 Db5 Eb5:2 Db5 Bb4   | C5:2 r:6
    r A4 C5 Eb5 G5:3 Eb5         | F#5:2 D5 A4:3 r:2
"""
RETORTS = """
    r:8                          | r:2 G5 Bb5 D6 C6 r G5
    F5:2 r:6                     | r:2 E6 D6 Bb5 G5 r E5
    G5:2 r:6                     | r:2 Eb5 Gb5 Bb5 Ab5 r Gb5
    G5:2 r:6                     | r:5 D6 C6 F#5
"""

STROLL = "1:3 1 5:3 5 | 1:3 5 8:2 5 >"
WALK = "1:2 3:2 5:2 3 > | 1:2 5:2 8:2 5 >"
COMP = "x:2 r x r:2 x r | r x:2 r x:2 r:2"


def swing(section, bass, fill=None):
    section.figure(BASS, bass, "F1")
    section.figure(KEYS, COMP, "G3")
    section.drum(KICK, "X...x... X..ox...")
    section.drum(BRUSH, "..X...X. ..X..oX.", last=fill)
    section.drum(RIDE, "x.Xox.Xo")


def compose():
    score = Score(tempo=112, beats=4, steps=8, swing=0.65, lufs=-20.5, echo=1.6)

    theme = score.section(THEME_CHORDS + "Gm7 D7")
    theme.melody(HORN, THEME + "G4 Bb4 r A4:3 r:2")
    swing(theme, STROLL)

    repeat = score.section(THEME_CHORDS + "Gm6")
    repeat.melody(HORN, THEME + "G4:5 r:3")
    repeat.melody(VIBES, ANSWERS, strength=0.55)
    repeat.drum(BONES, "......X. ...x..X.")
    swing(repeat, WALK, fill="..X.oxxX")

    bridge = score.section(BRIDGE_CHORDS)
    bridge.melody(VIBES, BRIDGE, strength=0.85)
    bridge.figure(STRINGS, "x:4 x:4", "Bb3")
    swing(bridge, WALK, fill="..X.X...")

    banter = score.section(BANTER_CHORDS)
    banter.melody(HORN, TAUNTS)
    banter.melody(VIBES, RETORTS, strength=0.75)
    banter.figure(BASS, "1:2 r:3 5 8 > | 1:2 r 1:2 r 5 >", "F1")
    banter.figure(KEYS, "x r:7 | x r:2 x r:4", "G3")
    banter.drum(KICK, "X....... X..x....")
    banter.drum(BONES, "..Xo.xX. .oX..xXo")
    banter.drum(BRUSH, "..o...o.", last="..x.oxxX")

    last = score.section(THEME_CHORDS + "Gm6 D7")
    last.melody(HORN, THEME + "G4:4 r:4")
    last.melody(VIBES, THEME + "G4:3 r A4 F#4 D4 r", octave=1, strength=0.35)
    last.figure(STRINGS, "x:4 x:4", "G3", strength=0.8)
    last.drum(BONES, "......X. ...x..X.")
    swing(last, WALK, fill="..X..oxo")
    return score
