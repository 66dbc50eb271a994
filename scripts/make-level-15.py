#!/usr/bin/env python3
"""Level 7, the saw caves: obstacles. A saw blade on the floor to hop over, then a pit;
stepping stones over pits with blades spinning in
them; the key on a ledge behind a blade; a pair of blades hung at head height; then a
ferry across a wide pit under a row of blades that only a hero who stays still on it
passes, with an archer on the far bank. Crystals light the caves; a stash sits on a slab
under a gap in the rock."""
from cavekit import CaveLevel

level = CaveLevel("level-15", name="Saw Tunnels", rows=16)
level.ground([(36, 3), (4, 0), (7, 3), (2, 5), (9, 4), (4, 4), (3, 0), (4, 4), (3, 0), (5, 3), (2, 5), (25, 3),
              (12, 0), (35, 3)])
level.ceiling([(46, 7), (10, 5), (20, 7), (14, 3), (61, 7)])
level.platform(50, 53, 7)
level.platform(80, 87, 7)

level.start(4)
# The bow at the start, so a run begun here plays as one that brought it from the dusk road.
level.bow(8)
for column, color in ((2, None), (9, "#ffb36bff"), (17, None), (44, None), (56, "#ffb36bff"), (75, None),
                      (92, None), (118, "#ffb36bff"), (133, None), (142, None)):
    level.crystal(column, color)
for column in (14, 27, 60, 101, 124, 137):
    level.stalactite(column, small=column % 2 == 1)
level.coin_row(9.5, 11.5, 3.7)
level.crate(13)
# One blade on the floor, far enough in to be seen coming, then a pit.
level.coin_row(17.5, 22.5, 3.7)
level.saw(28.5, 3.5)
level.coin_arc(26, 32, height=2.2, count=4)
level.coin_arc(34, 41, height=2.0, count=5)
level.health(45)
# The stash: a slab under a gap in the rock, reached from the rock step.
level.coin_row(50.5, 53.5, 7.7)
level.crate(55)
# Stepping stones; blades spin in the pits between them.
level.saw(63.5, 2.5)
level.saw(70.5, 2.5)
level.coin_arc(60, 66, height=1.6, count=3)
level.coin_arc(67, 73, height=1.6, count=3)
# The key on a ledge, behind a blade.
level.saw(83.5, 7.5)
level.chest_with_key(86)
level.coin_row(80.5, 82.5, 7.7)
level.health(93)
# Two blades hung at head height.
level.saw(97.5, 4.2)
level.saw(101.5, 4.2)
# The ferry under the blades: stand still on it. An archer waits on the far bank.
level.moving_platform(105.5, 114.5, 3.0, "Ferry", speed=2.0)
for x in (107.5, 110.0, 112.5):
    level.saw(x, 5.4)
level.archer(125, "Archer1", zone=5.0)
level.coin_row(127.5, 131.5, 3.7)
level.crate(134)
level.coin_row(136.5, 140.5, 3.7)
level.cave_door(146)
level.write()
