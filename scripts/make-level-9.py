#!/usr/bin/env python3
"""Level 5, the dusk road to the caves: the bow and archers. The bow lies on the flat in
the way; a crate and then a lone archer on the flat show that arrows reach far further
than the archer's eye. Next an archer on high ground you climb up to, with a goblin
before it; the key waits on a ledge above the road, reached from a rock stair, a stash one step higher. A
pair of archers guards the last stretch, with a health pickup before them, and the road
ends at the cave mouth."""
from cavekit import CaveLevel

level = CaveLevel("level-9", name="Archers' Road", rows=14, tileset="ground-dusk", look="dusk")
level.ground([(16, 3), (4, 4), (24, 3), (3, 0), (12, 4), (3, 5), (8, 6), (4, 0), (4, 4), (2, 5), (3, 6), (15, 3), (4, 3), (10, 3), (6, 4),
              (14, 3), (18, 3)])
# A rock stair on the road; from its top a ledge over the road holds the chest, and a
# ledge beyond it the stash. The road runs on under both.
level.platform(84, 88, 8)
level.platform(91, 93, 10)

level.start(4)
level.coin_row(6.5, 8.5, 3.7)
# The bow on the flat in the way: the hero can't pass without taking it, and the sign
# after it says which key shoots.
level.bow(10)
level.control_sign(12, "attack")
level.crate(15)
level.crate(25)
level.coin_row(28.5, 33.5, 3.7)
# A lone archer on the flat: arrows fly far further than its zone.
level.archer(41, "Archer1", zone=5.0)
level.coin_arc(43, 47, height=1.6, count=3)
level.health(49)
level.coin_row(50.5, 52.5, 4.7)
level.enemy(56, 51, 58, "Enemy1")
# The archer on the high ground: climb, then shoot.
level.archer(68, "Archer2", zone=6.0)
level.coin_arc(69, 74, height=1.6, count=3)
level.coin_row(75.5, 77.5, 4.7)
# The key up the ledge stair; a stash one step higher.
level.coin_row(78.5, 82.5, 6.7)
level.chest_with_key(87)
level.coin_row(91.5, 93.5, 10.7)
level.crate(95)
level.health(99)
# The pair guarding the last stretch, the second one a step up.
level.archer(109, "Archer3", zone=5.0)
level.archer(115, "Archer4", zone=5.0)
level.coin_row(117.5, 120.5, 4.7)
level.coin_row(123.5, 130.5, 3.7)
level.crate(133)
level.cave_door(142)
level.write()
