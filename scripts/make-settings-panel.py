#!/usr/bin/env python3
"""Writes content/prefabs/ui/SettingsPanel.json, the settings panel the Canvas places.

Rows of the box, top to bottom: the two volumes (-, slider, +, value), full screen and
touch controls (a switch each, side by side), the language (<, its name, >), the four
rebindable keys, a message line, then
"Default keys" and "Done". Under the title, the about line (the version, set by the
controller); under the keys, the gamepad's jump and attack buttons. Buttons call SettingsPanelController on /Canvas.
Run it again after changing the layout here; the JSON is its output.
"""
import json
import pathlib

CONTROLLER = "SettingsPanelController."
INK = "#3a2414"
CREAM = "#fff6e0"
TOP = [0.5, 1]
MIDDLE = [0.5, 0.5]


def rect(pos, size, anchor=TOP, pivot=MIDDLE):
    return {"type": "UiRect", "anchorMin": anchor, "anchorMax": anchor, "pivot": pivot,
            "anchoredPosition": pos, "sizeDelta": size}


def fill_rect(pos=(0, 0), size=(0, 0)):
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": MIDDLE,
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def text(value, size, colour=INK, align=1, outline=False):
    label = {"type": "TextLabel", "text": value, "fontSize": size, "color": colour,
             "horizontalAlignment": align, "verticalAlignment": 1, "wrap": False}
    if outline:
        label.update({"outline": True, "outlineColor": "#1e120a", "outlineWidth": 3, "shadow": True})
    return label


def label(name, value, pos, size, font=44, align=0):
    return {"name": name, "components": [rect(pos, size), text(value, font, align=align)]}


