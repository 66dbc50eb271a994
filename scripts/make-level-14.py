#!/usr/bin/env python3
"""Level 6, the first cave: levers and their doors. A lever right before its door first;
then the key's room on a ledge above the road, shut by a door whose lever stands on the
same ledge; then a door on the road whose lever waits on a ledge before it, with a
goblin behind the door. Torches light the way; a stash sits on a slab under a gap in
the rock."""
from cavekit import CaveLevel

level = CaveLevel("level-14", name="Lever Hollow", rows=16)
level.ground([(38, 3), (2, 5), (2, 6), (6, 3), (3, 0), (13, 3), (4, 5), (28, 3), (4, 5), (20, 3), (4, 0), (27, 3)])
level.ceiling([(20, 7), (18, 6), (10, 5), (20, 7), (19, 2), (12, 7), (12, 5), (40, 7)])
level.platform(43, 46, 8)
level.platform(70, 84, 7)
level.platform(101, 104, 7)

level.start(4)
# The bow at the start, so a run begun here plays as one that brought it from the dusk road.
level.bow(8)
for x in (2, 14, 34, 57, 73, 93, 118, 134, 144):
    level.torch(x + 0.5, level.top(x) + 2.6)
for column in (10, 26, 58, 95, 131):
    level.stalactite(column, small=column % 2 == 0)
level.coin_row(9.5, 11.5, 3.7)
level.crate(13)
# The first door, its lever right before it.
level.lever_door(lever=24, door=28, name="Door1")
level.coin_row(30.5, 35.5, 3.7)
# The stash: a slab under a gap in the rock, reached from the rock stair.
level.coin_row(43.5, 46.5, 8.7)
level.coin_arc(47, 51, height=1.6, count=3)
level.crystal(53)
level.crate(56)
level.crystal(61)
level.coin_row(64.5, 66.5, 5.7)
# The key's room on the ledge: its lever stands on the ledge before the door.
level.lever_door(lever=72, door=76, name="Door2")
level.chest_with_key(81)
level.coin_row(77.5, 79.5, 7.7)
level.coin_row(71.5, 84.5, 3.7, step=2.0)
level.crystal(89)
level.health(91)
# A door on the road; its lever waits on the ledge before it. A goblin waits behind.
level.lever_door(lever=103, door=108, name="Door3")
level.enemy(114, 110, 118, "Enemy1")
level.coin_arc(119, 124, height=1.6, count=3)
level.crystal(127)
level.crate(130)
level.coin_row(133.5, 140.5, 3.7)
level.crystal(141)
level.cave_door(146)
level.write()
