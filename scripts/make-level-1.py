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
# Earth whose side faces a dip: its wall lines up with the grass end above it.
EARTH_LEFT, EARTH_RIGHT = 9, 10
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
    left = heights[column - 1] if column > 0 else height
    right = heights[column + 1] if column < COLUMNS - 1 else height
    if row_from_bottom < height - 1:
        # Deep earth only well under the surface; nearer the top it reads as a dark block.
        if row_from_bottom < height - 4:
            return EARTH_DEEP
        if left <= row_from_bottom:
            return EARTH_LEFT
        return EARTH_RIGHT if right <= row_from_bottom else EARTH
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


# Side walls are three tiles thick, wide enough to fill the bit of view the camera shows
# past the map's ends so the hero never stands at the screen's edge.
WALL_TILES = 3


def side_wall(x_pixels, name):
    """A tall stone wall just outside the map: keeps the hero in and stops arrows."""
    objects.append({"id": len(objects) + 1, "name": name, "type": "SideWall", "rotation": 0, "visible": True,
                    "x": x_pixels, "y": -26 * TILE, "width": WALL_TILES * TILE, "height": 40 * TILE,
                    "properties": [{"name": "BoxCollider.size", "type": "string", "value": f"[{WALL_TILES}, 40]"}]})


# Far enough in that the on-screen joystick (bottom left) never covers the hero at the start.
place("StartPosition", 5, "StartPosition", point=True)
side_wall(-WALL_TILES * TILE, "LeftWall")
side_wall(COLUMNS * TILE, "RightWall")
# --- Crates, chest and cave door ---
# Crates to smash on the way in (each spills 3-9 coins), the chest with the key mid-level,
# coins hanging where they show the way, and the cave door against the right wall.


def place_with(kind, column, name="", point=False, visible=True, properties=()):
    place(kind, column, name, point)
    objects[-1]["visible"] = visible
    if properties:
        objects[-1]["properties"] = list(properties)
    return objects[-1]["id"]


def hanging_coin(x_tiles, y_tiles):
    """A coin that hangs in the air: its body is kinematic, so it is never thrown."""
    objects.append({"id": len(objects) + 1, "name": "", "type": "Coin", "rotation": 0, "visible": True,
                    "x": x_tiles * TILE, "y": (ROWS - y_tiles) * TILE, "width": 0, "height": 0, "point": True,
                    "properties": [{"name": "Body.bodyType", "type": "int", "value": 1}]})


# Each stands where a push ends against a step, the chest or a shallow dip, never sealing the way.
for column in (13, 24, 31, 41, 45, 52):
    place_with("Crate", column)
# An arc of coins over the first dip and a trail up the steps.
for i, x in enumerate((14.5, 15.5, 16.5, 17.5)):
    hanging_coin(x, 4.6 + (0.6 if i in (1, 2) else 0))
for x, y in ((24.5, 4.5), (26.5, 5.5), (31.5, 6.5)):
    hanging_coin(x, y)
key = place_with("Key", 56, "Key", visible=False)
place_with("Chest", 56, "Chest", properties=[{"name": "keyObject", "type": "object", "value": key}])
# The last stretch: a trail of coins to the door.
for x in (114.5, 116.5, 118.5, 120.5):
    hanging_coin(x, 3.6)
# The door's box reaches the right wall and the top of the level, so nobody gets
# behind a door they can only walk into from the left.
place_with("CaveDoor", 128, "CaveDoor", point=True, properties=[
    {"name": "BoxCollider.size", "type": "string", "value": "[2.1, 12]"},
    {"name": "BoxCollider.offset", "type": "string", "value": "[0.45, 6]"}])
# --- end of crates, chest and cave door ---

# --- Lever door, spikes and moving platform (columns 85-109) ---
# A door too tall to jump blocks the way; the lever before it raises it. Past the door a
# spiked pit teaches that spikes kill, then a platform ferries the hero over a spiked gap
# too wide to jump.


def next_id():
    return len(objects) + 1


def marker(name, x, y):
    """A named point in world units: a marker that stays put."""
    objects.append({"id": next_id(), "name": name, "type": "", "rotation": 0, "visible": True, "point": True,
                    "x": x * TILE, "y": (ROWS - y) * TILE, "width": 0, "height": 0})
    return objects[-1]["id"]


def box(kind, name, left, bottom, width, height, properties=()):
    """A rectangle in world units; its instance stands at the rectangle's centre."""
    objects.append({"id": next_id(), "name": name, "type": kind, "rotation": 0, "visible": True,
                    "x": left * TILE, "y": (ROWS - bottom - height) * TILE, "width": width * TILE,
                    "height": height * TILE, "properties": list(properties)})
    return objects[-1]["id"]


def object_property(name, object_id):
    return {"name": name, "type": "object", "value": object_id}


DOOR_COLUMN, LEVER_COLUMN = 88, 86
door_ground = heights[DOOR_COLUMN]
# The door's foot stops 1.8 above the ground: room for the hero (1.5 tall) to walk under.
door_top = marker("DoorTop", DOOR_COLUMN + 0.5, door_ground + 1.75)
door = box("LiftDoor", "LiftDoor", DOOR_COLUMN, door_ground, 1, 4.5)
box("Lever", "Lever", LEVER_COLUMN, heights[LEVER_COLUMN], 1, 1, [
    object_property("assosicatedDoor", door),
    {"name": "yDoorPosition", "type": "string", "value": "LiftDoor/Bottom"},
    object_property("topYPosition", door_top),
])
for column in list(range(91, 94)) + list(range(97, 106)):
    box("Spikes", "", column, heights[column], 1, 1)
GAP_LEFT, GAP_RIGHT, PLATFORM_WIDTH = 97, 106, 3
# Flush with the ledges, so the hero walks on and off.
platform_y = heights[GAP_LEFT - 1] - 0.25
left_end = marker("PlatformLeft", GAP_LEFT + PLATFORM_WIDTH / 2, platform_y)
right_end = marker("PlatformRight", GAP_RIGHT - PLATFORM_WIDTH / 2, platform_y)
box("MovingPlatform", "MovingPlatform", GAP_LEFT, heights[GAP_LEFT - 1] - 0.5, PLATFORM_WIDTH, 0.5, [
    object_property("leftObject", left_end),
    object_property("rightObject", right_end),
    {"name": "canGoForward", "type": "bool", "value": True},
    {"name": "walkSpeed", "type": "float", "value": 2.0},
])
# --- end: lever door, spikes and moving platform ---

# --- Control signs ---
# Each control is shown where it is first needed: moving at the start, attacking by the
# first crate, jumping before the first dip. Signs are scenery: no collider, nothing to
# bump into. The game shows the keyboard picture or the touch buttons' one.
def control_sign(column, control):
    place("ControlSign", column, f"{control.capitalize()}Sign", point=True)
    objects[-1]["properties"] = [
        {"name": "ControlSign.keysSprite", "type": "string", "value": f"sign_{control}_keys"},
        {"name": "ControlSign.touchSprite", "type": "string", "value": f"sign_{control}_touch"},
    ]


control_sign(2, "move")
control_sign(7, "attack")
control_sign(13, "jump")
# --- end of control signs ---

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
