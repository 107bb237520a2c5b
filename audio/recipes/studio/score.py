"""A notation for music, and the sampled instruments that play it.

    mp A4:1 F5:1.5 E5:.5 | D3+A3:2 r:1 |

A note is its pitch (C4 is middle C; # and b as usual), a colon and its length in beats. Without
a length it is as long as the one before. `+` joins a chord, `r` rests, `|` ends a bar and is
checked, and pp, p, mp, mf, f or ff holds until the next such mark.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import mido
import numpy as np

from .master import loudness
from .signals import RATE, dice, gain, mix, samples

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
VELOCITIES = {"pp": 44, "p": 54, "mp": 65, "mf": 77, "f": 90, "ff": 106}
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
EXPRESSION = 11
TICKS_A_SECOND = 1000


@dataclass(frozen=True)
class Instrument:
    program: int          # General MIDI, counted from 0
    hold: float = 1.0     # how long a note sounds, as a share of its written length
    breathes: bool = False  # bowed or blown: swells and eases within a note
    early: float = 0.0    # slow to speak, so played that many seconds ahead


PIANO = Instrument(0, hold=1.15)
HARPSICHORD = Instrument(6, hold=0.9)
CELESTA = Instrument(8)
GLOCKENSPIEL = Instrument(9, hold=2)
MUSIC_BOX = Instrument(10, hold=2)
VIBRAPHONE = Instrument(11)
MARIMBA = Instrument(12)
BELL = Instrument(14)
DULCIMER = Instrument(15, hold=2)
ACCORDION = Instrument(21, hold=0.85, breathes=True)
GUITAR = Instrument(24, hold=1.9)
FIDDLE = Instrument(40, breathes=True, early=0.02)
CELLO = Instrument(42, hold=1.03, breathes=True, early=0.03)
TREMOLO = Instrument(44, breathes=True)
PIZZICATO = Instrument(45)
HARP = Instrument(46, hold=2)
TIMPANI = Instrument(47, hold=2)
VIOLINS = Instrument(48, hold=1.03, breathes=True, early=0.04)
SLOW_STRINGS = Instrument(49, breathes=True, early=0.12)
CHOIR = Instrument(52, breathes=True, early=0.08)
TROMBONE = Instrument(57, hold=0.9)
MUTED_TRUMPET = Instrument(59, hold=0.9)
HORNS = Instrument(60, breathes=True)
OBOE = Instrument(68, hold=0.9)
BASSOON = Instrument(70, hold=0.9)
CLARINET = Instrument(71, hold=0.8)
FLUTE = Instrument(73, breathes=True, early=0.02)
RECORDER = Instrument(74, hold=0.97, breathes=True)
WAR_DRUM = Instrument(116, hold=2)


def key_number(name):
    step, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + STEPS[step] + {"#": 1, "b": -1, "": 0}[accidental]


def read(text, metre=None):
    """Yield (beat, length, keys, velocity) for each note or chord."""
    beat, length, velocity, bars = 0, 1, VELOCITIES["mf"], 0
    for word in text.replace("|", " | ").split():
        if word == "|":
            bars += 1
            if abs(beat - bars * metre) > 0.01:
                raise ValueError(f"bar {bars} does not have {metre} beats in: {text}")
        elif word in VELOCITIES:
            velocity = VELOCITIES[word]
        else:
            names, _, written = word.partition(":")
            length = float(written or length)
            if names != "r":
                yield beat, length, [key_number(name) for name in names.split("+")], velocity
            beat += length


def octave(shift, text):
    """The same notes, that many octaves higher."""
    return re.sub(r"([A-G][#b]?)(\d)", lambda note: f"{note[1]}{int(note[2]) + shift}", text)


class Chords(dict):
    """A piece's chords by name, each a bass note and three voices above it."""

    def __call__(self, names):
        return [self[name] for name in names.split()]


def figure(pattern, chords):
    """A bar of `pattern` on each chord; {0} in the pattern is the chord's lowest note."""
    return " ".join(pattern.format(*chord.split()) + " |" for chord in chords)


