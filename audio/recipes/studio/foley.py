"""Things that ring, and the ways to set them ringing.

An `effort` is a curve's points, {time: strength from 0 to 1}; it also sets the length.
"""

from dataclasses import dataclass, replace

import numpy as np
from scipy.signal import fftconvolve

from .signals import (RATE, at, band, clock, curve, dice, die_away, fade, gain, lowpass, mix, noise,
                      samples, tone, wander)


@dataclass(frozen=True)
class Body:
    """An object, as the frequencies at which it rings. Higher ones are weaker and die sooner."""

    modes: tuple
    ring: float        # seconds until the lowest mode has fallen by 60 dB
    tilt: float = -2   # dB per octave

    def scaled(self, pitch=1, ring=1):
        return replace(self, modes=tuple(f * pitch for f in self.modes), ring=self.ring * ring)

    def response(self):
        """What one tap sets off. No two land on the same spot, so the modes' shares vary."""
        time = clock(self.ring)
        total = np.zeros(len(time))
        for mode in self.modes:
            octaves = np.log2(mode / self.modes[0])
            share = dice.choice((-1, 1)) * dice.uniform(0.4, 1) * gain(self.tilt * octaves)
            life = self.ring * 0.76 ** octaves * dice.uniform(0.6, 1)
            total += share * np.sin(2 * np.pi * mode * time) * gain(-60 * time / life)
        return total


def bar(lowest, ring, tilt=-2):
    """A rod or tube. Being never quite round, it has its modes in pairs that beat."""
    ratios = (1, 2.756, 5.404, 8.933, 13.34, 18.64, 24.81, 31.87)
    modes = (lowest * ratio * twin for ratio in ratios for twin in (1, 1.007))
    return Body(tuple(mode for mode in modes if mode < 15000), ring, tilt)


def shell(lowest, highest, count, ring, tilt=-2):
    """A plate, box or vessel: many modes at uneven steps."""
    steps = np.arange(count) + 0.45 * np.sin(np.arange(count) ** 2 * lowest)
    return Body(tuple(lowest * (highest / lowest) ** (steps / (count - 1)) ** 0.8), ring, tilt)


CELL_BAR = bar(196, ring=1.6, tilt=1)
GATE = shell(125, 6500, 56, ring=2.4, tilt=0.5)
IRON_PLATE = shell(165, 5200, 30, ring=1.5, tilt=0)
LATCH = shell(620, 8500, 22, ring=0.13, tilt=-1)
HINGE = shell(430, 4600, 14, ring=0.12, tilt=-1)
KEY = bar(2300, ring=0.3)
TIN = shell(690, 8200, 16, ring=0.24, tilt=-1.5)
WOOD = shell(190, 3800, 26, ring=0.15, tilt=-0.5)
CARDBOARD = shell(150, 2800, 30, ring=0.12, tilt=0)
PLASTIC = shell(850, 6000, 12, ring=0.04)
STONE = shell(210, 5000, 44, ring=0.09, tilt=0)


def puff(seconds, low, high):
    """A burst of noise that dies at once."""
    return fade(die_away(band(noise(seconds), low, high)), fall=seconds / 4)


def thud(pitch, seconds=0.2):
    """The weight behind a blow."""
    sagging = curve({0: pitch * 1.6, seconds / 6: pitch, seconds: pitch * 0.8})
    return mix(at(0, fade(die_away(tone(sagging, (1, 0.35, 0.15))), rise=0.002)),
               at(0, puff(seconds, pitch, pitch * 7), -4))


def strike(body, hardness=7000):
    """One blow. `hardness` is the highest frequency that the striker passes on."""
    return lowpass(mix(at(0, body.response()), at(0, puff(0.03, 400, 10000), -7)), hardness)


def rattle(body, seconds, count, fall=-14, spread=0.06):
    """Loose things knocking together, each knock weaker until the last is `fall` dB down."""
    moments = np.cumsum(dice.uniform(0.3, 1.7, count))
    moments = (moments - moments[0]) / (moments[-1] - moments[0])
    return mix(*(at(moment * seconds, strike(body.scaled(1 + dice.uniform(-spread, spread))),
                    fall * moment - dice.uniform(0, 5)) for moment in moments))


