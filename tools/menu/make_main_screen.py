#!/usr/bin/env python3
"""Writes the menu hub's layout, resources/UI/MainScreen.json.

The hub: the title at the top, the options button at the top left with its fold-out column
(sound, slow motion, backup, privacy), the event buttons in a grid on the right under the wallet
(daily reward, lucky wheel, ticket event with its countdown, achievements, online bonus) and the
main row at the bottom (match, replays, editor, PLAY, customization, statistics). Every button is
a coloured tile with a glyph and a caption in the style of the other menus.

Usage: python3 tools/menu/make_main_screen.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
OUT = os.path.join(ROOT, "resources", "UI", "MainScreen.json")

COLORS = {
    "orange": ("#F28C28", "#B85E12"),
    "navy": ("#2B3A55", "#1D2230"),
    "red": ("#D64545", "#7F1F1F"),
    "green": ("#43A047", "#256D29"),
    "purple": ("#7E57C2", "#4A2E8A"),
    "teal": ("#1E9E8F", "#0F645A"),
    "gold": ("#F2B705", "#A87E00"),
    "pink": ("#E2567A", "#922A48"),
    "sky": ("#3A8FD6", "#1F5A8E"),
}
SHADOW = {"shadowColor": [0, 0, 0, 0.3], "shadowOffset": [0, -10]}
TEXT_SHADOW = {"shadowColor": [0, 0, 0, 0.3], "shadowOffset": [0, -4]}


def rect(anchor="center", pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchor": anchor, "pos": list(pos), "size": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def text(value, size, key=None, color="#FFFFFF", bold=True, **extra):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "color": color, "alignment": "center",
         "raycastTarget": False, **TEXT_SHADOW, **extra}
    comps = [t]
    if key:
        comps.append({"type": "SlText", "key": key})
    return comps


def label(name, value, size, pos=(0, 0), box=(200, 60), anchor="center", key=None, **extra):
    return {"name": name, "components": [rect(anchor, pos, box)] + text(value, size, key, **extra)}


def tile(name, colour, glyph, caption, key, size=(200, 200), glyph_size=96, caption_size=34, extra_children=(),
         anchor="center", pos=(0, 0), pivot=None, shape=None):
    fill, outline = COLORS[colour]
    image = {"type": "Image", "color": fill, "outlineColor": outline, "outlineWidth": 6, **SHADOW}
    if shape:
        image["shape"] = shape
    else:
        image["cornerRadius"] = 40
    w, h = size
    children = [
        label("Icon", glyph, glyph_size, pos=(0, h * 0.13), box=(w, h * 0.6)),
        label("Caption", caption, caption_size, pos=(0, -h * 0.29), box=(w - 24, h * 0.3), key=key, wrap=False,
              bestFit=True, minFontSize=20),
    ]
    children.extend(extra_children)
    return {"name": name, "components": [rect(anchor, pos, size, pivot), image, {"type": "Button"}, {"type": "ButtonAnim"}],
            "children": children}


def round_button(name, colour, glyph, size=130, glyph_size=70, anchor="center", pos=(0, 0), pivot=None, children=()):
    fill, outline = COLORS[colour]
    return {"name": name,
            "components": [rect(anchor, pos, (size, size), pivot),
                           {"type": "Image", "color": fill, "shape": "circle", "outlineColor": outline, "outlineWidth": 6,
                            **SHADOW},
                           {"type": "Button"}, {"type": "ButtonAnim"}],
            "children": [label("Icon", glyph, glyph_size, box=(size, size))] + list(children)}


def switch(name, colour, glyph, caption, key):
    """A pill in the options column: icon, caption, and an on and an off mark."""
    fill, outline = COLORS[colour]

    def mark(state, mark_glyph, mark_colour):
        return {"name": state, "components": [rect("right", (-50, 0), (64, 64)),
                                              {"type": "Image", "shape": "circle", "color": mark_colour,
                                               "raycastTarget": False}],
                "children": [label("Mark", mark_glyph, 38, box=(64, 64))]}

    return {"name": name,
            "components": [rect(size=(420, 110)),
                           {"type": "Image", "color": fill, "cornerRadius": 55, "outlineColor": outline, "outlineWidth": 5,
                            **SHADOW},
                           {"type": "Button"}, {"type": "ButtonAnim"}],
            "children": [label("Icon", glyph, 60, anchor="left", pos=(60, 0), box=(90, 90)),
                         label("Caption", caption, 38, anchor="stretch", pos=(0, 0), box=(-240, 0), key=key, wrap=False,
                               bestFit=True, minFontSize=20),
                         mark("On", "\u2714", "#4CAF50"), mark("Off", "\u2716", "#8A93A6")]}


def pill(name, colour, glyph, caption, key, active=True):
    fill, outline = COLORS[colour]
    node = {"name": name,
            "components": [rect(size=(420, 110)),
                           {"type": "Image", "color": fill, "cornerRadius": 55, "outlineColor": outline, "outlineWidth": 5,
                            **SHADOW},
                           {"type": "Button"}, {"type": "ButtonAnim"}],
            "children": [label("Icon", glyph, 60, anchor="left", pos=(60, 0), box=(90, 90)),
                         label("Caption", caption, 38, anchor="stretch", pos=(20, 0), box=(-160, 0), key=key, wrap=False,
                               bestFit=True, minFontSize=20)]}
    if not active:
        node["active"] = False
    return node


def badge():
    return {"name": "Badge", "components": [rect("top-right", (16, 16), (86, 86), (1, 1)),
                                            {"type": "Image", "shape": "circle", "color": "#E53935", "outlineColor": "#FFFFFF",
                                             "outlineWidth": 6, "raycastTarget": False},
                                            {"type": "Indicator"}],
            "children": [label("Count", "0", 46, box=(86, 86))]}


def countdown():
    # One object: the hub hides it with its text outside the event window.
    return {"name": "Countdown", "components": [rect("bottom", (0, -36), (220, 56)),
                                                {"type": "Image", "color": [0.11, 0.13, 0.19, 0.85], "cornerRadius": 28,
                                                 "raycastTarget": False}] + text("", 34, wrap=False)}


def layout():
    title = {"name": "Title", "components": [rect("top", (-60, -40), (900, 160), (0.5, 1))] +
             text("STICKFALL", 128, color="#FFFFFF", shadowColor="#2B3A5580", shadowOffset=[8, -8])}

    options_button = round_button("Options", "navy", "\u2699", size=130, glyph_size=84, anchor="top-left", pos=(40, -40),
                                  pivot=(0, 1))
    # The options button turns around its centre, so its pivot is its middle.
    options_button["components"][0] = rect("top-left", (105, -105), (130, 130), (0.5, 0.5))
    panel = {"name": "OptionsPanel", "active": False,
             "components": [rect("top-left", (40, -190), (420, 500), (0, 1)), {"type": "RectMask"},
                            {"type": "VerticalLayoutGroup", "spacing": 20, "childAlignment": "top"}],
             "children": [switch("Sound", "sky", "\u266B", "Sound", "Sound"),
                          switch("SlowMo", "purple", "\u25D4", "Slow motion", "Slow motion"),
                          pill("Backup", "teal", "\u2601", "Backup", "Backup"),
                          pill("Privacy", "navy", "\u2691", "Privacy", "Privacy", active=False)]}

    # The event grid on the right, below the wallet.
    def at(col, row):
        return (-40 - col * 200, -250 - row * 205)

    cell = (180, 180)
    spin = tile("Spin", "gold", "\u2638", "Wheel", "Wheel", size=cell, glyph_size=88, caption_size=32, anchor="top-right",
                pos=at(0, 0), pivot=(1, 1))
    daily = tile("DailyReward", "pink", "\u2709", "Daily", "Daily", size=cell, glyph_size=88, caption_size=32,
                 anchor="top-right", pos=at(1, 0), pivot=(1, 1))
    ticket = tile("SpinTicket", "purple", "\u272A", "Event", "Event", size=cell, glyph_size=88, caption_size=32,
                  anchor="top-right", pos=at(0, 1), pivot=(1, 1), extra_children=[countdown()])
    archive = tile("Archive", "green", "\u265B", "Trophies", "Trophies", size=cell, glyph_size=88, caption_size=32,
                   anchor="top-right", pos=at(1, 1), pivot=(1, 1))
    bonus = {"template": "UI/OnlineTimer", "name": "OnlineBonus", "scale": 0.85}
    bonus_holder = {"name": "OnlineBonusSpot", "components": [rect("left", (215, 40), (300, 300))], "children": [bonus]}

    row = {"name": "Row", "components": [rect("bottom", (0, 24), (1560, 210), (0.5, 0)),
                                         {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "center"}],
           "children": [
               tile("PvP", "red", "\u2694", "PvP", "PvP", size=(190, 190)),
               tile("Replays", "navy", "\u21BB", "Replays", "Replays", size=(190, 190)),
               tile("Editor", "navy", "\u270E", "Editor", "Editor", size=(190, 190)),
               tile("Play", "orange", "\u25B6", "PLAY", "PLAY", size=(360, 210), glyph_size=110, caption_size=54,
                    extra_children=[badge()]),
               tile("Customization", "teal", "\u273F", "Style", "Style", size=(190, 190)),
               tile("Statistics", "navy", "\u25A4", "Stats", "Stats", size=(190, 190)),
           ]}
    buttons = {"name": "Buttons", "components": [rect("stretch", (0, 0), (0, 0))],
               "children": [row, daily, spin, ticket, archive, bonus_holder]}

    base = "Buttons/Row/"
    hub = {
        "type": "MainScreen", "showBack": False,
        "title": "Title", "buttons": "Buttons",
        "spinTicketText": "Buttons/SpinTicket/Countdown",
        "levelsIndicator": base + "Play/Badge",
        "optionsButton": "Options", "optionsPanel": "OptionsPanel",
        "soundButton": "OptionsPanel/Sound", "soundOn": "OptionsPanel/Sound/On", "soundOff": "OptionsPanel/Sound/Off",
        "slowmoButton": "OptionsPanel/SlowMo", "slowmoOn": "OptionsPanel/SlowMo/On", "slowmoOff": "OptionsPanel/SlowMo/Off",
        "backupButton": "OptionsPanel/Backup", "gdprButton": "OptionsPanel/Privacy",
        "playButton": base + "Play", "editorButton": base + "Editor", "replaysButton": base + "Replays",
        "customizationButton": base + "Customization", "statisticsButton": base + "Statistics", "pvpButton": base + "PvP",
        "spinButton": "Buttons/Spin", "spinTicketButton": "Buttons/SpinTicket", "archiveButton": "Buttons/Archive",
        "dailyRewardButton": "Buttons/DailyReward",
        "onlineBonusButton": "Buttons/OnlineBonusSpot/OnlineBonus/Button",
        "timerScreen": "Buttons/OnlineBonusSpot/OnlineBonus",
        "popups": "MenuPopups",
    }
    # The dimmed background behind the hub's popups (they lie on a canvas of their own above).
    panel_bg = {"name": "PanelBg", "active": False,
                "components": [rect("stretch", (0, 0), (0, 0)), {"type": "Image", "color": [0.05, 0.07, 0.12, 0.45]},
                               {"type": "AlphaTweener", "from": 0, "to": 0.45, "duration": 0.25, "playOnEnable": True}]}
    return {"name": "MainScreen",
            "components": [rect("stretch", (0, 0), (0, 0)), {"type": "CanvasGroup"}, hub,
                           {"type": "OffBgGame", "bg": "PanelBg"}],
            "children": [title, buttons, panel, options_button, panel_bg]}


def main():
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(layout(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