def perform(instrument, notes):
    """Play (start, seconds, key, velocity) notes through FluidSynth, dry and in mono."""
    events = [(0, mido.Message("program_change", program=instrument.program))]
    for start, seconds, key, velocity in notes:
        again = [other for other, _, same, _ in notes if same == key and other > start]
        end = min([start + seconds * instrument.hold, *again]) - 0.002
        events += [(start, mido.Message("note_on", note=key, velocity=min(round(velocity), 127))),
                   (end, mido.Message("note_off", note=key))]
    if instrument.breathes:
        events += _breathing(notes)
    events.append((max(time for time, _ in events) + 3, mido.MetaMessage("end_of_track")))

    track, now = mido.MidiTrack(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * TICKS_A_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        # A MIDI file that names no tempo has two beats a second.
        mido.MidiFile(ticks_per_beat=TICKS_A_SECOND // 2, tracks=[track]).save(midi)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{RATE}", "-Traw", "-Ofloat",
                        "-F", raw, SOUND_FONT, midi], check=True)
        # One channel only: in some samples the two are out of phase and would cancel.
        return np.fromfile(raw, np.float32)[::2].astype(float)


def _evened(instrument, notes):
    """The notes with velocities that make up for the instrument's weak and strong keys."""
    keys = sorted({key for _, _, key, _ in notes})
    scale = perform(instrument, [(4 * n, 0.6, key, 70) for n, key in enumerate(keys)])
    levels = np.array([scale[samples(4 * n):samples(4 * n + 0.6)].std() for n in range(len(keys))])
    # Level goes with the square of velocity; stop short of full, as harder is also brighter.
    factors = dict(zip(keys, (np.median(levels) / levels) ** 0.3))
    return [(start, seconds, key, velocity * factors[key]) for start, seconds, key, velocity in notes]


def _breathing(notes):
    """Expression that leans into each long note and eases off it."""
    points = {}
    for start, seconds, _, _ in notes:
        points[start] = 104
        if seconds > 0.6:
            points[start + 0.45 * seconds] = 120
            points[start + 0.9 * seconds] = 100
    times, values = zip(*sorted(points.items()))
    return [(time, mido.Message("control_change", control=EXPRESSION,
                                value=round(np.interp(time, times, values))))
            for time in np.arange(0, times[-1], 0.02)]


def phrase(instrument, text):
    """A few notes for an effect. Their lengths are in seconds."""
    notes = [(start, seconds, key, velocity)
             for start, seconds, keys, velocity in read(text) for key in keys]
    return perform(instrument, notes)


@dataclass
class Part:
    instrument: Instrument
    db: float       # its loudness while it plays, against the other parts
    pan: float      # -1 is left, 1 right
    entries: dict   # {bar: notation}


@dataclass
class Score:
    """Bars count from 1. `tempo` and `swell` run smoothly between their points."""

    metre: int
    tempo: dict     # {bar: beats a minute}
    parts: list
    swell: dict = field(default_factory=lambda: {1: 1})   # {bar: factor on every velocity}

    def render(self):
        return mix(*(self._stem(part) for part in self.parts))

    def _along(self, points, beat):
        return np.interp(1 + beat / self.metre, list(points), list(points.values()))

    def _time(self, beat):
        step = 1 / 48
        return np.sum(60 * step / self._along(self.tempo, np.arange(round(beat / step)) * step))

    def _notes(self, part):
        """As a player would give them: the first beat leant on, nothing quite even."""
        for bar, text in part.entries.items():
            for beat, length, keys, velocity in read(text, self.metre):
                beat += (bar - 1) * self.metre
                stress = 1.05 if beat % self.metre == 0 else 1 if beat % 1 == 0 else 0.94
                start = self._time(beat) - part.instrument.early + dice.normal(0, 0.007)
                seconds = self._time(beat + length) - self._time(beat)
                for key in keys:
                    touch = stress * self._along(self.swell, beat) * dice.normal(1, 0.025)
                    yield max(start, 0), seconds, key, velocity * touch

    def _stem(self, part):
        sound = perform(part.instrument, _evened(part.instrument, list(self._notes(part))))
        sound = np.outer(sound / np.abs(sound).max(), np.sqrt([1 - part.pan, 1 + part.pan]))
        return sound * gain(-23 + part.db - loudness(sound))
