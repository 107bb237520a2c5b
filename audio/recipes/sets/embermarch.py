"""The Embermarch episode. Its chimes are in D major, like the band at its fair."""

from scores.fair import FAIR
from studio.foley import LATCH, Body, crackle, rush, strike, swish, thud
from studio.master import effect, music
from studio.rooms import CORRIDOR, OUTDOORS
from studio.score import ACCORDION, DULCIMER, FLUTE, GLOCKENSPIEL, GUITAR, PIZZICATO, phrase
from studio.signals import at, cut, dice, mix

FOLDER = "Embermarch/sounds"

# A gong bell on D, each mode with a twin that beats against it.
BRASS_BELL = Body(tuple(1174.7 * ratio + beat for ratio in (1, 2, 2.67, 4.07, 5.4, 7.1)
                        for beat in (0, 3.5)), ring=2.6, tilt=-3)


@music("recipes/films/embermarch-music", seconds=12, suffix=".opus")
def film():
    return CORRIDOR(FAIR.render(), wet=-5)


@effect(f"{FOLDER}/objectFound", lufs=-19)
def object_found():
    notes = mix(at(0, phrase(DULCIMER, "A4:.09 f D5:.3")), at(0.09, phrase(GLOCKENSPIEL, "A5:.3"), -8))
    return OUTDOORS(cut(notes, 0.8), wet=-14)


@effect(f"{FOLDER}/foundSolution")
def solution_found():
    notes = mix(at(0, phrase(GUITAR, "D3:.03 A3 D4 F#4:.6"), -2),
                at(0, phrase(DULCIMER, "A4:.09 B4 D5 f D5+F#5:.5")),
                at(0.25, phrase(FLUTE, "A5:.45"), -8), at(0.27, phrase(GLOCKENSPIEL, "D6:.5"), -9))
    return OUTDOORS(cut(notes, 1.5), wet=-11)


@effect(f"{FOLDER}/wooshSound", lufs=-22)
def page_slides_in():
    """A flap of tent cloth. Heard at every line of talk, so quieter than the rest."""
    return mix(at(0, swish(0.46, 240, 1700)),
               at(0.08, rush({0: 0, 0.14: 1, 0.32: 0}, 1200, 5000, flutter=1), -15))


@effect(f"{FOLDER}/walkingGrass", lufs=-21)
def walk_through_grass():
    """Six steps, coming nearer."""
    def step():
        press = {0: 0, 0.03: 1, 0.1: 0.4, 0.15: 0.7, 0.3: 0}
        return mix(at(0, rush({0: 0, 0.1: 1, 0.2: 0}, 1800, 7000, flutter=0.7), -13),
                   at(0.1, thud(dice.uniform(75, 90), 0.14), -6), at(0.09, crackle(press, 1400, 900, 6500)),
                   at(0.09, rush(press, 300, 1800, flutter=0.8), -9))
    return mix(*(at(0.48 * n + dice.uniform(0, 0.03), step(), min(2 * n - 6, 0) - n % 2) for n in range(6)))


@effect(f"{FOLDER}/bellRingPuzzleWin")
def strength_bell():
    """The weight hits the bell and bounces, and the band salutes."""
    band = mix(at(0, phrase(ACCORDION, "f C#4+G4+A4:.17 r:.05 D4+F#4+A4+D5:.85")),
               at(0, phrase(PIZZICATO, "f A2:.22 D2+D3:.5"), -3),
               at(0.22, phrase(GLOCKENSPIEL, "D6:.08 F#6 A6:.5"), -8))
    return OUTDOORS(mix(at(0, strike(BRASS_BELL, 9000)), at(0, strike(LATCH.scaled(0.6)), -7),
                        at(0.17, strike(BRASS_BELL), -9), at(0.7, cut(band, 2), -5)), wet=-11)
