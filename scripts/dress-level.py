#!/usr/bin/env python3
"""Dresses levels with their world's scenery: trees, bushes, flowers and fences on the
day hills, lantern posts, signposts and bare trees on the dusk road, crystals and
stalactites in the caves (torches too, where the back wall shows).

    scripts/dress-level.py 1 9 17            # content/levels/level-N.tmj, in place
    scripts/dress-level.py --maps DIR 4       # DIR/level-4.tmj (try it on a copy first)
    scripts/dress-level.py --redo 4          # take this script's props out, place them again

Props go on flat ground tops (grass or cave floor, never a ledge, a pit's edge or under a
low roof), at least two tiles from every object that plays (coins, crates, enemies, the
chest, signs, checkpoints, secrets, doors, lifts and their ends) and from any prop a
designer placed. They are scenery only (no collider, nothing random), so every recorded
replay plays as before. Each prop this script places is named "Dress<Class><column>": a map
that already holds one is left alone, so running it twice never adds twice.
"""
import argparse
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from cavekit import ROOT_DEPTH  # noqa: E402
from levelkit import TILE, ROOT, prop  # noqa: E402
from mapedit import Map  # noqa: E402

PREFIX = "Dress"
# Ground roles shared by the three tilesets (local ids).
GRASS_TOPS = {0, 1, 2, 3}
GRASS_MID = 1
CAVE_CEILING = 11
CAVE_BACK = {15, 18, 19, 20}
SCENERY = {"Tree", "Bush", "Flowers", "Fence", "Lantern", "Signpost", "Torch", "Crystal", "Stalactite"}
# Objects that take no room a prop could crowd: drawn over any prop (coins), not seen
# (markers, walls, kill zones) or the look itself.
IGNORED = {"Backdrop", "SideWall", "KillZone", "Coin", "Marker", ""}

# What each world stands along its ground, in turn: (class, tiles wide, tiles high,
# properties). The gaps between props go round GAPS, so the spacing never looks ruled.
WORLDS = {
    "hills": [("Tree", 3, 3, ()), ("Bush", 2, 1, ()), ("Flowers", 1, 1, ()), ("Fence", 3, 1, ()),
              ("Bush", 2, 1, ()), ("Tree", 3, 3, ()), ("Flowers", 1, 1, ())],
    "dusk": [("Lantern", 1, 3, ()), ("Tree", 3, 3, (prop("sprite", "tree_bare"),)), ("Signpost", 2, 2, ()),
             ("Lantern", 1, 3, ()), ("Tree", 3, 3, (prop("sprite", "tree_bare"),))],
    "cave": [("Crystal", 1, 1, ())],
}
GAPS = [6, 9, 7, 11, 8]
# Crystal tints go round too (Tiled's #AARRGGBB).
CRYSTAL_COLOURS = ["#ff73e6ff", "#ffb48cff", "#ff8cffb4", "#ffffb46e"]
# Clear tiles kept around whatever plays.
ROOM = 2.0


