#!/usr/bin/env python3
"""Level 5, the hills: Raft Crossing. Rafts (moving platforms) shuttle over pits full of
the brook's dark water, too wide to jump. A narrow gap first, to remember what a pit
does; then one raft alone, then two in a row with an island between them; the flag on
the far bank. Over the fourth raft a row of ledges is the side path (a coin trail and a
health pickup, and the drop back onto the road past the water). The chest's goblin waits
where that raft lands; past it a bank over a safe dip hides a room whose face, in the
dip, is cracked. The last raft is the longest and quickest, a goblin on its far bank."""
from levelkit import Level

level = Level("level-5", name="Raft Crossing", rows=16)
level.ground([
    (30, 3), (4, 4), (8, 3), (3, 0), (12, 3),   # 0-56: the run-in and a narrow gap
    (10, 0), (14, 3),                           # 57-80: the first raft
    (3, 4), (3, 5), (10, 5),                    # 81-96: up a bank
    (12, 0), (6, 5), (10, 0), (16, 5),          # 97-140: two rafts and the island between
    (3, 6), (3, 7), (6, 7),                     # 141-152: up to the fourth raft
    (14, 0), (8, 7),                            # 153-174: the raft under the side path
    (6, 6), (8, 3), (8, 3), (10, 6),            # 175-206: the bank with the room, the dip
    (16, 0), (20, 6), (4, 5), (16, 4),          # 207-262: the last raft and the way home
])
# The side path over the fourth raft.
level.platform(154, 156, 10)
level.platform(159, 161, 10)
level.platform(164, 166, 10)
# The bank over the room.
level.platform(181, 188, 6)

level.start(4)
level.coin_row(14.5, 17.5, 3.7)
level.crate(28)
level.coin_row(35.5, 38.5, 3.7)
level.coin_arc(41, 45, height=1.5, count=3)
level.coin_row(48.5, 51.5, 3.7)
# The first raft: wait on the bank for it.
level.moving_platform(58.6, 65.4, 3.0, "Raft1")
level.coin_row(58.5, 64.5, 4.6, step=1.5)
level.enemy(75, 70, 79, "Enemy1")
level.crate(83)
level.coin_row(88.5, 91.5, 5.7)
# Two rafts and the island between them.
level.moving_platform(98.6, 107.4, 5.0, "Raft2")
level.coin_row(99.5, 105.5, 6.6, step=2.0)
level.coin_row(110.5, 112.5, 5.7)
raft3 = level.moving_platform(116.6, 123.4, 5.0, "Raft3", forward=False)
# Out of step with the raft before it: it sets off from the far bank.
level.objects[raft3 - 1]["x"] = (123.4 - 1.5) * 64
level.coin_row(117.5, 121.5, 6.6, step=2.0)
# The far bank: the flag, then a goblin.
level.checkpoint(128)
level.enemy(136, 131, 140, "Enemy2")
level.crate(143)
level.coin_row(148.5, 151.5, 7.7)
# The fourth raft, and the side path over it.
level.moving_platform(154.6, 165.4, 7.0, "Raft4")
level.coin_row(154.5, 156.5, 10.7)
level.health(160)
level.coin_row(159.5, 161.5, 10.7)
level.coin_row(164.5, 166.5, 10.7)
level.enemy(170, 168, 173, "Enemy3")
level.chest_with_key(173)
# The room under the bank, and the dip it opens onto.
level.secret(181, 188, 3, 6)
level.coin_row(182.5, 186.5, 3.7)
level.point("HealthPower", 187.5, 3.6)  # on the room's floor, under the ledge
level.coin_row(190.5, 193.5, 3.7)
level.coin_row(199.5, 202.5, 6.7)
# The last raft, the longest, and a goblin on its far bank.
level.moving_platform(208.6, 221.4, 6.0, "Raft5", speed=3.0)
level.coin_row(209.5, 219.5, 7.6, step=2.5)
level.enemy(231, 226, 236, "Enemy4")
level.coin_row(237.5, 240.5, 6.7)
level.coin_row(248.5, 252.5, 4.7)
level.cave_door(258)
level.write()
