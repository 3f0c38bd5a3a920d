"""The room that everything is played in."""

import numpy as np

from .dsp import clock, decay, noise, shaped


def echo(seconds, seed=0):
    """The cavern's answer to a click, of unit energy. The highs die away first."""
    t = clock(seconds)
    response = (noise(t, 220, 1800, seed) * decay(t, seconds / 6.5)
                + 0.7 * noise(t, 1800, 6500, seed + 100) * decay(t, seconds / 12))
    response = shaped(response, 0.03, 0.1)
    return response / np.linalg.norm(response)
