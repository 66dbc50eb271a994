#!/usr/bin/env python3
"""Lays out the player's road around the levels in content/prefabs/ui/Canvas.json.

The start panel's Levels button, the key in the game panel's corner, the level card on the
loading screen, the tally on the pause and win panels and the failure panel's line for
each look; and it writes the two panels the Canvas places, LevelMapPanel.json (the map of
the levels) and EndingPanel.json (after the last level). Run it again after changing the
layout here: it replaces what it placed and leaves the rest of the Canvas as it is.
"""
import json
import pathlib

UI = pathlib.Path(__file__).resolve().parent.parent / "content" / "prefabs" / "ui"
MANAGER = "/GameManager"
INK = "#3a2414"
CREAM = "#fff6e0"
GOLD = "#ffd35a"
GREEN = "#2f7a1f"
TOP = [0.5, 1]
MIDDLE = [0.5, 0.5]
# Each world's name, by the look its levels share.
WORLD_NAMES = {"hills": "The day hills", "dusk": "The dusk road", "cave": "The caves"}
LOOK_LINES = {
    "hills": "The hills won this time.\nTry again?",
    "dusk": "The dusk road won this time.\nTry again?",
    "cave": "The cave won this time.\nTry again?",
}


def rect(pos, size, anchor=TOP, pivot=MIDDLE):
    return {"type": "UiRect", "anchorMin": anchor, "anchorMax": anchor, "pivot": pivot,
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill_rect(pos=(0, 0), size=(0, 0)):
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": MIDDLE,
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(value, size, colour=INK, align=1, outline=False, wrap=False, valign=1):
    label = {"type": "TextLabel", "text": value, "fontSize": size, "color": colour,
             "horizontalAlignment": align, "verticalAlignment": valign, "wrap": wrap}
    if outline:
        label.update({"outline": True, "outlineColor": "#1e120a", "outlineWidth": 3, "shadow": True})
    return label


def label(name, value, pos, size, font=44, align=1, colour=INK, outline=False, anchor=TOP, valign=1, wrap=False):
    return {"name": name, "components": [rect(pos, size, anchor), text(value, font, colour, align, outline, wrap,
                                                                       valign)]}


def image(name, sprite, pos, size, anchor=TOP, aspect=True):
    return {"name": name, "components": [rect(pos, size, anchor),
                                         {"type": "UiImage", "sprite": sprite, "preserveAspect": aspect,
                                          "raycastTarget": False}]}


def button(name, operation, pos, size, caption, icon=None, anchor=TOP, font=52, back=False, default=False,
           argument=None, target=MANAGER, navigable=True):
    press = {"type": "Button", "target": target, "operation": operation, "isBackButton": back,
             "navigable": navigable,
             "normalSprite": "ui_button_normal", "hoverSprite": "ui_button_hover",
             "pressedSprite": "ui_button_pressed", "focusedSprite": "ui_button_focused"}
    if default:
        press["defaultFocus"] = True
    if argument is not None:
        press["argument"] = argument
    children = []
    if icon:
        children.append({"name": "Icon", "components": [rect([50, 0], [70, 70], [0, 0.5]),
                                                        {"type": "UiImage", "sprite": icon, "preserveAspect": True,
                                                         "raycastTarget": False}]})
    children.append({"name": "Label", "components": [fill_rect((40, 4) if icon else (0, 4),
                                                               (-90, 0) if icon else (-20, 0)),
                                                     text(caption, font, CREAM, outline=True)]})
    return {"name": name, "components": [rect(pos, size, anchor),
                                         {"type": "UiImage", "sprite": "ui_button_normal", "borderScale": 0.75},
                                         press],
            "children": children}


def find(node, name):
    for child in node.get("children", []):
        if child.get("name") == name:
            return child
    raise KeyError(name)


def place(node, child, before=None):
    """Puts child under node, replacing one of the same name, else before `before`."""
    children = node.setdefault("children", [])
    for i, c in enumerate(children):
        if c.get("name") == child["name"]:
            children[i] = child
            return child
    at = next((i for i, c in enumerate(children) if c.get("name") == before), len(children))
    children.insert(at, child)
    return child


def component(node, kind):
    return next(c for c in node["components"] if c["type"] == kind)


def set_component(node, value):
    node["components"] = [c for c in node["components"] if c["type"] != value["type"]] + [value]


def move(node, pos=None, size=None, anchor=None):
    r = component(node, "UiRect")
    if pos is not None:
        r["anchoredPosition"] = list(pos)
    if size is not None:
        r["sizeDelta"] = list(size)
    if anchor is not None:
        r["anchorMin"] = r["anchorMax"] = list(anchor)


def tally_rows(box, y, with_best):
    """Names, numbers (and the new-best marks, in the same lines) in the box's right part."""
    place(box, label("TallyNames", "Coins\nEnemies\nTime", [20, y], [280, 260], font=46, align=0))
    place(box, label("TallyValues", "0 / 0\n0 / 0\n--", [290, y], [220, 260], font=46, align=2))
    if with_best:
        place(box, label("TallyBest", "", [570, y], [240, 260], font=46, align=0, colour=GREEN))


def start_panel(canvas):
    panel = find(canvas, "StartPanel")
    move(find(panel, "PlayButton"), pos=[240, 75])
    # The first Enter plays.
    component(find(panel, "PlayButton"), "Button")["defaultFocus"] = True
    move(find(panel, "HeroesButton"), pos=[240, -85])
    place(panel, button("LevelsButton", "GameManager.ClickOnLevelsBtn", [240, -235], [480, 120], "Levels",
                        icon="icon_levels", anchor=MIDDLE), before="CoinBox")


def game_panel(canvas):
    panel = find(canvas, "GamePanel")
    slot = {"name": "KeySlot", "active": False,
            "components": [rect([360, -40], [124, 104], [0, 1], [0, 1]),
                           {"type": "UiPanel", "sprite": "ui_panel_dark", "raycastTarget": False,
                            "borderScale": 0.75}],
            "children": [image("Key", "icon_key", [0, 0], [84, 84], MIDDLE)]}
    place(panel, slot, before="HealthBarSlot")
    set_component(panel, {"type": "HeldKeyIcon", "icon": "GamePanel/KeySlot"})


def loading_panel(canvas):
    panel = find(canvas, "LoadingPanel")
    # One block, its middle on the screen's: the world, the number, the name and goal, the
    # bar with its figure, then the best.
    place(panel, label("Number", "LEVEL 1", [0, 250], [900, 80], font=52, colour=GOLD, outline=True, anchor=MIDDLE),
          before="Title")
    place(panel, label("Name", "", [0, 155], [1600, 130], font=104, colour=CREAM, outline=True, anchor=MIDDLE),
          before="Title")
    place(panel, label("Goal", "", [0, 55], [1600, 70], font=46, colour=CREAM, outline=True, anchor=MIDDLE),
          before="Title")
    move(find(panel, "Title"), pos=[0, -35], size=[900, 60])
    component(find(panel, "Title"), "TextLabel")["fontSize"] = 40
    move(find(panel, "Bar"), pos=[0, -100])
    move(find(panel, "Percent"), pos=[0, -190])
    place(panel, label("Best", "", [0, -310], [1700, 70], font=42, colour=GOLD, outline=True, anchor=MIDDLE))
    place(panel, label("World", "", [0, 330], [1200, 60], font=40, colour=CREAM, outline=True, anchor=MIDDLE),
          before="Number")
    looks = list(WORLD_NAMES)
    set_component(panel, {"type": "LevelCard", "numberText": "LoadingPanel/Number", "nameText": "LoadingPanel/Name",
                          "goalText": "LoadingPanel/Goal", "bestText": "LoadingPanel/Best",
                          "worldText": "LoadingPanel/World", "looks": looks,
                          "worldNames": [WORLD_NAMES[look] for look in looks],
                          "goal": "Find the key, open the cave door"})


def tally_box(canvas, name, title, first, rows, count_up):
    """The pause and win boxes: the title and the level's name above, the buttons (`rows`,
    name and height) on the left, the tally on the right."""
    box = find(find(canvas, name), "Box")
    move(box, size=[1500, 720])
    move(find(box, title), pos=[0, -85])
    place(box, label("LevelName", "", [0, -160], [1200, 70], font=48), before=first)
    for button_name, y in rows:
        move(find(box, button_name), pos=[-400, y])
    tally_rows(box, -440, with_best=count_up)
    tally = {"type": "TallyPanel", "nameText": name + "/Box/LevelName", "namesText": name + "/Box/TallyNames",
             "valuesText": name + "/Box/TallyValues", "countUp": count_up, "countSeconds": 1.2 if count_up else 0,
             "bestMark": "New best!"}
    if count_up:
        tally["bestText"] = name + "/Box/TallyBest"
    set_component(find(canvas, name), tally)
    return box


def pause_panel(canvas):
    box = tally_box(canvas, "PausePanel", "LevelText", "ResumeButton",
                    (("ResumeButton", -290), ("RestartButton", -440), ("ExitButton", -590)), count_up=False)
    component(find(box, "ResumeButton"), "Button")["defaultFocus"] = True


def win_panel(canvas):
    box = tally_box(canvas, "WinPanel", "Title", "Key",
                    (("NextButton", -420), ("AllKeysMessage", -420), ("ExitButton", -570)), count_up=True)
    move(find(box, "Key"), pos=[-400, -270], size=[110, 110])
    move(find(box, "AllKeysMessage"), size=[560, 130])
    component(find(box, "AllKeysMessage"), "TextLabel")["fontSize"] = 46


def failed_panel(canvas):
    panel = find(canvas, "FailedPanel")
    looks = list(LOOK_LINES)
    set_component(panel, {"type": "FailureLine", "lineText": "FailedPanel/Box/Hint", "looks": looks,
                          "lines": [LOOK_LINES[look] for look in looks]})


def ending_panel():
    # The far wall and the glows fill the screen; the pillars and the stalactites keep their
    # own shape (2:1, as wide as the screen), standing on its bottom and hung from its top.
    def layer(name, sprite, low, high, pivot, height):
        band = image(name, sprite, [0, 0], [0, height], aspect=False)
        band["components"][0] = {"type": "UiRect", "anchorMin": low, "anchorMax": high, "pivot": pivot,
                                 "anchoredPosition": [0, 0], "sizeDelta": [0, height]}
        return band
    bands = [layer("Wall", "bg_cave_wall", [0, 0], [1, 1], MIDDLE, 0),
             layer("Glow", "bg_cave_glow", [0, 0], [1, 1], MIDDLE, 0),
             layer("Pillars", "bg_cave_pillars", [0, 0], [1, 0], [0.5, 0], 960),
             layer("Stalactites", "bg_cave_stalactites", [0, 1], [1, 1], [0.5, 1], 960)]
    box = [label("Title", "The deepest cave is behind you!", [0, -90], [1200, 100], font=66),
           label("Subtitle", "Every key found, every door opened.", [0, -170], [1200, 60], font=42),
           label("Names", "", [-170, -340], [520, 290], font=44, align=0),
           label("Values", "", [230, -340], [360, 290], font=44, align=2),
           label("Credits", "Made by the Cave Key team: code, pictures and sounds all drawn and played by the "
                            "game's own code.\nBuilt on SDL2, Box2D, Cairo, nlohmann/json, stb and DejaVu Sans.",
                 [0, -545], [1180, 130], font=30, wrap=True),
           button("EndingDoneButton", "GameManager.ClickOnExit", [0, -690], [560, 124], "Back to the start",
                  icon="icon_home", back=True, default=True, font=48)]
    return {
        "name": "EndingPanel",
        "active": False,
        "components": [fill_rect(), {"type": "UiPanel", "color": [0.05, 0.04, 0.08, 1], "raycastTarget": True},
                       {"type": "EndingPanel", "namesText": "Box/Names", "valuesText": "Box/Values",
                        "subtitleText": "Box/Subtitle"}],
        "children": bands + [{"name": "Box",
                              "components": [rect([0, 0], [1300, 800], MIDDLE),
                                             {"type": "UiPanel", "sprite": "ui_panel", "raycastTarget": True,
                                              "borderScale": 0.75}],
                              "children": box}],
    }


def level_map_panel():
    node = {"name": "NodeTemplate", "active": False,
            "components": [rect([0, 0], [170, 170], [0, 0.5]),
                           {"type": "UiImage", "sprite": "ui_button_round"},
                           {"type": "Button", "target": MANAGER, "operation": "GameManager.ClickOnLevel",
                            "navigable": True, "normalSprite": "ui_button_round",
                            "hoverTint": [1, 0.93, 0.75, 1], "pressedTint": [0.8, 0.7, 0.5, 1],
                            "focusedTint": [1, 1, 0.45, 1], "disabledTint": [0.5, 0.5, 0.56, 1]}],
            "children": [dict(image("Ring", "ui_card_chosen", [0, 0], [206, 206], MIDDLE, aspect=False),
                              active=False),
                         label("Number", "1", [0, 4], [150, 120], font=72, colour=CREAM, outline=True, anchor=MIDDLE),
                         image("Lock", "icon_lock", [60, -60], [70, 70], MIDDLE),
                         image("Won", "icon_check", [60, 60], [70, 70], MIDDLE),
                         label("Name", "", [0, -130], [300, 60], font=34, colour=CREAM, outline=True,
                               anchor=MIDDLE),
                         label("Best", "", [0, -215], [300, 110], font=26, colour=GOLD, outline=True,
                               anchor=MIDDLE, valign=0)]}
    # A band of sky in the look's colour with its scenery along the bottom.
    band = {"name": "BandTemplate", "active": False,
            "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                            "anchoredPosition": [0, 0], "sizeDelta": [300, 0]},
                           {"type": "UiImage", "raycastTarget": False, "color": [0.55, 0.78, 0.93, 1]}],
            # The world's name, over the first band of each world, under the title bar.
            "children": [{"name": "World",
                          "components": [rect([40, -190], [900, 140], [0, 1], [0, 1]),
                                         text("", 54, CREAM, align=0, outline=True, wrap=True, valign=0)]},
                         {"name": "Scenery",
                          "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 0],
                                          "pivot": [0.5, 0], "anchoredPosition": [0, 0], "sizeDelta": [0, 330]},
                                         {"type": "UiImage", "sprite": "bg_hills", "raycastTarget": False}]}]}
    dot = {"name": "DotTemplate", "active": False,
           "components": [rect([0, 0], [26, 26], [0, 0.5]),
                          {"type": "UiImage", "sprite": "ui_button_round", "raycastTarget": False,
                           "color": [1, 0.85, 0.4, 1]}]}
    strip = {"name": "Strip",
             "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5],
                             "anchoredPosition": [0, 0], "sizeDelta": [1920, 0]}],
             "children": [band, dot, node]}
    return {
        "name": "LevelMapPanel",
        "active": False,
        "components": [fill_rect(), {"type": "UiPanel", "color": [0.1, 0.12, 0.16, 1], "raycastTarget": True},
                       {"type": "LevelMapController", "strip": "Strip", "nodeTemplate": "Strip/NodeTemplate",
                        "bandTemplate": "Strip/BandTemplate", "dotTemplate": "Strip/DotTemplate",
                        "looks": ["hills", "dusk", "cave"],
                        "bandSprites": ["bg_hills", "bg_dusk_hills", "bg_cave_rocks"],
                        "bandColors": [[0.55, 0.78, 0.93, 1], [0.93, 0.62, 0.45, 1], [0.16, 0.13, 0.2, 1]],
                        "worldNames": [WORLD_NAMES[look] for look in ("hills", "dusk", "cave")],
                        "spacing": 320, "margin": 260, "wave": 90}],
        "children": [strip,
                     {"name": "TitleBar",
                      "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1],
                                      "pivot": [0.5, 1], "anchoredPosition": [0, 0], "sizeDelta": [0, 170]},
                                     {"type": "UiPanel", "color": [0.05, 0.04, 0.08, 0.75],
                                      "raycastTarget": True}],
                      "children": [label("Title", "Levels", [0, -85], [900, 110], font=80, colour=CREAM,
                                         outline=True)]},
                     button("ScrollLeftButton", "LevelMapController.ClickOnScrollLeft", [100, 100], [130, 120], "<",
                            anchor=[0, 0], font=64, target="/Canvas/LevelMapPanel", navigable=False),
                     button("ScrollRightButton", "LevelMapController.ClickOnScrollRight", [-100, 100], [130, 120],
                            ">", anchor=[1, 0], font=64, target="/Canvas/LevelMapPanel", navigable=False),
                     button("LevelsBackButton", "GameManager.ClickOnLevelsBack", [200, -85], [300, 110], "Back",
                            icon="icon_home", anchor=[0, 1], back=True, font=46)],
    }


def main():
    canvas_file = UI / "Canvas.json"
    canvas = json.loads(canvas_file.read_text(encoding="utf-8"))
    start_panel(canvas)
    game_panel(canvas)
    loading_panel(canvas)
    pause_panel(canvas)
    win_panel(canvas)
    failed_panel(canvas)
    # In front of the other panels, behind the settings panel and the advert.
    place(canvas, {"name": "LevelMapPanel", "prefab": "prefabs/ui/LevelMapPanel.json"}, before="SettingsPanel")
    place(canvas, {"name": "EndingPanel", "prefab": "prefabs/ui/EndingPanel.json"}, before="SettingsPanel")
    canvas_file.write_text(json.dumps(canvas, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    for panel in (level_map_panel(), ending_panel()):
        out = UI / (panel["name"] + ".json")
        out.write_text(json.dumps(panel, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