def crackle(effort, rate, low, high):
    """Up to `rate` tiny snaps a second, few of them loud: fibres, grit, sparks."""
    strength = curve(effort)
    snaps = dice.random_sample(len(strength)) < strength * rate / RATE
    sizes = np.minimum(dice.exponential(size=len(strength)), 3) * np.sqrt(strength)
    grains = snaps * sizes * dice.choice((-1, 1), len(strength))
    return band(mix(*(fftconvolve(grains * (np.arange(len(grains)) % 6 == kind),
                                  die_away(noise(0.004 + 0.002 * kind))) for kind in range(6))),
                low, high)


def rush(effort, low, high, flutter=0.0):
    """Moving air, gas or cloth."""
    seconds = max(effort)
    return band(noise(seconds), low, high) * curve(effort) * (1 + flutter * wander(seconds, 35))


def scrape(body, effort, roughness=30):
    """A body dragged over something rough, catching `roughness` times a second."""
    seconds = max(effort)
    friction = noise(seconds) * curve(effort) * gain(9 * wander(seconds, roughness))
    return mix(at(0, fftconvolve(friction, body.response())), at(0, band(friction, 500, 4000), -10))


def creak(body, effort, pitch, jitter=0.025):
    """A joint that sticks and slips, as often a second as the points of `pitch` say.

    A little `jitter` sings like a hinge; near 1 it rasps with no note left.
    """
    seconds = max(effort)
    rate = curve(pitch) * (1 + 0.04 * wander(seconds, 14) + jitter * wander(seconds, 170))
    turns = np.cumsum(rate) / RATE
    slips = np.diff(turns % 1 - 0.5, prepend=-0.5) * curve(effort) * gain(4 * wander(seconds, 20))
    return fftconvolve(lowpass(slips, 5000), body.response())


def footstep():
    """A boot on concrete: heel, sole and a little grit."""
    floor = STONE.scaled(dice.uniform(0.9, 1.1))
    roll = dice.uniform(0.06, 0.085)
    return mix(at(0, strike(floor, 3200)), at(0, thud(dice.uniform(85, 100), 0.15), -9),
               at(roll, strike(floor.scaled(1.3), 2200), -7),
               at(0.03, crackle({0: 0, 0.04: 1, 0.17: 0}, 900, 1200, 6000), -19))


def bolt():
    """A lock's bolt sliding back to its stop."""
    return mix(at(0, strike(LATCH), -7), at(0.01, scrape(LATCH, {0: 0, 0.05: 1, 0.12: 0}), -15),
               at(0.13, strike(LATCH.scaled(0.55, ring=1.6))), at(0.13, thud(130, 0.12), -6))


def clang(body, weight):
    """Heavy iron meeting its stop, and shuddering."""
    return mix(at(0, strike(body, 5500)), at(0, thud(weight, 0.35), -9),
               at(0.04, rattle(body.scaled(1.7, ring=0.3), 0.22, 4), -11))


def rustle(seconds):
    """A sheet of paper bending."""
    bend = {0: 0, seconds / 6: 1, seconds / 2: 0.45, seconds * 0.7: 0.8, seconds: 0}
    return mix(at(0, crackle(bend, 260, 900, 7500)), at(0, rush(bend, 500, 4500, flutter=0.9), -8))


def swish(seconds, low, high):
    """Something passing through the air: its sound climbs from `low` to `high` as it goes by."""
    layers = []
    for share in np.linspace(0, 1, 7):
        pitch, nearest = low * (high / low) ** share, seconds * (0.3 + 0.3 * share)
        air = band(noise(seconds), pitch / 1.25, pitch * 1.25)
        layers.append(at(0, air * curve({0: 0, nearest: 1, seconds: 0}) ** 2.5, -7 * share))
    return mix(*layers)


def beep(pitch, seconds):
    """A small loudspeaker in a plastic case."""
    sound = tone(np.full(samples(seconds), pitch), (1, 0.12, 0.22, 0.03, 0.06))
    return fade(sound, rise=0.004, fall=seconds / 2)
