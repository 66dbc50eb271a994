#!/usr/bin/env python3
"""Level 13, the end of the dusk road and world 2's test: everything it taught, together.
A spiked dip and a goblin, a ferry over a pit, then two lifts up the cliffs to the
summit (hop off each at its top), an archer on each cliff, spikes and a goblin between
them. On the summit the flag; the key waits on a ledge over the road with an archer on
it, a jump up from the road, and the ledge pays with coins and health. A ferry crosses the
chasm at the summit's height, the road steps down past archers, and a last
ferry over a spiked trench brings the cave door. A bank by the start hides a stash."""
from cavekit import CaveLevel


level = CaveLevel("level-13", name="Road's End", rows=36, tileset="ground-dusk", look="dusk")
level.ground([(28, 3), (4, 2), (16, 3),  # the road, a spiked dip
              (9, 0), (7, 3),  # the first ferry
              (4, 2), (18, 12),  # the first lift's well (its floor a step under the road), the cliff
              (4, 11), (8, 12),  # a spiked dip on the cliff
              (4, 11), (22, 21),  # the second lift's well, the summit
              (12, 0),  # the chasm
              (8, 21), (8, 17), (8, 13), (8, 9), (8, 6),  # down the far side
              (12, 3), (14, 2), (22, 3)])  # the road, the spiked trench
# The key's ledge over the summit road.
level.platform(112, 118, 24)

level.start(6)
# The stash in the bank by the left wall holds health too.
level.stash(0, 3, 3, 6)
level.health(1, lift=1.6)
level.bow(11)
level.control_sign(13, "attack")
level.coin_row(15.5, 23.5, 3.7)
level.spikes(28, 31)
level.coin_arc(26, 33, height=1.8, count=4)
level.crate(35)
level.enemy(42, 38, 47, "Enemy1")
level.ferry_over(48, 56, 3.0, "Ferry1", speed=1.5)
level.coin_row(49.5, 55.5, 4.6, step=2.0)
level.health(59)
# The first lift; its top stops short of the cliff: hop off.
level.lift_platform(65.5, 3, 12, "Lift1", speed=1.5)
level.coin_row(69.5, 73.5, 12.7)
level.archer(80, "Archer1", zone=6.0)
level.spikes(86, 89)
level.coin_arc(84, 91, height=1.8, count=4)
level.enemy(96, 93, 97, "Enemy2")
# The second lift up to the summit.
level.lift_platform(99.5, 12, 21, "Lift2", speed=1.5)
level.checkpoint(104)
level.coin_row(105.5, 107.5, 21.7)
# The key's ledge, its archer, coins and health.
level.chest_with_key(116)
level.archer(118, "Archer3", zone=5.0)
level.coin_row(112.5, 114.5, 24.7)
level.health(113)
level.archer(121, "Archer2", zone=6.0)
# The ferry over the chasm.
level.ferry_over(124, 135, 21.0, "Ferry2", speed=1.5)
level.coin_row(125.5, 133.5, 22.6, step=2.0)
# Down the far side, past archers.
level.archer(141, "Archer4", zone=5.0)
level.coin_row(154.5, 157.5, 13.7)
level.coin_row(160.5, 164.5, 9.7)
level.archer(172, "Archer5", zone=5.0)
level.crate(178)
level.enemy(182, 179, 186, "Enemy3")
# The last ferry, over a spiked trench.
level.spikes(189, 200)
level.ferry_over(188, 201, 3.0, "Ferry3", speed=1.5)
level.coin_row(189.5, 200.5, 4.6, step=2.75)
level.coin_row(204.5, 208.5, 3.7)
level.enemy(212, 208, 218, "Enemy4")
level.crate(216)
level.cave_door(220)
level.write()
