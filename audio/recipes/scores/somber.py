"""Somber: a slow waltz in D minor, for a night in the cells.

The tune reaches up a sixth and drops back by a tritone, over a bass that sinks by half steps.

    bar  1  night     a far bell; the guitar paces
    bar  3  tune      piano, left hanging on the dominant
    bar 11  answer    flute, with a cello beneath; this time it closes
    bar 20  window    cello in B flat major; violins take it up, darken it and climb
    bar 30  return    the answer, with everyone
    bar 38  coda      the piano remembers the opening, and the bell ends it
"""

from studio.score import (BELL, CELLO, FLUTE, GUITAR, HARP, PIANO, PIZZICATO, SLOW_STRINGS, TIMPANI,
                          TREMOLO, VIOLINS, Chords, Part, Score, figure)

chords = Chords({
    "Dm":    "D2  F3  A3  D4",
    "Gm/D":  "D2  G3  Bb3 D4",
    "A7/C#": "C#2 G3  A3  E4",
    "D7/C":  "C2  F#3 A3  D4",
    "Gm/Bb": "Bb1 G3  Bb3 D4",
    "Bb7":   "Bb1 F3  G#3 D4",
    "A":     "A1  E3  A3  C#4",
    "Eb/G":  "G1  G3  Bb3 Eb4",
    "A7":    "A1  E3  G3  A3",
    "Bb":    "Bb1 F3  Bb3 D4",
    "F/A":   "A1  F3  A3  C4",
    "Gm7":   "G1  F3  Bb3 D4",
    "C5":    "C2  C3  G3  C4",
    "Db":    "Db2 F3  Ab3 Db4",
    "Ab/C":  "C2  Eb3 Ab3 C4",
    "Bbm":   "Bb1 F3  Bb3 Db4",
    "Dm/A":  "A1  F3  A3  D4",
    "A7b9":  "A1  G3  Bb3 C#4",
    "C#o/D": "D2  G3  Bb3 E4",
})

UNDER_TUNE = chords("Dm Dm Gm/D A7/C# D7/C Gm/Bb Bb7 A")
UNDER_ANSWER = chords("Dm Dm Gm/D A7/C# D7/C Gm/Bb Eb/G A7 Dm")
UNDER_WINDOW = chords("Bb F/A Gm7 C5 Db Ab/C Bbm Bb7 Dm/A A7b9")
UNDER_CODA = chords("Dm Dm C#o/D")

REACHING = """A4:1 F5:1.5 E5:.5 | D5:1 G#4:.5 A4:1.5 | Bb4:1 G5:1.5 F5:.5 | E5:1 Bb4:.5 A4:1.5 |
              A4:1 A5:1.5 F#5:.5 |"""
TUNE = f"{REACHING} G5:1.5 D5:.5 Bb4:1 | F5:1 D5 G#4 | A4:3 |"
ANSWER = f"{REACHING} Bb5:1.5 A5:.5 G5:1 | G5:1 Eb5:1.5 Bb4:.5 | D5:1 C#5:1.5 E5:.5 | D5:3 |"
COUNTER = """D3:3 | F3:2 D3:1 | G3:2 Bb3:1 | A3:2 G3:1 | F#3:2 A3:1 | G3:1 Bb3 D4 |
             Eb4:2 Bb3:1 | A3:2 G3:1 | F3:3 |"""
WINDOW = "D4:2 C4:.5 D4 | C4:2 A3:1 | Bb3:1 D4 F4 | F4:1 E4:2 |"
CLIMB = "F5:2 Eb5:.5 F5 | Eb5:2 C5:1 | Db5:1 F5 Bb5 | Bb5:1 G#5:2 | A5:3 | Bb5:1 G5:.5 E5 C#5:1 |"
UNDER_CLIMB = "Ab3:3 | Ab3:2 Eb3:1 | F3:2 Db4:1 | D4:3 | F4:2 D4:1 | E4:1 C#4 G3 |"

