"""The Cellarwick episode. Its chimes and voices keep to E, the key of its music."""

from scores.castle import CASTLE
from scores.reverie import REVERIE
from scores.tiptoe import TIPTOE
from studio.foley import (HINGE, IRON_PLATE, KEY, LATCH, STONE, TIN, WOOD, bolt, clang, crackle, creak,
                          footstep, puff, rattle, rush, scrape, shell, strike, swish, thud)
from studio.master import effect, music
from studio.rooms import BASEMENT, CELL, CLOSE, CORRIDOR, HALL
from studio.score import (BASSOON, CELESTA, HARP, HARPSICHORD, MUTED_TRUMPET, OBOE, PIZZICATO, RECORDER,
                          TIMPANI, TROMBONE, phrase)
from studio.signals import at, cut, lowpass, mix, stereo

FOLDER = "Cellarwick/sounds"

LINK = shell(1150, 9000, 12, ring=0.2, tilt=-1)
OAK = WOOD.scaled(0.6, ring=1.5)


def chain(seconds, fall=-8):
    """Links running over each other."""
    return rattle(LINK, seconds, round(seconds * 45), fall, spread=0.3)


# Music

@music(f"{FOLDER}/introDrums", seconds=8)
def intro():
    """The title's chains run out, snap taut and bounce; then the letters glint twice."""
    title = mix(at(1, chain(0.36, fall=9), -7), at(1.37, clang(IRON_PLATE, 65)),
                at(1.39, chain(0.25), -7), at(1.67, chain(0.4, fall=-16), -9),
                at(2.36, phrase(CELESTA, "B6:.6 E7"), -14))
    return HALL(mix(at(0, CASTLE.render()), at(0, stereo(title), -2)), wet=-6)


@music(f"{FOLDER}/ghostReverieTheme")
def theme():
    return HALL(REVERIE.render(), wet=-3)


@music(f"{FOLDER}/inGameMusic")
def plotting():
    return BASEMENT(TIPTOE.render(), wet=-7)


# The interface

@effect(f"{FOLDER}/objectFound", lufs=-19)
def object_found():
    notes = mix(at(0, phrase(HARP, "B4:.08 f E5:.3")), at(0.08, phrase(CELESTA, "B5:.08 E6:.2"), -6))
    return CELL(cut(notes, 0.8), wet=-11)


@effect(f"{FOLDER}/foundSolution")
def solution_found():
    notes = mix(at(0, phrase(HARPSICHORD, "E4:.07 G#4 B4 E4+B4+E5:.5"), -3),
                at(0.14, phrase(RECORDER, "B5:.07 E6:.4"), -7),
                at(0.21, phrase(HARP, "E3+B3+G#4:.5")), at(0.21, phrase(CELESTA, "G#5+E6:.5"), -8))
    return CELL(cut(notes, 1.4))


@effect(f"{FOLDER}/wooshSound", lufs=-22)
def page_slides_in():
    """Heard at every line of talk, so quieter than the rest."""
    return CELL(swish(0.42, 300, 2200), wet=-14)


# The comic

@effect(f"{FOLDER}/openLock")
def lock_opened():
    """Iron feels for the wards, they give one by one, and the bolt goes back."""
    wards = (at(time, strike(LATCH.scaled(pitch, ring=0.6)), -7)
             for time, pitch in [(0.3, 1.5), (0.47, 1.3), (0.58, 1.1)])
    return CORRIDOR(mix(at(0, rattle(KEY, 0.16, 4, spread=0.2), -10),
                        at(0.05, scrape(LATCH.scaled(1.4), {0: 0, 0.1: 1, 0.25: 0.2, 0.4: 1, 0.55: 0}), -17),
                        *wards, at(0.65, creak(LATCH, {0: 0, 0.1: 1, 0.2: 0}, {0: 60, 0.2: 140}), -11),
                        at(0.82, bolt()), at(0.95, strike(OAK, 2000), -6)), wet=-9)


@effect(f"{FOLDER}/doorSquaek")
def door_squeaks():
    """Pushed a little, held in fright, and pushed the rest of the way."""
    nudge = creak(HINGE, {0: 0, 0.06: 1, 0.22: 0.8, 0.3: 0}, {0: 480, 0.2: 720, 0.3: 640})
    swing = {0: 0, 0.12: 0.8, 0.7: 1, 1.1: 0}
    squeak = creak(HINGE, swing, {0: 420, 0.35: 760, 0.6: 900, 0.63: 1080, 0.85: 980, 1.1: 620})
    return CORRIDOR(mix(at(0, strike(OAK, 2200), -8), at(0.04, nudge, -3), at(0.5, squeak),
                        at(0.45, creak(OAK, swing, {0: 16, 0.6: 52, 1.1: 20}), -5)), wet=-9)


@effect(f"{FOLDER}/footsteps", lufs=-21)
def feet_hurry_off():
    return mix(*(at(0.24 * n + 0.015 * (n % 2),
                    CORRIDOR(lowpass(footstep(), 7000 - 650 * n), wet=1.2 * n - 9), -0.2 * n * n)
                 for n in range(8)))


