#!/usr/bin/python3
"""Remake the game's sounds: all of them, or those named. Or measure every finished file."""

import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from studio import master

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parent
MEASURED = {*master.ENCODERS, ".webm"}
HOUSE = {1: -18, 2: -23}   # LUFS, for a file without a recipe: effects are mono and music stereo
EDGE = -50                 # dBFS: louder than this at either end, and the cut may be heard


def report(file, recipe=None):
    """Prints what the game plays: how long, how loud (I integrated, M the loudest 400 ms), against
    what its recipe asks (~ for the house's level), its true peak and its ends. True if all is well."""
    sound = master.decode(file)
    repeats = recipe.repeats if recipe else 1
    lufs, peak = master.levels(sound, repeats)
    meter = master.reading(master.played(sound, repeats))
    aim = recipe.lufs if recipe else HOUSE[sound.ndim]
    first, last = master.edges(sound)
    faults = [fault for fault, found in [
        ("loud", lufs > aim + 1), ("quiet", lufs < aim - 1), ("peak", peak > master.HIGHEST_PEAK),
        ("cut", max(first, last) > EDGE)] if found]
    print(f"{str(file.relative_to(AUDIO)):42}{len(sound) / master.RATE:6.2f} s x{repeats}"
          f"{lufs:6.1f} {meter}{aim:6.1f}{'' if recipe else '~'}{peak:6.1f} dBTP"
          f"{first:5.0f}{last:5.0f} dBFS  {' '.join(faults)}")
    return not faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="such as mugs or sounds/mugs")
    parser.add_argument("--measure", action="store_true", help="only measure every finished file")
    arguments = parser.parse_args()
    for source in sorted(HERE.glob("sets/*.py")):
        importlib.import_module(f"sets.{source.stem}")
    recipes = {AUDIO / f"{recipe.path}{recipe.suffix}": recipe for recipe in master.RECIPES}
    if arguments.measure:
        print(f"{'file':42}{'length':>8} plays  LUFS    aim  true peak  first last 5 ms")
        files = [file for file in sorted(AUDIO.rglob("*")) if file.suffix in MEASURED]
        sys.exit(0 if all([report(file, recipes.get(file)) for file in files]) else 1)

    wanted = set(arguments.names)
    if unknown := wanted.difference(*(recipe.names for recipe in master.RECIPES)):
        parser.error(f"no recipe for {', '.join(sorted(unknown))}")

    for recipe in master.RECIPES:
        if not wanted or wanted & recipe.names:
            report(recipe.make(AUDIO), recipe)


if __name__ == "__main__":
    main()
