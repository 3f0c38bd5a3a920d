"""Pitched instruments. Each turns a frequency and the time a note is held into a mono sound."""

import numpy as np

from .dsp import clock, decay, noise, partials, pulse, saw, shaped, sine, struck, vibrato


def reed(frequency, held):
    """Kestro's voice: a smoky horn that scoops up into each note."""
    t = clock(held + 0.05)
    bent = frequency * (1 - 0.025 * decay(t, 0.03)) * vibrato(t, 0.006, rate=4.8)
    tone = pulse(t, bent, cutoff=1300 + 1300 * decay(t, 0.25), width=0.42)
    breath = 0.025 * noise(t, 1200, 3500)
    return shaped((tone + breath) * (0.6 + 0.4 * decay(t, 0.4)), 0.025, 0.09)


def blade(frequency, held):
    """The same voice with its temper lost."""
    t = clock(held + 0.03)
    bent = frequency * (1 - 0.015 * decay(t, 0.015)) * vibrato(t, 0.008, rate=6)
    cutoff = 2600 + 2400 * decay(t, 0.12)
    tone = pulse(t, bent, cutoff, width=0.3) + 0.3 * saw(t, bent * 1.004, cutoff)
    return shaped(tone * (0.75 + 0.25 * decay(t, 0.12)), 0.006, 0.06)


def flute(frequency, held):
    t = clock(held + 0.1)
    tone = partials(t, frequency * vibrato(t, 0.005, onset=0.7),
                    [(1, 1), (2, 0.22), (3, 0.1), (4, 0.03)])
    breath = 0.05 * noise(t, frequency, 4 * frequency) * (0.3 + decay(t, 0.08))
    return shaped((tone + breath) * (0.7 + 0.3 * decay(t, 0.8)), 0.07, 0.2)


def vibes(frequency, held):
    t = clock(held + 0.45)
    tone = struck(t, frequency, [(1, 1, 1.1), (4, 0.3, 0.2), (10, 0.06, 0.04)])
    return shaped(tone * (1 + 0.18 * sine(t, 4.5)), 0.002, 0.45)


def glass(frequency, held):
    t = clock(held + 0.9)
    modes = [(1, 1, 0.9), (2, 0.3, 0.45), (3, 0.14, 0.25), (5.4, 0.07, 0.07)]
    return shaped(struck(t, frequency, modes), 0.002, 0.9)


def keys(frequency, held):
    """An electric piano."""
    t = clock(held + 0.1)
    modes = [(1, 1, 1.2), (2, 0.45, 0.6), (3, 0.22, 0.3), (4, 0.1, 0.2), (7, 0.05, 0.06)]
    return shaped(struck(t, frequency, modes), 0.005, 0.12)


def felt(frequency, held):
    """A muffled piano: two slightly stiff strings to a note."""
    t = clock(held + 0.6)
    modes = [(n * np.sqrt(1 + 0.0002 * n * n), n ** -1.6, 1.8 / n ** 0.8) for n in range(1, 11)]
    tone = struck(t, frequency, modes) + 0.4 * struck(t, frequency * 1.0015, modes)
    return shaped(tone * (0.65 + 0.35 * decay(t, 0.12)), 0.006, 0.6)


def pluck(frequency, held):
    t = clock(held + 0.1)
    tone = pulse(t, frequency, cutoff=700 + 4500 * decay(t, 0.05), width=0.25)
    return shaped(tone * decay(t, 0.14), 0.002, 0.08)


def strings(frequency, held):
    t = clock(held + 0.3)
    tone = sum(gain * saw(t, frequency * detune, 1700)
               for detune, gain in [(0.9965, 0.5), (1, 1), (1.0043, 0.5)])
    return shaped(tone, min(0.25, held / 3), 0.4)


def upright_bass(frequency, held):
    t = clock(held + 0.03)
    modes = [(n, n ** -1.15, 0.9 / n ** 0.8) for n in range(1, 11)]
    return shaped(struck(t, frequency * (1 + 0.012 * decay(t, 0.03)), modes), 0.008, 0.07)


def growl_bass(frequency, held):
    t = clock(held)
    tone = saw(t, frequency, cutoff=450 + 1500 * decay(t, 0.07))
    return shaped(np.tanh(1.6 * tone), 0.004, 0.035)
