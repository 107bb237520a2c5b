"""The places in which a sound is heard."""

from dataclasses import dataclass

import numpy as np
from scipy.signal import fftconvolve

from .signals import band, delayed, dice, die_away, fade, gain, mix, noise, samples

# Air and walls swallow the treble first: (low, high, share of the room's decay time).
BANDS = ((90, 500, 1), (500, 1600, 0.9), (1600, 4000, 0.65), (4000, 9000, 0.35))


@dataclass(frozen=True)
class Room:
    decay: float   # seconds to fall by 60 dB
    gap: float     # seconds until the nearest wall answers

    def response(self):
        tail = mix(*(die_away(band(noise(self.decay * share), low, high))
                     for low, high, share in BANDS))
        walls = np.zeros(samples(self.gap * 6))
        walls[dice.randint(0, samples(self.gap * 4), 8)] = dice.uniform(-9, 9, 8)
        echo = delayed(mix(fade(tail, rise=self.gap * 2), band(walls, 200, 4000)), self.gap)
        return echo / np.linalg.norm(echo) / 2

    def __call__(self, sound, wet=-8):
        """The sound with this room's answer, which `wet` turns up or down."""
        if sound.ndim == 1:
            echo = fftconvolve(sound, self.response())
        else:
            echo = np.column_stack([fftconvolve(sound.mean(axis=1), self.response()) for _ in "LR"])
        return mix(sound, echo * gain(wet))


CLOSE = Room(decay=0.25, gap=0.004)
CELL = Room(decay=0.8, gap=0.008)
CORRIDOR = Room(decay=1.6, gap=0.017)
BASEMENT = Room(decay=2.0, gap=0.013)
OUTDOORS = Room(decay=0.6, gap=0.03)
HALL = Room(decay=2.7, gap=0.024)
