#!/usr/bin/env python3
"""Level 7, the hills: Hill Fort, the test of what the hills taught. A goblin outpost on a
mound, then the moat: too wide to jump, a ferry crosses it. The outer wall is climbed by
two ledges, the first a full jump up (walk under it and the wall is too high), and a
goblin keeps the rampart. Down in the courtyard the first flag, crates and a goblin;
over it, from the rampart, the side path runs along high ledges (coins, a health pickup)
to the keep. The room under the rampart opens onto the courtyard: its cracked face is
the secret. On the keep's roof a goblin guards the chest, which stands on a tier a full
jump up. Below the keep the lower ward, its goblin, and the back wall, climbed as the
outer one to the goblin on top; a drop outside, a second moat and its ferry, the second
flag, two goblins on the hill and one by the door."""
from levelkit import Level

level = Level("level-7", name="Hill Fort", rows=20)
level.ground([
    (28, 3), (3, 4), (10, 5), (3, 4), (6, 3),   # 0-49: the approach and the outpost's mound
    (12, 0), (8, 3),                            # 50-69: the moat and the bank under the wall
    (4, 10), (4, 4),                            # 70-77: the outer wall, the room under the rampart
    (14, 4), (2, 5), (14, 4),                   # 78-107: the courtyard and its well
    (3, 6), (16, 9),                            # 108-126: the keep
    (5, 7), (4, 5), (20, 5),                    # 127-155: down into the lower ward
    (4, 12), (10, 3),                           # 156-169: the back wall, and the drop outside
    (14, 0), (10, 3),                           # 170-193: the back moat
    (3, 4), (3, 5), (16, 6), (4, 5), (4, 4),    # 194-223: the hill behind the fort
    (3, 0), (22, 3),                            # 224-248: a last gap and the door
])
# The outer wall's ledges: a full jump up, then a step, then the rampart.
level.platform(65, 67, 6)
level.platform(67, 69, 8)
# The rampart runs on over the room.
level.platform(74, 77, 10)
# The side path over the courtyard.
level.platform(80, 83, 12)
level.platform(87, 90, 13)
level.platform(94, 98, 13)
level.platform(102, 106, 12)
# The chest's tier on the keep.
level.platform(119, 122, 12)
# The back wall's ledges, as the outer wall's.
level.platform(150, 152, 8)
level.platform(153, 155, 10)

level.start(4)
level.coin_row(14.5, 17.5, 3.7)
level.crate(27)
# The outpost.
level.enemy(37, 33, 40, "Enemy1")
level.coin_row(46.5, 48.5, 3.7)
# The moat and its ferry.
level.moving_platform(51.6, 60.4, 3.0, "Ferry1")
level.coin_row(51.5, 59.5, 4.6, step=2.0)
# Up the outer wall.
level.coin_row(65.5, 66.5, 6.7)
level.coin_row(68.5, 69.5, 8.7)
level.enemy(75, 71, 77, "Enemy2")
# The courtyard: the flag, crates against the well and the keep, a goblin.
level.checkpoint(86)
level.crate(91)
level.coin_row(94.5, 96.5, 4.7)
level.enemy(101, 96, 106, "Enemy3")
level.crate(107)
# The room under the rampart.
level.secret(74, 77, 4, 10)
level.coin_row(74.5, 76.5, 4.7)
level.coin_row(74.5, 76.5, 6.2)
level.point("HealthPower", 77.5, 4.6)  # on the room's floor, under the rampart
# The side path: along the high ledges to the keep.
level.coin_row(80.5, 82.5, 12.7)
level.coin_row(87.5, 89.5, 13.7)
level.health(96)
level.coin_row(94.5, 95.5, 13.7)
level.coin_row(97.5, 98.5, 13.7)
level.coin_row(103.5, 105.5, 12.7)
# The keep's roof: a goblin, and the chest on its tier.
level.enemy(115, 111, 118, "Enemy4")
level.chest_with_key(121)
level.coin_row(119.5, 120.5, 12.7)
level.coin_row(128.5, 130.5, 7.7)
level.health(133)
# The lower ward, and up the back wall to its goblin.
level.enemy(142, 137, 147, "Enemy5")
level.coin_row(150.5, 151.5, 8.7)
level.coin_row(153.5, 155.5, 10.7)
level.enemy(158, 156, 159, "Enemy6")
# The drop outside, and the back moat.
level.coin_row(163.5, 166.5, 3.7)
level.moving_platform(171.6, 182.4, 3.0, "Ferry2")
level.coin_row(171.5, 181.5, 4.6, step=2.5)
level.checkpoint(186)
level.health(189)
level.crate(196)
# The hill behind the fort: two goblins on its top, one by the door.
level.coin_row(200.5, 201.5, 6.7)
level.enemy(204, 201, 207, "Enemy7")
level.enemy(212, 209, 215, "Enemy8")
level.coin_arc(223, 227, height=1.5, count=3)
level.health(229)
level.coin_row(231.5, 233.5, 3.7)
level.enemy(237, 234, 240, "Enemy9")
level.cave_door(244)
level.write()
