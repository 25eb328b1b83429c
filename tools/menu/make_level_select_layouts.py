"""Writes the layouts of the menu's level list, statistics and customization screens:
resources/UI/LevelsScreen.json, LevelTile.json, StatisticsScreen.json and CustomizationScreen.json.
Run from the repository root: python3 tools/menu/make_level_select_layouts.py"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "meta"))
from ui_json import *  # noqa: E402,F401,F403

OUT = os.path.join("resources", "UI")
PURPLE, PURPLE_DARK = "#7B4FD6", "#4E2F99"
SKY = "#8EC9EC"

# Adverts that unlock each level by catalogue index (cheapest first): dearer levels need more.
ADS_TO_UNLOCK = [1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5]

TILE_W, TILE_H = 540, 760
ICON_W, ICON_H = 480, 270  # the level icons' native size
# The tiles' faces are drawn at this scale, so five tiles fit across a 16:9 screen.
TILE_SCALE = 0.6
SLOT_W, SLOT_H = round(TILE_W * TILE_SCALE), round(TILE_H * TILE_SCALE)


def fit_texts(tree):
    """Single-line texts shrink to fit their boxes (the Russian captions run longer)."""
    for c in tree.get("components", []):
        if c.get("type") == "Text" and not c.get("wrap", True) and "bestFit" not in c:
            c["bestFit"] = True
            c["minFontSize"] = max(14, int(c["fontSize"] * 0.4))
    for child in tree.get("children", []):
        fit_texts(child)
    return tree


def write(name, tree):
    fit_texts(tree)
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def rich_label(name, value, size, box, pos=(0, 0), color="#FFFFFF", anchor=None, key=None):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": True, "color": color, "wrap": True,
         "richText": True, "bestFit": True, "minFontSize": 18, "shadowColor": [0, 0, 0, 0.3], "shadowOffset": [0, -3]}
    comps = [rect(box, pos, anchor), t]
    if key:
        comps.append({"type": "SlText", "key": key})
    return node(name, comps)


def gift_box(name, size, pos=(0, 0)):
    """A wrapped present of shapes: box, lid, ribbon and a bow of two loops."""
    w = size
    return node(name, [rect((w, w), pos)], [
        node("Box", [rect((int(w * 0.82), int(w * 0.56)), (0, int(-w * 0.18))), image(RED, "rounded", int(w * 0.08), "#9E2F29", 3, raycast=False)]),
        node("Lid", [rect((int(w * 0.96), int(w * 0.2)), (0, int(w * 0.15))), image("#F0665E", "rounded", int(w * 0.06), "#9E2F29", 3, raycast=False)]),
        node("Ribbon", [rect((int(w * 0.16), int(w * 0.76)), (0, int(-w * 0.08))), image(GOLD, raycast=False)]),
        node("BowLeft", [rect((int(w * 0.3), int(w * 0.22)), (int(-w * 0.15), int(w * 0.33))), image(GOLD, "circle", outline="#C7901A", width=3, raycast=False)]),
        node("BowRight", [rect((int(w * 0.3), int(w * 0.22)), (int(w * 0.15), int(w * 0.33))), image(GOLD, "circle", outline="#C7901A", width=3, raycast=False)]),
    ])


def padlock(pos, scale=1.0):
    """A padlock of shapes: a grey shackle (a rounded bar with a dark hole) over a gold body."""
    k = scale
    return node("Padlock", [rect((int(96 * k), int(116 * k)), pos), image([0, 0, 0, 0], raycast=False)], [
        node("Shackle", [rect((int(66 * k), int(80 * k)), (0, int(24 * k))), image("#8A93A6", "rounded", int(33 * k), "#5E6675", 3, raycast=False)], [
            node("Hole", [rect((int(36 * k), int(54 * k)), (0, int(-2 * k))), image("#2A3142", "rounded", int(18 * k), raycast=False)])]),
        node("Body", [rect((int(96 * k), int(70 * k)), (0, int(-20 * k))),
                      image(GOLD, "rounded", int(14 * k), "#B8862A", 4, raycast=False)], [
            node("Hole", [rect((int(16 * k), int(28 * k)), (0, 0)), image("#5A3E10", "rounded", int(8 * k), raycast=False)])]),
    ])


def tile_button(name, box, pos, color, outline, children, active=True):
    return node(name, [rect(box, pos, "bottom", (0.5, 0)), image(color, "rounded", min(box) / 2 - 6, outline, 5, shadow=True),
                       {"type": "Button"}, {"type": "ButtonAnim"}], children, active=active)


def level_tile():
    icon_top = -22
    name_y = icon_top - ICON_H - 12
    cell = {"type": "LevelScrollElement", "buttonSelect": "Content", "image": "Content/Icon", "text": "Content/Name", "textSelect": "Content/Owned",
            "textCoin": "Content/Locked", "lock": "Content/Locked", "lockImage": "Content/Locked/Padlock",
            "buyPrice": "Content/Locked/Buy/Price", "btnBuy": "Content/Locked/Buy", "btnWatch": "Content/Locked/PlayOnce",
            "btnPlay": "Content/Owned/Play", "canBuyColor": "#8CF5A0", "progessLevel": "Content/Owned/Progress",
            "buttonWatchADToUnlock": "Content/Unlock", "texCountAds": "Content/Unlock/Caption",
            "iconCanClaim": "Content/GiftReady", "getRewardFullLevel": "Content/GiftReady/Claim",
            "iconClaimed": "Content/GiftTaken", "content": "Content"}
    price = node("Price", [rect((-240, 0), (100, 0), "stretch")] + [
        {"type": "Text", "text": "0", "fontSize": 52, "bold": True, "color": "#FF9E9E", "alignment": "center", "wrap": False,
         "bestFit": True, "minFontSize": 24, "shadowColor": [0, 0, 0, 0.35], "shadowOffset": [0, -3], "raycastTarget": False}])
    buy = tile_button("Buy", (460, 100), (0, 262), NAVY, "#1D2230", [
        price,  # the first child holds the price
        label("Caption", "BUY", 44, (150, 80), (-140, 0), key="BUY"),
        coin("Coin", 56, (-60, 0))])
    play_once = tile_button("PlayOnce", (460, 96), (0, 154), PURPLE, PURPLE_DARK, [
        label("Caption", "PLAY ONCE  \u25B6", 44, (-40, 0), anchor="stretch", key="PLAY ONCE")])
    unlock = tile_button("Unlock", (460, 124), (0, 18), "#3D8FD1", "#25669E", [
        rich_label("Caption", "Watch \r\n <color=green>0/1 </color> AD\r\nTo Unlock ", 36, (-30, -8), anchor="stretch")])
    locked = node("Locked", [rect((0, 0), anchor="stretch")], [
        node("Shade", [rect((ICON_W, ICON_H), (0, icon_top), "top", (0.5, 1)),
                       image([0.08, 0.1, 0.16, 0.55], "rounded", 22, raycast=False)]),
        padlock((0, TILE_H // 2 + icon_top - ICON_H // 2), 1.2),
        buy, play_once])
    progress = node("Progress", [rect((460, 48), (0, 282), "bottom", (0.5, 0)),
                                 {"type": "Slider", "min": 0, "max": 1, "value": 0, "interactable": False, "fill": "Fill"},
                                 image("#D6D0C0", "rounded", 20, "#B5AE9C", 3, raycast=False)], [
        node("Fill", [rect((0, 0), anchor="stretch"), image(GREEN, "rounded", 20, raycast=False)]),
        label("Label", "PROGRESS", 30, (0, 0), anchor="stretch", key="PROGRESS")])
    owned = node("Owned", [rect((0, 0), anchor="stretch")], [
        node("Badge", [rect((150, 56), (-18, icon_top - 14), "top-right", (1, 1)), image(GREEN, "rounded", 28, "#2E7D32", 4, raycast=False)], [
            label("Caption", "\u2714 OWNED", 28, (0, 0), anchor="stretch", key="OWNED")]),
        progress,
        tile_button("Play", (460, 200), (0, 40), GREEN, "#2E7D32", [
            label("Caption", "PLAY  \u25B6", 80, (0, 0), anchor="stretch", key="PLAY")])], active=False)
    gift_ready = node("GiftReady", [rect((ICON_W - 20, 120), (0, icon_top - ICON_H + 134), "top", (0.5, 1))], [
        node("Glow", [rect((0, 0), anchor="stretch"), image([1.0, 0.78, 0.24, 0.92], "rounded", 30, "#C7901A", 5, raycast=False)]),
        gift_box("Gift", 100, (-170, 4)),
        node("Claim", [rect((290, 86), (60, 0)), image(RED, "rounded", 37, "#9E2F29", 5, shadow=True),
                       {"type": "Button"}, {"type": "ButtonAnim"}], [
            label("Caption", "GET GIFT  \u25B6", 38, (-20, 0), anchor="stretch", key="GET GIFT")])], active=False)
    gift_taken = node("GiftTaken", [rect((200, 56), (18, icon_top - 14), "top-left", (0, 1)),
                                    image([0.11, 0.13, 0.19, 0.85], "rounded", 28, raycast=False)], [
        node("Mark", [rect((40, 40), (28, 0), "left"), image(GREEN, "circle", raycast=False)], [
            label("Tick", "\u2714", 28, (0, 0), anchor="stretch", shadow=False)]),
        label("Caption", "GIFT TAKEN", 26, (-60, 0), (26, 0), anchor="stretch", key="GIFT TAKEN")], active=False)
    content = node("Content", [rect((TILE_W, TILE_H)), image("#FFFFFF", "rounded", 36, "#C9C3B3", 5, shadow=True),
                               {"type": "Button", "pressedScale": 1}], [
        node("Backdrop", [rect((ICON_W + 8, ICON_H + 8), (0, icon_top + 4), "top", (0.5, 1)), image("#DCEFF8", "rounded", 24, raycast=False)]),
        node("Icon", [rect((ICON_W, ICON_H), (0, icon_top), "top", (0.5, 1)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
        node("Name", [rect((-40, 64), (0, name_y), "top-stretch", (0.5, 1)),
                      {"type": "Text", "text": "", "fontSize": 48, "bold": True, "color": NAVY, "wrap": False,
                       "bestFit": True, "minFontSize": 24}]),
        locked, owned, unlock, gift_ready, gift_taken])
    content["scale"] = TILE_SCALE
    return node("LevelTile", [rect((SLOT_W, SLOT_H)), {"type": "LayoutElement", "preferredWidth": SLOT_W, "preferredHeight": SLOT_H},
                              cell], [content])


def coming_soon():
    return node("ComingSoon", [rect((SLOT_W, SLOT_H)), image([1, 1, 1, 0.55], "rounded", 26, "#FFFFFF", 5),
                               {"type": "LayoutElement", "preferredWidth": SLOT_W, "preferredHeight": SLOT_H}], [
        node("Ring", [rect((150, 150), (0, 70)), image(NAVY, "circle", raycast=False)], [
            node("Face", [rect((130, 130)), image("#FFFFFF", "circle", raycast=False)]),
            node("Hand", [rect((10, 56), (0, 24)), image(NAVY, "rounded", 5, raycast=False)]),
            node("Hand2", [rect((44, 10), (18, 0)), image(NAVY, "rounded", 5, raycast=False)])]),
        label("Title", "MORE LEVELS", 40, (300, 60), (0, -60), NAVY, key="MORE LEVELS", shadow=False),
        label("Soon", "COMING SOON", 34, (300, 50), (0, -115), ORANGE, key="COMING SOON", shadow=False),
    ])


def fitted(texts):
    """Texts that shrink to fit their box."""
    texts[0].update({"bestFit": True, "minFontSize": 20})
    return texts


def gift_popup():
    return node("PanelGift", [rect((0, 0), anchor="stretch")], [
        dim("Black", 0.72),
        node("Window", [rect((1000, 800)), image(CREAM, "rounded", 44, NAVY, 6, shadow=True)], [
            node("Header", [rect((-36, 130), (0, -18), "top-stretch", (0.5, 1)), image(ORANGE, "rounded", 32)], [
                label("Title", "LEVEL GIFT", 72, (0, 0), anchor="stretch", key="LEVEL GIFT")]),
            close_button((-34, -34)),
            node("Note", [rect((880, 70), (0, 200))] + fitted(text("You finished the level! Watch an ad to take your gift.", 38, NAVY,
                                                             key="You finished the level! Watch an ad to take your gift.", shadow=False))),
            node("Stage", [rect((640, 340), (0, -10)), image("#DCEFF8", "rounded", 34, raycast=False)], [
                node("Icon", [rect((300, 300), (0, 34)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
                node("Amount", [rect((420, 90), (0, -120))] + text("0", 76, GOLD)),
            ]),
            button("Watch", "TAKE IT  \u25B6", (460, 130), (0, -280), PURPLE, PURPLE_DARK, key="TAKE IT", font=60),
        ]),
    ], active=False)


def levels_screen():
    panel = {"type": "LevelSelectPanel", "elementTemplate": "UI/LevelTile", "content": "Scroll/Content",
             "comingSoon": "Scroll/Content/ComingSoon", "scrollRect": "Scroll", "countAdsLevel": ADS_TO_UNLOCK,
             "icon": "PanelGift/Window/Stage/Icon", "textCoin": "PanelGift/Window/Stage/Amount",
             "btnWatchAds": "PanelGift/Window/Watch", "btnExit": "PanelGift/Window/Close",
             "spriteCoin": "Icons/Menu/CoinGift", "panelGift": "PanelGift"}
    coins = node("Coins", [rect((380, 96), (0, 34), "bottom", (0.5, 0)), image([0.17, 0.23, 0.33, 0.92], "rounded", 48, "#1D2230", 4, shadow=True)], [
        coin("Icon", 76, (-130, 0)),
        node("Count", [rect((-130, 0), (50, 0), "stretch")] + text("0", 56, "#FFFFFF", align="center") + [{"type": "DynamicText"}])])
    return node("Levels", [rect((0, 0), anchor="stretch"), {"type": "CanvasGroup"},
                           {"type": "LevelsScreen", "showBack": True, "levelSelectPanel": "Panel", "coinsText": "Coins/Count"}], [
        label("Title", "CHOOSE A LEVEL", 84, (1200, 110), (0, -90), anchor="top", key="CHOOSE A LEVEL"),
        node("Panel", [rect((0, 0), anchor="stretch"), panel], [
            node("Scroll", [rect((0, SLOT_H + 60), (0, 10), "middle-stretch"), image([0, 0, 0, 0]), {"type": "RectMask"},
                            {"type": "ScrollRect", "horizontal": True, "vertical": False, "content": "Content"}], [
                node("Content", [rect((SLOT_W, 0), anchor="left-stretch", pivot=(0, 0.5)),
                                 {"type": "HorizontalLayoutGroup", "spacing": 30, "padding": [60, 60, 20, 20], "childAlignment": "left"},
                                 {"type": "ContentSizeFitter", "horizontalFit": "preferred"}], [coming_soon()])]),
            gift_popup()]),
        coins,
    ])


STAT_ROW_W, STAT_ROW_H = 1380, 44


def statistics_screen():
    row = node("Row", [rect((STAT_ROW_W, STAT_ROW_H)),
                       {"type": "Text", "text": "", "fontSize": 36, "bold": True, "color": NAVY, "alignment": "left", "wrap": False,
                        "bestFit": True, "minFontSize": 20},
                       {"type": "LayoutElement", "preferredWidth": STAT_ROW_W, "preferredHeight": STAT_ROW_H}], [
        node("Value", [rect((360, STAT_ROW_H), (0, 0), "right", (1, 0.5)),
                       {"type": "Text", "text": "0", "fontSize": 38, "bold": True, "color": ORANGE, "alignment": "right", "wrap": False}])],
               active=False)
    return node("Statistics", [rect((0, 0), anchor="stretch"), {"type": "CanvasGroup"},
                               {"type": "StatisticsScreen", "showBack": True, "statItem": "Panel/Rows/Row"}], [
        # Below the wallet at the top right, so the coins never cover the panel's corner.
        node("Panel", [rect((1520, 820), (0, -60)), image(CREAM, "rounded", 44, NAVY, 6, shadow=True)], [
            node("Header", [rect((-36, 110), (0, -18), "top-stretch", (0.5, 1)), image(NAVY, "rounded", 32)], [
                label("Title", "STATISTICS", 68, (0, 0), anchor="stretch", key="STATISTICS")]),
            node("Rows", [rect((STAT_ROW_W, 15 * STAT_ROW_H), (0, -56)),
                          {"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "top"}], [row]),
        ]),
    ])


def picker(name, caption_key, pos, parent="Pickers"):
    """A previous / next picker with its caption and value (its paths run from the screen's root)."""
    at = f"{parent}/{name}/"
    return node(name, [rect((620, 120), pos), image("#FFFFFF", "rounded", 40, "#C9C3B3", 4),
                       {"type": "ListField", "prevButton": at + "Prev", "nextButton": at + "Next", "valueText": at + "Value",
                        "min": 1, "max": 9}], [
        label("Caption", caption_key, 34, (400, 50), (0, 90), NAVY, key=caption_key, shadow=False),
        node("Prev", [rect((96, 96), (-250, 0)), image(ORANGE, "circle", outline="#B85E12", width=5), {"type": "Button"}, {"type": "ButtonAnim"}], [
            label("Mark", "\u25C0", 46, (0, 0), anchor="stretch")]),
        label("Value", "1", 60, (300, 100), (0, 0), NAVY, shadow=False),
        node("Next", [rect((96, 96), (250, 0)), image(ORANGE, "circle", outline="#B85E12", width=5), {"type": "Button"}, {"type": "ButtonAnim"}], [
            label("Mark", "\u25B6", 46, (0, 0), anchor="stretch")]),
    ])


def customization_screen():
    preview = node("Preview", [rect((760, 600), (-380, -40)), image("#FFFFFF", "rounded", 36, NAVY, 6, shadow=True)], [
        node("BackGround", [rect((-24, -24), anchor="stretch"), image(SKY, "rounded", 28, raycast=False)], [
            node("Parallax", [rect((0, 260), (0, 120), "bottom-stretch", (0.5, 0))], [
                node("Far", [rect((300, 200), (-200, 40), "bottom", (0.5, 0)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
                node("Middle", [rect((320, 230), (150, 20), "bottom", (0.5, 0)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
                node("Near", [rect((340, 250), (-20, 0), "bottom", (0.5, 0)), {"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
            ]),
            node("Ground", [rect((0, 130), (0, 0), "bottom-stretch", (0.5, 0)), image("#6FB04A", "rounded", 28, raycast=False)]),
        ]),
    ])
    screen = {"type": "CustomizationScreen", "showBack": True, "backGround": "Preview/BackGround", "ground": "Preview/BackGround/Ground",
              "parallax": "Preview/BackGround/Parallax", "backGroundField": "Pickers/BackGroundField",
              "groundField": "Pickers/GroundField", "elementField": "Pickers/ElementField", "camera": "Main Camera"}
    return node("Customization", [rect((0, 0), anchor="stretch"), {"type": "CanvasGroup"}, screen], [
        label("Title", "CUSTOMIZATION", 84, (1200, 110), (0, -90), anchor="top", key="CUSTOMIZATION"),
        preview,
        node("Pickers", [rect((720, 720), (420, -40)), image(CREAM, "rounded", 40, NAVY, 6, shadow=True)], [
            picker("BackGroundField", "BACKGROUND", (0, 200)),
            picker("GroundField", "GROUND", (0, -10)),
            picker("ElementField", "SCENERY", (0, -220)),
        ]),
    ])


def main():
    write("LevelTile", level_tile())
    write("LevelsScreen", levels_screen())
    write("StatisticsScreen", statistics_screen())
    write("CustomizationScreen", customization_screen())


if __name__ == "__main__":
    main()
