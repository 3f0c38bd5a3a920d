"""Loudness in LUFS, weighted and gated after ITU-R BS.1770."""

import numpy as np
from scipy import signal

from .dsp import RATE, samples

# The standard's two weighting filters, for 44.1 kHz.
WEIGHTING = [[1.530841, -2.650980, 1.169079, 1, -1.663655, 0.712595],
             [1, -2, 1, 1, -1.989170, 0.989199]]
assert RATE == 44100


def loudness(stereo):
    """How loud a track is while it plays: its rests do not count."""
    power = (signal.sosfilt(WEIGHTING, stereo, axis=0) ** 2).sum(axis=1)
    blocks = np.lib.stride_tricks.sliding_window_view(power, samples(0.4))[::samples(0.1)]
    blocks = blocks.mean(axis=1)
    blocks = blocks[blocks > 1e-7]
    return -0.691 + 10 * np.log10(blocks[blocks > blocks.mean() / 10].mean())


def levelled(stereo, lufs):
    return stereo * 10 ** ((lufs - loudness(stereo)) / 20)
