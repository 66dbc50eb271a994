#!/usr/bin/env python3
"""Level 3, the hills: melee enemies. One goblin alone on a long flat, far enough from
the start to be seen walking before it sees you; a health pickup before the next two;
the last one guards the chest's meadow. Pits are narrow and the dips climbable."""
from levelkit import Level

level = Level("level-3", rows=14)
level.ground([(30, 3), (20, 4), (2, 0), (10, 3), (3, 1), (16, 3), (4, 4), (18, 5), (2, 0), (10, 4),
              (17, 3)])
level.platform(84, 87, 8)

level.start(4)
level.coin_row(6.5, 10.5, 3.7)
level.crate(14)
# The first goblin patrols the long flat.
level.enemy(24, 19, 28, "Enemy1")
level.coin_row(31.5, 33.5, 4.7)
level.health(36)
level.enemy(43, 38, 48, "Enemy2")
level.coin_arc(49, 52, height=1.5, count=3)
level.coin_row(53.5, 58.5, 3.7)
level.coin_row(62.5, 64.5, 1.7)
level.coin_row(67.5, 72.5, 3.7)
level.crate(76)
level.health(79)
level.coin_row(80.5, 82.5, 4.7)
level.enemy(92, 87, 97, "Enemy3")
level.chest_with_key(99)
# The stash above the guarded meadow.
level.coin_row(84.5, 87.5, 8.7)
level.coin_arc(102, 105, height=1.5, count=3)
level.coin_row(104.5, 111.5, 4.7)
level.coin_row(115.5, 119.5, 3.7)
level.cave_door(126)
level.write()
