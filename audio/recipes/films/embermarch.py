#!/usr/bin/python3
"""Remake Embermarch's opening film from the layers in embermarch.svg and its music."""

import argparse
import random
import subprocess
import sys
import tempfile
from contextlib import contextmanager
from functools import cache
from math import sin, tau
from pathlib import Path
from xml.etree import ElementTree

import cairo

sys.dont_write_bytecode = True

from traveller import STRIDE, blend, ease, pose

HERE = Path(__file__).resolve().parent
PROJECT = HERE.parents[2]
SOURCE = HERE / "embermarch.svg"
FILM = PROJECT / "audio/Embermarch/EmbermarchIntro.webm"

WIDTH, HEIGHT, PIXELS, RATE, SECONDS = 800, 450, 1.6, 30, 12  # PIXELS to a unit of the stage
BAR = 4 / 3  # of the music, in seconds; he takes two steps to it
CUT, SLOWS, TITLE = 3 * BAR, 6.9, 6 * BAR
FIGURE = 0.17  # the traveller's scale on the track


class Layers:
    """The layers of the source, each rendered once for each fineness that is asked for."""

    def __init__(self, baker):
        self.baker = baker
        self.areas = {layer.get("id"): layer.get("data-area").split()
                      for layer in ElementTree.parse(SOURCE).iterfind("*[@data-area]")}

    @cache
    def pattern(self, name, density):
        x, y, width, _ = map(float, self.areas[name])
        others = [word for other in self.areas if other != name for word in ("--hide", other)]
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            subprocess.run([self.baker, PROJECT / "art", "--preview", SOURCE, file.name,
                            "--show", name, *others, "--area", *self.areas[name],
                            "--width", str(round(width * density * PIXELS))], check=True)
            picture = cairo.ImageSurface.create_from_png(file.name)
        scale = picture.get_width() / width
        pattern = cairo.SurfacePattern(picture)
        pattern.set_matrix(cairo.Matrix(scale, 0, 0, scale, -x * scale, -y * scale))
        pattern.set_filter(cairo.FILTER_BILINEAR)
        return pattern


