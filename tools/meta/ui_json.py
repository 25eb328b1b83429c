"""Small builders of interface layout JSON (resources/UI/*.json) for the meta-game screens."""

NAVY = "#2B3A55"
CREAM = "#F4F1E8"
ORANGE = "#F28C28"
GOLD = "#FFC83D"
GREEN = "#4CAF50"
RED = "#E0524A"


def rect(size, pos=(0, 0), anchor=None, pivot=None):
    r = {"type": "RectTransform"}
    if anchor:
        r["anchor"] = anchor
    if pivot:
        r["pivot"] = list(pivot)
    if pos != (0, 0):
        r["pos"] = list(pos)
    r["size"] = list(size)
    return r


def node(name, components, children=None, active=True, angle=None):
    n = {"name": name}
    if angle is not None:
        n["angle"] = angle
    if not active:
        n["active"] = False
    n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, shape=None, radius=None, outline=None, width=0, shadow=False, raycast=True, sprite=None):
    i = {"type": "Image", "color": color}
    if sprite:
        i["sprite"] = sprite
        i["preserveAspect"] = True
    if shape:
        i["shape"] = shape
    if radius:
        i["cornerRadius"] = radius
    if outline:
        i["outlineColor"] = outline
        i["outlineWidth"] = width
    if shadow:
        i["shadowColor"] = [0, 0, 0, 0.3]
        i["shadowOffset"] = [0, -10]
    if not raycast:
        i["raycastTarget"] = False
    return i


def text(value, size, color="#FFFFFF", bold=True, key=None, shadow=True, align=None):
    t = [{"type": "Text", "text": value, "fontSize": size, "bold": bold, "color": color, "wrap": False}]
    if align:
        t[0]["alignment"] = align
    if shadow:
        t[0]["shadowColor"] = [0, 0, 0, 0.3]
        t[0]["shadowOffset"] = [0, -4]
    if key:
        t.append({"type": "SlText", "key": key})
    return t


def label(name, value, size, box, pos=(0, 0), color="#FFFFFF", key=None, anchor=None, shadow=True, align=None):
    return node(name, [rect(box, pos, anchor)] + text(value, size, color, key=key, shadow=shadow, align=align))


def button(name, caption, box, pos=(0, 0), color=ORANGE, outline="#B85E12", key=None, font=60, anchor=None,
           active=True, extra=None):
    children = [label("Caption", caption, font, (0, 0), anchor="stretch", key=key)] if caption else []
    comps = [rect(box, pos, anchor), image(color, "rounded", min(box) / 2 - 6, outline, 6, shadow=True),
             {"type": "Button"}, {"type": "ButtonAnim"}]
    return node(name, comps + (extra or []), children + [], active=active)


def close_button(pos=(-24, -24)):
    return node("Close", [rect((96, 96), pos, "top-right"), image(RED, "circle", outline="#9E2F29", width=5),
                          {"type": "Button"}, {"type": "ButtonAnim"}],
                [label("Mark", "\u2716", 50, (0, 0), anchor="stretch", shadow=False)])


def coin(name, size, pos=(0, 0), active=True):
    return node(name, [rect((size, size), pos), image(GOLD, "circle", outline="#C7901A", width=max(3, size // 18),
                                                         raycast=False)],
                [label("Mark", "\u2605", int(size * 0.55), (0, 0), color="#C7901A", anchor="stretch", shadow=False)],
                active=active)


def dim(name="Black", alpha=0.72):
    return node(name, [rect((0, 0), anchor="stretch"), image([0.05, 0.07, 0.12, alpha])])


def canvas(order):
    return [{"type": "Canvas", "sortOrder": order, "match": 0.5}, {"type": "CustomCanvasScalerMatch"}]
