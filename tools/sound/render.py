"""Renders assets/sounds from scores/ and effects/: all of them, or those named.

Needs numpy, scipy, soundfile and oggenc. The same sources give the same files, byte for byte.
"""

import importlib
import subprocess
import sys
from pathlib import Path

import numpy as np
import soundfile

import headroom
from effects import EFFECTS
from synth.dsp import RATE
from synth.mixdown import mixdown

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sounds"
PIECES = sorted(path.stem for path in (HERE / "scores").glob("*.py"))


def pcm(sound):
    if np.abs(sound).max() > 1:
        raise ValueError("the sound clips")
    return np.round(sound * 32767).astype("<i2")


def render_piece(name):
    music = mixdown(importlib.import_module(f"scores.{name}").compose())
    # Without a fixed serial number the encoder would pick a random one.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=6",
                    "--serial=1", f"--output={OUTPUT / name}.ogg", "-"],
                   input=pcm(music).tobytes(), check=True)


def render_effect(name):
    soundfile.write(OUTPUT / f"{name}.wav", pcm(EFFECTS[name]()), RATE, "PCM_16")


def main(names):
    known = PIECES + list(EFFECTS)
    if unknown := [name for name in names if name not in known]:
        sys.exit(f"No such sound: {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name in names or known:
        (render_piece if name in PIECES else render_effect)(name)
    peak = headroom.finale_peak(OUTPUT)
    print(f"The finale peaks at {peak:.3f} at most.")
    if peak >= headroom.CEILING:
        sys.exit(f"That is too loud: keep it under {headroom.CEILING}.")


if __name__ == "__main__":
    main(sys.argv[1:])
