"""The kit every level script builds its map with: a ground profile turned into tiles,
the game's objects placed on it, and a Tiled 1.8 JSON writer.

Units are tiles, x grows right from the map's left edge and y grows up from its bottom
(as in the game); the writer turns them into Tiled's pixels. A level script reads:

    level = Level("level-2", name="Crate Hill", rows=16)
    level.ground([(20, 3), (3, 0), (30, 4)])   # runs of (columns, solid rows); 0 is a pit
    level.start(4)
    ...
    level.write()

Pits (columns with no ground) get a kill zone at their bottom on their own. Tiled opens
and edits the result; once a designer has touched a map in Tiled, edit it there and
stop regenerating it.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
TILE = 64
# Local ids shared by tilesets/ground.tsj and the cave set.
GRASS_LEFT, GRASS_MID, GRASS_RIGHT, GRASS_SINGLE, EARTH, EARTH_DEEP, STONE, STONE_TOP, PLATFORM = range(9)
# Earth whose side faces a dip: its wall lines up with the grass end above it.
EARTH_LEFT, EARTH_RIGHT = 9, 10
FIRST_GID = 1
# Side walls are three tiles thick, wide enough to fill the bit of view the camera shows
# past the map's ends, and tall enough to stop any jump.
WALL_TILES = 3
# A figure's capsule centre stands this far above the ground.
FIGURE_LIFT = 0.8


def prop(name, value, kind=None):
    """A Tiled custom property; the kind follows the Python value unless given."""
    if kind is None:
        kind = "bool" if isinstance(value, bool) else "int" if isinstance(value, int) else \
            "float" if isinstance(value, float) else "string"
    return {"name": name, "type": kind, "value": value}


def ref(name, object_id):
    """An object-reference property: the instance made for that Tiled object."""
    return prop(name, object_id, "object")


class Level:
    def __init__(self, stem, name, rows=14, tileset="ground", look=None):
        self.stem = stem
        # The name players see (the map's "name" property).
        self.name = name
        self.rows = rows
        self.tileset = tileset
        self.look = look
        self.heights = []
        self.platforms = []  # (first column, last column, top y)
        self.objects = []
        self.covers = []  # (layer name, {(column, row from the bottom): tile})

    # --- ground ---
    def ground(self, runs):
        """Runs of (columns, solid rows from the bottom); 0 rows is a pit."""
        for count, height in runs:
            self.heights += [height] * count

    @property
    def columns(self):
        return len(self.heights)

    def platform(self, first, last, top):
        """A floating one-tile ledge over columns first..last whose top is at y = top."""
        self.platforms.append((first, last, top))

    def top(self, column):
        """The height a thing placed on this column stands on: ground, or a ledge over it."""
        top = self.heights[column]
        for first, last, ledge in self.platforms:
            if first <= column <= last and ledge > top:
                top = ledge
        return top

    def pits(self):
        """(first column, last column) of each run of columns without ground."""
        runs, first = [], None
        for column, height in enumerate(self.heights + [1]):
            if height == 0 and first is None:
                first = column
            elif height != 0 and first is not None:
                runs.append((first, column - 1))
                first = None
        return runs

    def _cell(self, column, row):
        height = self.heights[column]
        if row >= height:
            return None
        if row == 0:
            return STONE
        left = self.heights[column - 1] if column > 0 else height
        right = self.heights[column + 1] if column < self.columns - 1 else height
        if row < height - 1:
            # Deep earth only well under the surface of this column and of both its
            # neighbours; nearer the top, or beside a lower column, it reads as a dark notch.
            if row < min(left, height, right) - 4:
                return EARTH_DEEP
            if left <= row:
                return EARTH_LEFT
            return EARTH_RIGHT if right <= row else EARTH
        open_left, open_right = left < height, right < height
        if open_left and open_right:
            return GRASS_SINGLE
        return GRASS_LEFT if open_left else GRASS_RIGHT if open_right else GRASS_MID

    def tiles(self):
        cells = [0] * (self.columns * self.rows)
        for column in range(self.columns):
            for row in range(self.rows):
                tile = self._cell(column, row)
                if tile is not None:
                    cells[(self.rows - 1 - row) * self.columns + column] = FIRST_GID + tile
        for first, last, top in self.platforms:
            for column in range(first, last + 1):
                cells[(self.rows - top) * self.columns + column] = FIRST_GID + PLATFORM
        return cells

    # --- objects ---
    def _add(self, kind, name, x, y, width=0.0, height=0.0, point=False, visible=True, properties=()):
        """An object whose Tiled rectangle has its bottom-left corner at (x, y), or a point."""
        entry = {"id": len(self.objects) + 1, "name": name, "type": kind, "rotation": 0, "visible": visible,
                 "x": x * TILE, "y": (self.rows - y - height) * TILE, "width": width * TILE,
                 "height": height * TILE}
        if point:
            entry["point"] = True
        if properties:
            entry["properties"] = list(properties)
        self.objects.append(entry)
        return entry["id"]

    def point(self, kind, x, y, name="", **options):
        return self._add(kind, name, x, y, point=True, **options)

    def box(self, kind, left, bottom, width, height, name="", **options):
        return self._add(kind, name, left, bottom, width, height, **options)

    def tile_object(self, kind, column, name="", **options):
        """A one-tile object standing on the ground (or a ledge) of a column."""
        return self.box(kind, column, self.top(column), 1, 1, name, **options)

    def marker(self, name, x, y):
        """A named point: patrol ends, platform ends, door stops."""
        return self.point("", x, y, name)

    def start(self, column):
        return self.point("StartPosition", column + 0.5, self.top(column), "StartPosition")

    def side_walls(self):
        # From well under the map to well over it, however tall the level is.
        height = max(40, self.rows + 26)
        for x, name in ((-WALL_TILES, "LeftWall"), (self.columns, "RightWall")):
            self.box("SideWall", x, -14, WALL_TILES, height, name,
                     properties=[prop("BoxCollider.size", f"[{WALL_TILES}, {height}]")])

    def crate(self, column):
        return self.tile_object("Crate", column)

    def coin(self, x, y):
        """A coin hanging in the air: its body is kinematic, so it is never thrown."""
        return self.point("Coin", x, y, properties=[prop("Body.bodyType", 1)])

    def coin_row(self, first, last, y, step=1.0):
        """Coins from x = first to last (inclusive) at height y, one every `step` tiles."""
        x = first
        while x <= last + 1e-6:
            self.coin(x, y)
            x += step

    def coin_arc(self, take_off, landing, height=2.2, count=5):
        """Coins along a jump's arc from a take-off column to a landing column."""
        y0, y1 = self.top(take_off) + 0.7, self.top(landing) + 0.7
        x0, x1 = take_off + 0.5, landing + 0.5
        for i in range(count):
            t = (i + 1) / (count + 1)
            self.coin(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * height * t * (1 - t))

    def health(self, column, lift=0.6):
        return self.point("HealthPower", column + 0.5, self.top(column) + lift)

    def chest_with_key(self, column):
        key = self.tile_object("Key", column, "Key", visible=False)
        return self.tile_object("Chest", column, "Chest", properties=[ref("keyObject", key)])

    def cave_door(self, column):
        """The exit; its box reaches the right wall and the level's top, so nobody gets
        behind a door they can only walk into from the left."""
        top = self.top(column)
        reach = self.rows - top + 1
        left, right = column - 0.1, self.columns
        return self.point("CaveDoor", column + 0.5, top, "CaveDoor", properties=[
            prop("BoxCollider.size", f"[{right - left:g}, {reach}]"),
            prop("BoxCollider.offset", f"[{(left + right) / 2 - column - 0.5:g}, {reach / 2:g}]")])

    def control_sign(self, column, control):
        """A sign showing a control where it is first needed; scenery, nothing to bump into."""
        return self.point("ControlSign", column + 0.5, self.top(column), f"{control.capitalize()}Sign", properties=[
            prop("ControlSign.keysSprite", f"sign_{control}_keys"),
            prop("ControlSign.touchSprite", f"sign_{control}_touch")])

    def enemy(self, column, left, right, name="Enemy", speed=1.0, health=100.0, hit=25.0):
        """A melee enemy patrolling between the columns left and right."""
        ends = [self.point("Marker", c + 0.5, self.top(c), f"{name}{side}Point")
                for c, side in ((left, "Left"), (right, "Right"))]
        return self.point("Enemy", column + 0.5, self.top(column) + FIGURE_LIFT, name, properties=[
            ref("leftPoint", ends[0]), ref("rightPoint", ends[1]), prop("walkSpeed", float(speed)),
            prop("canGoForward", False), prop("fullHealth", float(health)), prop("hitReducedHealth", float(hit))])

    def archer(self, column, name="Archer", zone=5.0, health=100.0, hit=34.0):
        return self.point("Archer", column + 0.5, self.top(column) + FIGURE_LIFT, name, properties=[
            prop("fullHealth", float(health)), prop("hitReducedHealth", float(hit)), prop("zoneWidth", float(zone))])

    def spikes(self, first, last):
        """A row of spikes on the ground of columns first..last."""
        for column in range(first, last + 1):
            self.box("Spikes", column, self.top(column), 1, 1)

    def moving_platform(self, left, right, y, name="MovingPlatform", speed=2.0, forward=True):
        """A 3-wide platform whose top is at y, shuttling with its centre between x = left
        and x = right (the markers' x; the platform starts at the left end)."""
        ends = [self.marker(f"{name}{side}", x, y) for x, side in ((left, "Left"), (right, "Right"))]
        return self.box("MovingPlatform", left - 1.5, y - 0.5, 3, 0.5, name, properties=[
            ref("leftObject", ends[0]), ref("rightObject", ends[1]), prop("canGoForward", forward),
            prop("walkSpeed", float(speed))])

    def ferry_over(self, first, last, y, name="Ferry", speed=2.0):
        """A ferry shuttling over the pit of columns first..last, its ends at the banks."""
        return self.moving_platform(first + 1.5, last - 0.5, y, name, speed=speed)

    def lift_platform(self, x, low, high, name="Lift", speed=2.0, up=True):
        """A 3-wide platform centred on x whose top shuttles between y = low and y = high
        (it starts at the low end; the markers sit where its centre turns)."""
        ends = [self.marker(f"{name}{side}", x, y - 0.25) for y, side in ((low, "Bottom"), (high, "Top"))]
        return self.box("MovingPlatform", x - 1.5, low - 0.5, 3, 0.5, name, properties=[
            ref("leftObject", ends[0]), ref("rightObject", ends[1]), prop("canGoForward", up),
            prop("walkSpeed", float(speed)), prop("vertical", True)])

    def checkpoint(self, column, name=""):
        """A checkpoint flag standing on the ground of a column."""
        return self.point("Checkpoint", column + 0.5, self.top(column), name or f"Checkpoint{column}")

    def secret(self, first, last, bottom, top, name="Secret"):
        """A hidden room over columns first..last from y = bottom up to y = top: a layer of
        earth with a grass top (not solid, drawn in front) that fades when the hero walks in.
        The ground layer must leave the room open."""
        cells = {}
        for column in range(first, last + 1):
            for row in range(bottom, top):
                edge = column == first and EARTH_LEFT or column == last and EARTH_RIGHT or EARTH
                cells[(column, row)] = edge
            cells[(column, top - 1)] = GRASS_LEFT if column == first else GRASS_RIGHT if column == last else GRASS_MID
        layer = f"{name}Cover"
        self.covers.append((layer, cells))
        return self.box("Secret", first, bottom, last - first + 1, top - bottom, name,
                        properties=[prop("cover", layer)])

    # --- scenery: drawn behind the tiles, no collider, nothing random, so it never
    # changes how a level plays or what a replay records ---
    def scenery(self, kind, column, properties=()):
        """A prop standing on the ground (or a ledge) of a column, its foot in the grass."""
        return self.point(kind, column + 0.5, self.top(column), kind, properties=properties)

    def tree(self, column, bare=False):
        """A broad oak, 2 tiles wide and 2.5 high; bare=True: the dusk road's leafless tree."""
        return self.scenery("Tree", column, [prop("sprite", "tree_bare")] if bare else ())

    def bush(self, column):
        return self.scenery("Bush", column)

    def flowers(self, column):
        return self.scenery("Flowers", column)

    def fence(self, column):
        """A stretch of fence 2 tiles wide, centred on the column."""
        return self.scenery("Fence", column)

    def lantern(self, column):
        """A lantern post with a warm, breathing light, 2 tiles high."""
        return self.scenery("Lantern", column)

    def signpost(self, column):
        return self.scenery("Signpost", column)

    def stash(self, first, last, bottom, top, name="Secret"):
        """A secret room (see secret) with a coin over each column of its floor."""
        room = self.secret(first, last, bottom, top, name)
        for column in range(first, last + 1):
            self.coin(column + 0.5, bottom + 0.7)
        return room

    def kill_zones(self):
        """A kill zone at the bottom of every pit, so a fall fails the level."""
        for first, last in self.pits():
            self.box("KillZone", first, -1, last - first + 1, 2, f"KillZone{first}")

    # --- writing ---
    def backdrop(self):
        if self.look:
            self.point("Backdrop", 0.5, self.rows - 0.5, "Backdrop", properties=[prop("look", self.look)])

    def write(self, out=None):
        """Writes content/levels/<stem>.tmj, or the file `out` (a test's map)."""
        self.side_walls()
        self.kill_zones()
        self.backdrop()
        level = {
            "compressionlevel": -1,
            "height": self.rows,
            "infinite": False,
            "layers": [
                {"data": "GROUND_DATA", "height": self.rows, "id": 1, "name": "Ground", "opacity": 1,
                 "type": "tilelayer", "visible": True, "width": self.columns, "x": 0, "y": 0},
                {"draworder": "topdown", "id": 2, "name": "Objects", "objects": self.objects, "opacity": 1,
                 "type": "objectgroup", "visible": True, "x": 0, "y": 0},
            ],
            "nextlayerid": 3,
            "nextobjectid": len(self.objects) + 1,
            "orientation": "orthogonal",
            "properties": [{"name": "name", "type": "string", "value": self.name}],
            "renderorder": "right-down",
            "tiledversion": "1.8.2",
            "tileheight": TILE,
            "tilesets": [{"firstgid": FIRST_GID, "source": f"../tilesets/{self.tileset}.tsj"}],
            "tilewidth": TILE,
            "type": "map",
            "version": "1.8",
            "width": self.columns,
        }
        for index, (name, cover) in enumerate(self.covers):
            data = [0] * (self.columns * self.rows)
            for (column, row), tile in cover.items():
                data[(self.rows - 1 - row) * self.columns + column] = FIRST_GID + tile
            level["layers"].insert(1 + index, {
                "data": data, "height": self.rows, "id": 3 + index, "name": name, "opacity": 1,
                "properties": [prop("solid", False)], "type": "tilelayer", "visible": True,
                "width": self.columns, "x": 0, "y": 0})
            level["nextlayerid"] = 4 + index
        cells = self.tiles()
        # Tiled's own layout: one map row per line.
        rows = ",\n    ".join(",".join(str(g) for g in cells[r * self.columns:(r + 1) * self.columns])
                               for r in range(self.rows))
        text = json.dumps(level, indent=1).replace('"GROUND_DATA"', "[\n    " + rows + "\n   ]")
        out = pathlib.Path(out) if out else ROOT / "content" / "levels" / f"{self.stem}.tmj"
        # Through a file beside it and a rename: a game already running never reads half a map.
        partial = out.with_name(out.name + ".partial")
        partial.write_text(text + "\n")
        partial.replace(out)
        coins = sum(o["type"] == "Coin" for o in self.objects)
        crates = sum(o["type"] == "Crate" for o in self.objects)
        shown = out.relative_to(ROOT) if out.is_relative_to(ROOT) else out
        print(f"wrote {shown}: {self.columns}x{self.rows}, {coins} coins, {crates} crates")
