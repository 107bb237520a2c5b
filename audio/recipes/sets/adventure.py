"""The main adventure. Its chimes are in F major, so they agree with the theme and each other."""

from scores.somber import SOMBER
from studio.foley import (CARDBOARD, CELL_BAR, GATE, HINGE, IRON_PLATE, KEY, LATCH, PLASTIC, STONE, TIN,
                          WOOD, Body, bar, beep, bolt, clang, crackle, creak, footstep, puff, rattle, rush,
                          rustle, scrape, shell, strike, thud)
from studio.master import effect, music
from studio.rooms import BASEMENT, CELL, CLOSE, CORRIDOR, HALL
from studio.score import (BASSOON, CELESTA, HARP, HORNS, MARIMBA, MUTED_TRUMPET, PIZZICATO, TIMPANI,
                          TROMBONE, VIBRAPHONE, VIOLINS, phrase)
from studio.signals import at, curve, cut, dice, highpass, lowpass, mix, tone, wander

PORCELAIN = Body((410, 688, 1035, 1490, 2120, 2870), ring=0.3, tilt=-3)
LADDER = shell(240, 6000, 30, ring=0.45, tilt=-1)


@music("sounds/Somber")
def theme():
    return HALL(SOMBER.render(), wet=-4)


# The interface

@effect("sounds/ClickSound", lufs=-23)
def click():
    """A tick at each item chosen: under 50 ms, so no louder than its peak allows without blunting it."""
    block = Body((880, 1410, 2350, 3620), ring=0.09, tilt=-5)
    return CLOSE(mix(at(0, strike(block, 4500)), at(0, thud(240, 0.05), -9),
                     at(0.038, strike(block.scaled(1.33, ring=0.5), 4000), -14)), wet=-16)


@effect("sounds/PickSound")
def pick_up():
    notes = mix(at(0, phrase(MARIMBA, "mf C5:.07 f F5:.2")),
                at(0.07, phrase(CELESTA, "mp F6:.1"), -14))
    return CLOSE(mix(at(0, rush({0: 0, 0.02: 1, 0.12: 0}, 900, 4500, flutter=0.5), -17),
                     at(0.01, cut(notes, 0.42, fall=0.28))), wet=-12)


@effect("sounds/achievement")
def solved():
    notes = mix(at(0, phrase(HARP, "F4:.07 A4 C5 F5:.4"), -2),
                at(0.21, phrase(VIBRAPHONE, "C5+A5:.5"), -3),
                at(0.21, phrase(CELESTA, "F6:.5"), -9))
    return CELL(mix(at(0, strike(LATCH, 4000), -13), at(0, cut(notes, 1.3, fall=0.8))))


@effect("sounds/achievementWindowSound")
def progress_fanfare():
    """Rises with the window, and lands as it comes to rest."""
    notes = mix(at(0, phrase(HARP, "F3:.06 C4 F4 G4 A4 C5 F5 G5 A5:.6"), -3),
                at(0.1, phrase(HORNS, "f C4:.19 F4 F3+C4+A4:1")),
                at(0.42, phrase(VIOLINS, "F4+C5+F5:1.05"), -6),
                at(0.48, phrase(TIMPANI, "F2:.6"), -6),
                at(0.48, phrase(CELESTA, "A5:.12 C6 F6:.7"), -9))
    return CORRIDOR(cut(notes, 2.4, fall=1))


# Voices

@effect("sounds/HeySound")
def hey():
    """A bark of brass, turned up at the end."""
    return CELL(mix(at(0, phrase(MUTED_TRUMPET, "f G#4:.07 ff D5:.26")),
                    at(0, phrase(TROMBONE, "f G#3:.07 ff G#3+D4:.24"), -2),
                    at(0.07, phrase(PIZZICATO, "ff D3:.2"), -7)), wet=-11)


@effect("sounds/NoSOUND")
def no():
    """A shake of the head: two falling notes."""
    return CELL(mix(at(0, phrase(BASSOON, "ff F3:.19 r:.06 mf D3:.36")),
                    at(0, phrase(MUTED_TRUMPET, "mp F4:.15 r:.1 D4:.3"), -9),
                    at(0, phrase(PIZZICATO, "F2:.25 D2"), -9)), wet=-11)


# Machines

