"""Pieces of template JSON shared by the content generators (tools/levels, tools/hazards): a game
object and a sprite, with their keys in the order the template files show them."""


def sprite(shape, size=None, color="#FFFFFF", order=1, **extra):
    s = {"type": "SpriteRenderer", "shape": shape}
    if size is not None:
        s["size"] = size
    if "points" in extra:
        s["points"] = extra.pop("points")
    if "pivot" in extra:
        s["pivot"] = extra.pop("pivot")
    s["color"] = color
    s["sortingOrder"] = order
    s.update(extra)
    return s


def obj(name, position=None, components=None, children=None, **extra):
    o = {"name": name}
    if position is not None:
        o["position"] = position
    o.update(extra)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o
