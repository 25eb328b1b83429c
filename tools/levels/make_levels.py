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
# Props camera framing: room beside the outer slots, the screen's aspect, the least size.
SLOT_MARGIN = 4
ASPECT = 16 / 9
MIN_ORTHO = 10


class Level:
    """One level template: the Level component and its children, in the order they are added."""

    def __init__(self, name, price, camera=None, ortho=None):
        self.name = name
        self.price = price
        self.camera = camera
        self.ortho = ortho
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
        """The props camera: given, or centred on the slots with all of them in view on a 16:9 screen."""
        if self.camera is not None:
            return self.camera, self.ortho
        xs = [p[0] for p in self.slots()]
        half_width = (max(xs) - min(xs)) / 2 + SLOT_MARGIN
        return [round((max(xs) + min(xs)) / 2, 2), 5], round(max(MIN_ORTHO, half_width / ASPECT), 1)

    def json(self):
        camera, ortho = self.framing()
        level = {"type": "Level", "price": self.price, "cameraPropsPosition": camera, "cameraPropsOrtho": ortho}
        if self.chests:
            level["lstRewart"] = self.chests
        return {"name": self.name, "components": [level], "children": self.children}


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
