"""Edits a shipped map in place, keeping everything a designer put in it: splices a stretch
built with the level kit into the map, or raises its sky.

    from levelkit import Level
    from mapedit import Map

    level = Map.load("level-9")
    stretch = Level("stretch", name="", rows=24, tileset="ground-dusk")
    stretch.ground([(12, 3), (4, 0), (20, 6)])
    stretch.coin_row(2, 9, 4.2)
    level.splice(stretch, at=118)   # the stretch's columns go in at column 118
    level.save()

splice() moves whatever stood from column `at` on (tiles and objects: the cave door, the
end wall) right by the stretch's width, lays the stretch's ground, ledges, secrets' covers
and objects into the gap (each object given a fresh id, references between the stretch's
own objects kept), and adds kill zones under its pits. A stretch taller than the map raises
the map's sky to fit; a lower one stands on the map's bottom row. Meet the map's ground at
the same height on both sides of the gap (or at a pit), so the grass ends line up. The
stretch's start, side walls and backdrop are not used: the map keeps its own.
"""
import json
import pathlib

from levelkit import FIRST_GID, ROOT, TILE

LEVELS = ROOT / "content" / "levels"


class Map:
    def __init__(self, path, data):
        self.path = path
        self.data = data

    @classmethod
    def load(cls, stem):
        path = LEVELS / f"{stem}.tmj"
        return cls(path, json.loads(path.read_text()))

    @property
    def width(self):
        return self.data["width"]

    @property
    def height(self):
        return self.data["height"]

    def tile_layers(self):
        return [layer for layer in self.data["layers"] if layer["type"] == "tilelayer"]

    def objects(self):
        return next(layer for layer in self.data["layers"] if layer["type"] == "objectgroup")["objects"]

    def object(self, name):
        return next(o for o in self.objects() if o["name"] == name)

    def _rows(self, layer):
        width = layer["width"]
        return [layer["data"][r * width:(r + 1) * width] for r in range(layer["height"])]

    @staticmethod
    def _set_rows(layer, rows):
        layer["data"] = [gid for row in rows for gid in row]
        layer["height"] = len(rows)
        layer["width"] = len(rows[0])

    def raise_sky(self, rows):
        """Adds empty rows over the map; everything stays where it stood on the ground."""
        if rows <= 0:
            return
        for layer in self.tile_layers():
            self._set_rows(layer, [[0] * self.width for _ in range(rows)] + self._rows(layer))
        for o in self.objects():
            if o["type"] == "SideWall":
                o["height"] += rows * TILE  # the ends still stop any jump
            else:
                o["y"] += rows * TILE
        self.data["height"] += rows

    def splice(self, stretch, at):
        """Puts the level-kit stretch's columns in at column `at` (see the module's text)."""
        if self.data["tilesets"][0]["source"] != f"../tilesets/{stretch.tileset}.tsj":
            raise ValueError(f"the stretch's tiles ({stretch.tileset}) are not the map's")
        for o in self.objects():
            left, right = o["x"], o["x"] + o.get("width", 0)
            if left < at * TILE < right:
                raise ValueError(f"{o['name'] or o['type']} spans column {at}: splice beside it")
        self.raise_sky(stretch.rows - self.height)
        gap, lift = stretch.columns, self.height - stretch.rows
        ground = stretch.tiles()
        for layer in self.tile_layers():
            rows = self._rows(layer)
            for r, row in enumerate(rows):
                mine = r - lift
                cells = ground[mine * gap:(mine + 1) * gap] if layer["name"] == "Ground" and mine >= 0 else [0] * gap
                row[at:at] = cells
            self._set_rows(layer, rows)
        self.data["width"] += gap
        for o in self.objects():
            if o["x"] >= at * TILE:
                o["x"] += gap * TILE
        covers = self._cover_names(stretch)
        self._add_objects(stretch, at, lift, covers)
        self._add_covers(stretch, at, lift, covers)

    def _cover_names(self, stretch):
        """The stretch's secret covers' layer names, made unique among the map's layers."""
        taken = {layer["name"] for layer in self.data["layers"]}
        names = {}
        for name, _ in stretch.covers:
            unique, n = name, 2
            while unique in taken:
                unique, n = f"{name}{n}", n + 1
            taken.add(unique)
            names[name] = unique
        return names

    def _add_objects(self, stretch, at, lift, covers):
        stretch.kill_zones()
        ids = {}
        for o in stretch.objects:
            ids[o["id"]] = self.data["nextobjectid"]
            self.data["nextobjectid"] += 1
        for o in stretch.objects:
            o = json.loads(json.dumps(o))
            o["id"] = ids[o["id"]]
            o["x"] += at * TILE
            o["y"] += lift * TILE
            for p in o.get("properties", []):
                if p["type"] == "object" and p["value"] in ids:
                    p["value"] = ids[p["value"]]
                elif p["name"] == "cover" and p["value"] in covers:
                    p["value"] = covers[p["value"]]
            self.objects().append(o)

    def _add_covers(self, stretch, at, lift, covers):
        for name, cells in stretch.covers:
            data = [0] * (self.width * self.height)
            for (column, row), tile in cells.items():
                data[(self.height - 1 - row - lift) * self.width + at + column] = FIRST_GID + tile
            layers = self.data["layers"]
            objects = next(i for i, layer in enumerate(layers) if layer["type"] == "objectgroup")
            layers.insert(objects, {
                "data": data, "height": self.height, "id": self.data["nextlayerid"], "name": covers[name],
                "opacity": 1, "properties": [{"name": "solid", "type": "bool", "value": False}],
                "type": "tilelayer", "visible": True, "width": self.width, "x": 0, "y": 0})
            self.data["nextlayerid"] += 1

    def ground_top(self, column):
        """The height of the ground's surface at a column (0 over a pit)."""
        ground = next(layer for layer in self.tile_layers() if layer["name"] == "Ground")
        for r in range(self.height):
            if ground["data"][r * self.width + column]:
                return self.height - r
        return 0

    def kit(self, tileset, kind=None):
        """A level kit over the whole map, its ground the map's, to place objects with: hand
        it to add_from afterwards. kind: the kit's class (the level kit's Level by default)."""
        from levelkit import Level
        level = (kind or Level)("kit", name="", rows=self.height, tileset=tileset)
        level.heights = [self.ground_top(c) for c in range(self.width)]
        return level

    def add_from(self, level):
        """The objects (and secrets' covers) placed on a kit from kit(), at their places."""
        covers = self._cover_names(level)
        self._add_objects_only(level, covers)
        self._add_covers(level, 0, 0, covers)

    def add_stash(self, tileset, first, last, rows=3, name="Stash"):
        """A secret room of the level kit's kind on the ground over columns first..last,
        `rows` high, with a coin over each column of its floor (the ground there must be
        flat and the room's space open)."""
        bottom = self.ground_top(first)
        if any(self.ground_top(c) != bottom for c in range(first, last + 1)):
            raise ValueError(f"the ground under columns {first}..{last} is not flat")
        room = self.kit(tileset)
        room.secret(first, last, bottom, bottom + rows, name)
        for column in range(first, last + 1):
            room.coin(column + 0.5, bottom + 0.7)
        self.add_from(room)

    def _add_objects_only(self, stretch, covers):
        """The stretch's objects at their own places (no splice), fresh ids."""
        for o in stretch.objects:
            o = json.loads(json.dumps(o))
            o["id"] = self.data["nextobjectid"]
            self.data["nextobjectid"] += 1
            for p in o.get("properties", []):
                if p["name"] == "cover" and p["value"] in covers:
                    p["value"] = covers[p["value"]]
            self.objects().append(o)

    def save(self):
        """Writes the map back, a tile row a line as the level kit and Tiled write it."""
        layers = self.tile_layers()
        data = [layer.pop("data") for layer in layers]
        for index, layer in enumerate(layers):
            layer["data"] = f"TILE_DATA_{index}"
        text = json.dumps(self.data, indent=1)
        for index, layer in enumerate(layers):
            rows = ",\n    ".join(",".join(str(g) for g in data[index][r * self.width:(r + 1) * self.width])
                                   for r in range(self.height))
            text = text.replace(f'"TILE_DATA_{index}"', "[\n    " + rows + "\n   ]")
            layer["data"] = data[index]
        self.path.write_text(text + "\n")
        shown = self.path.relative_to(ROOT) if self.path.is_relative_to(ROOT) else self.path
        print(f"wrote {shown}: {self.width}x{self.height}")
