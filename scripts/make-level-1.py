#!/usr/bin/env python3
"""Level 1, the hills: moving and jumping. Short and safe: steps up and down, a dip to
hop out of, two narrow pits with coin arcs over them, the chest mid-way and the cave
door at the end. A high ledge over the second rise holds a few coins for explorers.

The shipped map has since been lengthened in place with scripts/mapedit.py; this lays out
its first version only. Edit the map; don't rerun this over it."""
from levelkit import Level

level = Level("level-1", name="Meadow Run", rows=14)
level.ground([(12, 3), (5, 4), (5, 5), (4, 3), (3, 1), (9, 3), (9, 5), (11, 3), (2, 0), (10, 3), (3, 4), (3, 5),
              (2, 0), (6, 5), (13, 3)])
level.platform(42, 45, 8)

level.start(4)
level.control_sign(1, "move")
level.control_sign(10, "jump")
# A trail along the first flat and up the steps.
level.coin_row(6.5, 10.5, 3.7)
level.coin_row(13.5, 15.5, 4.7)
level.coin_row(18.5, 20.5, 5.7)
# Over the dip, and its floor for whoever drops in.
level.coin_arc(24, 30, height=1.5, count=5)
level.coin_row(26.5, 28.5, 1.7)
level.coin_row(31.5, 34.5, 3.7)
# Up the wall; the ledge above is the hidden stash.
level.coin_row(39.5, 46.5, 5.7)
level.coin_row(42.5, 45.5, 8.7)
level.chest_with_key(53)
level.coin_arc(56, 61, height=1.5, count=4)
level.coin_row(62.5, 66.5, 3.7)
level.coin_row(69.5, 72.5, 4.7)
level.coin_arc(74, 79, height=1.5, count=4)
level.coin_row(85.5, 90.5, 3.7)
level.cave_door(93)
level.write()
