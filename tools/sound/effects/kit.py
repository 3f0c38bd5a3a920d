"""What the effects are made from, and the list of them."""

import numpy as np
from scipy import signal

from synth import cavern
from synth.dsp import RATE, clock, layered, shaped, struck
from synth.notation import hertz, pitch

EFFECTS = {}

WOOD = [(1, 1, 1), (3.9, 0.35, 0.35), (9.2, 0.1, 0.15)]
GLASS = [(1, 1, 1), (2, 0.3, 0.6), (3, 0.15, 0.4), (5.4, 0.08, 0.15)]
METAL = [(1, 1, 1), (2.76, 0.45, 0.6), (4.1, 0.25, 0.35), (5.4, 0.15, 0.25)]


def effect(peak, echo=0):
    """Lists a function as the effect of its name, with its peak level and seconds of echo."""
    def register(make):
        EFFECTS[make.__name__] = lambda: _finished(make(), peak, echo)
        return make
    return register


def tap(material, note, ring):
    """One note on a material; `ring` is the decay time of its lowest mode."""
    modes = [(ratio, amplitude, time * ring) for ratio, amplitude, time in material]
    return shaped(struck(clock(5 * ring), hertz(pitch(note)), modes), 0.001, ring)


def run(material, notes, every, ring):
    """Taps the notes one after another."""
    return layered(*((index * every, tap(material, note, ring))
                     for index, note in enumerate(notes.split())))


def _finished(sound, peak, echo):
    sound = shaped(sound, 0.001, 0.008)
    if echo:
        sound = layered((0, sound), (0, 0.25 * signal.fftconvolve(sound, cavern.echo(echo))))
    sound = signal.sosfilt(signal.butter(2, 35, "highpass", fs=RATE, output="sos"), sound)
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() / 1000)
    sound = shaped(sound[:audible[-1] + 1], 0.0005, 0.005)
    return sound * peak / np.abs(sound).max()