class Frame:
    """The picture at one moment."""

    def __init__(self, surface, layers, time):
        self.pen, self.layers, self.time = cairo.Context(surface), layers, time
        self.pen.scale(PIXELS, PIXELS)
        self.camera = None  # x, y, zoom, and the horizon's height on the stage

    @contextmanager
    def at(self, x, y, scale=1, turn=0):
        self.pen.save()
        self.pen.translate(x, y)
        self.pen.scale(scale, scale)
        self.pen.rotate(turn)
        yield
        self.pen.restore()

    def plane(self, depth):
        """What the camera sees `depth` times as far away as the track."""
        x, y, zoom, horizon = self.camera
        scale = depth / (depth - 1 + 1 / zoom)
        return self.at(WIDTH / 2 - scale * x / depth, horizon - scale * y / depth, scale)

    def paint(self, name, density=1, alpha=1):
        self.pen.set_source(self.layers.pattern(name, density))
        self.pen.paint_with_alpha(alpha)

    def glow(self, x, y, radius, alpha):
        light = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
        light.add_color_stop_rgba(0.1, 1, 0.9, 0.6, alpha)
        light.add_color_stop_rgba(0.25, 1, 0.5, 0.16, alpha * 0.45)
        light.add_color_stop_rgba(1, 0.8, 0.2, 0.1, 0)
        with self.at(x, y, radius):
            self.pen.set_operator(cairo.OPERATOR_SCREEN)
            self.pen.set_source(light)
            self.pen.arc(0, 0, 1, 0, tau)
            self.pen.fill()

    def wipe(self, name, density, edge, softness):
        """A layer, as far as it lies left of `edge`."""
        mask = cairo.LinearGradient(edge - softness, 0, edge, 0)
        mask.add_color_stop_rgba(0, 0, 0, 0, 1)
        mask.add_color_stop_rgba(1, 0, 0, 0, 0)
        self.pen.set_source(self.layers.pattern(name, density))
        self.pen.mask(mask)

    def distance(self):
        with self.at(WIDTH / 2, self.camera[3]):
            self.paint("sky")
            with self.at(30 - 5 * self.time, 0):
                self.paint("clouds")
        with self.plane(30):
            self.paint("hills")
        with self.plane(7):
            self.paint("valley")

    def rooks(self):
        self.pen.set_source_rgb(0.11, 0.07, 0.2)
        for number, (x, y) in enumerate([(0, 0), (34, -16), (58, 10), (96, -6), (120, -26)]):
            wing = 6 * sin(11 * self.time + 2 * number)
            with self.at(x - 34 * self.time, y - wing / 6):
                for side in -1, 1:
                    self.pen.move_to(0, 0)
                    self.pen.curve_to(2 * side, -3, 5 * side, wing / 2 - 4, 10 * side, wing - 2)
                    self.pen.curve_to(5 * side, wing / 2 - 2, 3 * side, 0, 0, 2.5)
                self.pen.fill()

    def cloak(self, density):
        """Waves run down it, strip by strip."""
        self.pen.set_antialias(cairo.ANTIALIAS_NONE)
        for y in range(-60, 680, 4):
            loose = max(0, y / 680) ** 2
            with self.at(0, 0):
                self.pen.rectangle(-480, y, 640, 4)
                self.pen.clip()
                self.pen.translate(34 * loose * sin(y / 95 - 1.5 * tau * self.time / BAR), 0)
                self.paint("cloak", density)

    def traveller(self, x, zoom):
        pen, density = self.pen, FIGURE * zoom * 1.3
        with self.at(x, 102, FIGURE):
            with self.at(0, 0):
                pen.scale(330, 30)
                pen.arc(-0.15, 0.2, 1, 0, tau)
            pen.set_source_rgba(0.09, 0.05, 0.16, 0.45)
            pen.fill()
            with self.at(0, 0):
                pen.rectangle(-640, -1240, 1180, 1300)
                pen.clip()
                pen.push_group()
                for name, px, py, turn in pose(*gait(self.time)):
                    with self.at(px, py, turn=turn):
                        if name == "cloak":
                            self.cloak(density)
                        else:
                            self.paint(name, density)
                pen.set_operator(cairo.OPERATOR_ATOP)  # dusk, until the lamps reach him
                pen.set_source_rgba(0.16, 0.07, 0.24, 0.36 - 0.24 * ease(self.time, 3, TITLE))
                pen.paint()
                figure = pen.pop_group()
                for shift, rim in (-6, (0.12, 0.05, 0.13)), (6, (1, 0.62, 0.34)):
                    with self.at(shift, -3):
                        pen.set_source_rgb(*rim)
                        pen.mask(figure)
                pen.set_source(figure)
                pen.paint()

    def embers(self, count, drift):
        """They blow from the fair, the near ones larger and faster."""
        dice = random.Random(1)
        for _ in range(count):
            near, x, y, beat = dice.random() ** 2, dice.random(), dice.random(), dice.random()
            x = (x * 900 - (0.4 + near) * (46 * self.time + drift)) % 900 - 50
            y = (y * 500 - (14 + 30 * near) * self.time + 12 * sin(x / 70 + tau * beat)) % 500 - 25
            flicker = 0.7 + 0.3 * sin(self.time * (4 + 5 * beat) + tau * beat)
            self.glow(x, y, 3.5 + 8 * near, flicker * ease(y, -40, 180))


def gait(time):
    """The strides that he has made, and his pace. He takes a second to stop."""
    slowing = min(1, max(0, time - SLOWS))
    return (min(time, SLOWS) + slowing - slowing**2 / 2) / BAR, 1 - ease(slowing)


def walked(time):
    """His x on the track, which ends at the brow of the hill."""
    return -235 - (gait(SECONDS)[0] - gait(time)[0]) * STRIDE * FIGURE


