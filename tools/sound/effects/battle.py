"""The sounds of the fight."""

import numpy as np

from synth.dsp import clock, decay, glide, layered, noise, pulse, saw, shaped, sine, vibrato

from .kit import GLASS, METAL, WOOD, effect, run, tap


@effect(peak=0.19)
def snd_hurt():
    """Starts on every frame of a hit, so it is short.

    The glide is tuned so that copies a frame apart hardly add to each other's peaks.
    """
    t = clock(0.05)
    yelp = pulse(t, glide(t, 640, 200), 3200, width=0.35) + 0.35 * noise(t, 900, 4000)
    return shaped(np.tanh(2 * yelp) * decay(t, 0.03), 0.001, 0.02)


@effect(peak=0.095)
def snd_vorn_charge():
    """The lantern draws breath. It speaks at once, since the next one may cut it short."""
    t = clock(0.5)
    whistle = pulse(t, glide(t, 294, 1175), glide(t, 1200, 4500))
    flutter = 0.85 + 0.15 * sine(t, glide(t, 14, 42))
    breath = 0.2 * noise(t, 1500, 5000)
    return shaped((whistle + breath) * flutter * glide(t, 0.55, 1), 0.012, 0.14)


@effect(peak=0.115)
def snd_vorn_release():
    """A roar of flame. It is always played twice at once, so it is dense rather than tall."""
    t = clock(0.6)
    roar = saw(t, 73 + 260 * decay(t, 0.05), 500 + 3500 * decay(t, 0.15))
    flame = noise(t, 250, 2200) + 0.6 * noise(t, 2200, 7000, seed=1) * decay(t, 0.1)
    return shaped(np.tanh(1.8 * (roar + 0.8 * flame)) * decay(t, 0.45), 0.004, 0.35)


@effect(peak=0.28, echo=0.35)
def snd_bone_out():
    """Bones rattle up through the moss."""
    t = clock(0.17)
    scrape = shaped(noise(t, 700, 4200) * decay(t, 0.08), 0.012, 0.06)
    return layered((0, 0.6 * scrape), (0, run(WOOD, "F4 C#5 A4 E5 B5", 0.022, 0.02)))


@effect(peak=0.26, echo=0.5)
def snd_ding():
    return layered((0, tap(METAL, "D6", 0.11)), (0, 0.4 * tap(GLASS, "A6", 0.08)))


@effect(peak=0.32, echo=0.5)
def snd_dong():
    """A slam on stone, with enough grit to carry on small speakers."""
    t = clock(0.4)
    thud = sine(t, 58 + 140 * decay(t, 0.03)) * decay(t, 0.09)
    grit = noise(t, 180, 1600) * decay(t, 0.05)
    return layered((0, shaped(np.tanh(2.5 * thud + grit))), (0, 0.3 * tap(METAL, "G3", 0.08)))


@effect(peak=0.2)
def snd_noise():
    """The cut to black: a lantern's shutter snaps."""
    t = clock(0.075)
    snap = shaped(noise(t, 600, 5500) * decay(t, 0.025), 0.001)
    return layered((0, 0.6 * snap), (0.018, snap), (0, 0.6 * tap(WOOD, "A3", 0.015)))


@effect(peak=0.22, echo=0.6)
def snd_2():
    """A kestrel's cry, the warning before the last rush of a chase."""
    t = clock(0.1)
    contour = np.interp(t, [0, 0.025, 0.1], [1250, 1760, 1400])
    cry = shaped(pulse(t, contour * vibrato(t, 0.03, 85, 0.01), 3500, 0.3), 0.008, 0.05)
    return layered(*((0.115 * index, gain * cry) for index, gain in enumerate([0.8, 1, 1, 0.7])))


@effect(peak=0.2, echo=0.25)
def snd_exclamation():
    return layered((0, run(WOOD, "C#5 G5", 0.035, 0.03)), (0.07, tap(METAL, "C#6", 0.05)))


@effect(peak=0.28, echo=0.4)
def snd_slice():
    t = clock(0.26)
    swish = sum(noise(t, low, 2 * low, seed=low) * np.exp(-((t - when) / 0.045) ** 2)
                for low, when in [(600, 0.04), (1400, 0.08), (3200, 0.12)])
    return layered((0, shaped(swish, 0.01)), (0.11, 0.45 * tap(METAL, "F#6", 0.08)))


@effect(peak=0.28)
def snd_shoot():
    """The game plays it at half gain."""
    t = clock(0.12)
    return shaped(pulse(t, 420 + 1300 * decay(t, 0.03), 4000, 0.25) * decay(t, 0.06))


@effect(peak=0.38, echo=0.7)
def snd_break_0():
    """The heart cracks."""
    t = clock(0.06)
    crack = shaped(noise(t, 1100, 8000) * decay(t, 0.014), 0.0005)
    return layered((0, 0.7 * crack), (0.035, crack), (0.035, 0.6 * tap(METAL, "Eb5", 0.06)),
                   (0.035, 0.7 * tap(WOOD, "D3", 0.07)))


@effect(peak=0.36, echo=1.1)
def snd_break_1():
    """Its shards scatter."""
    t = clock(0.4)
    shards = "F#6 C7 A6 Eb7 F6 B6 D6 G#6 C#6".split()
    return layered((0, shaped(noise(t, 1500, 9000) * decay(t, 0.07))),
                   (0, 0.6 * tap(WOOD, "G3", 0.06)),
                   *((0.022 * index ** 1.5, 0.6 * 0.85 ** index * tap(METAL, note, 0.06))
                     for index, note in enumerate(shards)))


@effect(peak=0.18, echo=0.6)
def snd_encounter_soul_move():
    """Lasts as long as the heart's flight into the battle."""
    t = clock(0.5)
    dive = pulse(t, glide(t, 1175, 196) * vibrato(t, 0.05, 22, 0.1), 1800)
    return shaped(dive + 0.3 * noise(t, 500, 2500), 0.03, 0.2)


@effect(peak=0.26, echo=0.5)
def snd_flee():
    """Small feet patter away."""
    steps = "G4 D5 A4 Eb5 Bb4 F5 C5 G5 D5 A5".split()
    return layered(*((0.075 * index, 0.84 ** index * tap(WOOD, note, 0.03))
                     for index, note in enumerate(steps)))


@effect(peak=0.26, echo=1.2)
def bing():
    """Everything freezes over."""
    t = clock(0.7)
    frost = shaped(noise(t, 5000, 11000) * decay(t, 0.2), 0.05, 0.2)
    return layered((0, run(GLASS, "B6 F#6 C#7", 0.03, 0.25)), (0, 0.2 * frost))
