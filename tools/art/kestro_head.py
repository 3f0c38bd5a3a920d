"""Kestro's head in her ten moods, each a pair of eyes, a beak and a set of the crest."""

from canvas import INK, Canvas, bottom_edge, moved
from palette import AMBER, BONE, GLOW, RUST, STONE, WHITE
from sprite import from_grid

INKS = {"k": INK, "y": AMBER[2], "Y": AMBER[3], "l": STONE[3], "L": STONE[4], "w": WHITE,
        "c": BONE[1], "r": RUST[2], "R": RUST[3], "m": RUST[0], "g": GLOW[2], "G": GLOW[3],
        "a": AMBER[4]}
BEAK_INKS = INKS | {"L": WHITE, "l": STONE[4], "S": STONE[3], "s": STONE[2]}

# Feathers, each from its root to its tip.
CREST_DROOPING = ("14,14 6,15 5,28", "15,10 3,9 1,23", "20,8 8,3 2,11")
CREST_RESTING = ("13,15 7,17 1,19", "15,12 7,11 1,12", "20,9 12,5 2,5")
CREST_RAISED = ("11,17 5,16 1,12", "12,13 5,10 2,3", "15,10 10,6 9,1", "20,9 17,5 17,1")

BEAK_SHUT = """
    .....kYYYkkk.......
    ....kYaaYYYLkkk....
    ....kYYYkYLLLLlk...
    ...kYYYYYyLLllllk..
    ..kYyyyyyllllllSSk.
    .kkkkkkkkkkkSllSsk.
    kk..kyllllSkkkSSsk.
    .....kkSSSkk..kssk.
    .......kkk....ksk..
    ..............kk...
"""
BEAK_SMIRKING = """
    .....kYYYkkk.......
    ....kYaaYYYLkkk....
    kk..kYYYkYLLLLlk...
    .kkkYYYYYyLLllllk..
    ..kkkyyyyllllllSSk.
    ...kkkkkkkkkSllSsk.
    ....kyllllSkkkSSsk.
    .....kkSSSkk..kssk.
    .......kkk....ksk..
    ..............kk...
"""
BEAK_OPEN = """
    .....kYYYkkk.......
    ....kYaaYYYLkkk....
    .k..kYYYkYLLLLlk...
    .kkkYYYYYyLLllllk..
    ..kmkkkkkkkllllSSk.
    ..kmmmmmmmmkkklSsk.
    ...kmrrrmmmk..kSsk.
    ....kyrRRrk...kssk.
    .....kylllSkk.ksk..
    ......kkSSSSk.kk...
    ........kkkk.......
"""