@effect("sounds/access_granted")
def code_accepted():
    return CELL(mix(at(0, beep(1046.5, 0.1), -9), at(0.12, beep(1396.9, 0.28), -9),
                    at(0.36, bolt())), wet=-11)


@effect("sounds/ComputerOK")
def computer_accepts():
    """The return key, a chatter from the disk, and a rising chirp."""
    chirp = (at(0.2 + 0.085 * step, beep(pitch, seconds), -5) for step, (pitch, seconds)
             in enumerate([(698.5, 0.08), (880, 0.08), (1046.5, 0.08), (1396.9, 0.3)]))
    return CELL(mix(at(0, strike(PLASTIC.scaled(0.6))), at(0, thud(190, 0.06), -8),
                    at(0.06, rattle(PLASTIC.scaled(1.5), 0.16, 8, fall=-2), -12), *chirp), wet=-12)


@effect("sounds/PowerDown")
def power_down():
    """A breaker drops, an arc spits, and the motor runs down."""
    speed = curve({0: 1, 0.12: 1, 0.5: 0.62, 1: 0.35, 1.5: 0.2, 2: 0.12})
    force = curve({0: 0, 0.02: 1, 0.7: 0.7, 1.4: 0.25, 2: 0})
    hum = tone(150 * speed, (1, 0.8, 0.7, 0.3, 0.4, 0.15, 0.2, 0.1)) * force
    whine = tone(2100 * speed * (1 + 0.006 * wander(2, 25)), (1, 0.25)) * force
    return CORRIDOR(mix(at(0, strike(LATCH.scaled(0.5, ring=2))), at(0, thud(80, 0.3), -6),
                        at(0.01, crackle({0: 1, 0.25: 0}, 500, 1500, 9000), -9),
                        at(0, highpass(hum, 130), -7), at(0, whine, -17),
                        at(0, rush({0: 0, 0.05: 1, 1.6: 0}, 250, 1400), -19)), wet=-9)


@effect("sounds/WeldingTorch")
def welding_torch():
    """Gas, the lighter, the flame biting, and the cut lock on the floor."""
    flame = {0: 0, 0.06: 0.7, 0.5: 1, 1.5: 1, 1.75: 0}
    return BASEMENT(mix(at(0, rush({0: 0, 0.03: 1, 0.3: 1, 0.4: 0}, 2500, 8000), -19),
                        at(0.16, rattle(LATCH.scaled(1.4, ring=0.4), 0.05, 4), -7),
                        at(0.28, thud(90, 0.35), -1),
                        at(0.28, rush(flame, 110, 750, flutter=0.6), -5),
                        at(0.28, rush(flame, 1500, 5500, flutter=0.2), -10),
                        at(0.55, crackle({0: 0, 0.3: 1, 1.2: 1, 1.6: 0}, 110, 1800, 10000), -3),
                        at(2, thud(150, 0.08), -7),
                        at(2.2, rattle(bar(720, ring=0.4), 0.24, 4), -4)), wet=-12)


# Iron

def sliding_gate(seconds):
    """Bars rolling along their track and slamming open."""
    push = {0: 0, seconds / 6: 0.6, seconds * 0.95: 1, seconds: 0}
    return mix(at(0, scrape(GATE.scaled(ring=0.25), push, roughness=22), -9),
               at(0.05, rattle(CELL_BAR.scaled(1.4, ring=0.25), seconds - 0.1, 13, fall=3), -11),
               at(0, creak(HINGE, push, {0: 520, seconds / 2: 760, seconds: 700}), -21),
               at(seconds, clang(GATE, 70), -1), at(seconds, strike(CELL_BAR), -8))


@effect("sounds/mugs")
def mug_along_bars():
    """Along eight bars, and back more quickly."""
    bars = [CELL_BAR.scaled(dice.uniform(0.93, 1.12), ring=0.6) for _ in range(8)]
    along = [(0.096 * n - 0.0015 * n * n, body) for n, body in enumerate(bars)]
    back = [(0.77 + 0.073 * n, body) for n, body in enumerate(reversed(bars))]
    knocks = (at(time + dice.uniform(0, 0.012),
                 mix(at(0, strike(TIN)), at(0, strike(body), -5), at(0.017, strike(TIN, 4000), -12)),
                 dice.uniform(-4, 0)) for time, body in along + back)
    return CELL(mix(*knocks), wet=-6)


