"""Performs a score as a stereo loop. Whatever rings past the end is heard at the start."""

import functools

import numpy as np
from scipy import signal

from . import cavern
from .dsp import RATE, samples
from .loudness import levelled
from .notation import hertz

LEAD_LUFS = -20
LOWEST_HERTZ = 32
TAKES = 4  # of each drum


def mixdown(score):
    length = samples(score.seconds(score.length))
    room = np.column_stack([cavern.echo(score.echo, seed) for seed in (1, 2)])
    random = np.random.RandomState(0)
    dry, send = np.zeros((2, length, 2))
    for player, sounds in _performances(score, random):
        track = np.zeros((length, 2))
        for start, pan, sound in sounds:
            angle = (pan + 1) * np.pi / 4
            where = (samples(start) + np.arange(len(sound))) % length
            track[where] += np.outer(sound * random.uniform(0.9, 1), [np.cos(angle), np.sin(angle)])
        track = levelled(track, LEAD_LUFS + player.level)
        dry += track
        send += player.wet * track
    return levelled(_round_the_loop(dry, send, room), score.lufs)


def _performances(score, random):
    """Yields each player with its sounds, as (start time, pan, samples)."""
    for player, notes in score.notes.items():
        play = functools.cache(player.instrument)
        sounds = []
        for note, strength in notes:
            start = score.seconds(note.start)
            held = round(score.seconds(note.start + note.length) - start, 3)
            pan = player.pan + player.spread * (note.pitch % 3 - 1)
            # A hand never strikes a chord all at once, and that keeps the peaks down too.
            late = random.uniform(0, 0.006)
            sounds.append((start + late, pan, strength * play(hertz(note.pitch), held)))
        yield player, sounds
    for player, strokes in score.strokes.items():
        takes = [player.instrument(seed) for seed in range(TAKES)]
        yield player, [(score.seconds(start), player.pan, strength * takes[index % TAKES])
                       for index, (start, strength) in enumerate(strokes)]


def _round_the_loop(dry, send, room):
    """Adds the echo and takes out rumble, each running on from the end into the start."""
    echo = signal.fftconvolve(send, room, axes=0)
    mix = dry + echo[:len(dry)]
    mix[:len(room) - 1] += echo[len(dry):]
    high_pass = signal.butter(2, LOWEST_HERTZ, "highpass", fs=RATE, output="sos")
    return signal.sosfilt(high_pass, np.vstack([mix[-RATE:], mix]), axis=0)[RATE:]
