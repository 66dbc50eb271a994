#!/usr/bin/env python3
"""Level 6, the hills: Windy Drop. A descent from a windy summit 27 tiles up into the
valley. Off the summit the first drop (nine tiles, a coin trail down it) lands on a
terrace over a ravine; steps lead down to a second terrace where a ferry crosses the
ravine's widest part. Over the ferry a row of ledges is the side path: a fall from them
is a fall into the ravine, and they pay with coins and a health pickup before the far
bank, where the first flag stands. The terrace ends in a bank over the next one: its
face, behind the hero who drops off it, is cracked, and the room under it is the secret.
Brook gaps and a goblin on the lower terrace, a last outcrop and the second drop into the
valley, the second flag, the chest's goblin, a ferry over the brook, a last hill with its
goblin and the door."""
from levelkit import Level

level = Level("level-6", name="Windy Drop", rows=32)
level.ground([
    (20, 27), (3, 28), (5, 26), (5, 24),        # 0-32: the summit, a cairn, steps down
    (14, 15), (3, 0), (12, 15),                 # 33-61: the first drop's terrace, a ravine gap
    (4, 13), (4, 11), (20, 11),                 # 62-89: down to the ferry's terrace
    (12, 0), (16, 11),                          # 90-117: the ravine and its far bank
    (6, 7), (16, 7), (3, 8),                    # 118-142: the bank over the room, a terrace
    (4, 6), (4, 5), (3, 0), (8, 5), (4, 0),     # 143-165: down, two brook gaps
    (10, 5), (3, 7), (3, 9), (6, 10),           # 166-187: up onto the last outcrop
    (30, 3), (12, 0), (10, 3),                  # 188-239: the valley and the brook
    (3, 4), (3, 5), (10, 6), (3, 5), (3, 4), (20, 3),  # 240-281: a last hill, the door
])
# The side path over the ravine.
level.platform(84, 87, 14)
level.platform(91, 93, 15)
level.platform(96, 98, 15)
# The bank over the room: the terrace's end.
level.platform(118, 123, 11)


def fall_trail(edge, top, count, spacing=0.12):
    """Coins down the path of a hero who runs off a ledge's edge at x = edge: 8 tiles a
    second across, falling under three times the world's gravity."""
    for i in range(1, count + 1):
        t = i * spacing
        level.coin(edge + 8 * t, top + 0.7 - 14.7 * t * t)


level.start(4)
level.coin_row(14.5, 17.5, 27.7)
level.crate(18)
level.crate(19)
level.coin_row(24.5, 26.5, 26.7)
level.coin_row(29.5, 31.5, 24.7)
# The first drop.
fall_trail(33, 24, 5)
level.coin_arc(46, 50, height=1.5, count=3)
level.enemy(57, 52, 61, "Enemy1")
level.coin_row(63.5, 64.5, 13.7)
level.coin_row(67.5, 69.5, 11.7)
level.health(72)
# The ferry over the ravine, and the side path over it.
level.moving_platform(91.6, 100.4, 11.0, "Ferry1")
level.coin_row(84.5, 86.5, 14.7)
level.coin_row(91.5, 93.5, 15.7)
level.health(97)
level.coin_row(96.5, 97.5, 15.7)
level.coin_arc(98, 103, height=1.0, count=3)
# The far bank: the first flag, a goblin.
level.checkpoint(106)
level.enemy(113, 109, 117, "Enemy2")
level.coin_row(119.5, 121.5, 11.7)
# The room under the bank, opening onto the terrace below.
level.secret(118, 123, 7, 11)
level.coin_row(118.5, 121.5, 7.7)
level.point("HealthPower", 122.5, 7.6)  # on the room's floor, under the ledge
level.coin_row(127.5, 129.5, 7.7)
level.enemy(134, 131, 138, "Enemy3")
level.crate(139)
level.coin_row(144.5, 145.5, 6.7)
level.coin_row(148.5, 149.5, 5.7)
level.coin_arc(150, 154, height=1.5, count=3)
level.coin_arc(161, 166, height=1.8, count=4)
level.enemy(171, 167, 175, "Enemy4")
# The last outcrop and the second drop into the valley.
level.coin_row(183.5, 186.5, 10.7)
level.health(185)
fall_trail(188, 10, 4)
level.checkpoint(195)
level.coin_row(200.5, 201.5, 3.7)
level.enemy(208, 203, 213, "Enemy5")
level.chest_with_key(214)
# The ferry over the brook.
level.moving_platform(219.6, 228.4, 3.0, "Ferry2")
level.coin_row(219.5, 227.5, 4.6, step=2.0)
level.coin_row(233.5, 235.5, 3.7)
# A last hill and its goblin.
level.coin_row(241.5, 242.5, 4.7)
level.enemy(252, 247, 255, "Enemy6")
level.coin_row(263.5, 266.5, 3.7)
level.cave_door(276)
level.write()
