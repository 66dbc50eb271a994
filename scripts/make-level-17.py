#!/usr/bin/env python3
"""Level 17, the crystal lifts: up through four cave galleries stacked on one another,
each lift rising out of a pit to a ledge over it. The first lift alone, between crystals;
the second in a shaft with blades on its walls: stand still on it; the third past a lever
on the shaft's wall that opens the door at its top, pulled with a shot from the lift.
The key waits in the top gallery behind a goblin; a hidden bank of earth holds a stash and
an upper way over the second gallery pays."""
from cavekit import CaveLevel

level = CaveLevel("level-17", name="Crystal Lifts", rows=40)
# Galleries at 3, 12, 21 and 30, each a pit at its end with the lift up to the next.
level.ground([(40, 3), (8, 0), (44, 12), (8, 0), (44, 21), (8, 0), (50, 30)])
level.ceiling([(40, 31), (8, 22), (44, 19), (8, 13), (44, 13), (8, 4), (50, 4)])
# The ledges the lifts rise to, over their pits.
level.platform(43, 47, 12)
level.platform(95, 99, 21)
level.platform(147, 151, 30)
# The lever's shelf on the third shaft's wall.
level.platform(148, 149, 25)

level.start(3)
level.bow(7)
colors = ("#73e6ffff", "#ff8fd8ff", "#b6ff8fff")
for i, column in enumerate((2, 11, 19, 34, 50, 63, 77, 88, 103, 116, 129, 140, 155, 170, 185, 196)):
    level.crystal(column, colors[i % 3])
for column in (9, 27, 58, 73, 110, 125, 160, 178):
    level.stalactite(column, small=column % 2 == 1)

# The bottom gallery: coins, a crate, a goblin; then the first lift, alone.
level.coin_row(10.5, 14.5, 3.7)
level.crate(16)
level.enemy(27, 22, 33, "Enemy1")
level.health(36)
level.lift_platform(41.5, 3.0, 12.2, "Lift1", speed=2.0)
level.coin_row(44.5, 46.5, 12.7)

# The second gallery: a flag, an archer, an upper way over the road that pays.
level.checkpoint(51, "LowFlag")
level.coin_row(53.5, 57.5, 12.7)
level.archer(58, "Archer4", zone=5.0)
level.platform(60, 61, 14)
level.platform(63, 72, 16)
level.coin_row(63.5, 72.5, 16.7)
level.health(70, lift=0.9)
level.archer(76, "Archer1", zone=5.0)
level.crate(80)
level.enemy(86, 82, 90, "Enemy2")
level.coin_row(87.5, 90.5, 12.7)
# The second lift, blades on the shaft's walls: stand still on it.
level.lift_platform(93.5, 12.0, 21.2, "Lift2", speed=2.0)
level.saw(97.5, 17.0)
level.coin_row(96.5, 98.5, 21.7)

# The third gallery: a hidden bank of earth, a goblin and an archer.
level.checkpoint(103, "MidFlag")
level.secret(107, 111, 21, 23)
for x in (107.5, 108.5, 109.5, 110.5, 111.5):
    level.coin(x, 21.7)
level.enemy(118, 114, 124, "Enemy3")
level.crate(127)
level.archer(134, "Archer2", zone=5.0)
level.coin_row(136.5, 139.5, 21.7)
level.enemy(140, 137, 143, "Enemy5")
level.health(142)
# The third lift; the door at its top opens to a lever on the shaft's wall, shot from the lift.
level.lift_platform(145.5, 21.0, 30.2, "Lift3", speed=1.5)
level.lever_door(lever=148, door=152, name="Door1", lever_y=25)

# The top gallery: the key behind a goblin, then the door.
level.coin_row(153.5, 158.5, 30.7)
level.enemy(166, 161, 172, "Enemy4")
level.chest_with_key(170)
level.crate(175)
level.archer(182, "Archer3", zone=5.0)
level.coin_row(184.5, 190.5, 30.7)
level.crate(192)
level.cave_door(198)
level.write()
