#!/usr/bin/env python3
"""Level 4, the hills at dusk: spikes and moving platforms. Spikes first on a shallow
dip you hop over, then a platform ferries you over a pit too wide to jump, then both:
a platform over a spiked trench. A health pickup waits before the trench; a ledge above
the last platform's far bank hides a stash."""
from levelkit import Level

level = Level("level-4", rows=15, look="dusk")
level.ground([(18, 3), (4, 2), (12, 3), (3, 2), (5, 3), (3, 2), (9, 3), (9, 0), (14, 3), (4, 4), (12, 1), (16, 4),
              (2, 0), (21, 4)])
level.platform(97, 100, 7)

level.start(4)
level.coin_row(6.5, 12.5, 3.7)
# Spikes on the floor of a shallow dip: hop over.
level.spikes(18, 21)
level.coin_arc(16, 23, height=1.8, count=5)
level.coin_row(25.5, 30.5, 3.7)
level.crate(31)
level.spikes(34, 36)
level.spikes(42, 44)
level.coin_arc(33, 37, height=1.6, count=3)
level.coin_arc(41, 45, height=1.6, count=3)
level.coin_row(44.5, 52.5, 3.7)
# A pit too wide to jump: the platform ferries you.
level.moving_platform(55.6, 61.4, 3.0, "Ferry1")
level.coin_row(55.5, 61.5, 4.6, step=1.5)
level.chest_with_key(70)
level.coin_row(73.5, 76.5, 3.7)
level.health(79)
level.coin_row(80.5, 82.5, 4.7)
# A spiked trench under the second platform.
level.spikes(81, 92)
level.moving_platform(82.6, 91.4, 4.0, "Ferry2", speed=2.5)
level.coin_row(82.5, 91.5, 5.6, step=1.5)
level.coin_row(97.5, 100.5, 7.7)
level.coin_arc(107, 112, height=1.5, count=3)
level.coin_row(115.5, 124.5, 4.7)
level.cave_door(128)
level.write()
