"""From a recipe to a finished file: trimmed, levelled, encoded and measured."""

import re
import subprocess
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage, signal

from .signals import RATE, fade, gain, highpass, samples, seed

CEILING = -1.7      # leaves the encoder room to overshoot
HIGHEST_PEAK = -1   # of the decoded file
ENCODER_LOSS = 0.4  # what encoding takes off the loudness
RECIPES = []


def _raw_input(sound):
    return ["-f", "f32le", "-ar", str(RATE), "-ac", str(sound.ndim), "-i", "-"]


def _ffmpeg(arguments, sound=None):
    data = b"" if sound is None else sound.astype("<f4").tobytes()
    return subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-y", *arguments],
                          input=data, capture_output=True, check=True).stderr.decode()


def _measure(source, sound=None):
    """(LUFS, true peak). The meter needs 0.4 s, so silence is added for the shortest sounds."""
    meter = "apad=whole_dur=0.5,ebur128=peak=true:framelog=verbose"
    report = _ffmpeg([*source, "-af", meter, "-f", "null", "-"], sound)
    return [float(re.findall(rf"{label}: +(\S+)", report)[-1]) for label in ("I", "Peak")]


def loudness(sound):
    return _measure(_raw_input(sound), sound)[0]


def _magnitude(sound):
    return np.abs(sound).reshape(len(sound), -1).max(axis=1)


def _trimmed(sound):
    """Without silence before it, and faded where its tail is past hearing."""
    level = _magnitude(sound) / np.abs(sound).max()
    sound = sound[np.argmax(level > gain(-50)):np.flatnonzero(level > gain(-56))[-1]]
    return fade(sound, rise=0.0007, fall=min(len(sound) / RATE / 6, 1))


def _limited(sound):
    """Duck smoothly round each peak above the ceiling, those between samples too."""
    peaks = _magnitude(signal.resample_poly(sound, 4, 1)).reshape(-1, 4).max(axis=1)
    reach = samples(0.004)
    duck = ndimage.minimum_filter1d(gain(CEILING) / np.maximum(peaks, gain(CEILING)), 2 * reach + 1)
    for _ in range(2):
        duck = ndimage.uniform_filter1d(duck, reach)
    return (sound.T * duck).T


def _levelled(sound, lufs):
    sound = sound / np.abs(sound).max()
    for _ in range(3):   # limiting takes some loudness back
        sound = sound * gain(lufs - loudness(_limited(sound)))
    return _limited(sound)


@dataclass
class Recipe:
    path: str   # under audio/, without ".mp3"
    lufs: float
    function: Callable

    @property
    def names(self):
        return {self.path, self.path.rpartition("/")[2]}

    def make(self, root):
        """Write the file; return its seconds, LUFS and true peak."""
        seed(self.path)
        sound = _levelled(_trimmed(highpass(self.function(), 35)), self.lufs + ENCODER_LOSS)
        file = root / f"{self.path}.mp3"
        file.parent.mkdir(parents=True, exist_ok=True)
        _ffmpeg([*_raw_input(sound), "-c:a", "libmp3lame", "-b:a", "96k" if sound.ndim == 1 else "128k",
                 "-id3v2_version", "0", "-write_xing", "0", file], sound)
        lufs, peak = _measure(["-i", file])
        if peak > HIGHEST_PEAK:
            raise ValueError(f"{file} peaks at {peak} dB")
        return len(sound) / RATE, lufs, peak


def effect(path, lufs=-18):
    """Marks the function that makes audio/<path>.mp3."""
    def register(function):
        RECIPES.append(Recipe(path, lufs, function))
        return function
    return register


def music(path):
    return effect(path, lufs=-23)
