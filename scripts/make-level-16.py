#!/usr/bin/env python3
"""Level 16, the long shaft: a descent. From a high shelf a stair of ledges goes down over
a deep pit, with blades to hop and an archer on the way; a gallery halfway down with a
flag; then a narrow shaft whose blades catch a hero who runs off its mouth: drop straight,
rest on the ledge, drop again. At the bottom the door ahead is shut and its lever stands
behind the hero, under the ledge. Past it the deep gallery: goblins and archers, the key
on a shelf over the road, a hidden bank of earth and an upper way that pays."""
from cavekit import CaveLevel

level = CaveLevel("level-16", name="The Long Shaft", rows=40)
level.ground([(30, 32), (37, 0), (29, 16), (8, 3), (92, 3), (8, 0), (64, 17)])
level.ceiling([(67, 2), (37, 18), (51, 31), (21, 28), (20, 31), (72, 17)])
# The stair of ledges over the pit.
level.platform(31, 41, 28)
level.platform(45, 53, 24)
level.platform(57, 64, 20)
# The shaft's ledge, on its left wall.
level.platform(96, 99, 12)

level.start(3)
# The bow first: archers wait on the way down.
level.bow(7)
for x in (2, 13, 26):
    level.torch(x + 0.5, level.top(x) + 2.6)
for column in (10, 22, 38, 50, 75, 88, 118, 141, 166, 188):
    level.stalactite(column, small=column % 2 == 0)
level.coin_row(9.5, 13.5, 32.7)
level.crate(17)
level.archer(28, "Archer4", zone=5.0)
# Down the stair: a blade on the first ledge, an archer on the second, a blade on the third.
level.coin_arc(29, 33, height=0.8, count=3)
level.saw(37.5, 28.5)
level.coin_row(39.5, 41.5, 28.7)
level.coin_arc(41, 46, height=0.8, count=3)
level.archer(52, "Archer1", zone=5.0)
level.coin_arc(53, 58, height=0.8, count=3)
level.saw(61.5, 20.5)
level.crystal(58)
level.coin_arc(64, 69, height=0.8, count=3)
# The gallery halfway down: a flag, health, a goblin; a shelf over the road pays.
level.checkpoint(71, "ShaftFlag")
level.health(73)
level.crystal(76)
level.platform(78, 83, 19)
level.coin_row(78.5, 83.5, 19.7)
level.crate(80)
level.enemy(88, 84, 93, "Enemy2")
level.coin_row(89.5, 93.5, 16.7)
level.torch(94.5, 19.0)
# The narrow shaft: blades on the line a running hero falls along. Drop straight.
level.saw(102.0, 10.5)
level.saw(103.0, 6.0)
level.coin_row(97.0, 99.0, 12.7)
level.coin_row(100.3, 100.3, 7.5)
# At the bottom the door ahead is shut; its lever stands behind, under the ledge.
level.lever_door(lever=96, door=108, name="Door1", lever_y=3)
level.torch(105.5, 7.0)
level.checkpoint(111, "DeepFlag")
level.coin_row(112.5, 116.5, 3.7)
level.enemy(121, 117, 125, "Enemy3")
level.crate(127)
# The key on a shelf over the road, an archer on the road past it.
level.platform(130, 134, 5)
level.chest_with_key(133)
level.coin_row(130.5, 131.5, 5.7)
level.enemy(138, 136, 141, "Enemy6")
level.archer(144, "Archer2", zone=5.0)
level.crystal(145, "#8fd8ffff")
level.health(147)
# A hidden bank of earth with a stash, a crack on it.
level.secret(150, 154, 3, 5)
for x in (150.5, 151.5, 152.5, 153.5, 154.5):
    level.coin(x, 3.7)
# The upper way: a shelf over the road with coins, down again past the goblin.
level.platform(155, 156, 5)
level.platform(159, 169, 7)
level.coin_row(159.5, 168.5, 7.7)
level.health(166, lift=0.9)
level.enemy(171, 163, 174, "Enemy4")
level.crate(175)
level.archer(182, "Archer3", zone=5.0)
level.coin_row(184.5, 189.5, 3.7)
level.crystal(191)
level.crate(193)
# The way out: a lift from the pit at the gallery's end up to a shelf, and the door.
level.lift_platform(197.5, 3.0, 17.2, "Lift1", speed=1.2)
level.platform(199, 203, 17)
level.coin_row(200.5, 202.5, 17.7)
level.coin_row(206.5, 209.5, 17.7)
level.enemy(214, 209, 219, "Enemy5")
level.crate(220)
level.crystal(217)
level.torch(211.5, 19.6)
# The last door rises while the hero comes to it; an archer and a goblin behind it.
level.lever_door(lever=226, door=236, name="Door2")
level.coin_row(228.5, 232.5, 17.7)
level.archer(244, "Archer5", zone=5.0)
level.coin_row(246.5, 250.5, 17.7)
level.enemy(256, 252, 260, "Enemy7")
level.crate(261)
level.torch(258.5, 19.6)
level.cave_door(264)
level.write()
