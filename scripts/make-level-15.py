#!/usr/bin/env python3
"""Level 15, the bandits' camp on the dusk road. A scout on the road, a moat and its
ferry, then the outer palisade, a rampart with two archers on it. In the yard a lift
climbs to the watch ledge, where a goblin guards the chest and the lever of the camp's
gate stands at the ledge's end: ride up, fight for the key, pull the lever, and the gate
under its lintel rises. Behind it, past the flag, the inner palisade's archers, a ledge
above them that pays (a bank at its end hides a stash), the back moat, and a lift up to the
lookout, where the cave is."""
from cavekit import CaveLevel


level = CaveLevel("level-15", name="Bandit Camp", rows=20, tileset="ground-dusk", look="dusk")
level.ground([(40, 3),  # the road to the camp
              (10, 0),  # the moat
              (6, 3), (3, 5), (8, 7),  # the outer palisade's rampart
              (13, 4), (3, 3), (30, 4),  # the yard, the lift's well, the gate at its end
              (22, 4),  # behind the gate
              (3, 6), (12, 8),  # the inner palisade
              (29, 4), (10, 0), (18, 4),  # the back moat and the road out
              (4, 3), (30, 12)])  # the lookout's lift and the lookout
# The watch ledge over the yard: the chest and the gate's lever.
level.platform(83, 95, 9)
# The ledge over the inner palisade that pays, and the floor of the stash at its end.
level.platform(153, 160, 11)
level.platform(161, 163, 11)

level.start(4)
level.coin_row(6.5, 9.5, 3.7)
level.bow(12)
level.control_sign(14, "attack")
level.coin_row(17.5, 23.5, 3.7)
level.crate(26)
level.enemy(36, 32, 39, "Scout")
# The moat.
level.ferry_over(40, 49, 3.0, "Ferry1", speed=1.2)
level.coin_row(41.5, 48.5, 4.6, step=1.75)
level.health(52)
# The outer palisade's archers.
level.coin_arc(55, 58, height=1.4, count=3)
level.archer(61, "Archer1", zone=5.0)
level.archer(65, "Archer2", zone=5.0)
# The yard: a goblin on watch, a crate of loot, the lift up to the watch ledge.
level.coin_row(68.5, 71.5, 4.7)
level.enemy(74, 68, 78, "Enemy1")
level.crate(71)
level.lift_platform(81.5, 4, 9, "Lift1", speed=1.2)
# The watch ledge: its guard, the chest, the gate's lever at its end.
level.enemy(90, 86, 93, "Enemy2")
level.chest_with_key(91)
level.lever_door(lever=95, door=109, name="Gate")
# The gate's lintel over the door, too high to jump over (laid after the door, which
# stands on the yard's ground).
for top in (10, 11, 12, 13):
    level.platform(108, 110, top)
level.coin_row(84.5, 87.5, 9.7)
level.enemy(102, 97, 107, "Enemy3")
level.coin_row(97.5, 100.5, 4.7)
# Behind the gate.
level.checkpoint(113)
level.coin_row(115.5, 119.5, 4.7)
level.enemy(124, 120, 130, "Enemy4")
level.crate(129)
# The inner palisade's archers; the ledge over them pays and drops back to the road.
level.coin_arc(133, 136, height=1.2, count=3)
level.archer(142, "Archer3", zone=5.0)
level.archer(147, "Archer4", zone=5.0)
level.coin_row(154.5, 159.5, 11.7)
level.health(157)
level.stash(161, 163, 11, 14)
level.coin_row(150.5, 152.5, 4.7)
level.enemy(166, 162, 174, "Enemy5")
# The back moat.
level.ferry_over(179, 188, 4.0, "Ferry2", speed=1.2)
level.coin_row(180.5, 187.5, 5.6, step=1.75)
level.archer(195, "Archer5", zone=5.0)
level.coin_row(197.5, 200.5, 4.7)
level.enemy(202, 198, 205, "Enemy6")
# The lookout over the camp: wait for its lift, hop off at the top, and the cave is at
# the lookout's end past its guards.
level.lift_platform(208.5, 4, 12, "Lift2", speed=1.0)
level.coin_row(212.5, 215.5, 12.7)
level.archer(220, "Archer6", zone=6.0)
level.enemy(228, 224, 233, "Enemy7")
level.crate(234)
level.cave_door(237)
level.write()
