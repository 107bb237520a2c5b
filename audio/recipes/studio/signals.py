"""Sources, filters, envelopes, and laying one sound over another."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

# The one source of chance, seeded anew for each sound. RandomState's stream never changes.
dice = np.random.RandomState()


def seed(name):
    dice.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of each sample."""
    return np.arange(samples(seconds)) / RATE


def gain(db):
    return 10 ** (db / 20)


def curve(points):
    """Straight lines through {time: value}, up to the last time."""
    return np.interp(clock(max(points)), list(points), list(points.values()))


def wander(seconds, rate):
    """A smooth random drift between -1 and 1 that turns about `rate` times a second."""
    knots = dice.uniform(-1, 1, int(seconds * rate) + 2)
    whole, part = np.divmod(clock(seconds) * rate, 1)
    before, after = knots[whole.astype(int)], knots[whole.astype(int) + 1]
    return before + (after - before) * (1 - np.cos(np.pi * part)) / 2


def noise(seconds):
    return dice.standard_normal(samples(seconds))


def tone(pitch, harmonics=(1,)):
    """An oscillator that follows the curve `pitch`, with the strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(n * phase) for n, strength in enumerate(harmonics, 1))


def _filtered(sound, kind, edges, order):
    return signal.sosfilt(signal.butter(order, edges, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, edge, order=2):
    return _filtered(sound, "lowpass", edge, order)


def highpass(sound, edge, order=2):
    return _filtered(sound, "highpass", edge, order)


def band(sound, low, high, order=2):
    return _filtered(sound, "bandpass", (low, high), order)


def fade(sound, rise=0.001, fall=0.02):
    sound = sound.copy()
    for end, seconds in (sound, rise), (sound[::-1], fall):
        ramp = np.sin(np.linspace(0, np.pi / 2, min(samples(seconds), len(sound)))) ** 2
        end[:len(ramp)].T[...] *= ramp
    return sound


def cut(sound, seconds, fall=None):
    """The first `seconds` of a sound, fading over the second half unless `fall` says otherwise."""
    return fade(sound[:samples(seconds)], fall=fall or seconds / 2)


def die_away(sound):
    """Let a sound fall by 60 dB over its length."""
    return sound * gain(np.linspace(0, -60, len(sound)))


def stereo(sound):
    return np.column_stack([sound, sound])


def delayed(sound, seconds):
    return np.concatenate([np.zeros((samples(seconds), *sound.shape[1:])), sound])


def at(seconds, sound, db=0):
    """A layer for `mix`: the sound starts at that time and peaks at that level."""
    return delayed(sound * gain(db) / np.abs(sound).max(), seconds)


def mix(*layers):
    total = np.zeros(max(layer.shape for layer in layers))
    for layer in layers:
        total[:len(layer)] += layer
    return total
