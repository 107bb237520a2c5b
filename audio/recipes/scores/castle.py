"""The castle: Cellarwick's call to arms, in E minor.

Its horn call, up a fifth and down from the sixth, is the seed of the episode's other two tunes.
The tempo puts the second bar where the title reaches the end of its chains.
"""

from studio.score import BELL, CHOIR, HORNS, TIMPANI, TREMOLO, TROMBONE, WAR_DRUM, Part, Score

CALL = "E4:.75 E4:.25 B4:1 | C5:.5 B4:.25 A4 G4:.5 A4 | B4:.75 A4:.25 F#4:.5 D#4 | E4:2 |"
MARCH = "ff C3:.75 mf G3:.25 G3:.5 G3 |"

CASTLE = Score(
    metre=2,
    tempo={1: 88},
    parts=[
        Part(HORNS, db=0.5, pan=-0.15, entries={2: f"f {CALL}"}),
        Part(TROMBONE, db=-5, pan=0.25, entries={
            2: "f E2+B2+G3:2 | mf A2+E3+C4 | B2+F#3+B3 | E2+B2+G3 |",
        }),
        Part(CHOIR, db=-7, pan=0.1, entries={2: "mf G3+B3+E4:2 | A3+C4+E4 | F#3+B3+D#4 | G3+B3+E4 |"}),
        Part(TREMOLO, db=-8, pan=-0.35, entries={1: "mp B2+B3:2 | mf E3+B3 | E3+A3 | D#3+B3 | p E3+B3 |"}),
        Part(WAR_DRUM, db=-1, pan=0, entries={
            1: f"mf C3:.5 mp G3:.25 G3 mf C3 G3 f G3 G3 | {MARCH} {MARCH}"
               " f C3:.5 mf G3:.25 G3 C3 G3 f G3 G3 | ff C3:2 |",
        }),
        Part(TIMPANI, db=-4, pan=0.2, entries={
            1: "r:1 p B2:.125 B2 mp B2 B2 mf B2 B2 f B2 B2 | ff E2:2 | f A2 | B2:1.5 B2:.5 | ff E2:2 |",
        }),
        Part(BELL, db=-9, pan=0.45, entries={5: "mf E4:3"}),
    ],
)
