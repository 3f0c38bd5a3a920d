"""The game's colours: a cavern of moss and lantern light. Each ramp runs from dark to light."""


def ramp(*codes):
    return tuple(tuple(bytes.fromhex(code)) + (255,) for code in codes)


CLEAR = (0, 0, 0, 0)
BLACK, WHITE = ramp("000000", "ffffff")

GLOOM = ramp("050a09", "0a1412", "11211d", "1a322a")
MOSS = ramp("24482f", "35683a", "568f45", "8dbb5a", "c9e08a")
AMBER = ramp("5c2f16", "96501c", "d9842a", "f5b947", "ffe9a3")
BONE = ramp("6e6656", "a39a82", "d6cfb4", "f6f2e0")
STONE = ramp("1f272c", "34424a", "52656b", "7f9494", "b3c4bd")
BARK = ramp("21150f", "3a261a", "5a3d27", "85603a")
RUST = ramp("4d1c1a", "853222", "bd5a32", "e58f57")
GLOW = ramp("14474a", "22807a", "45c4ab", "b0f7dd")
DUSK = ramp("241c36", "43335e", "70589a", "b39ad6")
