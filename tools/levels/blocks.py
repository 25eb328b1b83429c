"""Building blocks of the built-in levels: each returns the JSON object of one piece of a course.

Every level stands on the game scene's long floor (top at y = 0). Pieces that the ground colour of
the player should tint carry a `Ground` next to their sprite; details that give a level its own
look (trims, stripes, banners) are child sprites without one, so they keep their colours.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
from template_json import obj, sprite  # noqa: E402,F401  (the courses import them from here)

GROUND = "#8A7560"  # template colour of tinted ground pieces (the player's ground colour replaces it)
CRATE = "#C48A4A"
CRATE_BAND = "#8C5A2B"
TUFT_POINTS = [[-0.5, 0], [-0.25, 0.55], [0, 0.1], [0.2, 0.7], [0.4, 0.05], [0.55, 0]]
SLOPE_THICKNESS = 0.4


def box_collider(size, friction=None, **extra):
    c = {"type": "BoxCollider", "size": size}
    if friction is not None:
        c["friction"] = friction
    c.update(extra)
    return c


def pos(x, y, z=0):
    return [x, y, z]


# ---- ground pieces ---------------------------------------------------------------------------

def _slope(name, x0, y0, x1, y1):
    """The collider along one slanted edge, sunk half its thickness into the solid side."""
    length = math.hypot(x1 - x0, y1 - y0)
    a = math.atan2(y1 - y0, x1 - x0)
    half = SLOPE_THICKNESS / 2
    cx = (x0 + x1) / 2 + half * math.sin(a)
    cy = (y0 + y1) / 2 - half * math.cos(a)
    return obj(name, [round(cx, 3), round(cy, 3), 0], angle=round(math.degrees(a), 3),
               components=[box_collider([round(length, 3), SLOPE_THICKNESS], 0.6), {"type": "Ground"}])


def _upright(name, x, height):
    return obj(name, [x, height / 2, 0], components=[box_collider([SLOPE_THICKNESS, height], 0.7), {"type": "Ground"}])


def ramp(name, x, length, height, y=0.0, color=GROUND, trim=None):
    """A wedge rising to the right from (x, y): launches what drives up it. `trim` paints its edge."""
    children = [_slope("Slope", 0, 0, length, height), _upright("Back", length - SLOPE_THICKNESS / 2, height)]
    if trim:
        children.append(_edge_trim(0, 0, length, height, trim))
    return obj(name, [x, y, 0], components=[
        sprite("polygon", None, color, 1, points=[[0, 0], [length, height], [length, 0]]), {"type": "Ground"}],
        children=children)


def drop(name, x, length, height, y=0.0, color=GROUND, trim=None):
    """A wedge falling to the right from (x, y + height): the way down from a deck."""
    children = [_slope("Slope", 0, height, length, 0), _upright("Back", SLOPE_THICKNESS / 2, height)]
    if trim:
        children.append(_edge_trim(0, height, length, 0, trim))
    return obj(name, [x, y, 0], components=[
        sprite("polygon", None, color, 1, points=[[0, 0], [0, height], [length, 0]]), {"type": "Ground"}],
        children=children)


def _edge_trim(x0, y0, x1, y1, color):
    length = math.hypot(x1 - x0, y1 - y0)
    a = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return obj("Trim", [round((x0 + x1) / 2, 3), round((y0 + y1) / 2, 3), -0.1], angle=round(a, 3),
               components=[sprite("box", [round(length, 3), 0.18], color, 2, outline=False)])


def block(name, x0, x1, height, y=0.0, color=GROUND, trim=None, stripes=None, face=None):
    """A solid box from x0 to x1, standing on y: walls, decks, tables, steps, pillars.
    `face` covers it in a colour of its own (a building rather than ground), `trim` paints a band
    along its top, `stripes` (colour, count) vertical bands across it."""
    w = x1 - x0
    children = []
    if face:
        children.append(obj("Face", [0, 0, -0.05], components=[sprite("box", [w, height], face, 1)]))
    if trim:
        children.append(obj("Trim", [0, round(height / 2 - 0.09, 3), -0.1],
                            components=[sprite("box", [w, 0.18], trim, 2, outline=False)]))
    if stripes:
        colour, count = stripes
        for i in range(count):
            sx = -w / 2 + w * (i + 0.5) / count
            children.append(obj(f"Stripe{i}", [round(sx, 3), 0, -0.1],
                                components=[sprite("box", [0.12, round(height * 0.8, 3)], colour, 2, outline=False)]))
    return obj(name, [(x0 + x1) / 2, y + height / 2, 0], components=[
        sprite("box", [w, height], color, 1), box_collider([w, height], 0.7), {"type": "Ground"}],
        children=children or None)


def battlements(prefix, x0, x1, top, color, size=0.7, gap=0.7):
    """Merlons along a wall top: solid, so a doll can snag on them."""
    out = []
    x = x0 + size / 2
    i = 0
    while x + size / 2 <= x1 + 1e-6:
        out.append(obj(f"{prefix}{i}", [round(x, 3), round(top + size / 2, 3), 0], components=[
            sprite("box", [size, size], color, 1), box_collider([size, size], 0.7)]))
        x += size + gap
        i += 1
    return out


def loop(name, cx, radius, color, start=-90, end=160, pieces=18, thickness=0.35):
    """A curve of static boards that rises from the floor at cx, turns up the far side and over the
    top: a vehicle runs up into it and throws its rider back over the course."""
    children = []
    step = (end - start) / pieces
    seg = 2 * radius * math.sin(math.radians(step) / 2) + 0.12
    for i in range(pieces):
        a = math.radians(start + step * (i + 0.5))
        # The board's outer face on the circle, its body just outside it.
        r = radius + thickness / 2
        x = r * math.cos(a)
        y = radius + r * math.sin(a)
        children.append(obj(f"Board{i}", [round(x, 3), round(y, 3), 0], angle=round(math.degrees(a) + 90, 3),
                            components=[sprite("box", [round(seg, 3), thickness], color, 1),
                                        box_collider([round(seg, 3), thickness], 0.5), {"type": "Ground"}]))
    return obj(name, [cx, 0.0, 0], children=children)


# ---- loose objects ---------------------------------------------------------------------------

def crate(name, x, y, size=1.0, color=CRATE, band=CRATE_BAND, mass=4):
    """A loose wooden crate whose centre is at (x, y)."""
    return obj(name, [x, y, 0], components=[
        {"type": "Body", "mass": mass}, box_collider([size, size], 0.6), sprite("box", [size, size], color, 3)],
        children=[obj("Band", components=[sprite("box", [size * 0.9, size * 0.18], band, 4, outline=False)])])


def crate_tower(prefix, x, base, rows, color=CRATE, size=1.0, lean=0.5):
    """Crates one on another, every second one shifted by `lean`."""
    return [crate(f"{prefix}{i}", x + (lean if i % 2 else 0.0), base + size * (i + 0.5), size, color) for i in range(rows)]


def crate_pile(prefix, x, base, columns, rows, color=CRATE, size=1.0, spacing=1.05):
    return [crate(f"{prefix}{r * columns + c}", round(x + spacing * c, 3), base + size * (r + 0.5), size, color)
            for r in range(rows) for c in range(columns)]


def barrel(name, x, y, color="#C8453A", hoop="#6E2A24", mass=4):
    return obj(name, [x, y, 0], components=[
        {"type": "Body", "mass": mass}, box_collider([0.8, 1.1], 0.6), sprite("box", [0.8, 1.1], color, 3)],
        children=[obj("Hoop", components=[sprite("box", [0.82, 0.12], hoop, 4, outline=False)])])


def tyre(name, x, y, color="#2B2B2B"):
    return obj(name, [x, y, 0], components=[
        {"type": "Body", "mass": 2}, {"type": "CircleCollider", "radius": 0.5, "friction": 0.9, "bounciness": 0.3},
        sprite("circle", [1.0, 1.0], color, 3)],
        children=[obj("Rim", [0, 0, -0.1], components=[sprite("circle", [0.45, 0.45], "#8E939A", 4)])])


def log(name, x, y, length=3.0, color="#8B5A2B"):
    return obj(name, [x, y, 0], components=[
        {"type": "Body", "mass": 5}, box_collider([length, 0.6], 0.8), sprite("capsule", [length, 0.6], color, 3)],
        children=[obj("End", [length / 2 - 0.25, 0, -0.1], components=[sprite("circle", [0.45, 0.45], "#D9B382", 4)])])


# Templates a dropper may drop (dropped objects live under the dropper).
def drop_crate(color=CRATE):
    return {"name": "Crate", "components": [
        {"type": "Body", "mass": 3}, box_collider([1, 1], 0.6), sprite("box", [1, 1], color, 3)],
        "children": [{"name": "Band", "components": [sprite("box", [0.9, 0.18], CRATE_BAND, 4, outline=False)]}]}


def drop_ball(color="#3D7DD8"):
    return {"name": "Ball", "components": [
        {"type": "Body", "mass": 2}, {"type": "CircleCollider", "radius": 0.45, "friction": 0.4, "bounciness": 0.4},
        sprite("circle", [0.9, 0.9], color, 3)]}


def drop_barrel(color="#C8453A"):
    return {"name": "Barrel", "components": [
        {"type": "Body", "mass": 4}, box_collider([0.8, 1.1], 0.6), sprite("box", [0.8, 1.1], color, 3)],
        "children": [{"name": "Hoop", "components": [sprite("box", [0.82, 0.12], "#6E2A24", 4, outline=False)]}]}


def drop_tyre():
    t = tyre("Tyre", 0, 0)
    del t["position"]
    return t


def drop_log():
    t = log("Log", 0, 0, 2.4)
    del t["position"]
    return t


def dropper(name, x, y, templates, amount, zone=6, speed=(0, 4), delay=(0.25, 0.6), hatch="#4A4F5C",
            cable="#30343D"):
    """A hatch on a cable that drops `amount` of `templates` (objects or template names) once the run starts."""
    return obj(name, [x, y, 0], components=[{
        "type": "Spawner", "zone": [zone, 1], "amount": amount, "templates": templates,
        "minStartSpeed": speed[0], "maxStartSpeed": speed[1], "minDelay": delay[0], "maxDelay": delay[1]}],
        children=[
            obj("Hatch", [0, 0.6, 0], components=[sprite("box", [zone + 0.6, 0.4], hatch, 2)]),
            obj("Cable", [0, 6, 0], components=[sprite("box", [0.12, 10.8], cable, 1, outline=False)])])


# ---- run pieces ------------------------------------------------------------------------------

def slot(name, x, y=0.0):
    """A prop slot: the player's prop stands at (x, y). The marker is its first child."""
    gold = [1, 0.85, 0.3, 0.85]
    return obj(name, [x, y, 0], components=[
        {"type": "PropPlaceholder"}, box_collider([6, 3], offset=[0, 1.5], isTrigger=True)], children=[
        obj("Marker", [0, 1.4, -0.5], components=[sprite("circle", [2.4, 2.4], gold, 40)], children=[
            obj("Plus", [0, 0, -0.1], components=[sprite("box", [1.2, 0.3], "#FFFFFF", 41, outline=False)]),
            obj("PlusV", [0, 0, -0.1], components=[sprite("box", [0.3, 1.2], "#FFFFFF", 41, outline=False)])]),
        obj("Pad", [0, 0.05, 0], components=[sprite("box", [6, 0.1], [1, 0.85, 0.3, 0.9], 39, outline=False)])])