def button(name, operation, pos, size, caption=None, icon=None, argument=None, back=False, anchor=TOP,
           pivot=MIDDLE, font=44):
    press = {"type": "Button", "target": "/Canvas", "operation": CONTROLLER + operation,
             "isBackButton": back, "navigable": True,
             "normalSprite": "ui_button_normal", "hoverSprite": "ui_button_hover",
             "pressedSprite": "ui_button_pressed", "focusedSprite": "ui_button_focused"}
    if argument is not None:
        press["argument"] = argument
    children = []
    if icon:
        icon_pos = [50, 0] if caption else [0, 0]
        icon_anchor = [0, 0.5] if caption else MIDDLE
        children.append({"name": "Icon", "components": [
            {"type": "UiRect", "anchorMin": icon_anchor, "anchorMax": icon_anchor, "pivot": MIDDLE,
             "anchoredPosition": icon_pos, "sizeDelta": [70, 70]},
            {"type": "UiImage", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]})
    if caption is not None:
        shift = (40, 4) if icon else (0, 4)
        trim = (-90, 0) if icon else (-20, 0)
        children.append({"name": "Label", "components": [fill_rect(shift, trim),
                                                          text(caption, font, CREAM, outline=True)]})
    return {"name": name,
            "components": [rect(pos, size, anchor, pivot),
                           {"type": "UiImage", "sprite": "ui_button_normal", "borderScale": 0.75}, press],
            "children": children}


def volume_row(prefix, title, y, value):
    slider_name = prefix + "Slider"
    return [
        label(prefix + "Label", title, [-380, y], [360, 90]),
        button(prefix + "Down", "ClickOn%sDown" % prefix, [-140, y], [100, 90], caption="\u2212", font=56),
        {"name": slider_name, "components": [
            rect([80, y], [300, 48]),
            {"type": "UiImage", "sprite": "ui_slider_back", "borderScale": 0.75},
            {"type": "Slider", "minValue": 0, "maxValue": 100, "interactable": True,
             "fillRect": "Box/%s/Fill" % slider_name, "handleRect": "Box/%s/Handle" % slider_name,
             "value": value}],
         "children": [
             {"name": "Fill", "components": [fill_rect(),
                                             {"type": "UiImage", "sprite": "ui_slider_fill",
                                              "raycastTarget": False, "borderScale": 0.75}]},
             {"name": "Handle", "components": [
                 {"type": "UiRect", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": MIDDLE,
                  "anchoredPosition": [0, 0], "sizeDelta": [64, 64]},
                 {"type": "UiImage", "sprite": "ui_slider_handle", "raycastTarget": False}]}]},
        button(prefix + "Up", "ClickOn%sUp" % prefix, [300, y], [100, 90], caption="+", font=56),
        label(prefix + "Value", "%d%%" % value, [460, y], [170, 90], align=1),
    ]


def switch_pair(name, title, operation, x, y):
    return [label(name + "Label", title, [x - 170, y], [400, 90], font=40),
            button(name + "Switch", operation, [x + 200, y], [260, 96], caption="Off", font=40)]


def language_row(y):
    # The language's own name between a step back and a step on.
    return [label("LanguageLabel", "Language", [-380, y], [360, 90]),
            button("LanguageDown", "ClickOnLanguageDown", [-140, y], [100, 90], caption="<", font=56),
            label("LanguageValue", "", [80, y], [300, 90], align=1),
            button("LanguageUp", "ClickOnLanguageUp", [300, y], [100, 90], caption=">", font=56)]


def key_pair(action, title, x, y):
    return [label("Key%dLabel" % action, title, [x - 170, y], [400, 90], font=40),
            button("Key%dButton" % action, "ClickOnRebind", [x + 200, y], [260, 96], caption="?", argument=action,
                   font=40)]


def pad_pair(pad_action, title, x, y):
    return [label("Pad%dLabel" % pad_action, title, [x - 170, y], [400, 90], font=40),
            button("Pad%dButton" % pad_action, "ClickOnRebindPad", [x + 200, y], [260, 96], caption="?",
                   argument=pad_action, font=40)]


def panel():
    box_children = [label("Title", "Settings", [0, -70], [800, 90], font=64, align=1),
                    # The game's name, version and licence, written by the controller.
                    label("About", "", [0, -135], [1000, 40], font=28, align=1)]
    box_children += volume_row("Music", "Music", -210, 70)
    box_children += volume_row("Effects", "Effects", -305, 80)
    box_children += switch_pair("Fullscreen", "Full screen", "ClickOnFullscreen", -360, -400)
    box_children += switch_pair("Touch", "Touch controls", "ClickOnTouchControls", 380, -400)
    box_children += language_row(-495)
    box_children += key_pair(0, "Move left", -360, -600)
    box_children += key_pair(1, "Move right", 380, -600)
    box_children += key_pair(2, "Jump", -360, -695)
    box_children += key_pair(3, "Attack", 380, -695)
    box_children += pad_pair(0, "Pad jump", -360, -790)
    box_children += pad_pair(1, "Pad attack", 380, -790)
    box_children.append(label("Message", "", [0, -875], [1400, 70], font=38, align=1))
    box_children.append(button("DefaultKeysButton", "ClickOnDefaultKeys", [-230, -960], [420, 110],
                               caption="Default keys", icon="icon_restart"))
    box_children.append(button("DoneButton", "ClickOnSettingsBack", [230, -960], [420, 110], caption="Done",
                               icon="icon_check", back=True))
    return {
        "name": "SettingsPanel",
        "active": False,
        "components": [fill_rect(), {"type": "UiPanel", "color": [0.03, 0.03, 0.06, 0.6], "raycastTarget": True}],
        "children": [{"name": "Box",
                      "components": [rect([0, 0], [1560, 1060], MIDDLE),
                                     {"type": "UiPanel", "sprite": "ui_panel", "raycastTarget": True,
                                      "borderScale": 0.75}],
                      "children": box_children}],
    }


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "content" / "prefabs" / "ui" / "SettingsPanel.json"
    out.write_text(json.dumps(panel(), indent=1, ensure_ascii=False) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
