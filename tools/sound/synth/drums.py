"""The drum kit. Each drum takes a seed, so that no two strokes in a row are quite the same."""

import numpy as np

from .dsp import clock, decay, noise, shaped, sine, struck


def kick(seed):
    t = clock(0.22)
    body = sine(t, 52 + 130 * decay(t, 0.022)) * decay(t, 0.075)
    return shaped(np.tanh(2 * body) + 0.2 * noise(t, 1200, 4000, seed) * decay(t, 0.006))


def snare(seed):
    t = clock(0.25)
    shell = struck(t, 196, [(1, 0.8, 0.04), (1.7, 0.4, 0.03)])
    return shaped(np.tanh(1.8 * (shell + noise(t, 900, 8000, seed) * decay(t, 0.055))), 0.001)


def tom(seed):
    t = clock(0.35)
    skin = struck(t, 98 + 70 * decay(t, 0.05), [(1, 1, 0.11), (1.6, 0.4, 0.05)])
    return shaped(skin + 0.2 * noise(t, 400, 3000, seed) * decay(t, 0.015))


def brush(seed):
    t = clock(0.3)
    return shaped(noise(t, 700, 6000, seed) * decay(t, 0.07), 0.008)


def bones(seed):
    """Two dry bones knocked together."""
    t = clock(0.1)
    knock = struck(t, 880 + 25 * seed, [(1, 1, 0.018), (2.3, 0.5, 0.01), (3.9, 0.3, 0.006)])
    return shaped(knock, 0.0005)


def hat(seed):
    t = clock(0.1)
    return shaped(noise(t, 6500, 13000, seed) * decay(t, 0.02), 0.001)


def ride(seed):
    t = clock(0.8)
    ping = struck(t, 3150, [(ratio, 0.12, 0.16) for ratio in (1, 1.34, 1.71, 2.13, 2.58)])
    wash = noise(t, 5000, 12000, seed) * (0.6 * decay(t, 0.03) + 0.4 * decay(t, 0.25))
    return shaped(ping + wash, 0.001, 0.2)


def crash(seed):
    t = clock(2)
    return shaped(noise(t, 3000, 12000, seed) * decay(t, 0.5), 0.003, 0.5)
