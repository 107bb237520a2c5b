"""Reverie: a siciliana in E minor, for a prisoner who remembers how he came here.

The beat is a quaver, six to the bar.

    bar  1  dusk     the harp alone, under the last of the drums
    bar  2  tune     recorder, left open
    bar 10  ghosts   celesta and voices; G major slips down to F
    bar 14  close    the recorder again, and home
    bar 18  coda     the celesta's echo, and a major chord
"""

from studio.score import (BELL, CELESTA, CELLO, CHOIR, HARP, RECORDER, SLOW_STRINGS, Chords, Part, Score,
                          figure)

chords = Chords({
    "Em":   "E2  G3  B3  E4",
    "Am/E": "E2  A3  C4  E4",
    "C":    "C2  G3  C4  E4",
    "B":    "B1  F#3 B3  D#4",
    "A/C#": "C#2 A3  C#4 E4",
    "Am/C": "C2  A3  C4  E4",
    "G":    "G2  G3  B3  D4",
    "D/F#": "F#2 A3  D4  F#4",
    "F":    "F2  A3  C4  F4",
    "C/E":  "E2  G3  C4  E4",
    "B7":   "B1  F#3 A3  D#4",
})

UNDER_TUNE = chords("Em Am/E C B Em A/C# Am/C B")
UNDER_GHOSTS = chords("G D/F# F C/E")
UNDER_CLOSE = chords("Em Am/C B7 Em Am/E")
THROUGHOUT = UNDER_TUNE + UNDER_GHOSTS + UNDER_CLOSE

RISE = "E5:1.5 F#5:.5 E5:1 B5:3 |"
SIGH = "C6:1.5 B5:.5 A5:1 E5:3 |"
TUNE = f"""{RISE} {SIGH} G5:1.5 A5:.5 G5:1 E5:2 G5:1 | F#5:3 B4:2 r:1 |
           {RISE} C#6:1.5 B5:.5 A5:1 E5:3 | A5:1.5 G5:.5 F#5:1 E5:2 A5:1 | F#5:5 r:1 |"""
GHOSTS = """D5:2 G5:1 B5:2 A5:1 | A5:1.5 G5:.5 F#5:1 D5:3 |
            C5:2 F5:1 A5:2 G5:1 | G5:1.5 F5:.5 E5:1 C5:3 |"""
CLOSE = f"{RISE} {SIGH} F#5:1.5 G5:.5 F#5:1 D#5:2 B4:1 | E5:6 |"

ROCKING = "{0}:1 {1} {2} {3} {2} {1}"
HELD = "{1}+{2}+{3}:6"

REVERIE = Score(
    metre=6,
    tempo={1: 160, 3: 172, 8: 176, 9.9: 160, 10: 176, 15: 172, 17: 156, 19: 130},
    swell={1: 0.85, 2: 0.95, 7: 1.1, 9.5: 0.92, 12: 1.05, 15: 1.1, 17: 0.95, 19: 0.88},
    parts=[
        Part(RECORDER, db=0, pan=0.1, entries={2: f"mp {TUNE}", 14: f"mp {CLOSE}"}),
        Part(CELESTA, db=-1, pan=-0.2, entries={10: f"mf {GHOSTS}", 18: f"mp {SIGH} G#5+E6:8"}),
        Part(HARP, db=-4, pan=-0.35, entries={
            1: f"mf {figure(ROCKING, chords('Em') + THROUGHOUT)} E2:.4 B2 G#3 B3 E4:6",
        }),
        Part(CHOIR, db=-7, pan=0.3, entries={
            6: f"p {figure(HELD, UNDER_TUNE[4:])} mf {figure(HELD, UNDER_GHOSTS)}"
               f" p {figure(HELD, UNDER_CLOSE)} G#3+B3+E4:7",
        }),
        Part(CELLO, db=-6, pan=0.35, entries={14: "p G3:3 E3 | E3 A3 | A3 F#3 | G3:6 |"}),
        Part(SLOW_STRINGS, db=-10, pan=0, entries={2: f"p {figure('{0}:6', THROUGHOUT)} E2:7"}),
        Part(BELL, db=-13, pan=0.45, entries={19: "mp E4:8"}),
    ],
)