class Ground:
    """The solid cells of a map's tile layers, row 0 at the map's bottom."""

    def __init__(self, level):
        self.width, self.height = level.width, level.height
        self.solid = set()
        self.back = set()
        self.tile = {}
        for layer in level.tile_layers():
            solid = all(not (p["name"] == "solid" and p["value"] is False) for p in layer.get("properties", []))
            for index, gid in enumerate(layer["data"]):
                if not gid:
                    continue
                cell = (index % self.width, self.height - 1 - index // self.width)
                local = (gid & 0x1FFFFFFF) - 1
                if solid:
                    self.solid.add(cell)
                    self.tile[cell] = local
                elif local in CAVE_BACK:
                    self.back.add(cell)

    def surfaces(self):
        """(column, top y, tile) of every solid cell with open space over it."""
        for column in range(self.width):
            for row in range(self.height):
                if (column, row) in self.solid and (column, row + 1) not in self.solid:
                    yield column, row + 1, self.tile[(column, row)]

    def open_over(self, column, top, rows):
        return all((column, top + r) not in self.solid for r in range(rows)) and top + rows <= self.height

    def flat(self, column, top, width):
        """The prop's tiles all stand on mid ground at one height, with room to each side."""
        half = width // 2
        for c in range(column - half, column + half + 1):
            if self.tile.get((c, top - 1)) != GRASS_MID or (c, top) in self.solid:
                return False
        return True


def look_of(objects):
    for o in objects:
        if o.get("type") == "Backdrop":
            for p in o.get("properties", []):
                if p["name"] == "look":
                    return p["value"]
    return "hills"


def extents(o, rows):
    """An object's (left, right, bottom, top) in tiles, y up."""
    x, y = o["x"] / TILE, rows - o["y"] / TILE
    w, h = o.get("width", 0) / TILE, o.get("height", 0) / TILE
    return (x, x, y, y) if o.get("point") else (x, x + w, y - h, y)


class Keepout:
    """Where props may not go: around every object that plays and every prop already in."""

    def __init__(self, objects, rows):
        self.boxes = [extents(o, rows) for o in objects if o.get("type") not in IGNORED]

    def clear(self, x, top, width, height):
        left, right = x - width / 2 - ROOM, x + width / 2 + ROOM
        bottom, over = top - ROOM, top + height + ROOM
        return all(r < left or l > right or t < bottom or b > over for l, r, b, t in self.boxes)

    def take(self, x, top, width, height):
        self.boxes.append((x - width / 2, x + width / 2, top, top + height))


def place(objects, level, kind, x, y, name, properties):
    entry = {"id": level.data["nextobjectid"], "name": name, "type": kind, "rotation": 0, "visible": True,
             "x": x * TILE, "y": (level.height - y) * TILE, "width": 0, "height": 0, "point": True}
    if properties:
        entry["properties"] = list(properties)
    level.data["nextobjectid"] += 1
    objects.append(entry)


def dress_ground(level, ground, keepout, objects, world):
    placed, turn, gap, next_column = 0, 0, 0, GAPS[0] // 2 + 2
    for column, top, tile in sorted(ground.surfaces(), key=lambda s: (s[0], s[1])):
        if column < next_column or tile != GRASS_MID:
            continue
        kind, width, height, properties = WORLDS[world][turn % len(WORLDS[world])]
        x = column + 0.5
        if not (ground.flat(column, top, width) and ground.open_over(column, top, height + 1)
                and keepout.clear(x, top, width, height)):
            continue
        if kind == "Crystal":
            properties = (prop("color", CRYSTAL_COLOURS[turn % len(CRYSTAL_COLOURS)], "color"),)
        place(objects, level, kind, x, top, f"{PREFIX}{kind}{column}", properties)
        keepout.take(x, top, width, height)
        placed += 1
        turn += 1
        next_column = column + GAPS[turn % len(GAPS)]
    return placed


def dress_ceiling(level, ground, keepout, objects):
    """Stalactites under the cave's ceiling, where it is high over the floor."""
    placed, next_column, gap = 0, 4, 0
    for column in range(level.width):
        if column < next_column:
            continue
        for row in range(level.height - 1, 0, -1):
            if ground.tile.get((column, row)) == CAVE_CEILING and (column, row - 1) not in ground.solid:
                under = row  # the ceiling's underside, y up
                if all((column, under - r) not in ground.solid for r in range(1, 5)) and \
                        keepout.clear(column + 0.5, under - 1.5, 1, 1.5):
                    small = gap % 3 == 1
                    place(objects, level, "Stalactite", column + 0.5, under - ROOT_DEPTH, f"{PREFIX}Stalactite{column}",
                          (prop("sprite", "stalactite_small"),) if small else ())
                    keepout.take(column + 0.5, under - 1.5, 1, 1.5)
                    placed += 1
                    gap += 1
                    next_column = column + GAPS[gap % len(GAPS)]
                break
    return placed


def dress_back_wall(level, ground, keepout, objects):
    """Torches on the back wall, about 2.5 tiles over the floor, every ten tiles or so."""
    placed, next_column = 0, 5
    for column, top, tile in sorted(ground.surfaces()):
        if column < next_column or tile != GRASS_MID:
            continue
        y = top + 2.5
        if (column, int(y)) in ground.back and ground.open_over(column, top, 4) and keepout.clear(column + 0.5, y, 1, 1):
            place(objects, level, "Torch", column + 0.5, y, f"{PREFIX}Torch{column}", ())
            keepout.take(column + 0.5, y - 1, 1, 2)
            placed += 1
            next_column = column + 10
    return placed


def dress(path, redo):
    level = Map(path, json.loads(path.read_text()))
    objects = level.objects()
    ours = [o for o in objects if o.get("type") in SCENERY and o.get("name", "").startswith(PREFIX)]
    if ours and not redo:
        print(f"{path.name}: already dressed ({len(ours)} props); --redo places them again")
        return
    objects[:] = [o for o in objects if o not in ours]
    world = look_of(objects)
    if world not in WORLDS:
        world = "hills"
    ground = Ground(level)
    keepout = Keepout(objects, level.height)
    counts = [dress_ground(level, ground, keepout, objects, world)]
    if world == "cave":
        counts.append(dress_ceiling(level, ground, keepout, objects))
        counts.append(dress_back_wall(level, ground, keepout, objects))
    level.save()
    print(f"{path.name}: {world}, {sum(counts)} props")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="+", type=int, help="level numbers (level-N.tmj)")
    parser.add_argument("--maps", dest="folder", type=pathlib.Path,
                        default=ROOT / "content" / "levels", help="the folder of the maps")
    parser.add_argument("--redo", action="store_true", help="replace the props this script placed before")
    args = parser.parse_args()
    for n in args.levels:
        path = args.folder / f"level-{n}.tmj"
        if not path.is_file():
            parser.error(f"{path}: no such map")
        dress(path, args.redo)


if __name__ == "__main__":
    main()