def chest(name, x, y):
    """A reward chest standing on (x, y); the level lists it in lstRewart."""
    return obj(name, [x, y, 0], components=[
        box_collider([1.4, 1.1], offset=[0, 0.55], isTrigger=True),
        {"type": "ChestRewart", "maxTickets": 8, "coinRewardTemplate": "Effects/CoinReward"}], children=[
        obj("Box", [0, 0.4, 0], components=[sprite("box", [1.4, 0.8], "#9C5B2E", 5)]),
        obj("Lid", [0, 0.92, 0], components=[sprite("capsule", [1.5, 0.45], "#B86E38", 6)]),
        obj("Band", [0, 0.55, -0.1], components=[sprite("box", [0.22, 1.0], "#F4C542", 7, outline=False)]),
        obj("Lock", [0, 0.62, -0.2], components=[sprite("circle", [0.28, 0.28], "#FFE58A", 8)])])


def slow(name, x, y, radius):
    """Slow motion when something passes through the sphere; keep it clear of the level's colliders."""
    return obj(name, [x, y, 0], components=[{"type": "Slow", "blowSlow": radius}])


def hazard(kind, x, y, name=None, angle=None, scale=None):
    """An instance of a hazard template of "Hazards/"."""
    h = {"template": "Hazards/" + kind, "name": name or kind, "position": [x, y]}
    if angle is not None:
        h["angle"] = angle
    if scale is not None:
        h["scale"] = scale
    return h


