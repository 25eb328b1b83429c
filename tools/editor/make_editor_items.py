#!/usr/bin/env python3
"""Writes the level editor's item templates, resources/LevelEditorItemsRenew/<Name>.json.

Each item is a root with the editing shape (a trigger box a little inside the picture) and a
LevelItem with the item's editor settings, a red overlap marker, and the content: the template of
a hazard of resources/Hazards (projectiles left out) or of a prop kind of resources/propsVer,
nested so it stays the same as in the built-in levels, or one of three ground pieces. The
content is centred on the root. While editing, the LevelItem makes the content's bodies kinematic
and turns its colliders off, so nothing falls or collides; a played level turns exactly those
colliders on again.

Run from the repository root after a hazard or prop template changes:
    python3 tools/editor/make_editor_items.py
"""
import copy
import json
import math
import os
import struct
import zlib

OUT = "resources/LevelEditorItemsRenew"
GROUND = "#8A7560"      # tinted by the player's ground colour in a run (Ground component)
GROUND_TOP = "#9C8A73"
MARKER = "#FF2A2A73"    # red overlap marker, see-through
INSET = 0.9             # editing shape relative to the picture

# name: (source template, palette order, settings)
HAZARDS = [
    ("Saw", "Hazards/Saw", dict(maxSpeed=20, defaultSpeed=20, speedMultiplier=-60)),
    ("RollingSaw", "Hazards/SawRolling", dict(maxSpeed=20, defaultSpeed=20, speedMultiplier=-60)),
    ("RailSaw", "Hazards/SawMoving", {}),
    ("Spinner", "Hazards/Spinner", dict(maxSpeed=10, defaultSpeed=5, speedMultiplier=-0.5)),
    ("Bomb", "Hazards/Bomb", {}),
    ("Dynamite", "Hazards/TNT", {}),
    ("Crate", "Hazards/Box", {}),
    ("GlassPane", "Hazards/Glass", {}),
    ("ArrowLauncher", "Hazards/ArrowsLauncher", {}),
    ("Crossbow", "Hazards/BowTurrel", {}),
    ("Turret", "Hazards/BulletTurret", {}),
    ("RocketTurret", "Hazards/MissleTurret", {}),
    ("WaveCannon", "Hazards/PowerWaveTurret", {}),
    ("Pendulum", "Hazards/Pendulum", dict(isRotatable=False)),
    ("Piston", "Hazards/Piston", {}),
    ("SeesawBeam", "Hazards/Seesaw", {}),
    ("Trampoline", "Hazards/Bouncy", {}),
    ("Booster", "Hazards/SpeedBoost", dict(isIntersectable=True)),
    ("Fan", "Hazards/Wind", dict(isIntersectable=True)),
    ("PoisonPool", "Hazards/Poison", dict(isIntersectable=True, isAllowParticles=True)),
    # Its far target is where it throws the doll, not part of what the player places.
    ("TeleHold", "Hazards/TeleHold", dict(isIntersectable=True, boundsOfRoot=True)),
]
PROPS = [
    ("CrateStack", "propsVer/Crates", dict(isRotatable=False)),
    ("BarrelStack", "propsVer/Barrels", dict(isRotatable=False)),
    ("Wall", "propsVer/BrickWall", dict(isRotatable=False)),
    ("DominoRow", "propsVer/Dominoes", dict(isRotatable=False)),
    ("PlankTower", "propsVer/Tower", dict(isRotatable=False)),
    ("Teeter", "propsVer/Seesaw", {}),
    ("BumpRow", "propsVer/Bumps", {}),
    ("SmallRamp", "propsVer/Ramp", {}),
    ("KickerRamp", "propsVer/Kicker", {}),
    ("BigRamp", "propsVer/MegaRamp", {}),
]


# ---- bounds of a template ---------------------------------------------------------------------

def local_matrix(o):
    p = o.get("position", [0, 0, 0])
    a = math.radians(o.get("angle", 0))
    s = o.get("scale", 1)
    sx, sy = (s, s) if isinstance(s, (int, float)) else (s[0], s[1])
    c, n = math.cos(a), math.sin(a)
    return (c * sx, -n * sy, p[0], n * sx, c * sy, p[1])


def mul(m, k):
    a, b, c, d, e, f = m
    g, h, i, j, k2, l = k
    return (a * g + b * j, a * h + b * k2, a * i + b * l + c, d * g + e * j, d * h + e * k2, d * i + e * l + f)


def apply(m, pt):
    return (m[0] * pt[0] + m[1] * pt[1] + m[2], m[3] * pt[0] + m[4] * pt[1] + m[5])


def sprite_points(c):
    shape = c.get("shape", "box").lower()
    if shape in ("polygon", "line"):
        pts = c.get("points", [])
        if shape == "line":
            w = c.get("lineWidth", 0.1) / 2
            return [(x + dx, y + dy) for x, y in pts for dx in (-w, w) for dy in (-w, w)]
        return [tuple(p) for p in pts]
    w, h = c.get("size", [1, 1])
    px, py = c.get("pivot", [0.5, 0.5])
    x0, y0 = -px * w, -py * h
    return [(x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)]


def bounds(tree, root_only=False):
    pts = []

    def walk(o, m):
        if o.get("active", True) is False:
            return
        m = mul(m, local_matrix(o))
        for c in o.get("components", []):
            if c.get("type") == "SpriteRenderer":
                pts.extend(apply(m, p) for p in sprite_points(c))
        for ch in ([] if root_only else o.get("children", [])):
            walk(ch, m)

    root = dict(tree)
    root["position"] = [0, 0, 0]
    walk(root, (1, 0, 0, 0, 1, 0))
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


