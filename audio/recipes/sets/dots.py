"""Dots and boxes. Both sounds come at nearly every move, so they are short and on the quiet side."""

from studio.foley import WOOD, crackle, puff, rush, strike
from studio.master import effect
from studio.rooms import CLOSE
from studio.score import MARIMBA, phrase
from studio.signals import at, curve, cut, die_away, fade, mix, tone


@effect("sounds/drawingSound", lufs=-22)
def line_drawn():
    """The pencil touches down and is drawn along the paper."""
    stroke = {0: 0, 0.04: 0.7, 0.2: 1, 0.36: 0.6, 0.44: 0}
    return CLOSE(mix(at(0, strike(WOOD.scaled(2.2, ring=0.4), 4000), -1),
                     at(0.01, rush(stroke, 1600, 5500, flutter=0.6), -2),
                     at(0.01, crackle(stroke, 1800, 900, 7000), -3),
                     at(0.01, rush(stroke, 350, 900, flutter=0.5), -12)), wet=-16)


@effect("sounds/popSound", lufs=-22)
def box_claimed():
    """A cork, with a note in it. Two boxes play it twice at once, 6 dB louder and still unclipped."""
    cork = fade(die_away(tone(curve({0: 260, 0.035: 700, 0.14: 780}), (1, 0.2))), rise=0.002)
    return CLOSE(mix(at(0, cork), at(0, puff(0.02, 700, 4000), -10),
                     at(0.03, cut(phrase(MARIMBA, "F5:.2"), 0.4), -3)), wet=-12)
