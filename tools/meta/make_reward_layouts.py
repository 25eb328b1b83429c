"""Writes the layouts of the reward screens: resources/UI/DailyReward.json (and the others as they
are added). Run from the repository root: python3 tools/meta/make_reward_layouts.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from ui_json import *  # noqa: E402,F401,F403

OUT = os.path.join("resources", "UI")


def write(name, tree):
    with open(os.path.join(OUT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(tree, f, ensure_ascii=False, indent=1)
        f.write("\n")


def padlock(pos, scale=1.0):
    """A padlock of shapes: a ring for the shackle over a rounded body with a keyhole."""
    k = scale
    return node("Padlock", [rect((int(90 * k), int(110 * k)), pos)], [
        node("Shackle", [rect((int(62 * k), int(70 * k)), (0, int(26 * k))),
                         image([0, 0, 0, 0], "circle", outline="#E8E4D8", width=int(12 * k), raycast=False)]),
        node("Body", [rect((int(90 * k), int(66 * k)), (0, int(-18 * k))), image("#E8E4D8", "rounded", int(12 * k), raycast=False)], [
            node("Hole", [rect((int(16 * k), int(26 * k)), (0, 0)), image(NAVY, "rounded", int(8 * k), raycast=False)])]),
    ])


def daily_cell(day):
    """One day of the five: what it pays, its state marks and its claim button."""
    rewards = {1: ("500", None), 2: ("DOLL", "Icons/dolliconsRuvo/Wirior"), 3: ("2 LEVELS", "Icons/LevelIconsRuvo/Castle"),
               4: ("5000", None), 5: ("VEHICLE", "Icons/VehicleIconsRuvo/Drone")}
    amount, icon = rewards[day]
    gift = coin("Gift", 120, (0, 40)) if icon is None else node(
        "Gift", [rect((170, 130), (0, 40)), image("#FFFFFF", sprite=icon, raycast=False)])
    return node(f"Day{day}", [rect((250, 420)), image("#FFFFFF", "rounded", 30, NAVY, 5, shadow=True)], [
        node("Top", [rect((0, 70), (0, 0), "top-stretch", (0.5, 1)), image(NAVY, "rounded", 26, raycast=False)], [
            label("Title", f"DAY {day}", 44, (0, 0), anchor="stretch", key=f"DAY {day}")]),
        gift,
        label("Amount", amount, 40, (230, 60), (0, -60), NAVY, key=None if amount.isdigit() else amount, shadow=False),
        node("Claimed", [rect((0, 0), anchor="stretch"), image([0.30, 0.69, 0.31, 0.82], "rounded", 30, raycast=False)], [
            label("Mark", "\u2714", 120, (0, 0), (0, 30), anchor="stretch"),
            label("Text", "CLAIMED", 40, (0, 60), (0, -150), key="CLAIMED")], active=False),
        node("Lock", [rect((0, 0), anchor="stretch"), image([0.08, 0.1, 0.16, 0.55], "rounded", 30, raycast=False)], [
            padlock((0, 40))]),
        node("GreenDot", [rect((40, 40), (-18, -18), "top-right"), image(GREEN, "circle", outline="#2E7D32", width=4,
                                                                          raycast=False)], active=False),
        node("RedDot", [rect((40, 40), (-18, -18), "top-right"), image(RED, "circle", outline="#9E2F29", width=4,
                                                                        raycast=False)], active=False),
        button("Claim", "CLAIM", (210, 84), (0, -160), GREEN, "#2E7D32", key="CLAIM", font=44, active=False),
    ])


def daily_reward():
    cells = [daily_cell(d) for d in range(1, 6)]
    cell_paths = lambda part: [f"Panel/Days/Day{d}/{part}" for d in range(1, 6)]  # noqa: E731
    screen = {"type": "DailyRewardScreen", "buttonClaims": cell_paths("Claim"), "claimed": cell_paths("Claimed"),
              "redDot": cell_paths("RedDot"), "greenDot": cell_paths("GreenDot"), "iconLock": cell_paths("Lock"),
              "sliderProgress": "Panel/Progress", "backButton": "Panel/Close", "watchADSButton": "Panel/Double",
              "claimSound": "Sounds/reward_claim"}
    return node("DailyReward", canvas(300) + [screen, {"type": "AudioSource"}], [
        node("Manager", [{"type": "DailyRewardManager", "dollRewardName": "Wirior", "vehicleRewardName": "Drone"}]),
        dim(),
        node("Panel", [rect((1560, 820)), image(CREAM, "rounded", 44, NAVY, 6, shadow=True)], [
            node("Header", [rect((-36, 130), (0, -18), "top-stretch", (0.5, 1)), image(ORANGE, "rounded", 32)], [
                label("Title", "DAILY REWARDS", 72, (0, 0), anchor="stretch", key="DAILY REWARDS")]),
            close_button((-34, -34)),
            node("Days", [rect((1400, 420), (0, 40)), {"type": "HorizontalLayoutGroup", "spacing": 30,
                                                        "childAlignment": "center"}], cells),
            node("Progress", [rect((1300, 34), (0, -230)), {"type": "Slider", "min": 0, "max": 1, "value": 0,
                                                             "interactable": False, "fill": "Fill"},
                              image("#D6D0C0", "rounded", 17, raycast=False)], [
                node("Fill", [rect((0, 0), anchor="stretch"), image(GREEN, "rounded", 17, raycast=False)])]),
            button("Double", "x2  \u25B6", (360, 110), (0, -330), "#7B4FD6", "#4E2F99", font=56),
        ]),
    ])


def online_timer():
    """The hub's bonus button with its countdown (placed by the hub)."""
    return node("OnlineTimer", [rect((300, 300)), {"type": "TimerScreen", "timeText": "Button/Time",
                                                  "rewardText": "Button/Ready"}], [
        node("Button", [rect((260, 260)), image(ORANGE, "circle", outline="#B85E12", width=8, shadow=True),
                        {"type": "Button"}, {"type": "ButtonAnim"}], [
            node("Gift", [rect((120, 100), (0, 40)), image(GOLD, "rounded", 16, "#C7901A", 6, raycast=False)], [
                node("Ribbon", [rect((26, 0), anchor="stretch"), image(RED, raycast=False)])]),
            label("Time", "05:00", 56, (240, 70), (0, -62)),
            label("Ready", "", 30, (420, 70), (0, -150), color="#FFFFFF"),
        ]),
    ])


