#!/usr/bin/env python3
"""Writes the built-in levels of "LevelsRenew/" from the building blocks in blocks.py.
Run from the repository root: python3 tools/levels/make_levels.py
The same files come out every time (children in course order, indented by one space).

Every course starts on flat ground around x = 0, where the game puts the vehicle and its rider,
and runs to the right. Slow-motion spheres hang in the air where a thrown rider passes and must
not touch the level's own colliders (the level content test checks it)."""
import json
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the checkout
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from blocks import chest  # noqa: E402
import courses  # noqa: E402
import courses_outdoor  # noqa: E402
import courses_works  # noqa: E402

OUT = "resources/LevelsRenew"
# Props camera framing, made for the narrowest screen the game supports (4:3); wider screens see
# more around it. The floor line sits 40 % up the screen, above the DONE button, the power bar and
# the props title, so nothing of the HUD covers a slot; the widest prop of every slot stays inside
# the screen's edges.
NARROWEST = 4 / 3
EDGE = 0.02
FLOOR_LINE = 0.4
PROP_HALF_WIDTH = 5  # the widest prop, either side of its slot
MIN_ORTHO = 10


class Level:
    """One level template: the Level component and its children, in the order they are added.
    `look` is (background, ground, parallax set): entries of the game's colour tables and backdrop
    sets the level is drawn with while the player has not chosen a backdrop."""

    def __init__(self, name, price, look):
        self.name = name
        self.price = price
        self.look = look
        self.children = []
        self.chests = []

    def add(self, *pieces):
        for p in pieces:
            if isinstance(p, list):
                self.children.extend(p)
            else:
                self.children.append(p)
        return self

    def chest(self, name, x, y):
        self.chests.append(name)
        return self.add(chest(name, x, y))

    def slots(self):
        return [c["position"] for c in self.children
                if any(k.get("type") == "PropPlaceholder" for k in c.get("components", []))]

    def framing(self):
        """The props camera: centred on the slots, every slot's prop on screen."""
        xs = [p[0] for p in self.slots()]
        width = (max(xs) - min(xs) + 2 * PROP_HALF_WIDTH) / (1 - 2 * EDGE)
        ortho = max(MIN_ORTHO, width / (2 * NARROWEST))
        floor = min(p[1] for p in self.slots())
        return [round((max(xs) + min(xs)) / 2, 2), round(floor + ortho * (1 - 2 * FLOOR_LINE), 2)], round(ortho, 2)

    def json(self):
        camera, ortho = self.framing()
        level = {"type": "Level", "price": self.price, "cameraPropsPosition": camera, "cameraPropsOrtho": ortho}
        if self.chests:
            level["lstRewart"] = self.chests
        background, ground, parallax = self.look
        look = {"type": "LevelLook", "backGround": background, "ground": ground, "parallax": parallax}
        return {"name": self.name, "components": [level, look], "children": self.children}


def add_replay_elements(o):
    """Every object of the level with a moving body is recorded for replays; nested templates
    (hazards) carry their own."""
    comps = o.get("components", [])
    types = [c.get("type") for c in comps]
    body = next((c for c in comps if c.get("type") == "Body"), None)
    if body is not None and body.get("bodyType") != "static" and "ReplayElement2D" not in types:
        comps.append({"type": "ReplayElement2D"})
    for child in o.get("children", []):
        if "template" not in child:
            add_replay_elements(child)
    return o


def write(path, data):
    add_replay_elements(data)
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    os.replace(tmp, path)


def main():
    os.makedirs(OUT, exist_ok=True)
    names = set()
    for make in courses.ALL + courses_outdoor.ALL + courses_works.ALL:
        level = make(Level)
        if level.name in names:
            raise SystemExit(f"two levels named {level.name}")
        names.add(level.name)
        write(os.path.join(OUT, level.name + ".json"), level.json())


if __name__ == "__main__":
    main()
