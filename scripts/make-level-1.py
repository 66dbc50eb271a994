#!/usr/bin/env python3
"""Writes content/levels/level-1.tmj: the first level's ground profile and objects.

Tiled opens and edits the result; once a designer has touched the map in Tiled, edit
it there and stop regenerating it.
"""
import json
import pathlib

COLUMNS, ROWS, TILE = 130, 14, 64
# Local ids in tilesets/ground.tsj.
GRASS_LEFT, GRASS_MID, GRASS_RIGHT, GRASS_SINGLE, EARTH, EARTH_DEEP, STONE, STONE_TOP, PLATFORM = range(9)
FIRST_GID = 1

# Solid rows from the bottom, per column. The dips are one row deep, so a hero who
# drops in can always jump out again.
# Sections, left to right: moving, jumping and crates (0-59); enemies (60-84); the lever
# door, a spiked pit and a moving platform over a spiked gap (85-109); the chest road's end
# and the cave door (110-129).
heights = [3] * 15 + [1] * 2 + [3] * 8 + [4] * 7 + [5] * 6 + [1] * 2 + [3] * 6 + [4] * 3 + [3] * 11
heights += [3] * 25
heights += [3] * 6 + [1] * 3 + [3] * 3 + [1] * 9 + [3] * 4
heights += [3] * 20
assert len(heights) == COLUMNS
# Floating platforms: (first column, last column, row from the bottom).
platforms = [(44, 46, 7)]


def cell(column, row_from_bottom):
    height = heights[column]
    if row_from_bottom >= height:
        return None
    if row_from_bottom == 0:
        return STONE
    if row_from_bottom < height - 1:
        # Deep earth only well under the surface; nearer the top it reads as a dark block.
        return EARTH_DEEP if row_from_bottom < height - 4 else EARTH
    left = heights[column - 1] if column > 0 else height
    right = heights[column + 1] if column < COLUMNS - 1 else height
    open_left, open_right = left < height, right < height
    if open_left and open_right:
        return GRASS_SINGLE
    return GRASS_LEFT if open_left else GRASS_RIGHT if open_right else GRASS_MID


ground = [0] * (COLUMNS * ROWS)
for column in range(COLUMNS):
    for row_from_bottom in range(ROWS):
        tile = cell(column, row_from_bottom)
        if tile is not None:
            ground[(ROWS - 1 - row_from_bottom) * COLUMNS + column] = FIRST_GID + tile
for first, last, row_from_bottom in platforms:
    for column in range(first, last + 1):
        ground[(ROWS - 1 - row_from_bottom) * COLUMNS + column] = FIRST_GID + PLATFORM

objects = []


def place(kind, column, name="", point=False):
    """Stands an object on the ground of a column (or on a platform above it)."""
    top = heights[column]
    for first, last, row in platforms:
        if first <= column <= last:
            top = row + 1
    entry = {"id": len(objects) + 1, "name": name, "type": kind, "rotation": 0, "visible": True}
    if point:
        entry.update({"x": (column + 0.5) * TILE, "y": (ROWS - top) * TILE, "width": 0, "height": 0, "point": True})
    else:
        entry.update({"x": column * TILE, "y": (ROWS - top - 1) * TILE, "width": TILE, "height": TILE})
    objects.append(entry)


def side_wall(x_pixels, name):
    """A tall wall just outside the map: keeps the hero in and stops arrows."""
    objects.append({"id": len(objects) + 1, "name": name, "type": "SideWall", "rotation": 0, "visible": True,
                    "x": x_pixels, "y": -26 * TILE, "width": TILE, "height": 40 * TILE,
                    "properties": [{"name": "BoxCollider.size", "type": "string", "value": "[1, 40]"}]})


# Far enough in that the on-screen joystick (bottom left) never covers the hero at the start.
place("StartPosition", 5, "StartPosition", point=True)
side_wall(-TILE, "LeftWall")
side_wall(COLUMNS * TILE, "RightWall")
for column in (9, 21, 29, 34, 45, 52):
    place("Crate", column)

# --- Enemies (columns 60-84) ---
# One at a time: a melee enemy patrolling the open flat, then an archer whose zones begin
# seven tiles past the patrol's end, so a new player meets them one after the other.


def place_figure(kind, column, name, properties):
    """A figure as a point: its capsule's centre 0.8 above the ground, feet just clear of it."""
    place(kind, column, name, point=True)
    objects[-1]["y"] -= 0.8 * TILE
    objects[-1]["properties"] = properties


place("Marker", 61, "EnemyLeftPoint", point=True)
enemy_left = objects[-1]["id"]
place("Marker", 69, "EnemyRightPoint", point=True)
enemy_right = objects[-1]["id"]
place_figure("Enemy", 66, "Enemy", [
    {"name": "leftPoint", "type": "object", "value": enemy_left},
    {"name": "rightPoint", "type": "object", "value": enemy_right},
    {"name": "walkSpeed", "type": "float", "value": 1.0},
    {"name": "canGoForward", "type": "bool", "value": False},
    {"name": "fullHealth", "type": "float", "value": 100},
    {"name": "hitReducedHealth", "type": "float", "value": 25},
])
place_figure("Archer", 81, "Archer", [
    {"name": "fullHealth", "type": "float", "value": 100},
    {"name": "hitReducedHealth", "type": "float", "value": 34},
    {"name": "zoneWidth", "type": "float", "value": 5},
])
# --- end of Enemies ---

level = {
    "compressionlevel": -1,
    "height": ROWS,
    "infinite": False,
    "layers": [
        {"data": "GROUND_DATA", "height": ROWS, "id": 1, "name": "Ground", "opacity": 1, "type": "tilelayer",
         "visible": True, "width": COLUMNS, "x": 0, "y": 0},
        {"draworder": "topdown", "id": 2, "name": "Objects", "objects": objects, "opacity": 1,
         "type": "objectgroup", "visible": True, "x": 0, "y": 0},
    ],
    "nextlayerid": 3,
    "nextobjectid": len(objects) + 1,
    "orientation": "orthogonal",
    "renderorder": "right-down",
    "tiledversion": "1.8.2",
    "tileheight": TILE,
    "tilesets": [{"firstgid": FIRST_GID, "source": "../tilesets/ground.tsj"}],
    "tilewidth": TILE,
    "type": "map",
    "version": "1.8",
    "width": COLUMNS,
}

out = pathlib.Path(__file__).resolve().parent.parent / "content" / "levels" / "level-1.tmj"
# Tiled's own layout: one map row per line.
rows = ",\n    ".join(",".join(str(g) for g in ground[r * COLUMNS:(r + 1) * COLUMNS]) for r in range(ROWS))
text = json.dumps(level, indent=1).replace('"GROUND_DATA"', "[\n    " + rows + "\n   ]")
out.write_text(text + "\n")
print(f"wrote {out}")
