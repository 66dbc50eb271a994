#!/usr/bin/env python3
"""Level 19, the chasm (tall): up and across a chasm, twice, with archers covering the
climbs. Steps up the near rim to a wall only a ledge before it lets the hero over; a ferry
across the chasm to the far rim, where the key waits under an archer's eye; down the far
side (a ledge over the way down pays and hides a stash), into a pit room whose lever
stands behind the hero who drops in; up the second climb past two archers, across the
second chasm on a ferry, and down to the cave door. The bow lies at the start."""
from cavekit import CaveLevel

ROWS = 30
level = CaveLevel("level-19", name="The Chasm", rows=ROWS)
level.ground([(34, 3), (8, 6), (10, 9), (10, 14), (8, 17), (16, 0), (12, 17), (6, 14), (6, 11), (6, 8), (14, 5),
              (18, 1), (8, 4), (10, 7), (10, 12), (8, 15), (4, 18), (14, 0), (8, 18), (6, 15), (6, 12), (6, 9),
              (6, 6), (22, 3)])
# The ledges before the climbs' walls, and the side ledge over the far side's way down.
level.platform(47, 51, 12)
level.platform(161, 165, 10)
level.platform(99, 108, 19)
# The rock overhead stays about eight tiles over the ground; over the chasms it is a rim.
depths = []
for column in range(level.columns):
    near = [level.top(c) for c in range(max(0, column - 2), min(level.columns, column + 3)) if level.heights[c]]
    depths.append(3 if not near else max(3, ROWS - (max(near) + 8)))
level.ceiling([(1, depth) for depth in depths])

level.start(4)
level.bow(8)
for x in (2, 18, 38, 54, 66, 88, 112, 126, 136, 152, 168, 204, 230, 246):
    level.torch(x + 0.5, level.top(x) + 2.6)
for column, color in ((10, None), (30, "#9fffb0ff"), (47, None), (58, "#9fffb0ff"), (95, None), (118, None),
                      (145, "#9fffb0ff"), (170, None), (207, "#9fffb0ff"), (240, None)):
    level.crystal(column, color)

# The floor of the cave: coins, a crate, a goblin.
level.coin_row(9.5, 11.5, 3.7)
level.crate(13)
level.coin_row(15.5, 19.5, 3.7)
level.enemy(25, 20, 31, "Enemy1")
# Up the near rim: an archer on the first step; the ledge before the wall.
level.coin_row(35.5, 37.5, 6.7)
level.archer(40, "Archer1", zone=5.0)
level.coin_arc(45, 49, height=1.2, count=3)
level.coin_row(50.5, 51.5, 12.7)
level.health(54)
level.enemy(58, 55, 61, "Enemy2")
level.checkpoint(61, "Flag1")
level.coin_row(63.5, 68.5, 17.7)
# Across the chasm on the ferry; an archer waits on the far rim with the key.
level.moving_platform(71.5, 84.5, 17.0, "Ferry1", speed=1.5)
level.coin_row(73.5, 82.5, 18.7, step=1.5)
level.chest_with_key(89)
level.archer(94, "Archer2", zone=6.0)
# The side ledge over the far side's way down pays, and the rock at its end hides a stash.
level.stash_ledge(96, 99, 108)
# Down the far side, an archer on the way.
level.coin_row(110.5, 114.5, 8.7)
level.archer(114, "Archer3", zone=5.0)
level.crate(119)
level.enemy(125, 120, 129, "Enemy3")
# The pit room: its lever stands behind, under the step's edge.
level.lever_behind(130, 140, "Door1")
level.coin_row(132.5, 137.5, 1.7)
level.enemy(144, 142, 147, "Enemy4")
level.health(150)
# The second climb, two archers covering it; the ledge before its wall.
level.coin_arc(157, 162, height=1.2, count=3)
level.coin_row(166.5, 169.5, 12.7)
level.archer(172, "Archer4", zone=5.0)
level.coin_row(177.5, 180.5, 15.7)
level.archer(181, "Archer5", zone=5.0)
# Across the second chasm.
level.moving_platform(189.5, 200.5, 18.0, "Ferry2", speed=1.5)
level.coin_row(191.5, 198.5, 19.7, step=1.75)
level.enemy(206, 203, 209, "Enemy5")
level.checkpoint(209, "Flag2")
# Down to the cave door.
level.coin_row(216.5, 220.5, 12.7)
level.archer(226, "Archer6", zone=5.0)
level.crate(236)
level.enemy(242, 238, 247, "Enemy6")
level.coin_row(243.5, 246.5, 3.7)
level.crate(248)
level.cave_door(252)
level.write()
