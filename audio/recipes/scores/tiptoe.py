"""Tiptoe: a thief's march in E minor, for plotting behind the guard's back.

    bar  1  steps    only E and B, which agree with the reverie if it is still sounding
    bar  5  tune     bassoon
    bar 13  again    clarinet, with harpsichord and a cello beneath
    bar 21  outside  recorder and harp in G major, until a sour chord shuts the window
    bar 29  return   everyone
    bar 37  coda     two looks over the shoulder, and a dash for the door
"""

from studio.score import (BASSOON, CELESTA, CELLO, CLARINET, HARP, HARPSICHORD, PIZZICATO, RECORDER,
                          SLOW_STRINGS, TIMPANI, WAR_DRUM, Chords, Part, Score, figure, octave)

chords = Chords({
    "Em": "E2 G3  B3  E4",
    "Am": "A2 A3  C4  E4",
    "B7": "B2 F#3 A3  D#4",
    "G":  "G2 G3  B3  D4",
    "D":  "D2 F#3 A3  D4",
    "C":  "C2 G3  C4  E4",
    "C7": "C2 G3  A#3 E4",
    "B":  "B1 F#3 B3  D#4",
})

UNDER_TUNE = chords("Em Am Em B7 Em Am B7 Em")
UNDER_OUTSIDE = chords("G D C G Am Em C7 B")

CREEP = "E4:.5 r E4 F#4 G4 r B4 r |"
TUNE = f"""{CREEP} C5:.5 B4 A4 G4 A4:1 r | G4:.5 r G4 A4 A#4 B4 G4 E4 | F#4:1 D#4:.5 F#4 B3:1 r |
           {CREEP} C5:.5 B4 A4 C5 E5:1 r | D#5:.5 B4 C5 B4 A4 r F#4 r | E4:1 r:.5 B3 E4:1 r |"""
OUTSIDE = """B4:1.5 C5:.5 D5:1 G5 | F#5:1.5 E5:.5 D5:1 A4 | E5:1.5 D5:.5 C5:1 E5 | D5:3 B4:1 |
             C5:1.5 D5:.5 E5:1 A5 | G5:1.5 F#5:.5 E5:1 B4 | C5:1 E5 G5 A#4 | B4:3 r:1 |"""
COUNTER = "G3:2 E3 | E3:3 F#3:1 | G3:2 B3 | A3 F#3 | G3 E3 | A3 C4 | B3 A3 | G3:3 r:1 |"
WALK = """E2:1 B2 E3 B2 | A2 E3 A2 F#2 | E2 B2 E3 C3 | B2 F#2 B2 D#2 |
          E2 B2 E3 G2 | A2 E3 A2 C3 | B2 F#2 B2 D#2 | E2 B2 E2 r |"""
STEPS = "E2:1 B2 E3 B2 | E2 B2 E3:.5 E3 B2:1 |"
GLINTS = "r:4 | r:3 E6:.5 C6 | r:4 | r:3 F#6:.5 B5 | r:4 | r:3 C6:.5 A5 | r:4 | r:3 B5:.5 E6 |"
DASH = "B3:.25 C#4 D#4 E4 F#4 G4 A4 B4 D#5:.5 r B4 r | E5:1"

OFFBEATS = "r:.5 {1}+{2}+{3}:.25 r:.75 {2}+{3}:.25 r:.75 {1}+{2}+{3}:.25 r:.75 {2}+{3}:.25 r"
FLOWING = "{0}:.5 {1} {2} {3} {2} {3} {2} {1}"
HELD = "{1}+{2}+{3}:4"
TAPS = "mf C3:1.5 p G3:.5 mp G3:1 r | mf C3:1.5 p G3:.5 mp G3 p G3 mp G3:1 |"

TIPTOE = Score(
    metre=4,
    tempo={1: 104, 13: 108, 20.5: 108, 21: 100, 27: 102, 28.9: 88, 29: 112, 36.9: 112, 37: 98,
           38.9: 92, 39: 116},
    swell={1: 0.9, 5: 0.95, 13: 1, 21: 0.95, 26: 1.08, 28.5: 0.92, 29: 1.05, 36: 1.08, 37: 0.9, 40: 1.1},
    parts=[
        Part(BASSOON, db=-0.5, pan=0.2, entries={
            5: f"f {octave(-1, TUNE)}",
            29: f"mf {octave(-1, TUNE)} {octave(-1, CREEP)} r:4 | {octave(-1, DASH)}",
        }),
        Part(CLARINET, db=0, pan=-0.2, entries={
            13: f"mf {TUNE}",
            29: f"mf {TUNE} r:4 | mp {CREEP} mf {DASH}",
        }),
        Part(RECORDER, db=-1, pan=0.1, entries={21: f"mf {OUTSIDE} p {octave(1, TUNE)}"}),
        Part(CELESTA, db=-8, pan=0.45, entries={5: f"mp {GLINTS * 2}", 40: "r:2 mf E6:2"}),
        Part(HARPSICHORD, db=-9, pan=-0.45, entries={
            13: f"mf {figure(OFFBEATS, UNDER_TUNE)}",
            29: f"mf {figure(OFFBEATS, UNDER_TUNE)}",
            39: "r:2 F#3+A3+D#4:.5 r F#3+A3+D#4 r | G3+B3+E4:1",
        }),
        Part(HARP, db=-5, pan=-0.35, entries={21: f"mf {figure(FLOWING, UNDER_OUTSIDE)}"}),
        Part(CELLO, db=-7, pan=0.35, entries={13: f"p {COUNTER}", 29: f"mp {COUNTER}"}),
        Part(SLOW_STRINGS, db=-10, pan=0.2, entries={
            5: f"pp {figure(HELD, UNDER_TUNE)}",
            21: f"mp {figure(HELD, UNDER_OUTSIDE)}",
        }),
        Part(PIZZICATO, db=-4, pan=0, entries={
            1: f"f {STEPS * 2} {WALK * 2} mf {figure('{0}:2 {0}', UNDER_OUTSIDE)} f {WALK}"
               " E2:4 | E2 | B2:2 B2:1 B2 | E2+E3:2 E2",
        }),
        Part(WAR_DRUM, db=-11, pan=-0.1, entries={3: TAPS * 9, 29: TAPS * 4}),
        Part(TIMPANI, db=-8, pan=0.1, entries={
            28: "r:2 pp B2:.25 B2 B2 B2 p B2 B2 mp B2 B2 | mf E2:4 |",
            39: "r:2 mp B2:1 B2 | f E2:2",
        }),
    ],
)
