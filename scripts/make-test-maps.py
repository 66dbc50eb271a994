#!/usr/bin/env python3
"""Writes the small maps the end-to-end tests of tall levels, checkpoints and secrets play
(tests/maps/*.tmj), with the level kit. They are test fixtures, not shipped levels.

    scripts/make-test-maps.py
    scripts/make-test-maps.py --look dusk|cave OUT.tmj   the stagecraft map in another look, for pictures
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cavekit import CaveLevel  # noqa: E402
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


def checkpoint_road():
    """A road: a crate against a step (so it breaks where it stands), hanging coins, a
    first flag, more coins, a second flag, then the chest and the door."""
    level = Level("checkpoint-road", rows=12)
    level.ground([(10, 3), (38, 4)])
    level.start(2)
    level.crate(9)
    for x in (16.5, 17.5, 18.5):
        level.coin(x, 4.7)
    level.checkpoint(21, "FirstFlag")
    for x in (25.5, 26.5):
        level.coin(x, 4.7)
    level.checkpoint(31, "SecondFlag")
    level.chest_with_key(36)
    level.cave_door(44)
    level.write(MAPS / "checkpoint-road.tmj")


def secret_room():
    """A flat road with a hidden room: a bank of earth the hero can walk into, hiding
    coins and a health pickup, a crack on it for a hint."""
    level = Level("secret-room", rows=12)
    level.ground([(40, 3)])
    level.start(2)
    level.secret(14, 19, 3, 6)
    for x in (15.5, 16.5, 17.5):
        level.coin(x, 3.7)
    level.health(18)
    level.chest_with_key(30)
    level.cave_door(36)
    level.write(MAPS / "secret-room.tmj")


def stagecraft(look="hills", out=None):
    """Everything of a longer level in one short run, for a replay that wins it: a
    checkpoint and a secret on a high plateau, a fall of 18 tiles down a shaft, a lift
    back up, a pit with a saw in it, spikes in a dip, a lever door and the exit. `look`
    dresses it in another look (for pictures)."""
    tileset = {"hills": "ground", "dusk": "ground-dusk", "cave": "cave"}[look]
    level = CaveLevel("stagecraft", rows=26, tileset=tileset, look=look)
    level.ground([(20, 20), (5, 2), (1, 3), (3, 2), (8, 12), (3, 0), (5, 12), (3, 11), (13, 12)])
    level.ceiling([(61, 0)])
    level.start(2)
    level.checkpoint(5, "Flag")
    level.secret(9, 14, 20, 23)
    for x in (10.5, 11.5, 12.5, 13.5):
        level.coin(x, 20.7)
    # Down the shaft, then the lift from the step back up to the plateau.
    level.lift_platform(27.5, 3, 12, speed=3.0)
    level.coin_row(31.5, 33.5, 12.7)
    level.saw(38.5, 10.5)
    level.spikes(45, 47)
    level.lever_door(lever=52, door=55)
    level.chest_with_key(57)
    level.cave_door(59)
    level.write(out or MAPS / "stagecraft.tmj")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--look":
        stagecraft(sys.argv[2], sys.argv[3])
        sys.exit()
    stagecraft()
    tall_shaft()
    checkpoint_road()
    secret_room()
