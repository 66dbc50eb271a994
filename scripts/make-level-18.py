#!/usr/bin/env python3
"""Level 18, the goblin warren: tunnels full of goblins and archers. A goblin on the first
flat, an archer at the end of a raised tunnel; a pit room whose door's lever stands behind
the hero who drops in, a goblin behind the door; a den of goblins; a gallery of archers on
rising steps, with a side ledge over the way down that pays and hides a stash in the rock;
the key guarded by a goblin and an archer; a second pit room with an archer shut in behind
its door; a deep warren: a third pit room, a ferry over a pit between goblins, goblins on
a raised floor; a last run of goblins and an archer before the cave door. The bow lies at the
start."""
from cavekit import CaveLevel

level = CaveLevel("level-18", name="Goblin Warren", rows=16)
level.ground([(40, 3), (20, 5), (5, 3), (3, 0), (15, 3), (4, 5), (20, 1), (34, 3), (10, 5), (10, 7), (10, 5),
              (4, 3), (3, 0), (28, 3), (4, 5), (22, 1),
              (12, 3), (4, 5), (22, 1), (16, 3), (12, 0), (20, 3), (10, 5), (14, 3),
              (30, 3), (36, 3)])
level.ceiling([(40, 7), (20, 6), (81, 7), (10, 5), (10, 4), (14, 2), (233, 7)])
# The side ledge over the gallery's far side.
level.platform(162, 172, 9)

level.start(4)
level.bow(8)
for x in (2, 20, 36, 62, 78, 110, 137, 180, 203, 236, 274, 300, 322, 346, 372, 390):
    level.torch(x + 0.5, level.top(x) + 2.6)
for column, color in ((12, None), (47, "#7fd1ffff"), (73, None), (129, "#7fd1ffff"), (166, None),
                      (197, "#7fd1ffff"), (240, None), (300, "#7fd1ffff"),
                      (328, None), (355, None), (382, "#7fd1ffff")):
    level.crystal(column, color)
for column in (16, 31, 52, 70, 120, 184, 228, 276, 310, 335, 366, 386):
    level.stalactite(column, small=column % 2 == 0)

# The way in: coins, a crate, the first goblin on the flat.
level.coin_row(9.5, 11.5, 3.7)
level.crate(14)
level.coin_row(17.5, 21.5, 3.7)
level.enemy(28, 24, 34, "Enemy1")
# A raised tunnel with an archer at its end, then a pit.
level.archer(56, "Archer1", zone=6.0)
level.coin_arc(64, 68, height=1.4, count=3)
level.crate(80)
# The first door, in a pit room below the rock step: its lever stands behind the hero who
# drops in, under the step's edge.
level.lever_behind(87, 97, "Door1")
level.coin_row(89.5, 94.5, 1.7)
level.enemy(102, 99, 106, "Enemy2")
# The den: health first, then two goblins and a crate between them.
level.health(109)
level.enemy(119, 114, 124, "Enemy3")
level.crate(126)
level.enemy(134, 129, 139, "Enemy4")
level.checkpoint(140, "Flag1")
# The archers' gallery on rising steps.
level.coin_row(142.5, 146.5, 5.7)
level.archer(148, "Archer2", zone=5.0)
level.coin_row(152.5, 155.5, 7.7)
level.archer(158, "Archer3", zone=5.0)
# The side ledge over the way down pays, and the rock at its end hides a stash; it rejoins
# the road past the pit.
level.stash_ledge(159, 162, 172)
level.coin_row(163.5, 168.5, 5.7)
level.coin_arc(174, 178, height=1.4, count=3)
# The key, guarded by a goblin, an archer behind it.
level.coin_row(180.5, 183.5, 3.7)
level.enemy(188, 184, 194, "Enemy5")
level.chest_with_key(192)
level.archer(200, "Archer4", zone=5.0)
# The second door in a pit room again, its lever behind the hero; an archer waits behind it.
level.crate(204)
level.lever_behind(210, 220, "Door2")
level.coin_row(212.5, 217.5, 1.7)
level.archer(226, "Archer5", zone=5.0)
level.coin_row(222.5, 224.5, 1.7)
# The deep warren: health, a third pit room with a goblin shut in, then a ferry over a pit
# between goblins, an archer on the far bank, goblins on a raised floor and past it.
level.health(232)
level.enemy(238, 234, 243, "Enemy6")
level.lever_behind(248, 258, "Door3")
level.coin_row(250.5, 252.5, 1.7)
level.enemy(263, 261, 268, "Enemy7")
level.enemy(279, 274, 284, "Enemy8")
level.moving_platform(287.5, 296.5, 3.0, "Ferry", speed=1.5)
level.coin_row(288.5, 295.5, 4.4, step=1.75)
level.archer(304, "Archer6", zone=5.0)
level.crate(310)
level.enemy(323, 319, 327, "Enemy9")
level.enemy(335, 331, 340, "Enemy10")
# The last run: goblins, a crate, an archer near the door.
level.enemy(352, 347, 358, "Enemy11")
level.coin_row(360.5, 364.5, 3.7)
level.enemy(370, 365, 375, "Enemy12")
level.crate(377)
level.archer(385, "Archer7", zone=5.0)
level.coin_row(387.5, 391.5, 3.7)
level.cave_door(396)
level.write()