@effect(f"{FOLDER}/youFool")
def guard_accuses():
    """Two syllables of brass: the finger is raised, and comes down."""
    return CELL(mix(at(0, phrase(TROMBONE, "f B2+B3:.2 r:.1 ff A#2+E3+E4:.42 f A2+D#4:.07 mf G#2+D4:.12")),
                    at(0.3, phrase(MUTED_TRUMPET, "f A#4:.42 mf A4:.07 mp G#4:.1"), -7),
                    at(0.3, cut(phrase(TIMPANI, "ff E2:.5"), 1.1), -3)), wet=-9)


@effect(f"{FOLDER}/iDidNotDoIt")
def hero_protests():
    """Five syllables on a thin reed, the third indignant, and a shake of the chains."""
    return CELL(mix(at(0, phrase(OBOE, "mf B4:.15 B4:.14 ff G5:.32 r:.05 f F#5:.17 mf D#5:.32")),
                    at(0.29, phrase(BASSOON, "mf C4:.32 r:.05 B3:.49"), -8),
                    at(0.29, phrase(PIZZICATO, "f E3:.37 B2:.3"), -7),
                    at(1.05, chain(0.3), -9)), wet=-9)


# The dungeon

@effect(f"{FOLDER}/SnakeHiss", lufs=-19)
def snake_hisses():
    """A spit, then one long breath."""
    breath = {0: 0, 0.12: 0.8, 0.4: 1, 0.9: 0.6, 1.25: 0}
    return CELL(mix(at(0, rush({0: 0, 0.015: 1, 0.16: 0}, 2200, 7000), -2),
                    at(0.17, rush(breath, 4200, 7500, flutter=0.25)),
                    at(0.17, rush(breath, 1900, 2700, flutter=0.4), -9),
                    at(0.1, crackle(breath, 160, 700, 3000), -17)), wet=-13)


@effect(f"{FOLDER}/stoneFloor", lufs=-20)
def stone_thrown():
    """It flies, lands far down the passage, skips and rolls."""
    def landing():
        return mix(at(0, strike(STONE.scaled(1.8, ring=1.3))), at(0, thud(150, 0.1), -7))
    skips = (at(time, landing(), -2.5 * n) for n, time in enumerate([0.45, 0.79, 1.03, 1.2, 1.32, 1.4]))
    roll = scrape(STONE.scaled(1.8), {0: 0, 0.03: 1, 0.4: 0}, roughness=24)
    return CORRIDOR(mix(at(0, swish(0.3, 500, 1800), -14), *skips, at(1.42, roll, -18)), wet=-4)


@effect(f"{FOLDER}/releaseFromChains")
def chains_fall():
    """Both cuffs spring open; the chain runs through its ring and heaps on the floor."""
    return BASEMENT(mix(at(0, strike(LATCH), -3), at(0.2, strike(LATCH.scaled(0.85)), -2),
                        at(0.3, chain(0.6, fall=6), -4),
                        at(0.9, clang(IRON_PLATE.scaled(1.9, ring=0.4), 95)),
                        at(0.92, chain(0.55, fall=-18), -3),
                        at(1.1, strike(IRON_PLATE.scaled(2.2, ring=0.4)), -5)), wet=-10)


@effect(f"{FOLDER}/cartMoving", lufs=-19)
def cart_rolls_in():
    """Wooden wheels over flagstones, an axle that cries at each turn, and bowls that jump."""
    push = {0: 0, 0.5: 0.6, 1.9: 1, 2.6: 0}
    joints = (at(0.2 + 0.29 * n + 0.05 * (n % 2),
                 mix(at(0, strike(OAK, 2500)), at(0.03, rattle(TIN, 0.1, 3, spread=0.2), -9)),
                 -1.5 * abs(n - 5)) for n in range(9))
    axle = (at(0.35 + 0.7 * n, creak(HINGE, {0: 0, 0.1: 1, 0.28: 0}, {0: 560, 0.15: 760, 0.28: 680}),
               2 * n - 14) for n in range(3))
    return CORRIDOR(mix(at(0, lowpass(scrape(OAK, push, roughness=18), 1400), -4),
                        at(0, crackle(push, 250, 900, 4500), -18), *joints, *axle), wet=-9)


@effect(f"{FOLDER}/wingFlap", seconds=0.15, repeats=6)
def wing_beat():
    """One beat, dry and silent at both ends, for the game repeats it: six times, as it is levelled."""
    down = {0: 0, 0.035: 1, 0.06: 0.35, 0.11: 0}
    return CLOSE(mix(at(0, rush(down, 180, 900)), at(0.01, rush(down, 1200, 5000, flutter=0.8), -9),
                     at(0.035, puff(0.06, 300, 2500), -2),
                     at(0.07, rush({0: 0, 0.03: 1, 0.07: 0}, 1500, 6000), -19)), wet=-20)
