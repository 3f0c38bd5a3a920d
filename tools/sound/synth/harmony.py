"""Turns a chord chart and a repeating figure into an accompaniment.

A figure is written like a melody, with these in place of notes:
  1 3 5 8 10   that degree of the chord, counted from its root
  >            the semitone below the next chord's root
  a b c d      one note of the chord's voicing, from the bottom up
  x            the whole voicing
"""

from .notation import Note, bars, timed


def accompaniment(chords, figure, steps, lowest):
    """Plays the figure through the chords, with roots and voicings starting from `lowest`."""
    figure_bars = bars(figure)
    notes = []
    for chord, following in zip(chords, chords[1:] + chords[-1:]):
        number = int(chord.start)
        for offset, length, symbol in timed(figure_bars[number % len(figure_bars)], steps):
            start = number + offset
            if chord.start <= start < chord.end:
                notes += [Note(start, min(length, chord.end - start), pitch)
                          for pitch in _pitches(symbol, chord, following, lowest)]
    return notes


def _pitches(symbol, chord, following, lowest):
    if symbol == ">":
        return [_at_or_above(following.root, lowest) - 1]
    if symbol.isdigit():
        third, fifth = chord.intervals[1:3]
        degrees = {"1": 0, "3": third, "5": fifth, "8": 12, "10": third + 12}
        return [_at_or_above(chord.root, lowest) + degrees[symbol]]
    voicing = _voicing(chord, lowest)
    if symbol == "x":
        return voicing
    return [(voicing + [voicing[0] + 12])["abcd".index(symbol)]]


def _voicing(chord, lowest):
    """The close inversion nearest to `lowest` in which no two notes rub by a semitone."""
    intervals = chord.intervals[-4:]  # A ninth chord leaves its root to the bass.
    for shift in sorted(range(-6, 6), key=abs):
        voicing = sorted(_at_or_above(chord.root + step, lowest + shift) for step in intervals)
        if all(upper - lower > 1 for lower, upper in zip(voicing, voicing[1:])):
            return voicing
    raise ValueError(f"no clean voicing of {chord}")


def _at_or_above(semitone, lowest):
    return lowest + (semitone - lowest) % 12