def bonus_online():
    return node("BonusOnline", canvas(305) + [{"type": "BonusOnlineScreen", "coinGet": "Panel/Offer/Amount",
                                               "getCoinButton": "Panel/Get", "x4Button": "Panel/X4",
                                               "exitButton": "Panel/Close"}], [
        dim(),
        node("Panel", [rect((1100, 720)), image(CREAM, "rounded", 44, NAVY, 6, shadow=True)], [
            node("Header", [rect((-36, 130), (0, -18), "top-stretch", (0.5, 1)), image(ORANGE, "rounded", 32)], [
                label("Title", "ONLINE BONUS", 72, (0, 0), anchor="stretch", key="ONLINE BONUS")]),
            close_button((-34, -34)),
            label("Note", "Thanks for playing! Take your reward.", 44, (980, 70), (0, 150), NAVY,
                  key="Thanks for playing! Take your reward.", shadow=False),
            node("Offer", [rect((620, 160), (0, 20)), image(NAVY, "rounded", 40, raycast=False)], [
                coin("Coin", 120, (-200, 0)),
                label("Amount", "5000", 96, (380, 140), (70, 0), GOLD)]),
            button("Get", "GET", (380, 130), (-220, -220), GREEN, "#2E7D32", key="GET", font=64),
            button("X4", "x4  \u25B6", (380, 130), (220, -220), "#7B4FD6", "#4E2F99", font=64),
        ]),
    ])


SECTOR_COLORS = ["#F28C28", "#2B3A55", "#4CAF50", "#7B4FD6", "#E0524A", "#3D8FD1", "#FFC83D", "#1D2230"]