PACING = "D3:.5 A3 F4 A3 Bb3 A3 | D3 A3 E4 A3 G#3 A3 |"
PICKED = "r:.5 {1} {2} {3} {2} {1}"
RIPPLED = "{0}:.5 {1}:.25 {2} {3}:.5 {2} {1} {2}"
HELD = "{1}+{2}+{3}:3"
HEARTBEAT = "{0}:2.5 {0}:.5"
GROUND = "{0}:3"

SOMBER = Score(
    metre=3,
    tempo={1: 74, 3: 77, 8: 80, 10.9: 70, 11: 78, 16: 81, 19.9: 72, 20: 82, 28: 88, 29.9: 66,
           30: 78, 35: 80, 38: 68, 41: 56},
    swell={1: 0.95, 3: 0.95, 7.5: 1.1, 10.5: 0.9, 11: 0.95, 16: 1.1, 19.5: 0.88, 22: 1.02, 24: 0.95,
           28.5: 1.16, 30: 1.02, 35: 1.12, 38: 0.9, 41: 0.88},
    parts=[
        Part(PIANO, db=0.5, pan=-0.1, entries={
            3: f"mf {TUNE}",
            30: f"mf {ANSWER}",
            39: "mf A4:1 F5:1.5 E5:.5 | G5:1 Bb4:.5 C#5:1.5 | mp D5:5",
            41: "p r:.1 D2+A2+F3+A3:5",
        }),
        Part(FLUTE, db=0.5, pan=0.15, entries={11: f"mp {ANSWER}"}),
        Part(VIOLINS, db=0, pan=-0.3, entries={24: f"mf {CLIMB} {ANSWER}"}),
        Part(CELLO, db=-3.5, pan=0.3, entries={
            11: f"p {COUNTER}",
            20: f"f {WINDOW} mp {UNDER_CLIMB} {COUNTER}",
        }),
        Part(GUITAR, db=-6, pan=-0.4, entries={
            1: f"mf {PACING} mp {figure(PICKED, UNDER_TUNE + UNDER_ANSWER)}",
            30: f"mf {figure(PICKED, UNDER_ANSWER[:-1])} mp {figure(PICKED, UNDER_CODA)}",
        }),
        Part(HARP, db=-5.5, pan=-0.35, entries={20: f"mf {figure(RIPPLED, UNDER_WINDOW)}"}),
        Part(SLOW_STRINGS, db=-9, pan=0.2, entries={
            11: f"p {figure(HELD, UNDER_ANSWER + UNDER_WINDOW[:4])}",
            30: f"mp {figure(HELD, UNDER_ANSWER[:-1])} p {figure(HELD, UNDER_CODA)} F3+A3+D4:4",
        }),
        Part(TREMOLO, db=-7, pan=0.35, entries={24: f"mp {figure(HELD, UNDER_WINDOW[4:])}"}),
        Part(SLOW_STRINGS, db=-10, pan=0, entries={
            1: "p D2:6",
            3: f"p {figure(GROUND, UNDER_TUNE + UNDER_ANSWER + UNDER_WINDOW[:4])}",
            24: f"mp {figure(GROUND, UNDER_WINDOW[4:] + UNDER_ANSWER[:-1])}",
            38: f"p {figure(GROUND, UNDER_CODA)} D2:4",
        }),
        Part(PIZZICATO, db=-9, pan=0.1, entries={
            3: f"mp {figure(HEARTBEAT, UNDER_TUNE + UNDER_ANSWER)}",
            30: f"mf {figure(HEARTBEAT, UNDER_ANSWER[:-1])} p {figure(HEARTBEAT, UNDER_CODA)}",
        }),
        Part(TIMPANI, db=-7, pan=0, entries={
            28: "p A2:2.5 A2:.5 | pp A2:.25 A2 A2 A2 p A2 A2 A2 A2 mp A2 A2 A2 A2 | f D2:3 |",
        }),
        Part(BELL, db=-11, pan=0.45, entries={1: "mf D4:6", 41: "mp D4:5"}),
    ],
)
