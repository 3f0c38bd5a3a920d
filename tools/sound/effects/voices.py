"""The blips of typed text. One can start every third frame, so each is over within 50 ms."""

from synth.dsp import clock, decay, glide, noise, partials, pulse, saw, shaped, struck, vibrato

from .kit import effect

BLIP = 0.048


@effect(peak=0.24)
def snd_text_voice_default():
    """A dry murmur, which has to suit Kestro as well as a signpost."""
    t = clock(BLIP)
    return shaped(pulse(t, glide(t, 311, 277), 1500, width=0.3) * decay(t, 0.05), 0.004, 0.018)


@effect(peak=0.28)
def snd_text_voice_typer():
    """A chisel on slate."""
    t = clock(BLIP)
    chip = struck(t, 587, [(1, 1, 0.014), (2.4, 0.4, 0.008)])
    return shaped(chip + 0.3 * noise(t, 1500, 4500) * decay(t, 0.005), 0.001)


@effect(peak=0.16)
def snd_text_voice_tolv():
    """A soft chirp with a wingbeat in it."""
    t = clock(BLIP)
    frequency = glide(t, 620, 760) * vibrato(t, 0.04, 60, 0.005)
    return shaped(partials(t, frequency, [(1, 1), (2, 0.2)]), 0.01, 0.025)


@effect(peak=0.23)
def snd_text_voice_belmar():
    """A low croak."""
    t = clock(BLIP)
    return shaped(saw(t, glide(t, 131, 156), glide(t, 1600, 600)), 0.004, 0.018)
