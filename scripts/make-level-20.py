#!/usr/bin/env python3
"""Level 8, the deep caves: mastery. Everything met so far, each asking for a little more
skill: a goblin and an archer together, a ferry over a spiked trench under blades, a
lever on a ledge above a pit whose door shuts an archer in, the key guarded by a goblin,
stepping stones over pits with a blade past the landing, and a last pair of archers with
a blade between them. Health before each hard stretch; a stash on a slab near the end."""
from cavekit import CaveLevel

level = CaveLevel("level-20", name="The Deep Keep", rows=16)
level.ground([(34, 3), (7, 4), (3, 3), (10, 1), (6, 3), (4, 5), (6, 3), (4, 0), (27, 3), (4, 3), (3, 0), (4, 3),
              (3, 0), (4, 3), (42, 3), (2, 5), (18, 3)])
level.ceiling([(60, 7), (20, 3), (80, 7), (12, 5), (9, 7)])
level.platform(65, 68, 7)
level.platform(164, 167, 7)

level.start(4)
for x in (2, 13, 31, 57, 76, 99, 127, 158, 172):
    level.torch(x + 0.5, level.top(x) + 2.6)
for column, color in ((7, None), (24, "#ff8fd8ff"), (39, None), (86, "#ff8fd8ff"), (120, None), (137, None),
                      (162, "#ff8fd8ff"), (178, None)):
    level.crystal(column, color)
for column in (18, 47, 93, 110, 145):
    level.stalactite(column, small=column % 2 == 1)
# The bow at the start, so a run begun here plays as one that brought it from the dusk road.
level.bow(8)
level.crate(12)
# A goblin on the flat, out of reach of a hero just in, and an archer on the step behind it.
level.enemy(29, 26, 32, "Enemy1")
level.archer(37, "Archer1", zone=6.0)
level.health(42)
# A ferry over a spiked trench, under blades: stand still on it.
level.spikes(44, 53)
level.moving_platform(45.5, 52.5, 3.0, "Ferry", speed=2.0)
for x in (47.0, 50.5):
    level.saw(x, 5.4)
level.coin_row(45.5, 52.5, 4.4, step=1.75)
# The lever on a ledge above the road; its door, past a pit, shuts an archer in.
level.lever_door(lever=67, door=78, name="Door1")
level.coin_arc(68, 75, height=1.2, count=4)
level.archer(86, "Archer2", zone=5.0)
# The key, guarded by a goblin.
level.health(90)
level.enemy(98, 93, 100, "Enemy2")
level.chest_with_key(95)
# Stepping stones; blades spin in the pits, one more past the landing.
level.saw(106.5, 2.5)
level.saw(113.5, 2.5)
level.coin_arc(103, 109, height=1.6, count=3)
level.coin_arc(110, 116, height=1.6, count=3)
level.saw(122.5, 3.5)
level.crate(126)
level.health(129)
# The last pair of archers, a blade between them.
level.archer(140, "Archer3", zone=5.0)
level.saw(146.5, 3.5)
level.archer(152, "Archer4", zone=5.0)
level.coin_row(154.5, 159.5, 3.7)
# The stash: a slab under a gap in the rock, reached from the rock step.
level.coin_row(164.5, 167.5, 7.7)
level.crate(170)
level.cave_door(176)
level.write()