def post(name, x, top, color="#5B6470", width=0.35, base=0.0):
    """A picture-only post from `base` (the floor) up to `top`, under what hangs in the air."""
    h = top - base
    return obj(name, [x, round(base + h / 2, 3)], components=[sprite("box", [width, round(h, 3)], color, 1, outline=True)])


def gantry(prefix, x0, x1, top, color="#5B6470", base=0.0):
    """Two posts and a beam across their tops (pictures only), to hang a hazard from."""
    return [post(prefix + "PostL", x0, top, color, base=base), post(prefix + "PostR", x1, top, color, base=base),
            obj(prefix + "Beam", [(x0 + x1) / 2, top], components=[
                sprite("box", [x1 - x0 + 0.6, 0.4], color, 1, outline=True)])]


# ---- decorations -----------------------------------------------------------------------------

def backdrop():
    return {"template": "Effects/ParallaxBack", "name": "Backdrop", "position": [-40, 0, 0]}


def tuft(name, x, color, y=0):
    return obj(name, [x, y, 0.2], components=[sprite("polygon", None, color, 2, points=TUFT_POINTS, outline=False)])


def tufts(xs, color, start=0):
    return [tuft(f"Tuft{start + i}", x, color) for i, x in enumerate(xs)]


def sign(name, x, board, y=0, pole="#6B5B4A", arrow="#3A3A3A"):
    # The board points the way of the course.
    return obj(name, [x, y, 0.3], components=[sprite("box", [0.18, 1.4], pole, 0)], children=[
        obj("Board", [0, 0.85, 0], components=[sprite("box", [1.1, 0.5], board, 0)], children=[
            obj("Shaft", [-0.08, 0, -0.01], components=[sprite("box", [0.5, 0.12], arrow, 1, outline=False)]),
            obj("Head", [0, 0, -0.01], components=[
                sprite("polygon", color=arrow, order=1, points=[[0.14, -0.17], [0.4, 0], [0.14, 0.17]], outline=False)])])])


