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
ENCODER_LOSS = 0.4  # what encoding takes off the loudness, at a first guess
TOLERANCE = 0.2     # dB between a finished file's loudness and its recipe's
SHORT = 0.5         # seconds: a shorter sound is measured by its loudest 400 ms
EDGE = 0.005        # seconds at each end whose level is reported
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


def _meter(sound):
    """(integrated LUFS, loudest momentary LUFS, true peak). The meter needs 0.4 s, so silence is
    added to the shortest sounds. The game plays a mono sound from both speakers at full strength,
    so it is measured as both, 3 dB above what the meter would read for one."""
    meter = "apad=whole_dur=0.5,ebur128=peak=true:dualmono=true:framelog=verbose"
    report = _ffmpeg(["-v", "verbose", *_raw_input(sound), "-af", meter, "-f", "null", "-"], sound)
    momentary = max(float(value) for value in re.findall(r" M: *(-?[\d.]+)", report))
    integrated, peak = (float(re.findall(rf"{label}: +(\S+)", report)[-1]) for label in ("I", "Peak"))
    return integrated, momentary, peak


def played(sound, repeats=1):
    """The sound as the game plays it: once, or that many times end to end."""
    return np.concatenate([sound] * repeats)


def reading(sound):
    """I for integrated loudness, or M where the meter has too few blocks for an integral."""
    return "M" if len(sound) < samples(SHORT) else "I"


def levels(sound, repeats=1):
    """(LUFS, true peak) of the sound as the game plays it, read as `reading` says."""
    sound = played(sound, repeats)
    integrated, momentary, peak = _meter(sound)
    return (momentary if reading(sound) == "M" else integrated), peak


def loudness(sound, repeats=1):
    return levels(sound, repeats)[0]


def decode(file):
    """A finished file's sound as the game has it: at RATE, with a column for each channel of two."""
    channels = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "a:0", "-show_entries",
                               "stream=channels", "-of", "csv=p=0", file],
                              capture_output=True, check=True, text=True).stdout
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", file, "-vn", "-ar", str(RATE), "-f", "f32le", "-"],
                         capture_output=True, check=True).stdout
    sound = np.frombuffer(raw, "<f4").astype(float)
    return sound if int(channels) == 1 else sound.reshape(-1, int(channels))


def edges(sound):
    """The peak level, in dBFS, of the first and of the last EDGE seconds."""
    ends = sound[:samples(EDGE)], sound[-samples(EDGE):]
    return [20 * np.log10(max(np.abs(end).max(), 1e-6)) for end in ends]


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


def _levelled(sound, lufs, repeats):
    for _ in range(3):   # limiting takes some loudness back
        sound = sound * gain(lufs - loudness(_limited(sound), repeats))
    return _limited(sound)


@dataclass
class Recipe:
    path: str               # under audio/, without the suffix
    lufs: float
    function: Callable
    seconds: float | None   # given for a sound that keeps time with a picture or with itself
    suffix: str
    repeats: int            # times the game plays it end to end

    @property
    def names(self):
        return {self.path, self.path.rpartition("/")[2]}

    def make(self, root):
        """Write the file and return its path. It is encoded again until it measures as it should."""
        seed(self.path)
        sound = highpass(self.function(), 35)
        sound = _fitted(sound, self.seconds) if self.seconds else _trimmed(sound)
        sound = _levelled(sound / np.abs(sound).max(), self.lufs + ENCODER_LOSS, self.repeats)
        file = root / f"{self.path}{self.suffix}"
        file.parent.mkdir(parents=True, exist_ok=True)
        for _ in range(4):
            _ffmpeg([*_raw_input(sound), *ENCODERS[self.suffix],
                     "-b:a", "96k" if sound.ndim == 1 else "128k", file], sound)
            lufs, peak = levels(decode(file), self.repeats)
            if abs(lufs - self.lufs) <= TOLERANCE:
                break
            sound = _limited(sound * gain(self.lufs - lufs))
        if peak > HIGHEST_PEAK:
            raise ValueError(f"{file} peaks at {peak} dB")
        return file


def effect(path, lufs=-18, seconds=None, suffix=".mp3", repeats=1):
    """Marks the function that makes audio/<path><suffix>, at `lufs` as the game plays it."""
    def register(function):
        RECIPES.append(Recipe(path, lufs, function, seconds, suffix, repeats))
        return function
    return register


def music(path, **options):
    return effect(path, lufs=-23, **options)
