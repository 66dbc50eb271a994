#!/usr/bin/env python3
"""Writes the small maps the end-to-end tests of tall levels, checkpoints and secrets play
(tests/maps/*.tmj), with the level kit. They are test fixtures, not shipped levels.

    scripts/make-test-maps.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from levelkit import Level, ROOT  # noqa: E402

MAPS = ROOT / "tests" / "maps"


def tall_shaft():
    """A plateau 30 tiles up, a shaft down to a floor 2 tiles up, and a lift that climbs
    the shaft to the plateau on its right."""
    level = Level("tall-shaft", rows=34)
    level.ground([(8, 30), (9, 2), (8, 30)])
    level.start(3)
    # The lift's top runs from the floor up to the right plateau's top.
    level.lift_platform(15.5, 2.5, 30, speed=3.0)
    level.chest_with_key(20)
    level.cave_door(23)
    level.write(MAPS / "tall-shaft.tmj")


if __name__ == "__main__":
    tall_shaft()
