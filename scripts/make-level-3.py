#!/usr/bin/env python3
"""Level 3, the hills: melee enemies. One goblin alone on a long flat, far enough from
the start to be seen walking before it sees you; a health pickup before the next two;
the last one guards the chest's meadow. Pits are narrow and the dips climbable.

The shipped map has since been lengthened in place with scripts/mapedit.py; this lays out
its first version only. Edit the map; don't rerun this over it."""
from levelkit import Level

level = Level("level-3", name="Goblin Ridge", rows=14)
level.ground([(38, 3), (20, 4), (2, 0), (10, 3), (3, 1), (16, 3), (4, 4), (18, 5), (2, 0), (10, 4),
              (17, 3)])
level.platform(92, 95, 8)

level.start(4)
# A calm run-in: a hero who holds Right through the loading screen comes out of it with
# the first goblin in view and out of its reach.
level.coin_row(6.5, 10.5, 3.7)
level.crate(14)
level.coin_row(17.5, 22.5, 3.7)
# The first goblin patrols the long flat.
level.enemy(32, 27, 36, "Enemy1")
level.coin_row(39.5, 41.5, 4.7)
level.health(44)
level.enemy(51, 46, 56, "Enemy2")
level.coin_arc(57, 60, height=1.5, count=3)
level.coin_row(61.5, 66.5, 3.7)
level.coin_row(70.5, 72.5, 1.7)
level.coin_row(75.5, 80.5, 3.7)
level.crate(84)
level.health(87)
level.coin_row(88.5, 90.5, 4.7)
level.enemy(100, 95, 105, "Enemy3")
level.chest_with_key(107)
# The stash above the guarded meadow.
level.coin_row(92.5, 95.5, 8.7)
level.coin_arc(110, 113, height=1.5, count=3)
level.coin_row(112.5, 119.5, 4.7)
level.coin_row(123.5, 127.5, 3.7)
level.cave_door(134)
level.write()