def moor(frame):
    """Down from the stars to a small figure on the skyline, and a light far ahead."""
    time = frame.time
    x, zoom = blend((-1590, 0.56), (-1400, 0.74), time / CUT)
    frame.camera = x, 56, zoom, 560 - 245 * ease(time, -0.2, 2.4)
    frame.distance()
    with frame.plane(7), frame.at(-90, -190):
        frame.rooks()
    with frame.plane(7), frame.at(50, 2, 0.26):
        frame.glow(130, 20, 420, 0.4)
        frame.paint("fair", 0.4)
        frame.paint("lamps", 0.4)
    with frame.plane(2.2):
        frame.paint("heath")
    with frame.plane(1):
        frame.paint("track", 0.8)
        frame.traveller(walked(time) - 900, 0.8)
    with frame.plane(0.6), frame.at(-1900, 30, 2.5):
        frame.paint("verge", 1.6)
    frame.embers(16, x / 2)


def arrival(frame):
    """Beside him as he walks, then back and up as the fair lights its lamps."""
    time = frame.time
    beside = walked(time) + 60, 28, 1.8, 284
    above = 0, -42, 1 + 0.012 * (time - TITLE), 270
    frame.camera = blend(beside, above, ease(time, 5.1, 8.5))
    frame.distance()
    with frame.plane(3), frame.at(40, 4, 0.86):
        frame.paint("fairground", 1.2)
        frame.paint("fair", 1.2)
        frame.wipe("lamps", 1.2, -120 + 660 * ease(time, 4.4, TITLE), 90)
    with frame.plane(2.2):
        frame.paint("heath", 1.3)
    with frame.plane(1):
        frame.paint("track", 1.8)
        frame.traveller(walked(time), 1.8)
    with frame.plane(0.77):
        frame.paint("verge", 2)
    frame.embers(60, frame.camera[0] / 2)


def title(frame):
    """It catches like a fuse, from left to right, and throws sparks."""
    since, burn = frame.time - TITLE + 0.1, 0.6
    with frame.at(WIDTH / 2, 108, 1.25 + 0.015 * since, -0.03):
        frame.wipe("title", 1.5, -200 + 460 * since / burn, 50)
        dice = random.Random(2)
        for _ in range(90):
            along, y, wind, life = (dice.random() for _ in range(4))
            age, life = since - along * burn, 0.5 + 1.5 * life
            if 0 < age < life:
                frame.glow(-190 + 390 * along + (wind - 0.7) * 60 * age,
                           10 - 56 * y - (10 + 40 * y) * age, 4 + 6 * wind, 1 - age / life)


def draw(surface, layers, time):
    frame = Frame(surface, layers, time)
    (moor if time < CUT else arrival)(frame)
    frame.paint("vignette", alpha=0.8)
    title(frame)
    frame.pen.set_source_rgba(0, 0, 0, ease(time, 0.7, 0) + ease(time, 10.9, SECONDS - 0.1))
    frame.pen.paint()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("baker", nargs="?", default=PROJECT / "build/release/bin/larkmoor-bake")
    layers = Layers(parser.parse_args().baker)
    width, height = round(WIDTH * PIXELS), round(HEIGHT * PIXELS)
    FILM.parent.mkdir(exist_ok=True)
    command = [
        "ffmpeg", "-v", "error", "-y",
        *f"-f rawvideo -pix_fmt bgr0 -s {width}x{height} -r {RATE} -i -".split(),
        "-i", HERE / "embermarch-music.opus",
        *"-c:v libvpx-vp9 -pix_fmt yuv420p -crf 26 -b:v 1800k -cpu-used 3 -row-mt 1".split(),
        *f"-colorspace smpte170m -c:a copy -t {SECONDS}".split(), FILM,
    ]
    with subprocess.Popen(command, stdin=subprocess.PIPE) as encoder:
        for number in range(SECONDS * RATE):
            surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width, height)
            draw(surface, layers, number / RATE)
            surface.flush()
            encoder.stdin.write(surface.get_data())
    sys.exit(encoder.returncode)


if __name__ == "__main__":
    main()
