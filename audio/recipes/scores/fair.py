"""The fair: a waltz for Embermarch's film, from B minor dusk to D major lamplight.

A flute walks alone, the band of the fair grows nearer, and all arrive with the title at bar 7,
eight seconds in.
"""

from studio.score import (ACCORDION, DULCIMER, FIDDLE, FLUTE, GLOCKENSPIEL, GUITAR, HARP, PIZZICATO,
                          SLOW_STRINGS, TIMPANI, Chords, Part, Score, figure, octave)

chords = Chords({
    "Bm":   "B2  F#3 B3 D4",
    "G":    "G2  G3  B3 D4",
    "D/F#": "F#2 F#3 A3 D4",
    "Em":   "E2  G3  B3 E4",
    "A7":   "A2  G3  A3 C#4",
    "D":    "D2  F#3 A3 D4",
})

DUSK = chords("Bm G")
NEARER = chords("D/F# G Em A7 D")
HOME = "D3+F#3+A3+D4"

ROAD = "F#4:1 B4:1.5 C#5:.5 | D5:2 B4:1 | A4:1 D5:1.5 E5:.5 | F#5:.5 E5 D5:1 B4 |"
GATE = "E5:1 G5:1.5 F#5:.5 | E5:.5 F#5 G5 A5 B5 C#6 |"
TITLE = "D6:1.5 A5:.5 F#5 A5 | D6:3 |"

PICKED = "{0}:.5 {1} {2} {3} {2} {1}"
PAH_PAH = "r:1" + " {1}+{2}+{3}:.6 r:.4" * 2
HELD = "{1}+{2}+{3}:3"

FAIR = Score(
    metre=3,
    tempo={1: 135, 7: 135, 8: 116},
    swell={1: 0.92, 3: 0.95, 7: 1.12, 8: 1.05},
    parts=[
        Part(FLUTE, db=0, pan=0.1, entries={1: f"mf {ROAD} mp {GATE} {TITLE}"}),
        Part(FIDDLE, db=-2, pan=-0.3, entries={5: f"mf {octave(-1, f'{GATE} {TITLE}')}"}),
        Part(GLOCKENSPIEL, db=-7, pan=0.4, entries={7: f"mf {TITLE}"}),
        Part(GUITAR, db=-5, pan=-0.35, entries={
            1: f"mf {figure(PICKED, DUSK + NEARER)} {HOME}:3",
        }),
        Part(ACCORDION, db=-6, pan=0.35, entries={
            3: f"p {figure(PAH_PAH, NEARER[:2])} mf {figure(PAH_PAH, NEARER[2:])} {HOME}:3",
        }),
        Part(DULCIMER, db=-7, pan=0.2, entries={7: "f D4+A4+F#5:3 | D4+A4+D5 |"}),
        Part(HARP, db=-7, pan=-0.2, entries={6: "r:1 mf A3:.25 C#4 E4 G4 A4 C#5 E5 G5 | f F#5+A5:3 |"}),
        Part(SLOW_STRINGS, db=-9, pan=0, entries={
            1: f"p {figure(HELD, DUSK + NEARER[:-1])} f {HOME}:6",
        }),
        Part(PIZZICATO, db=-6, pan=0, entries={3: f"f {figure('{0}:3', NEARER)} D2+D3"}),
        Part(TIMPANI, db=-7, pan=0, entries={6: "r:2 p A2:.25 A2 mp A2 A2 | f D3:2 mp A2:1 | mf D3:3 |"}),
    ],
)
