#!/usr/bin/env python3
"""Level 4, the hills: going up. A hillside of steps two tiles high from the meadow to a
summit 27 tiles up, a dip crossed on two ledges half-way, then down the far side in
drops of three into a valley, up a second hill (a dip crossed on a ledge) to a top 24
tiles up, down again and over a last rise to the door. Goblins wait on the steps and the
tops; the key sits on the summit with a goblin by it and a flag before them. From a hump
on the summit a line of ledges runs high over the far side with coins and a health
pickup, and lets the hero down on the slope; at the foot of the slope a bank under the
last ledge hides a stash."""
from levelkit import Level

level = Level("level-4", name="Hilltop Climb", rows=36)
level.ground([(26, 3), (5, 5), (5, 7), (12, 9), (4, 11), (4, 13), (10, 15), (15, 12), (6, 21), (5, 23), (5, 25),
              (13, 27), (4, 29), (7, 27), (5, 24), (5, 21), (6, 18), (10, 15), (5, 12), (4, 9), (2, 7), (31, 4),
              (4, 6), (4, 8), (4, 10), (12, 12), (4, 14), (4, 16), (10, 16), (10, 13), (4, 20), (4, 22), (16, 24),
              (5, 21), (5, 18), (5, 15), (5, 12), (5, 9), (5, 6), (8, 3), (3, 5), (3, 7), (3, 9),
              (14, 9), (3, 6), (22, 3)])
# Two ledges over the dip half-way up.
level.platform(68, 72, 17)
level.platform(75, 79, 19)
# The high way over the far side.
level.platform(115, 120, 31)
level.platform(124, 128, 31)
level.platform(132, 136, 30)
# A ledge over the bank at the foot of the slope.
level.platform(158, 160, 7)
# A ledge over the dip on the second climb.
level.platform(233, 237, 18)

level.start(4)
# The meadow, and the first steps up.
level.coin_row(6.5, 10.5, 3.7)
level.crate(25)
level.coin_row(27.5, 29.5, 5.7)
level.coin_row(32.5, 34.5, 7.7)
level.health(38)
level.enemy(44, 40, 46, "Enemy1")
level.coin_row(48.5, 50.5, 11.7)
level.crate(55)
level.coin_row(52.5, 54.5, 13.7)
# The dip: two ledges across it, coins on its floor for whoever drops in (its left wall
# is three tiles, a way back up).
level.health(62)
level.coin_arc(65, 69, height=1.2, count=3)
level.coin_arc(72, 76, height=1.2, count=3)
level.coin_row(72.5, 74.5, 12.7)
level.coin_row(81.5, 84.5, 21.7)
level.coin_row(87.5, 89.5, 23.7)
level.coin_row(92.5, 94.5, 25.7)
# The summit: a flag after the climb, then the key with a goblin by it.
level.checkpoint(99, "SummitFlag")
level.coin_row(100.5, 105.5, 27.7)
level.enemy(105, 101, 107, "Enemy2")
level.chest_with_key(108)
level.crate(109)
# The high way: from the hump onto the ledges, and down onto the slope.
level.coin_row(115.5, 120.5, 31.7, step=1.25)
level.coin_row(124.5, 128.5, 31.7, step=4 / 3)
level.health(126)
level.coin_row(132.5, 135.5, 30.7)
# Down the far side.
level.coin_row(121.5, 123.5, 24.7)
level.enemy(142, 139, 145, "Enemy3")
level.coin_row(138.5, 144.5, 15.7, step=1.5)
# The stash in the bank under the last ledge, reached from the valley.
level.secret(158, 160, 4, 6, "BankSecret")
level.point("HealthPower", 158.5, 4.5)
level.coin_row(159.5, 160.5, 4.6)
level.coin_row(163.5, 172.5, 4.7, step=3)
level.crate(188)
# The second climb: a goblin on its first step, a dip crossed on a ledge, a goblin on the
# hilltop, and down to a last rise before the door.
level.enemy(208, 203, 212, "Enemy4")
level.coin_row(202.5, 212.5, 12.7, step=5)
level.health(225)
level.coin_arc(230, 234, height=1.2, count=3)
level.enemy(258, 253, 263, "Enemy5")
level.coin_row(252.5, 254.5, 24.7, step=2)
level.crate(248)
level.coin_row(298.5, 300.5, 3.7, step=2)
# A last rise before the door, a goblin on it.
level.crate(302)
level.enemy(319, 314, 324, "Enemy6")
level.cave_door(347)
level.write()
