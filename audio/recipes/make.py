#!/usr/bin/python3
"""Remake the game's sounds: all of them, or those named."""

import argparse
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from studio import master

HERE = Path(__file__).resolve().parent
AUDIO = HERE.parent


def report(file):
    seconds, lufs, peak = master.measure(file)
    print(f"{str(file.relative_to(AUDIO)):44}{seconds:7.2f} s{lufs:7.1f} LUFS{peak:6.1f} dBTP")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="such as mugs or sounds/mugs")
    parser.add_argument("--measure", action="store_true", help="only measure every finished file")
    arguments = parser.parse_args()
    if arguments.measure:
        for file in sorted(AUDIO.rglob("*")):
            if file.suffix in master.ENCODERS:
                report(file)
        return

    wanted = set(arguments.names)
    for source in sorted(HERE.glob("sets/*.py")):
        importlib.import_module(f"sets.{source.stem}")
    if unknown := wanted.difference(*(recipe.names for recipe in master.RECIPES)):
        parser.error(f"no recipe for {', '.join(sorted(unknown))}")

    for recipe in master.RECIPES:
        if not wanted or wanted & recipe.names:
            report(recipe.make(AUDIO))


if __name__ == "__main__":
    main()