def spin_screen():
    """The prize wheel: sectors from Config/PrizeWheel.json in clockwise order from the top."""
    import math
    with open(os.path.join("resources", "Config", "PrizeWheel.json"), encoding="utf-8") as f:
        sectors = json.load(f)["sectors"]
    n = len(sectors)
    width = 360 / n
    radius = 380
    pieces, markers = [], []
    for i, s in enumerate(sectors):
        centre = i * width  # clockwise from the top
        pieces.append(node(f"Sector{i}", [rect((0, 0), anchor="stretch"), {
            "type": "Image", "shape": "circle", "color": SECTOR_COLORS[i % len(SECTOR_COLORS)], "fillMethod": "radial",
            "fillAmount": 1 / n, "raycastTarget": False}], angle=width / 2 - centre))
        r = radius * 0.66
        x, y = r * math.sin(math.radians(centre)), r * math.cos(math.radians(centre))
        caption = str(s["coins"]) if s["coins"] > 0 else "\u2716"
        markers.append(node(f"Marker{i}", [rect((220, 90), (round(x, 2), round(y, 2)))] +
                            text(caption, 64 if s["coins"] > 0 else 80, "#FFFFFF"), angle=-centre))
    wheel = node("Wheel", [rect((2 * radius, 2 * radius), (-120, -40)), {"type": "AudioSource", "clip": "Sounds/wheel_spin", "loop": True, "volume": 0.5},
                           image("#FFFFFF", "circle", outline="#1D2230", width=14, shadow=True, raycast=False)],
                 pieces + markers + [node("Hub", [rect((130, 130)), image(CREAM, "circle", outline=NAVY, width=10,
                                                                           raycast=False)])])
    screen = {"type": "SpinScreen", "showBack": True, "data": "Config/PrizeWheel", "wheel": "Wheel",
              "prizePosition": [f"Wheel/Marker{i}" for i in range(n)], "coinSpin": "Buttons/CoinSpin",
              "videoSpin": "Buttons/VideoSpin", "bg": "Black", "panelGift": "PanelGift",
              "coinGift": "PanelGift/Amount", "buttonGetGift": "PanelGift/Take", "sound": "Wheel",
              "tickSound": "Sounds/wheel_tick", "winSound": "Sounds/prize_win"}
    return node("SpinScreen", canvas(90) + [{"type": "CanvasGroup"}, screen], [
        node("Sky", [rect((0, 0), anchor="stretch"), image("#8EC9EC")]),
        label("Title", "LUCKY WHEEL", 96, (1200, 130), (0, -80), anchor="top", key="LUCKY WHEEL"),
        node("Glow", [rect((2 * radius + 90, 2 * radius + 90), (-120, -40)), image([1, 1, 1, 0.35], "circle", raycast=False)]),
        wheel,
        node("Pointer", [rect((90, 120), (-120, radius + 10 - 40))], [
            node("Arrow", [rect((0, 0), anchor="stretch")] + text("\u25BC", 120, RED, shadow=True))]),
        node("Buttons", [rect((520, 420), (-90, 0), "right", (1, 0.5))], [
            button("CoinSpin", "SPIN  700", (480, 140), (0, 90), ORANGE, "#B85E12", font=60),
            button("VideoSpin", "FREE SPIN  \u25B6", (480, 140), (0, -90), "#7B4FD6", "#4E2F99", font=52),
        ]),
        node("Black", [rect((0, 0), anchor="stretch"), image([0.05, 0.07, 0.12, 0.6])], active=False),
        node("PanelGift", [rect((820, 560)), image(CREAM, "rounded", 44, NAVY, 6, shadow=True)], [
            label("Title", "YOU WON!", 80, (700, 110), (0, -70), NAVY, anchor="top", key="YOU WON!", shadow=False),
            coin("Coin", 150, (0, 30)),
            label("Amount", "0", 96, (600, 120), (0, -110), "#C7901A"),
            button("Take", "GREAT!", (380, 120), (0, 70), GREEN, "#2E7D32", key="GREAT!", anchor="bottom", font=60),
        ], active=False),
    ])


TICKET_CELLS = [  # id, look: (colour, glyph, caption)
    (0, ("#E0524A", "\u25B2", "FIRE x2")), (1, (GOLD, "\u2605", "5000")), (2, None),
    (3, ("#3D8FD1", "\u26A1", "THUNDER x2")), (4, (GOLD, "\u2605", "12000")), (5, ("#1D2230", "\u25C9", "HOLE x2")),
    (6, None), (7, (GOLD, "\u2605", "10000"))]


def gift_cell(name, cid, look, pos, angle, prop=False, size=170, under=""):
    """A gift cell: its icon (a picture for item cells), coin marker, flicker and lock."""
    if look is None:
        icon = node("Icon", [rect((150, 110)), image("#FFFFFF", raycast=False)])
        caption = []
    else:
        colour, glyph, words = look
        icon = node("Icon", [rect((120, 120), (0, 14)), image(colour, "circle", outline="#1D2230", width=5, raycast=False)],
                    [label("Glyph", glyph, 64, (0, 0), anchor="stretch", color="#FFFFFF" if colour != GOLD else "#C7901A",
                           shadow=False)])
        caption = [label("Caption", words, 30, (size, 40), (0, -62), NAVY, shadow=False)]
    comps = [rect((size, size), pos), image("#FFFFFF", "circle", outline=NAVY, width=6, shadow=True, raycast=False),
             {"type": "GiftItem", "id": cid, "icon": f"{under}{name}/Icon", "lockImage": f"{under}{name}/Lock",
              "flickerImage": f"{under}{name}/Flicker", "coinGift": f"{under}{name}/Coins", "giftName": ""}]
    return node(name, comps, [
        icon, *caption,
        coin("Coins", 100, (0, 10), active=False),
        node("Flicker", [rect((0, 0), anchor="stretch"), image([1, 0.95, 0.6, 1], "circle", raycast=False)], active=False),
        node("Lock", [rect((0, 0), anchor="stretch"), image([0.08, 0.1, 0.16, 0.7], "circle", raycast=False)], [
            label("Mark", "\u2714", 90, (0, 0), anchor="stretch", color=GREEN, shadow=False)], active=False),
    ], angle=angle)