def flag(name, x, y, cloth, pole="#3A3A3A", height=3.2):
    return obj(name, [x, y, 0.3], components=[sprite("box", [0.12, height], pole, 0, pivot=[0.5, 0])], children=[
        obj("Cloth", [0.45, round(height - 0.3, 3), 0], components=[
            sprite("polygon", None, cloth, 0, points=[[-0.4, 0.35], [0.55, 0], [-0.4, -0.35]])])])


def banner(name, x, y, cloth, trim="#F4D35E", height=2.4):
    """A banner hanging on a wall (picture only), its top edge at y."""
    return obj(name, [x, y - height / 2, 0.4], components=[sprite("box", [1.1, height], cloth, 2)], children=[
        obj("Trim", [0, height / 2 - 0.15, -0.1], components=[sprite("box", [1.1, 0.16], trim, 3, outline=False)]),
        obj("Tail", [0, -height / 2 - 0.2, 0], components=[
            sprite("polygon", None, cloth, 2, points=[[-0.55, 0.2], [0, -0.25], [0.55, 0.2]])])])


def tree(name, x, trunk="#6B4A2B", leaves="#4E8A3A", height=4.0, crown=3.0, fruit=None):
    """A tree behind the course (picture only)."""
    children = [obj("Crown", [0, height, 0], components=[sprite("circle", [crown, crown], leaves, 0)]),
                obj("CrownSide", [crown * 0.35, height - crown * 0.25, 0.05],
                    components=[sprite("circle", [crown * 0.7, crown * 0.7], leaves, 0)])]
    if fruit:
        for i, (fx, fy) in enumerate([(-0.6, 0.3), (0.5, 0.6), (0.1, -0.5), (-0.3, -0.9)]):
            children.append(obj(f"Fruit{i}", [round(fx * crown / 3, 3), round(height + fy * crown / 3, 3), -0.1],
                                components=[sprite("circle", [0.3, 0.3], fruit, 0, outline=False)]))
    return obj(name, [x, 0, 1.0], components=[sprite("box", [0.4, height], trunk, 0, pivot=[0.5, 0])],
               children=children)


