"""Plays the thick of the finale from the rendered files, to see how near it comes to clipping."""

import numpy as np
import soundfile
from scipy import signal

from synth.dsp import RATE

CEILING = 0.9
FRAME = RATE // 60
VOLLEY = 5 * FRAME


def finale_peak(folder):
    """The peak of phase two's music under a hurt on every frame and a blaster on every fifth.

    Nothing keeps the effects in step with the music, so the two peaks are taken to coincide.
    """
    music, hurt, charge, release = (
        soundfile.read(folder / name)[0]
        for name in ("snp_2.ogg", "snd_hurt.wav", "snd_vorn_charge.wav", "snd_vorn_release.wav"))
    higher_release = signal.resample_poly(release, 5, 6)  # pitch 1.2
    # A blaster stops each of its sounds before it starts it again.
    steady = _repeated(hurt, FRAME) + release[:VOLLEY] + higher_release[:VOLLEY]
    effects = max(np.abs(steady + np.roll(charge[:VOLLEY], lag)).max()
                  for lag in range(0, VOLLEY, FRAME))
    return np.abs(music).max() + effects


def _repeated(sound, every):
    """One volley's worth of a sound that keeps starting while its older copies ring on."""
    period = np.bincount(np.arange(len(sound)) % every, weights=sound)
    return np.resize(period, VOLLEY)