WEARY = """
    .......kk.....kk.....
    .....kkk.......kkk...
    ..kkkk...........kk..
    .....................
    ..cccccc......ccccc..
    kkcccccck....kccccckk
    .kkkkkkkk....kkkkkkk.
    ..kkkkkk......kkkkk..
    .....................
"""
SIDELONG = """
    .....................
    .....................
    kkkkkkkkk.....kkkkkk.
    kkkkkkkkk....kkkkkkkk
    kkkwaaaYk....kkwaaaYk
    kkkkaaYYk....kkkaaYYk
    .kkkYYYk......kkYYYk.
    ..kkkkk........kkkk..
    .....................
"""
GRIM = """
    .....................
    .....................
    .....................
    kkkkkkkkkk...kkkkkkkk
    kYaaakaaYk...kYakaaYk
    .kyYYkYYyk...kyYkYyk.
    ..kkkkkkk.....kkkkk..
    .....................
    .....................
"""
MOCKING = """
    ..............kkkkk..
    .............kk...kk.
    .....................
    ..kkkkkk......kkkkk..
    .kLLLLllk....kaawkak.
    .kLLLlllk....kaakkYk.
    kkkkkkkkk....kYYkkYk.
    .kaakkYk......kYYYk..
    ..kkkkk........kkk...
"""
TIRED = """
    .....................
    .....................
    ..kkkkkk......kkkkk..
    .kLLLLllk....kLLLllk.
    kkkkkkkkk....kkkkkkkk
    kYakkkaYk....kakkkaYk
    .kYYkkYk......kYkkYk.
    .ckkkkkc.......kkkkc.
    ..ccccc.........ccc..
"""
CHEERFUL = """
    .....................
    .....................
    .....................
    ...kkk.........kkk...
    ..kkkkk.......kkkkk..
    .kk...kk.....kk...kk.
    .k.....k.....k.....k.
    RRR...............RRR
    RRR................RR
"""
WINKING = """
    .....................
    ..kkkkk..............
    .kkkkkkk.............
    kaawkkaak.........kk.
    kaakkkaYk.......kkk..
    kYYkkkYYk.....kkkk...
    .kYYYYYk......kkkkkkk
    ..kkkkk..............
    .....................
"""
PONDERING = """
    .kkkkk...............
    k.....k.......kkkkkk.
    ..kkkkk..............
    .kaakkwk......kkkkk..
    kaaakkkkk....kaakkwk.
    kYaaakkYk....kaakkkk.
    kYYaaaYYk....kYaaaYk.
    .kYYYYYk......kYYYk..
    ..kkkkk........kkk...
"""
STARTLED = """
    ..kkkkk........kkkk...G.
    .kwwwwwk......kwwwwk..G.
    kwwwwwwwk....kwwwwwwkGGg
    kwwwYwwwk....kwwYwwwkGgg
    kwwYkYwwk....kwYkYwwk.g.
    kwwwYwwwk....kwwYwwwk...
    kwwwwwwwk....kwwwwwwk...
    .kwwwwwk......kwwwwk....
    ..kkkkk........kkkk.....
"""
FURIOUS = """
    kk..................k
    kkkk..............kkk
    .kkkkk..........kkkk.
    .krkkkkk......kkkkrk.
    .krRakkkkk..kkkkaRrk.
    .krRakaRkk...kRkaRrk.
    ..krRRRrk.....krRrk..
    ...kkkkk.......kkk...
    .....................
"""

# In the order of the numbers that her speeches call them by, from 1. The fifth is her usual face.
MOODS = (
    (WEARY, BEAK_SHUT, CREST_DROOPING),  # pleading, giving up
    (SIDELONG, BEAK_SHUT, CREST_RESTING),  # changing the subject
    (GRIM, BEAK_SHUT, CREST_DROOPING),  # threats and bitter truths
    (MOCKING, BEAK_OPEN, CREST_RESTING),  # jeers
    (TIRED, BEAK_SHUT, CREST_RESTING),
    (CHEERFUL, BEAK_OPEN, CREST_RESTING),  # small talk
    (WINKING, BEAK_SMIRKING, CREST_RAISED),  # dares and dry jokes
    (PONDERING, BEAK_SHUT, CREST_RESTING),  # thinking aloud
    (STARTLED, BEAK_OPEN, CREST_RAISED),
    (FURIOUS, BEAK_OPEN, CREST_RAISED),
)


def head(eyes, beak, crest):
    c = Canvas(37, 37)
    for feather in crest:
        c.solid(c.stroke(feather, 4.2, 0.5), RUST[1:], 1)

    skull = c.blob("10,8 19,4 29,7 33,15 31,22 26,27 25,32 12,32 7,26 6,16")
    skull |= c.polygon("7,22 5,28 9,27 9,31 13,30 15,34 18,32 21,35 23,31 26,32 26,26")
    c.solid(skull, BONE[1:], 1.6)
    c.fill(skull & c.oval(18, 19, 11, 9), BONE[3])

    cap = skull & c.polygon("0,0 36,0 36,12 26,11 23,14 22,19 20,14 17,10 11,11 8,16 6,22 0,22")
    c.fill(skull & moved(cap, 0, 1), BONE[1])
    c.solid(cap, STONE[2:], 1.2, outline=None)
    crown = cap & c.polygon("8,8 12,3 23,3 21,7 17,7 15,9 12,8")
    c.fill(crown, RUST[2])
    c.fill(bottom_edge(crown), RUST[1])

    # A kestrel's dark tear marks.
    for stripe in ("13,20 15,20 14,23 14,28 12,24", "7,18 8,19 9,23 9,25 7,22"):
        c.fill(skull & c.polygon(stripe), STONE[0])
    if eyes is GRIM:
        c.darken(0.6 * (skull & (c.y < 21 - abs(c.x - 20) // 6)))

    c.paste(from_grid(eyes, INKS), 10, 11)
    c.paste(from_grid(beak, BEAK_INKS), 17, 19)
    return c.image()
