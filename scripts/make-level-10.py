#!/usr/bin/env python3
"""Level 10, the dusk road climbs a cliff: lifts. A first lift against the cliff face to
step on as it comes down; a second the same, a goblin on each tier; then lifts standing
free in the air over deep shafts, where the hero has to stand still on the platform while
it climbs. The key waits on a tier above the road, reached by a lift of its own; a rock
step on the first tier leads to a ledge of coins and a health pickup. A lantern post stands
at the top of every lift. The cave door is on the clifftop, behind a last lift and a stash."""
from cavekit import CaveLevel

level = CaveLevel("level-10", name="Lantern Lifts", rows=32, tileset="ground-dusk", look="dusk")
level.ground([(26, 3), (3, 0),            # the road, the first shaft
              (11, 9), (2, 11), (15, 9),  # the first tier, a rock step on it
              (3, 0),                     # the second shaft
              (28, 15),                   # the second tier
              (8, 0),                     # the deep shaft under the free lift
              (16, 21), (3, 0), (23, 21), (3, 23), (13, 21),  # the third tier, the key lift's pit
              (3, 0),                     # the last shaft
              (32, 27)])                  # the clifftop
# The ledge of coins over the first tier, from the rock step.
level.platform(45, 50, 13)
# Where the free lift lets off: an overhang reaching out to the third tier.
level.platform(91, 95, 21)
# The key's tier over the third.
level.platform(115, 122, 27)

level.start(3)
# The road: a calm run-in to the first lift.
level.coin_row(6.5, 11.5, 3.7)
level.crate(13)
level.coin_row(17.5, 22.5, 3.7)
# Lift 1, against the cliff: wait at the edge for it to come down.
level.lift_platform(27.5, 2.6, 9.5, "Lift1", speed=2.0)
level.lantern(29)
level.coin_row(27.5, 27.5, 5.0)
level.coin_row(27.5, 27.5, 7.0)
# The first tier: a rock step, and from it a ledge of coins and health.
level.coin_row(31.5, 37.5, 9.7)
level.coin_arc(41, 47, height=1.4, count=3)
level.coin_row(45.5, 49.5, 13.7)
level.health(50)
level.enemy(53, 50, 55, "Enemy2")
# Lift 2, against the cliff.
level.lift_platform(58.5, 8.6, 15.5, "Lift2", speed=2.0)
level.lantern(60)
# The second tier: a flag, a goblin, an archer at the edge of the deep shaft.
level.checkpoint(63, "Checkpoint63")
level.coin_row(65.5, 69.5, 15.7)
level.crate(67)
level.enemy(71, 67, 74, "Enemy3")
level.archer(77, "Archer1", zone=5.0, health=60.0)
level.coin_row(79.5, 81.5, 15.7)
level.health(83)
# Lift 3 stands free over the deep shaft: stand still on it, or walk off into the dark.
level.lift_platform(89.5, 14.6, 21.5, "Lift3", speed=1.5)
level.lantern(92)
level.coin_row(89.5, 89.5, 17.5)
level.coin_row(89.5, 89.5, 19.5)
level.coin_row(92.5, 95.5, 21.7)
# The third tier: a goblin, then the key lift up to the tier over the road.
level.enemy(104, 99, 109, "Enemy4")
level.coin_row(97.5, 103.5, 21.7)
level.lift_platform(113.5, 20.6, 27.5, "KeyLift", speed=2.0)
level.lantern(115)
level.chest_with_key(119)
level.coin_row(116.5, 117.5, 27.7)
level.coin_row(120.5, 122.5, 27.7)
level.health(124)
level.enemy(130, 126, 135, "Enemy5")
level.coin_row(126.5, 134.5, 21.7, step=2.0)
level.archer(140, "Archer2", zone=5.0, health=60.0)
level.crate(144)
level.coin_row(145.5, 149.5, 21.7)
# The last lift, against the clifftop.
level.lift_platform(155.5, 20.6, 27.5, "Lift4", speed=2.0)
level.lantern(157)
# The clifftop: a goblin, an archer, a stash, the cave door.
level.enemy(162, 158, 166, "Enemy6")
level.coin_row(157.5, 161.5, 27.7)
level.archer(170, "Archer3", zone=5.0, health=60.0)
level.coin_row(174.5, 177.5, 27.7)
level.health(178)
level.crate(180)
level.cave_door(183)
level.write()
