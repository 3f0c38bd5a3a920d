"""The sounds of menus, items and the overworld: wood, glass and metal, in the key of the music."""

from synth.dsp import clock, decay, glide, layered, noise, shaped, sine

from .kit import GLASS, METAL, WOOD, effect, run, tap


@effect(peak=0.28)
def snd_menu_switch():
    return tap(WOOD, "A5", 0.022)


@effect(peak=0.24, echo=0.25)
def snd_menu_confirm():
    return layered((0, tap(WOOD, "D5", 0.03)), (0.045, tap(GLASS, "Bb5", 0.05)))


@effect(peak=0.26, echo=0.4)
def snd_buyitem():
    """Coins drop into one of the toad's jars."""
    return layered((0, 0.6 * run(METAL, "A6 C7 Bb6", 0.055, 0.035)),
                   (0.18, tap(WOOD, "F4", 0.05)), (0.18, 0.7 * tap(GLASS, "F6", 0.1)))


@effect(peak=0.28, echo=0.3)
def snd_item_equip():
    """A rustle of cloth and a buckle."""
    t = clock(0.12)
    return layered((0, 0.4 * shaped(noise(t, 500, 3500), 0.04, 0.07)),
                   (0.09, run(METAL, "G4 D5", 0.06, 0.04)))


@effect(peak=0.26, echo=0.7)
def snd_item_heal():
    """Three bubbles and a glow."""
    bubbles = [(0.07 * index, _bubble(start)) for index, start in enumerate([330, 420, 520])]
    return layered(*bubbles, (0.21, 0.6 * run(GLASS, "Bb5 F6", 0.02, 0.14)))


@effect(peak=0.3, echo=1)
def snd_level_up():
    return layered((0, run(GLASS, "F5 Bb5 G5 C6", 0.085, 0.09)),
                   (0.38, 0.7 * run(GLASS, "Bb4 F5 D6 F6", 0.018, 0.28)))


@effect(peak=0.26, echo=1.2)
def snd_save():
    """The glow-cap lets go of its spores."""
    return layered((0, _bubble(260)), (0.05, 0.7 * run(GLASS, "Eb5 Bb5 F6 G6 D6", 0.07, 0.2)))


@effect(peak=0.2, echo=0.3)
def snd_phone_call():
    ring = run(METAL, "F5 Ab5 " * 4, 0.04, 0.035)
    return layered((0, ring), (0.48, ring))


@effect(peak=0.4, echo=1.8)
def snd_logo():
    """A great stone lantern is struck, and the opening of Kestro's motif rings out of it."""
    return layered((0, tap(GLASS, "G2", 0.45)), (0, 0.6 * tap(METAL, "D4", 0.3)),
                   (0.16, 0.55 * run(GLASS, "D5 Bb4 C5", 0.13, 0.16)),
                   (0.55, 0.7 * tap(GLASS, "A5", 0.4)))


def _bubble(start):
    t = clock(0.09)
    return shaped(sine(t, glide(t, start, 2.2 * start)) * decay(t, 0.05), 0.006, 0.03)
