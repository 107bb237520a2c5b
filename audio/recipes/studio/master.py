"""From a recipe to a finished file: trimmed, levelled, encoded and measured."""

import re
import subprocess
from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage, signal

from .signals import RATE, fade, gain, highpass, mix, samples, seed

CEILING = -1.7      # leaves the encoder room to overshoot
HIGHEST_PEAK = -1   # of the decoded file
ENCODER_LOSS = 0.4  # what encoding takes off the loudness
ENCODERS = {
    ".mp3": ["-c:a", "libmp3lame", "-id3v2_version", "0", "-write_xing", "0"],
    ".opus": ["-c:a", "libopus", "-fflags", "+bitexact"],   # for films; the build does not copy it
}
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


def measure(file):
    """A finished file's seconds, LUFS and true peak."""
    decoded = subprocess.run(["ffmpeg", "-i", file, "-ac", "1", "-ar", str(RATE), "-f", "u8", "-"],
                             capture_output=True, check=True).stdout
    return len(decoded) / RATE, *_measure(["-i", file])


def _magnitude(sound):
    return np.abs(sound).reshape(len(sound), -1).max(axis=1)


def _trimmed(sound):
    """Without silence before it, and faded where its tail is past hearing."""
    level = _magnitude(sound) / np.abs(sound).max()
    sound = sound[np.argmax(level > gain(-50)):np.flatnonzero(level > gain(-56))[-1]]
    return fade(sound, rise=0.0007, fall=min(len(sound) / RATE / 6, 1))


def _fitted(sound, seconds):
    """Exactly that long, with nothing moved."""
    sound = mix(sound, np.zeros((samples(seconds), *sound.shape[1:])))[:samples(seconds)]
    return fade(sound, rise=0.005, fall=seconds / 8)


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
    path: str               # under audio/, without the suffix
    lufs: float
    function: Callable
    seconds: float | None   # given for a sound that keeps time with a picture or with itself
    suffix: str

    @property
    def names(self):
        return {self.path, self.path.rpartition("/")[2]}

    def make(self, root):
        """Write the file and return its path."""
        seed(self.path)
        sound = highpass(self.function(), 35)
        sound = _fitted(sound, self.seconds) if self.seconds else _trimmed(sound)
        sound = _levelled(sound, self.lufs + ENCODER_LOSS)
        file = root / f"{self.path}{self.suffix}"
        file.parent.mkdir(parents=True, exist_ok=True)
        _ffmpeg([*_raw_input(sound), *ENCODERS[self.suffix],
                 "-b:a", "96k" if sound.ndim == 1 else "128k", file], sound)
        _, peak = _measure(["-i", file])
        if peak > HIGHEST_PEAK:
            raise ValueError(f"{file} peaks at {peak} dB")
        return file


def effect(path, lufs=-18, seconds=None, suffix=".mp3"):
    """Marks the function that makes audio/<path><suffix>."""
    def register(function):
        RECIPES.append(Recipe(path, lufs, function, seconds, suffix))
        return function
    return register


def music(path, **options):
    return effect(path, lufs=-23, **options)
