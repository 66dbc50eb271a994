#!/usr/bin/env python3
"""Level 4, the hills at dusk: spikes and moving platforms. Spikes first on a shallow
dip you hop over, then a platform ferries you over a pit too wide to jump, then both:
a platform over a spiked trench. A health pickup waits before the trench; a ledge above
the last platform's far bank hides a stash."""
from levelkit import Level

level = Level("level-8", name="Twilight Ledges", rows=15, tileset="ground-dusk", look="dusk")
level.ground([(26, 3), (4, 2), (12, 3), (3, 2), (5, 3), (3, 2), (9, 3), (9, 0), (14, 3), (4, 4), (12, 1), (16, 4),
              (2, 0), (21, 4)])
level.platform(105, 108, 7)

level.start(4)
# A calm run-in: a hero who holds Right through the loading screen stops short of the
# first spikes with them in view.
level.coin_row(6.5, 20.5, 3.7)
# Spikes on the floor of a shallow dip: hop over.
level.spikes(26, 29)
level.coin_arc(24, 31, height=1.8, count=5)
level.coin_row(33.5, 38.5, 3.7)
level.crate(39)
level.spikes(42, 44)
level.spikes(50, 52)
level.coin_arc(41, 45, height=1.6, count=3)
level.coin_arc(49, 53, height=1.6, count=3)
level.coin_row(52.5, 60.5, 3.7)
# A pit too wide to jump: the platform ferries you.
level.moving_platform(63.6, 69.4, 3.0, "Ferry1")
level.coin_row(63.5, 69.5, 4.6, step=1.5)
level.chest_with_key(78)
level.coin_row(81.5, 84.5, 3.7)
level.health(87)
level.coin_row(88.5, 90.5, 4.7)
# A spiked trench under the second platform.
level.spikes(89, 100)
level.moving_platform(90.6, 99.4, 4.0, "Ferry2", speed=2.5)
level.coin_row(90.5, 99.5, 5.6, step=1.5)
level.coin_row(105.5, 108.5, 7.7)
level.coin_arc(115, 120, height=1.5, count=3)
level.coin_row(123.5, 132.5, 4.7)
level.cave_door(136)
level.write()