def spin_ticket():
    import math
    radius = 300
    cells = []
    for cid, look in TICKET_CELLS:
        a = cid * 45  # the cell's local angle on the wheel, counter-clockwise
        x, y = -radius * math.sin(math.radians(a)), radius * math.cos(math.radians(a))
        cells.append(gift_cell(f"Cell{cid}", cid, look, (round(x, 2), round(y, 2)), a, prop=look is None, under="Wheel/"))
    wheel = node("Wheel", [rect((780, 780), (-260, -20)), {"type": "AudioSource", "clip": "Sounds/wheel_spin", "loop": True,
                                                           "volume": 0.5},
                           image("#3D8FD1", "circle", outline="#1D2230", width=14, shadow=True, raycast=False)], [
        node("Ring", [rect((640, 640)), image([1, 1, 1, 0.25], "circle", raycast=False)]),
        *cells,
    ])
    final = gift_cell("Final", 8, None, (520, 20), None, size=300)
    screen = {"type": "SpinTicket", "showBack": True, "wheel": "Wheel",
              "prizePosition": [f"Wheel/Cell{i}" for i in range(8)], "prizeRandom": ["Wheel/Cell2", "Wheel/Cell6"],
              "giftItemFinal": "Final", "coinSpin": "Spin", "currenTicketText": "Tickets/Count",
              "textPanel": "Info/Text", "textFly": "UI/SpinTicketTextFly", "spinStart": "Rim",
              "spinEnd": "Pointer/Glow", "sound": "Wheel", "winSound": "Sounds/prize_win"}
    return node("SpinTicket", canvas(90) + [{"type": "CanvasGroup"}, screen], [
        node("Sky", [rect((0, 0), anchor="stretch"), image("#2B3A55")]),
        label("Title", "TICKET WHEEL", 92, (1200, 120), (0, -70), anchor="top", key="TICKET WHEEL"),
        node("Rim", [rect((860, 860), (-260, -20)), image([1, 0.9, 0.4, 0.35], "circle", raycast=False)], active=False),
        wheel,
        node("Pointer", [rect((120, 120), (-260 + 315, -20 + 315))], [
            node("Glow", [rect((150, 150)), image([1, 0.9, 0.4, 0.5], "circle", raycast=False)], active=False),
            node("Arrow", [rect((0, 0), anchor="stretch")] + text("\u25BC", 110, RED), angle=45)]),
        node("FinalBox", [rect((380, 470), (520, 40)), image([1, 1, 1, 0.12], "rounded", 40, raycast=False)], [
            label("Title", "FINAL GIFT", 48, (360, 70), (0, -40), GOLD, anchor="top", key="FINAL GIFT")]),
        final,
        node("Tickets", [rect((300, 100), (520, -280)), image(ORANGE, "rounded", 50, "#B85E12", 5)], [
            node("Icon", [rect((80, 54), (-85, 0)), image("#FFF4E0", "rounded", 10, "#B85E12", 4, raycast=False)], [
                label("Mark", "\u2605", 36, (0, 0), anchor="stretch", color=ORANGE, shadow=False)], angle=-12),
            label("Count", "0", 64, (150, 90), (40, 0))]),
        button("Spin", "SPIN", (380, 130), (520, -420), GREEN, "#2E7D32", key="SPIN", font=68),
        node("Info", [rect((1300, 70), (-290, 12), "bottom", (0.5, 0))], [
            label("Text", "", 26, (0, 0), anchor="stretch", color="#FFFFFF")]),
    ])


def ticket_text_fly():
    return node("SpinTicketTextFly", [rect((900, 110), (520, -300)), {"type": "CanvasGroup"}, {"type": "TextFly", "delay": 0}], [
        node("Back", [rect((0, 0), anchor="stretch"), image([0.05, 0.07, 0.12, 0.8], "rounded", 40, raycast=False)]),
        label("Text", "No tickets! Play the maps to collect them.", 44, (0, 0), anchor="stretch",
              key="No tickets! Play the maps to collect them.")])


if __name__ == "__main__":
    write("SpinTicket", spin_ticket())
    write("SpinTicketTextFly", ticket_text_fly())
    write("SpinScreen", spin_screen())
    write("DailyReward", daily_reward())
    write("OnlineTimer", online_timer())
    write("BonusOnline", bonus_online())
