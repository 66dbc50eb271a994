#!/usr/bin/env python3
"""Writes content/cavekey.tiled-project: the Tiled 1.8 project level designers open, whose
custom types are the classes a level places (each names prefabs/<Class>.json) with the
properties worth setting, their types and the prefabs' defaults, so Tiled's own class list
offers an Enemy, a Checkpoint or a Secret with its properties filled in.

    scripts/make-tiled-project.py

The table below is the one list; tests/e2e/TiledProjectTest.cpp holds it to the game: every
class a prefab, every prefab a class, every property one --check accepts.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent

ENUMS = {
    # Backdrop.look
    "Look": ("string", ["hills", "dusk", "cave"]),
    # Body.bodyType, stored as its number
    "BodyType": ("int", ["dynamic", "kinematic", "static"]),
}

# class: [(property, type, default, enum or None)]; "object" defaults to 0 (none).
CLASSES = {
    "Archer": [("fullHealth", "float", 100, None), ("hitReducedHealth", "float", 25, None),
               ("zoneWidth", "float", 8, None)],
    "Backdrop": [("look", "string", "hills", "Look")],
    "BowPickup": [],
    "Bush": [],
    "CaveDoor": [("isRight", "bool", True, None), ("BoxCollider.size", "string", "[1.2, 2.2]", None),
                 ("BoxCollider.offset", "string", "[0, 1.1]", None)],
    "Checkpoint": [],
    "Chest": [("keyObject", "object", 0, None)],
    "Coin": [("Body.bodyType", "int", 0, "BodyType")],
    "ControlSign": [("ControlSign.keysSprite", "string", "sign_move_keys", None),
                    ("ControlSign.touchSprite", "string", "sign_move_touch", None)],
    "Crate": [("Body.mass", "float", 2, None)],
    "Crystal": [("color", "color", "#ff73e6ff", None)],
    "Enemy": [("leftPoint", "object", 0, None), ("rightPoint", "object", 0, None), ("walkSpeed", "float", 1, None),
              ("canGoForward", "bool", False, None), ("fullHealth", "float", 100, None),
              ("hitReducedHealth", "float", 25, None)],
    "Fence": [],
    "Flowers": [],
    "HealthPower": [],
    "Key": [],
    "KillZone": [],
    "Lantern": [],
    "Lever": [("assosicatedDoor", "object", 0, None), ("yDoorPosition", "string", "LiftDoor/Bottom", None),
              ("topYPosition", "object", 0, None)],
    "LiftDoor": [],
    "Marker": [],
    "MovingPlatform": [("leftObject", "object", 0, None), ("rightObject", "object", 0, None),
                       ("canGoForward", "bool", False, None), ("walkSpeed", "float", 2, None),
                       ("vertical", "bool", False, None)],
    "Obstacle": [],
    "Secret": [("cover", "string", "SecretCover", None), ("fadeSeconds", "float", 0.6, None),
               ("coverSortingOrder", "int", 45, None)],
    "Signpost": [],
    "SideWall": [("BoxCollider.size", "string", "[3, 40]", None)],
    "Spikes": [],
    "Stalactite": [("sprite", "string", "stalactite", None)],
    "StartPosition": [],
    "Torch": [],
    "Tree": [("sprite", "string", "tree_oak", None)],
}


def member(name, kind, default, enum):
    entry = {"name": name, "type": kind, "value": default}
    if enum:
        entry["propertyType"] = enum
        storage, values = ENUMS[enum]
        entry["value"] = values.index(default) if storage == "int" and isinstance(default, str) else default
    return entry


def main():
    types, next_id = [], 1
    for name, (storage, values) in ENUMS.items():
        types.append({"id": next_id, "name": name, "type": "enum", "storageType": storage, "values": values,
                      "valuesAsFlags": False})
        next_id += 1
    for name, members in CLASSES.items():
        types.append({"id": next_id, "name": name, "type": "class", "useAs": ["object"], "color": "#ffa0a0a4",
                      "members": [member(*m) for m in members]})
        next_id += 1
    project = {"automappingRulesFile": "", "commands": [], "extensionsPath": "extensions", "folders": ["."],
               "objectTypesFile": "", "propertyTypes": types}
    out = ROOT / "content" / "cavekey.tiled-project"
    out.write_text(json.dumps(project, indent=4) + "\n")
    print(f"wrote {out.relative_to(ROOT)}: {len(CLASSES)} classes, {len(ENUMS)} enums")


main()