# ---- content ----------------------------------------------------------------------------------

def marker(w, h, cx=0, cy=0):
    return {"name": "Intersected", "active": False, "position": [cx, cy, -0.5], "components": [
        {"type": "SpriteRenderer", "shape": "box", "size": [w, h], "color": MARKER, "outline": False,
         "sortingOrder": 40}]}


def item(name, order, content, settings, scale=None, source=None):
    root_kinematic = True
    for c in content.get("components", []):
        if c.get("type") == "Body":
            root_kinematic = bool(c.get("isKinematic", c.get("bodyType") in ("kinematic", "static")))
    for ch in content.get("children", []):  # stacks of loose bodies: dynamic in a run
        for c in ch.get("components", []):
            if c.get("type") == "Body" and not c.get("isKinematic") and c.get("bodyType", "dynamic") == "dynamic":
                root_kinematic = False
    settings = dict(settings)
    x0, y0, x1, y1 = bounds(content, settings.pop("boundsOfRoot", False))
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    content_name = content["name"]
    placed = {"template": source, "name": content_name} if source else copy.deepcopy(content)
    placed["position"] = [round(-cx, 3), round(-cy, 3), 0]
    fields = {"type": "LevelItem", "order": order, "isRotatable": True, "isKinematic": root_kinematic,
              "content": content_name, "intersectedSprite": "Intersected", "scaleX": round(w, 3),
              "scaleY": round(h, 3), "vtY": 0}
    fields.update(settings)
    root = {"name": name, "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [round(w * INSET, 3), round(h * INSET, 3)]}, fields],
        "children": [placed, marker(round(w, 3), round(h, 3))]}
    if scale:
        root["scale"] = scale
    return root


def ground_piece(name, order, shape_children, scale, aspect=False):
    """A unit-sized piece scaled by its root, so the handles' frame is the piece itself."""
    content = {"name": name, "components": [], "children": shape_children}
    tree = item(name, order, content, dict(isScalable=True, isAspect=aspect, isIntersectable=True), scale)
    tree["components"][0]["size"] = [INSET, INSET]
    tree["children"][1] = marker(1, 1)
    fields = tree["components"][1]
    fields["isKinematic"] = True
    fields["scaleX"] = fields["scaleY"] = 1
    return tree


def ground_sprite(shape, **extra):
    s = {"type": "SpriteRenderer", "shape": shape, "color": GROUND, "sortingOrder": 3, "outline": True}
    s.update(extra)
    return s


def ground_pieces(first_order):
    platform = [{"name": "Shape", "components": [ground_sprite("box", size=[1, 1]), {"type": "Ground"},
                                                 {"type": "BoxCollider", "size": [1, 1], "friction": 0.6}]},
                {"name": "Top", "position": [0, 0.42, -0.01], "components": [
                    {"type": "SpriteRenderer", "shape": "box", "size": [1, 0.16], "color": GROUND_TOP,
                     "sortingOrder": 4}]}]
    r2 = math.sqrt(2)
    wedge = [{"name": "Shape", "components": [ground_sprite("polygon", points=[[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5]]),
                                              {"type": "Ground"}]},
             {"name": "Slope", "position": [0.035, -0.035, 0], "angle": 45, "components": [
                 {"type": "BoxCollider", "size": [r2, 0.1], "friction": 0.5}, {"type": "Ground"}]},
             {"name": "Back", "position": [0.45, 0, 0], "components": [
                 {"type": "BoxCollider", "size": [0.1, 1], "friction": 0.5}, {"type": "Ground"}]}]
    block = [{"name": "Shape", "components": [ground_sprite("box", size=[1, 1]), {"type": "Ground"},
                                              {"type": "BoxCollider", "size": [1, 1], "friction": 0.6}]},
             {"name": "Inset", "position": [0, 0, -0.01], "components": [
                 {"type": "SpriteRenderer", "shape": "box", "size": [0.7, 0.7], "color": GROUND_TOP,
                  "sortingOrder": 4}]}]
    return [ground_piece("Platform", first_order, platform, [6, 1.2, 1]),
            ground_piece("Wedge", first_order + 1, wedge, [4, 2, 1]),
            ground_piece("Block", first_order + 2, block, [2, 2, 1], aspect=True)]


def write_grid_cell(path, side=64, line=3):
    """One cell of the editor's background grid: see-through, a light line on its left and bottom
    edges, so repeated cells draw a grid of one picture per cell."""
    rows = []
    for y in range(side):
        row = bytearray([0])  # filter: none
        for x in range(side):
            edge = x < line or y >= side - line
            row += bytes([255, 255, 255, 200 if edge else 0])
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", raw) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    write_grid_cell("resources/Icons/EditorGrid.png")
    os.makedirs(OUT, exist_ok=True)
    for f in os.listdir(OUT):
        if f.endswith(".json"):
            os.remove(os.path.join(OUT, f))
    trees = ground_pieces(0)
    for i, (name, src, settings) in enumerate(HAZARDS + PROPS):
        with open("resources/%s.json" % src) as f:
            content = json.load(f)
        trees.append(item(name, len(trees), content, settings, source=src))
    for tree in trees:
        with open(os.path.join(OUT, tree["name"] + ".json"), "w") as f:
            json.dump(tree, f, indent=1)
            f.write("\n")
    print("wrote %d items to %s" % (len(trees), OUT))


if __name__ == "__main__":
    main()