def fence(prefix, x0, x1, color="#D9C9A8", height=1.0, spacing=1.5):
    """A low fence behind the course (picture only): posts and two rails."""
    out = [obj(f"{prefix}Rail", [(x0 + x1) / 2, height * 0.7, 0.8], components=[
        sprite("box", [x1 - x0, 0.12], color, 0, outline=False)]),
        obj(f"{prefix}RailLow", [(x0 + x1) / 2, height * 0.35, 0.8], components=[
            sprite("box", [x1 - x0, 0.12], color, 0, outline=False)])]
    n = int((x1 - x0) / spacing) + 1
    for i in range(n):
        out.append(obj(f"{prefix}Post{i}", [round(x0 + spacing * i, 3), height / 2, 0.8],
                       components=[sprite("box", [0.16, height], color, 0)]))
    return out


def lamp(name, x, y, glow="#FFD86B", cord="#30343D", drop_len=1.5):
    """A lantern hanging from y (picture only)."""
    return obj(name, [x, y, 0.5], components=[sprite("box", [0.06, drop_len], cord, 0, pivot=[0.5, 1], outline=False)],
               children=[obj("Light", [0, -drop_len - 0.2, 0], components=[sprite("circle", [0.45, 0.45], glow, 0)])])


def target(name, x, y, size=1.6, order=0):
    """An archery target face (picture only); `order` 2 draws it on a wall's face."""
    rings = ["#F2F2F2", "#D9483B", "#F2F2F2", "#D9483B", "#F4D35E"]
    children = [obj(f"Ring{i}", [0, 0, -0.05 * i], components=[
        sprite("circle", [round(size * (1 - i * 0.18), 3)] * 2, c, order, outline=False)])
        for i, c in enumerate(rings[1:], start=1)]
    return obj(name, [x, y, 0.6], components=[sprite("circle", [size, size], rings[0], order)], children=children)


def rock(name, x, w, h, color, y=0):
    """A boulder behind the course (picture only)."""
    pts = [[-w / 2, 0], [-w * 0.4, h * 0.7], [-w * 0.1, h], [w * 0.3, h * 0.85], [w / 2, h * 0.3], [w / 2, 0]]
    return obj(name, [x, y, 0.9], components=[
        sprite("polygon", None, color, 0, points=[[round(a, 3), round(b, 3)] for a, b in pts])])


def cloud(name, x, y, color="#FFFFFF"):
    return obj(name, [x, y, 2.0], components=[sprite("circle", [3.0, 1.6], color, -1, outline=False)], children=[
        obj("Puff", [0.9, 0.4, 0], components=[sprite("circle", [2.0, 1.6], color, -1, outline=False)]),
        obj("Puff2", [-1.0, 0.2, 0], components=[sprite("circle", [1.6, 1.2], color, -1, outline=False)])])


def wall_panel(name, x, width=10.0, height=7.0, color="#C9D6DF", stripe="#4FC3D9"):
    """A pale panel of the back wall (picture only), behind the course of an indoor level."""
    return obj(name, [x, height / 2, 1.5], components=[sprite("box", [width, height], color, -1, outline=False)],
               children=[obj("Stripe", [0, height / 2 - 0.8, -0.05], components=[
                   sprite("box", [width, 0.25], stripe, -1, outline=False)]),
                   obj("Window", [0, 0.4, -0.05], components=[
                       sprite("box", [width * 0.5, height * 0.35], "#A9C7D6", -1, outline=False)])])
