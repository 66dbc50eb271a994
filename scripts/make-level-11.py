#!/usr/bin/env python3
"""Level 11, the dusk road's watchtower: a climb with archers covering it from above. The
bow lies on the road before the hill; a goblin holds the hill's steps. A lift climbs the
sheer cliff under the tower (it stops short of the cliff: hop off at the top), an archer
waits on the cliff top, and a stair of ledges, one archer on it, climbs to the tower top,
where the third archer guards the chest and a flag. Down the far side, a ledge off the
tower's edge pays with coins and health and drops back to the road; the lower road has
goblins, a ferry over a pit and a second lift up to the cave. A bank by the start hides a stash."""
from cavekit import CaveLevel

level = CaveLevel("level-11", name="Watchtower", rows=34, tileset="ground-dusk", look="dusk")
level.ground([(28, 3), (8, 5), (12, 7), (8, 9),  # the road and the hill's steps, the lift's ledge at 55
              (4, 8),  # the lift's shaft: its floor a step under the ledge
              (48, 18),  # the cliff top and the floor under the ledge stair
              (15, 27),  # the tower top
              (8, 22), (8, 17), (8, 12), (8, 8),  # down the far side
              (20, 5), (9, 0), (16, 5),  # the lower road, the ferry's pit
              (4, 4), (32, 15)])  # the second lift's well and the high ground of the cave
# The stair of ledges from the cliff top to the tower.
level.platform(78, 85, 21)
level.platform(88, 95, 23)
level.platform(98, 105, 25)
# Off the tower's edge: the ledge that pays, dropping back onto the road below.
level.platform(126, 135, 26)

level.start(4)
# The stash in an odd bank by the left wall.
level.stash(0, 2, 3, 6)
level.coin(1.5, 4.7)
level.coin_row(6.5, 9.5, 3.7)
level.bow(12)
level.control_sign(14, "attack")
level.coin_row(19.5, 23.5, 3.7)
level.crate(26)
level.coin_arc(27, 30, height=1.4, count=3)
level.enemy(42, 38, 46, "Enemy1")
level.coin_arc(35, 38, height=1.4, count=3)
level.crate(47)
level.coin_row(49.5, 53.5, 9.7)
# The lift up the cliff; the waiting ledge is column 55, the gap at 59 is hopped at the top.
level.lift_platform(57.5, 9, 18, "Lift1", speed=1.2)
level.health(62)
level.coin_row(64.5, 66.5, 18.7)
level.archer(72, "Archer1", zone=6.0)
level.coin_row(74.5, 76.5, 18.7)
# The ledge stair, an archer on its middle ledge covering the first.
level.coin_arc(76, 80, height=1.6, count=3)
level.coin_row(81.5, 84.5, 21.7)
level.archer(94, "Archer2", zone=6.0)
level.coin_row(89.5, 91.5, 23.7)
level.coin_row(99.5, 102.5, 25.7)
# The tower top: the flag, the chest, the archer behind it.
level.checkpoint(110)
level.chest_with_key(116)
level.archer(121, "Archer3", zone=6.0)
level.coin_row(112.5, 114.5, 27.7)
# The paying ledge: coins and health, then down to the road.
level.coin_row(127.5, 134.5, 26.7)
level.health(133)
# Down the far side.
level.coin_row(140.5, 144.5, 12.7)
level.enemy(150, 147, 154, "Enemy2")
level.enemy(158, 156, 161, "Enemy5")
level.crate(162)
level.coin_row(157.5, 162.5, 5.7)
level.archer(167, "Archer4", zone=5.0)
# The pit and its ferry.
level.moving_platform(176.6, 182.4, 5.0, "Ferry1", speed=2.0)
level.coin_row(176.5, 182.5, 6.6, step=1.5)
level.enemy(192, 188, 197, "Enemy3")
level.crate(186)
# The second lift, up to the cave's high ground; an archer waits over its top.
level.lift_platform(201.5, 5, 15, "Lift2", speed=1.0)
level.coin_row(206.5, 209.5, 15.7)
level.archer(214, "Archer5", zone=6.0)
level.enemy(224, 219, 230, "Enemy4")
level.cave_door(232)
level.write()