@effect("sounds/WalkingOpenCell", lufs=-19)
def guard_walks_in():
    """Boots down the corridor, keys, the lock, the gate, and two steps into the cell."""
    boots = [at(0.55 * n, CORRIDOR(lowpass(footstep(), 1500 + 1000 * n), wet=3 - 1.6 * n), 2.6 * n - 16)
             for n in range(6)]
    belt = [at(0.55 * n + 0.06, rattle(KEY, 0.12, 3, spread=0.3), 3 * n - 37) for n in range(2, 6)]
    door = mix(at(3.15, rattle(KEY, 0.55, 16, fall=-3, spread=0.35), -12),
               at(3.8, scrape(LATCH.scaled(1.3), {0: 0, 0.04: 1, 0.16: 0}, roughness=70), -14),
               at(4.02, bolt(), -1), at(4.17, rattle(KEY, 0.2, 5, spread=0.35), -16),
               at(4.6, sliding_gate(0.95)))
    return mix(*boots, *belt, at(0, CORRIDOR(door), 1),
               at(6.4, CELL(footstep(), wet=-3), -2), at(7, CELL(footstep(), wet=-3), -3))


@effect("sounds/ColpoBarra")
def blow_with_bar():
    return CELL(mix(at(0, rush({0: 0, 0.03: 0.3, 0.08: 1, 0.1: 0}, 400, 2200), -13),
                    at(0.09, thud(105, 0.28), -3), at(0.09, puff(0.09, 500, 3500), -4),
                    at(0.09, strike(bar(318, ring=1.4, tilt=0), 5000))), wet=-7)


@effect("sounds/JailDoor")
def cell_door_opens():
    return CORRIDOR(mix(at(0, bolt(), -2), at(0.32, sliding_gate(1.25))), wet=-6)


@effect("sounds/ManholeCover")
def manhole_cover():
    """Prised up, dragged aside in two heaves, and dropped."""
    heaves = {0: 0, 0.08: 1, 0.36: 0.7, 0.45: 0.05, 0.56: 1, 0.9: 0.8, 1: 0}
    wobble = (at(time, strike(IRON_PLATE.scaled(ring=0.6), 3000), db)
              for time, db in [(1.59, -7), (1.72, -10), (1.81, -13), (1.87, -17), (1.91, -21)])
    return CORRIDOR(mix(at(0, strike(bar(410, ring=0.35)), -5), at(0.14, strike(IRON_PLATE, 2500), -6),
                        at(0.3, scrape(IRON_PLATE.scaled(ring=0.2), heaves, roughness=45), -5),
                        at(0.3, crackle(heaves, 700, 600, 5000), -13),
                        at(1.4, strike(IRON_PLATE, 4500)), at(1.4, thud(68, 0.4), -7), *wobble), wet=-9)


@effect("sounds/RustyDoor")
def rusty_door():
    """The latch gives; one hinge groans and the other squeals until the door meets the wall."""
    swing = {0: 0, 0.1: 0.7, 0.7: 1, 1.3: 0.9, 1.7: 0}
    groan = creak(GATE.scaled(2, ring=0.1), swing, {0: 18, 0.4: 48, 0.9: 95, 1.3: 70, 1.7: 22})
    squeal = creak(HINGE, {0: 0, 0.25: 1, 0.85: 0.8, 1.15: 0},
                   {0: 260, 0.3: 430, 0.55: 480, 0.58: 590, 0.85: 540, 1.15: 350})
    return BASEMENT(mix(at(0, bolt(), -2), at(0.25, groan, -8), at(0.55, squeal, -6),
                        at(0.25, crackle(swing, 90, 1500, 7000), -22),
                        at(1.95, clang(GATE.scaled(0.85, ring=0.7), 62), -2)), wet=-9)


@effect("sounds/LadderSound")
def ladder_moved():
    """Its feet judder over the floor, and the rails land one after the other."""
    drag = {0: 0, 0.04: 0.8, 0.4: 1, 0.62: 0}
    return BASEMENT(mix(at(0, strike(LADDER, 3500), -7),
                        at(0.03, creak(LADDER.scaled(ring=0.4), drag, {0: 24, 0.3: 46, 0.62: 30}), -6),
                        at(0.03, scrape(STONE, drag), -12),
                        at(0.78, strike(LADDER)), at(0.78, thud(120), -6),
                        at(0.91, strike(LADDER.scaled(1.08)), -3),
                        at(0.96, rattle(LATCH, 0.2, 5), -15)), wet=-11)


