"""What the levels from the dusk road on add to levelkit: a cave's ceiling of rock, the
bow pickup, lever doors, saw blades and the caves' props.

    level = CaveLevel("level-6", name="Lever Hollow", rows=16)
    level.ground([(30, 3), ...])
    level.ceiling([(30, 3), ...])   # runs of (columns, rows of rock hanging from the top)
    level.lever_door(lever=20, door=24)
    level.saw(40.5, 5)
    level.torch(12, 7)
    level.write()
"""
from levelkit import FIRST_GID, Level, prop, ref

# Cave rock hanging from the top (tilesets/cave.tsj): its underside, its ends, the rock
# behind it.
CEILING, CEILING_LEFT, CEILING_RIGHT, WALL = 11, 12, 13, 14
CEILING_SINGLE, PILLAR = 16, 17
# A stalactite's root sits this far up into the rock, under the ceiling tile's rim.
ROOT_DEPTH = 0.05
# The door's foot stops this far above the ground: room for the hero (1.5 tall) to walk under.
DOOR_CLEARANCE = 1.75


class CaveLevel(Level):
    def __init__(self, stem, name, rows=16, tileset="cave", look="cave"):
        super().__init__(stem, name, rows=rows, tileset=tileset, look=look)
        self.ceilings = []

    # --- rock overhead ---
    def ceiling(self, runs):
        """Runs of (columns, rows of rock hanging from the top); 0 leaves the top open."""
        for count, depth in runs:
            self.ceilings += [depth] * count

    def low(self, column):
        """The y of the rock's underside over a column (the map's top where it is open)."""
        depth = self.ceilings[column] if column < len(self.ceilings) else 0
        return self.rows - depth

    def tiles(self):
        cells = super().tiles()
        assert len(self.ceilings) in (0, self.columns), f"{self.stem}: the ceiling's runs miss columns"
        for column, depth in enumerate(self.ceilings):
            left = self.ceilings[column - 1] if column > 0 else depth
            right = self.ceilings[column + 1] if column < self.columns - 1 else depth
            for row_from_top in range(depth):
                # A hanging column narrows to a pillar where both its sides are open.
                tile = PILLAR if left <= row_from_top and right <= row_from_top else WALL
                if row_from_top == depth - 1:
                    open_left, open_right = left < depth, right < depth
                    tile = CEILING_SINGLE if open_left and open_right else \
                        CEILING_LEFT if open_left else CEILING_RIGHT if open_right else CEILING
                cells[row_from_top * self.columns + column] = FIRST_GID + tile
        return cells

    # --- objects ---
    def bow(self, column, lift=0.6):
        """The bow pickup; once taken the hero shoots arrows instead of swinging the sword."""
        return self.point("BowPickup", column + 0.5, self.top(column) + lift, "BowPickup")

    def lever_door(self, lever, door, name="LiftDoor", lever_y=None):
        """A lever on the ground of its column (or standing at lever_y) and the lift door it
        raises, too tall to jump; a sword blow or an arrow pulls the lever."""
        ground = self.top(door)
        stop = self.marker(f"{name}Top", door + 0.5, ground + DOOR_CLEARANCE)
        door_id = self.box("LiftDoor", door, ground, 1, 4.5, name)
        self.box("Lever", lever, self.top(lever) if lever_y is None else lever_y, 1, 1, f"{name}Lever", properties=[
            ref("assosicatedDoor", door_id), prop("yDoorPosition", f"{name}/Bottom"), ref("topYPosition", stop)])
        return door_id

    def lever_behind(self, lever, door, name):
        """A lever door in a pit room whose lever stands under the edge the hero drops in
        from, behind the hero (a torch lights it); arrows shot ahead never reach it."""
        door_id = self.lever_door(lever=lever, door=door, name=name)
        self.torch(lever + 1.5, self.top(lever + 1) + 2.6)
        return door_id

    def saw(self, x, y):
        """A spinning saw blade centred at (x, y); touching it kills."""
        return self.point("Obstacle", x, y, "Saw")

    def torch(self, x, y):
        return self.point("Torch", x, y, "Torch")

    def crystal(self, column, color=None):
        """Glowing crystals growing from the ground of a column."""
        properties = [prop("color", color, "color")] if color else []
        return self.point("Crystal", column + 0.5, self.top(column), "Crystal", properties=properties)

    def stalactite(self, column, small=False):
        """A stalactite hanging from the rock over a column."""
        properties = [prop("sprite", "stalactite_small")] if small else []
        return self.point("Stalactite", column + 0.5, self.low(column) - ROOT_DEPTH, "Stalactite",
                          properties=properties)

    def stash_ledge(self, take_off, first, last, stash=4, name="Stash"):
        """Pays a side ledge over columns first..last (placed with platform()): coins along
        its jump from take_off and along it, and its last `stash` columns hidden in rock
        (a secret: coins and a health pickup). Leave three rows open over the ledge."""
        top = self.top(first)
        self.coin_arc(take_off, first, height=1.0, count=2)
        self.coin_row(first + 1.5, last - stash - 0.5, top + 0.7)
        self.secret(last - stash + 1, last, top, top + 3, name)
        self.coin_row(last - stash + 1.5, last - 0.5, top + 0.7)
        self.health(last)

    def backdrop(self):
        """The look, placed in the open air over the start (the map's corner is rock)."""
        if self.look:
            self.point("Backdrop", 0.5, self.top(0) + 1.5, "Backdrop", properties=[prop("look", self.look)])
