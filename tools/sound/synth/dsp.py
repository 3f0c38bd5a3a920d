"""Oscillators, envelopes and filters. Times are in seconds and frequencies in hertz."""

import numpy as np
from scipy import signal

RATE = 44100
HIGHEST_PARTIAL = 15000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample of a sound that long."""
    return np.arange(samples(seconds)) / RATE


def partials(t, frequency, spectrum):
    """Sums sines from (ratio, amplitude) pairs, leaving out those high enough to alias.

    The frequency and each amplitude may be a number or a curve over `t`.
    """
    phase = 2 * np.pi * np.cumsum(np.broadcast_to(frequency, t.shape)) / RATE
    highest_ratio = HIGHEST_PARTIAL / np.max(frequency)
    return sum(amplitude * np.sin(ratio * phase)
               for ratio, amplitude in spectrum if ratio < highest_ratio)


def sine(t, frequency):
    return partials(t, frequency, [(1, 1)])


def pulse(t, frequency, cutoff, width=0.5):
    """A pulse wave that falls off by a further 12 dB an octave above the cutoff."""
    return partials(t, frequency, (
        (n, np.sin(np.pi * n * width) / n * _rolloff(n * frequency, cutoff))
        for n in range(1, 49)))


def saw(t, frequency, cutoff):
    """A sawtooth, filtered as `pulse` is."""
    return partials(t, frequency, ((n, _rolloff(n * frequency, cutoff) / n) for n in range(1, 49)))


def struck(t, frequency, modes):
    """A ringing body, from (ratio, amplitude, decay time) for each of its modes."""
    return partials(t, frequency,
                    ((ratio, amplitude * decay(t, time)) for ratio, amplitude, time in modes))


def noise(t, low, high, seed=0):
    """A band of noise that is about as strong as a sine."""
    band = signal.butter(2, [low, high], "bandpass", fs=RATE, output="sos")
    sound = signal.sosfilt(band, np.random.RandomState(seed).uniform(-1, 1, len(t)))
    return np.tanh(0.7 * sound / np.std(sound))


def glide(t, start, end):
    """A frequency that moves from start to end at a steady musical pace."""
    return start * (end / start) ** (t / t[-1])


def vibrato(t, depth, rate=5.3, onset=0.35):
    """A factor for a frequency; the wobble grows in, as a player's does."""
    return 1 + depth * np.minimum(t / onset, 1) ** 2 * np.sin(2 * np.pi * rate * t)


def decay(t, time):
    return np.exp(-t / time)


def shaped(sound, attack=0.002, release=0.02):
    """Fades both ends to zero, so that neither clicks."""
    t = np.arange(len(sound)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def layered(*layers):
    """Mixes (start time, sound) pairs into one sound."""
    mix = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        mix[samples(start):samples(start) + len(sound)] += sound
    return mix


def _rolloff(frequency, cutoff):
    return 1 / np.sqrt(1 + (frequency / cutoff) ** 4)