# Wood, china, paper and tape

@effect("sounds/OpenDrawer")
def drawer_opens():
    pull = {0: 0, 0.06: 0.7, 0.34: 1, 0.45: 0}
    return CELL(mix(at(0, strike(LATCH, 3500), -11), at(0.02, scrape(WOOD, pull, roughness=50), -6),
                    at(0.02, creak(WOOD, pull, {0: 35, 0.3: 80, 0.45: 60}), -13),
                    at(0.46, strike(WOOD, 3500)), at(0.46, thud(125, 0.15), -9),
                    at(0.49, rattle(bar(1150, ring=0.14), 0.2, 5, spread=0.25), -11)), wet=-11)


@effect("sounds/ColpoSordo", lufs=-19)
def cistern_lid_holds():
    """Two dull knocks on china that is full of water."""
    def knock():
        return mix(at(0, strike(PORCELAIN, 1700)), at(0, thud(140, 0.24), -4))
    return CELL(mix(at(0, knock()), at(0.19, knock(), -3),
                    at(0.05, rush({0: 0, 0.2: 1, 0.5: 0}, 250, 700, flutter=1), -24)), wet=-7)


@effect("sounds/CardboardSound", lufs=-19)
def box_shoved():
    shove = {0: 0, 0.05: 1, 0.22: 0.7, 0.33: 0}
    return CELL(mix(at(0, strike(CARDBOARD, 2500), -4), at(0.02, scrape(CARDBOARD, shove), -8),
                    at(0.02, rush(shove, 900, 4500, flutter=0.6), -15),
                    at(0.36, strike(CARDBOARD.scaled(0.9), 2200)), at(0.36, thud(110), -8),
                    at(0.45, strike(CARDBOARD.scaled(1.5), 3000), -11)), wet=-11)


def rip(seconds):
    """Fibres parting ever faster, until the strip comes free."""
    pull = {0: 0, 0.02: 0.5, seconds * 0.3: 0.7, seconds * 0.38: 0.15, seconds * 0.5: 0.8,
            seconds * 0.93: 1, seconds: 0}
    sheet = shell(520, 6000, 30, ring=0.014, tilt=0)
    return mix(at(0, crackle(pull, 1300, 700, 6500)),
               at(0, creak(sheet, pull, {0: 55, seconds / 2: 110, seconds: 240}, jitter=0.9), -4),
               at(seconds - 0.02, puff(0.08, 200, 1500), -7))


@effect("sounds/PaperSound", lufs=-19)
def paper_unfolded():
    return CELL(mix(at(0, rustle(0.28), -3), at(0.27, rustle(0.36)),
                    at(0.58, puff(0.12, 250, 3000), -1)), wet=-14)


@effect("sounds/TearingPaper")
def paper_torn():
    """Three pulls, each longer than the last, and the scraps let fall."""
    return CELL(mix(at(0, rustle(0.4), -8), at(0.35, rip(0.45), -2), at(0.95, rustle(0.35), -14),
                    at(1.4, rip(0.65), -1), at(2.2, rustle(0.4), -13), at(2.7, rip(1)),
                    at(3.8, rustle(0.6), -11)), wet=-12)


@effect("sounds/CassetteTape")
def tape_wrapped():
    """Sticky tape wound on in three turns, torn off and pressed down."""
    roll = shell(480, 5500, 24, ring=0.02, tilt=0)

    def turn(seconds, pitch):
        pull = {0: 0, 0.02: 0.7, seconds * 0.7: 1, seconds: 0}
        speed = {0: pitch / 3, seconds * 0.6: pitch, seconds: pitch * 0.6}
        return mix(at(0, creak(roll, pull, speed, jitter=0.3)),
                   at(0, crackle(pull, 2500, 1200, 7500), -3))
    return BASEMENT(mix(at(0, turn(0.38, 230)), at(0.47, turn(0.3, 290), -1), at(0.85, turn(0.33, 340)),
                        at(1.28, rip(0.1)), at(1.48, strike(PLASTIC.scaled(0.5), 2000), -7)), wet=-16)
