"""The Nookhaven demo."""

from studio.foley import LATCH, rattle, rush
from studio.master import effect
from studio.rooms import HALL
from studio.score import BELL, CHOIR, MUSIC_BOX, phrase
from studio.signals import at, cut, mix


@effect("Nookhaven/Sounds/titleCard", lufs=-20)
def title_card():
    """A music box is wound, starts a lullaby in A minor, runs down, and the house answers."""
    box = mix(at(0, phrase(MUSIC_BOX, "E5:.24 A5 C6 B5:.26 A5:.28 D#6:.46 E6:.4 G#5:.56 A5:1")),
              at(0.24, phrase(MUSIC_BOX, "mp A4:.48 E5:.54 F4:.46 E4+B4:.96 A4+C5:1"), -4))
    house = mix(at(0, phrase(CHOIR, "p A3+D#4:.46 G#3+E4:.96 A3+C4+E4:1.1")),
                at(1.42, phrase(BELL, "mp A3:1.5"), -2))
    return HALL(cut(mix(at(0, rattle(LATCH.scaled(1.8, ring=0.3), 0.3, 6, fall=0), -11), at(0.45, box),
                        at(1.71, house, -11),
                        at(0, rush({0: 0, 2.2: 1, 4.5: 0}, 250, 700, flutter=0.2), -27)), 5, fall=1.5),
                wet=-6)
