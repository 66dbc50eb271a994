#!/usr/bin/env python3
"""Level 12, the dusk ferries: chains of moving platforms over water too wide to jump.
One ferry first, then two with a stepping stone between them, then two that meet over
the middle of a wide pit: step from the first onto the second as they meet, or swim. The
key waits on a ledge over the road (a rock step leads up to it) with an archer on it and
a bank at its end that hides a stash. Last, two ferries with an archer's island between
them, and goblins on the road to the cave."""
from cavekit import CaveLevel


level = CaveLevel("level-12", name="Dusk Ferries", rows=16, tileset="ground-dusk", look="dusk")
level.ground([(28, 3), (9, 0),  # the first ferry
              (20, 3), (11, 0), (2, 3), (11, 0),  # two ferries, a stepping stone between
              (18, 3), (21, 0),  # the ferries that meet
              (6, 3), (6, 5), (19, 3),  # the rock step, the key's ledge over the road
              (10, 0), (4, 3), (10, 0),  # the archer's island
              (36, 3)])
# The key's ledge, and the floor of the stash's bank at its end.
level.platform(134, 142, 7)
level.platform(143, 145, 7)

level.start(4)
level.coin_row(6.5, 9.5, 3.7)
level.bow(12)
level.control_sign(14, "attack")
level.coin_row(16.5, 22.5, 3.7)
level.crate(25)
# The first ferry: wait for it at the bank.
level.ferry_over(28, 36, 3.0, "Ferry1")
level.coin_row(29.5, 35.5, 4.6, step=1.5)
level.health(39)
level.coin_row(41.5, 44.5, 3.7)
level.enemy(50, 45, 55, "Enemy1")
# A stepping stone between two ferries.
level.ferry_over(57, 67, 3.0, "Ferry2", speed=1.5)
level.coin_row(58.5, 66.5, 4.6, step=2.0)
level.ferry_over(70, 80, 3.0, "Ferry3", speed=1.5)
level.coin_row(71.5, 79.5, 4.6, step=2.0)
level.crate(84)
level.enemy(90, 86, 94, "Enemy2")
level.archer(96, "Archer1", zone=5.0)
# The ferries that meet: the second travels half as far as the first, so it waits at the
# first's far end each time the first comes in.
level.moving_platform(100.5, 110.5, 3.0, "Ferry4", speed=2.0)
level.moving_platform(113.5, 118.5, 3.0, "Ferry5", speed=2.0)
level.coin_row(101.5, 109.5, 4.6, step=2.0)
level.coin_row(114.5, 118.5, 4.6, step=2.0)
level.checkpoint(122)
level.health(124)
# The rock step and the key's ledge, its archer, the stash in the bank at its end.
level.coin_arc(124, 127, height=1.4, count=3)
level.chest_with_key(138)
level.archer(141, "Archer2", zone=5.0)
level.stash(143, 145, 7, 10)
level.coin(144.5, 8.7)
level.coin_row(146.5, 149.5, 3.7)
level.enemy(148, 146, 150, "Enemy3")
# Two ferries and the archer's island between them.
level.ferry_over(151, 160, 3.0, "Ferry6")
level.coin_row(152.5, 158.5, 4.6, step=2.0)
level.archer(164, "Archer3", zone=4.0)
level.ferry_over(165, 174, 3.0, "Ferry7")
level.coin_row(166.5, 172.5, 4.6, step=2.0)
level.coin_row(178.5, 182.5, 3.7)
level.enemy(188, 184, 194, "Enemy4")
level.archer(199, "Archer4", zone=5.0)
level.crate(203)
level.cave_door(208)
# A last goblin waits where the last ferry lands.
level.enemy(180, 177, 183, "Enemy5")
level.write()
