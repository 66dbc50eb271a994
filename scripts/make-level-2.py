#!/usr/bin/env python3
"""Level 2, the hills: crates and coins. Short and safe: the attack sign stands by the
first crate; every crate stands where a push ends against a step or the chest, never by
a pit. Coin arcs show the jumps; a ledge over the high meadow hides a stash.

The shipped map has since been lengthened in place with scripts/mapedit.py; this lays out
its first version only. Edit the map; don't rerun this over it."""
from levelkit import Level

level = Level("level-2", name="Crate Hill", rows=14)
level.ground([(16, 3), (8, 4), (2, 0), (10, 4), (8, 5), (3, 0), (12, 5), (12, 3), (4, 4), (4, 5), (2, 0), (13, 5),
              (14, 3)])
level.platform(38, 41, 8)

level.start(4)
level.control_sign(8, "attack")
# Each crate stands where a push ends against a step or the chest.
for column in (13, 33, 53, 64, 68, 87):
    level.crate(column)
level.coin_row(5.5, 10.5, 3.7)
level.coin_row(17.5, 21.5, 4.7)
level.coin_arc(23, 26, height=1.5, count=3)
level.coin_row(27.5, 31.5, 4.7)
level.coin_row(36.5, 42.5, 5.7)
# The stash: up from the high meadow.
level.coin_row(38.5, 41.5, 8.7)
level.coin_arc(43, 47, height=1.8, count=4)
level.chest_with_key(55)
level.coin_row(48.5, 51.5, 5.7)
level.coin_row(60.5, 62.5, 3.7)
level.coin_row(71.5, 73.5, 4.7)
level.coin_row(75.5, 77.5, 5.7)
level.coin_arc(78, 81, height=1.5, count=3)
level.coin_row(82.5, 85.5, 5.7)
level.coin_row(96.5, 101.5, 3.7)
level.cave_door(104)
level.write()
