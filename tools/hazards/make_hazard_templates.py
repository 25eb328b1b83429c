#!/usr/bin/env python3
"""Writes the hazard and moving-prop templates (resources/Hazards/). The levels that use them,
among them "LevelsRenew/Gauntlet" with one of each, come from tools/levels/make_levels.py.
Run from the repository root: python3 tools/hazards/make_hazard_templates.py
The same files come out every time."""
import json
import math
import os
import sys

sys.dont_write_bytecode = True  # no cache files in the checkout
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content"))
import template_json  # noqa: E402

OUT = "resources/Hazards"
DOLL_LAYERS = [9, 10]


def sprite(shape, size=None, color="#FFFFFF", order=5, **extra):
    return template_json.sprite(shape, size, color, order, **extra)


def obj(name, components=None, children=None, position=None, **extra):
    return template_json.obj(name, position, components, children, **extra)


def audio(clip, volume=0.8, **extra):
    a = {"type": "AudioSource", "clip": "Sounds/" + clip, "volume": volume}
    a.update(extra)
    return a


def burst(name, colors, count=60, speed=(4, 10), life=(0.3, 0.8), size=(0.15, 0.4), gravity=0.3,
          duration=0.6, active=True, cone=None):
    e = {"type": "ParticleEmitter", "playOnAwake": False, "duration": duration, "burstCount": count,
         "maxParticles": count * 2, "startLifetime": list(life), "startSpeed": list(speed),
         "startSize": list(size), "startColor": colors[0], "startColor2": colors[1],
         "endColor": colors[2], "endSizeFactor": 0.3, "gravity": gravity, "drag": 1.0,
         "shape": "circle" if cone is None else "cone", "radius": 0.2, "look": "circle", "sortingOrder": 20}
    if cone is not None:
        e["coneAngle"] = cone
    o = obj(name, [e])
    if not active:
        o["active"] = False
    return o


def blast(clip="explosion_1", scale=1.0):
    b = burst("Blast", ["#FFD35A", "#FF7A1A", "#55505000"], count=int(70 * scale),
              speed=(5 * scale, 13 * scale), size=(0.2 * scale, 0.55 * scale))
    b["components"].append(audio(clip, 1.0))
    return b


def pieces(size, color, grid=(2, 2)):
    """Debris: the picture cut into a grid of loose pieces, waiting kinematic with colliders off."""
    w, h = size[0] / grid[0], size[1] / grid[1]
    out = []
    for i in range(grid[0]):
        for j in range(grid[1]):
            x = -size[0] / 2 + w * (i + 0.5)
            y = -size[1] / 2 + h * (j + 0.5)
            out.append(obj(f"piece{i}{j}", [
                sprite("box", [w * 0.96, h * 0.96], color, 5, outline=True),
                {"type": "Body", "isKinematic": True, "mass": 0.3},
                {"type": "BoxCollider", "size": [w * 0.9, h * 0.9], "enabled": False}],
                position=[round(x, 4), round(y, 4)]))
    return obj("pieces", children=out)


def saw_blade(radius, speed=-1200, teeth=12):
    pts = []
    for k in range(teeth * 2):
        a = math.pi * k / teeth
        r = radius if k % 2 == 0 else radius * 0.82
        pts.append([round(r * math.cos(a), 4), round(r * math.sin(a), 4)])
    return obj("blade", [sprite("polygon", None, "#B8BEC6", 6, points=pts, outline=True)], children=[
        obj("hub", [sprite("circle", [radius * 0.5, radius * 0.5], "#5B6470", 7)])])


def saw_audio():
    return obj("whine", [audio("saw_whine", 0.5, loop=True), {"type": "TimeScaleDependedAudio"}])


def sparks(active=False):
    return burst("Sparks", ["#FFF3B0", "#FFB23A", "#FF6A0000"], count=14, speed=(4, 9),
                 life=(0.1, 0.3), size=(0.05, 0.12), gravity=1.0, duration=0.2, active=active, cone=30)


def saw_fields(**extra):
    f = {"type": "Saw", "rotate": "blade", "audio": "whine", "idleSound": "Sounds/saw_whine",
         "activeSound": "Sounds/saw_whine", "particleSaw": "Sparks"}
    f.update(extra)
    return f


def templates():
    t = {}
    t["Bomb"] = obj("Bomb", [
        sprite("circle", [0.9, 0.9], "#2B2B31", 5, outline=True),
        {"type": "Body", "mass": 1.5},
        {"type": "CircleCollider", "radius": 0.45},
        {"type": "Bomb", "blowParticles": "Blast", "sound": "Blast", "bombSprite": ".", "blowForce": 90,
         "blowRadius": 8, "triggerForce": 9, "objectBullet": "details"}], [
        obj("details", children=[
            obj("fuse", [sprite("box", [0.12, 0.35], "#C9A66B", 6)], position=[0.2, 0.5], angle=-25),
            obj("shine", [sprite("circle", [0.22, 0.22], "#FFFFFF66", 6)], position=[-0.15, 0.15])]),
        blast()])
    t["TNT"] = obj("TNT", [
        sprite("box", [0.9, 1.1], "#C8322B", 5, outline=True),
        {"type": "Body", "mass": 2},
        {"type": "BoxCollider", "size": [0.9, 1.1]},
        {"type": "Bomb", "isTNT": True, "blowParticles": "Blast", "sound": "Blast", "bombSprite": ".",
         "blowForce": 120, "blowRadius": 10, "triggerForce": 6, "objectBullet": "details"}], [
        obj("details", children=[
            obj("band", [sprite("box", [0.92, 0.22], "#F2E6C8", 6)]),
            obj("wick", [sprite("box", [0.08, 0.3], "#3A3A3A", 6)], position=[0, 0.68])]),
        blast(scale=1.3)])
    t["Glass"] = obj("Glass", [
        sprite("box", [0.3, 3], "#A9DDF0AA", 5, outline=True),
        {"type": "Body", "isKinematic": True, "mass": 2},
        {"type": "BoxCollider", "size": [0.3, 3]},
        {"type": "Glass", "sound": "Shatter", "boxBreaks": "pieces", "parBreakGlass": "GlassBreak",
         "triggerForce": 6, "blowForce": 20, "blowRadius": 2, "cameraShake": 1.5}], [
        pieces([0.3, 3], "#A9DDF0AA", (1, 4)),
        # The sound sits apart: the break effect's object is off until the pane breaks.
        obj("Shatter", [audio("glass_shatter_1", 0.9)]),
        obj("GlassBreak", [burst("x", ["#E8F8FF", "#A9DDF0", "#A9DDF000"], count=40, speed=(2, 6),
                                 size=(0.05, 0.15), gravity=1.0)["components"][0]], active=False)])
    t["Box"] = obj("Box", [
        sprite("box", [1.1, 1.1], "#B07A3E", 5, outline=True),
        {"type": "Body", "mass": 2},
        {"type": "BoxCollider", "size": [1.1, 1.1]},
        {"type": "Box", "sound": "Break", "boxBreaks": "pieces", "triggerForce": 14, "blowForce": 15,
         "blowRadius": 2}], [
        pieces([1.1, 1.1], "#B07A3E"),
        obj("Break", [audio("crate_break_1", 0.9)])])
    t["Arrow"] = obj("Arrow", [
        sprite("box", [1.2, 0.08], "#6B4A2B", 6),
        {"type": "BoxCollider", "size": [1.2, 0.12]},
        {"type": "Arrow", "speed": 60, "shootSound": ".", "hitSound": "hit"},
        audio("arrow_shot", 0.7)], [
        obj("tip", [sprite("polygon", None, "#9AA3AD", 6, points=[[-0.15, 0], [0.1, 0.1], [0.1, -0.1]])],
            position=[-0.65, 0]),
        obj("fletching", [sprite("polygon", None, "#D9483B", 6, points=[[-0.1, 0], [0.12, 0.14], [0.12, -0.14]])],
            position=[0.55, 0]),
        obj("hit", [audio("arrow_hit_1", 0.8)])], layer=12)
    t["Missile"] = obj("Missile", [
        sprite("capsule", [1.0, 0.28], "#5E6B4E", 6, outline=True),
        {"type": "BoxCollider", "size": [1.0, 0.28]},
        {"type": "Arrow", "speed": 22, "autoAim": True, "autoAimSpeed": 2, "shootSound": "."},
        audio("turret_shot", 0.7),
        {"type": "Bomb", "blowParticles": "Blast", "sound": "Blast", "blowForce": 80, "blowRadius": 6,
         "triggerForce": 1000}], [
        obj("tip", [sprite("circle", [0.3, 0.3], "#C8322B", 6)], position=[-0.5, 0]),
        obj("flame", [sprite("polygon", None, "#FFB23A", 5, points=[[0, 0.1], [0.35, 0], [0, -0.1]])],
            position=[0.5, 0]),
        blast(scale=0.8)], layer=12)
    # The bullet flies on its body's velocity from the shot: a ricochet mirrors the velocity the
    # body had, so a bullet carried along by its transform (velocity zero) would stop dead at the
    # ground instead of glancing off it.
    t["Bullet"] = obj("Bullet", [
        sprite("capsule", [0.4, 0.14], "#E3C46A", 6),
        {"type": "Body", "mass": 0.2, "useGravity": False},
        {"type": "CircleCollider", "radius": 0.1},
        {"type": "Arrow", "speed": 80, "isMoveRid": True, "damageMultiplier": 0.5, "forceMultiplier": 0.3},
        {"type": "BouncingBullet", "blowParticles": "Blast", "sound": "Blast", "blowForce": 30, "blowRadius": 2},
        audio("ricochet_1", 0.6)], [blast("explosion_2", 0.4)], layer=13)
    t["Cartouche"] = obj("Cartouche", [
        sprite("box", [0.12, 0.25], "#D9B44A", 6),
        {"type": "Body", "isKinematic": True, "mass": 0.05},
        {"type": "BoxCollider", "size": [0.12, 0.25], "enabled": False},
        {"type": "Cartouche"}], layer=14)
    turret_base = obj("base", [sprite("box", [1.4, 0.6], "#4A4F57", 5, outline=True),
                               {"type": "BoxCollider", "size": [1.4, 0.6]}], position=[0, -0.6])
    t["BowTurrel"] = obj("BowTurrel", [
        sprite("polygon", None, "#7A5230", 6, points=[[-0.9, -0.1], [0, 0.5], [0.9, -0.1], [0, 0.2]], outline=True),
        {"type": "BowTurrel", "arrowTemplate": "Hazards/Arrow", "arrowTransform": "muzzle", "radius": 16,
         "shootFrequency": 1.2, "shoots": 5, "fxShot": "muzzle/Puff"},
        audio("arrow_shot", 0.8)], [
        obj("string", [sprite("box", [1.8, 0.03], "#EEEEEE", 5)], position=[0, -0.1]),
        obj("muzzle", position=[0, 0.1], angle=-90, children=[
            burst("Puff", ["#FFFFFF88", "#DDDDDD66", "#FFFFFF00"], count=8, speed=(1, 2), size=(0.1, 0.2),
                  gravity=0, duration=0.2)])])
    t["BulletTurret"] = obj("BulletTurret", [
        {"type": "BulletTurret", "arrowTemplate": "Hazards/Bullet", "arrowTransform": "barrel/muzzle",
         "transRotate": "barrel", "cartoucheTemplate": "Hazards/Cartouche", "cartoucheTrans": "ejector",
         "fxShot": "barrel/muzzle/Flash", "radius": 18, "shootFrequency": 0.8, "shoots": 6},
        audio("turret_shot", 0.8)], [
        turret_base,
        obj("barrel", [sprite("box", [1.6, 0.35], "#363B42", 6, pivot=[1.0, 0.5], outline=True)], children=[
            obj("muzzle", position=[-1.7, 0], children=[
                burst("Flash", ["#FFF6C0", "#FFB23A", "#FF6A0000"], count=10, speed=(2, 5), size=(0.1, 0.25),
                      gravity=0, duration=0.1)])]),
        obj("dome", [sprite("circle", [0.9, 0.9], "#4A4F57", 7, outline=True)]),
        obj("ejector", position=[0.3, 0.2])])
    t["MissleTurret"] = obj("MissleTurret", [
        {"type": "MissleTurret", "arrowTemplate": "Hazards/Missile", "arrowTransform": "barrel/muzzle",
         "transRotate": "barrel", "fxShot": "barrel/muzzle/Smoke", "radius": 22, "shootFrequency": 2.5,
         "shoots": 3},
        audio("turret_shot", 0.9)], [
        turret_base,
        obj("barrel", [sprite("box", [1.8, 0.6], "#5E6B4E", 6, pivot=[1.0, 0.5], outline=True)], children=[
            obj("muzzle", position=[-1.9, 0], children=[
                burst("Smoke", ["#CFCFCF99", "#9A9A9A88", "#80808000"], count=16, speed=(1, 3),
                      size=(0.2, 0.45), gravity=-0.05, duration=0.3)])]),
        obj("dome", [sprite("circle", [1.1, 1.1], "#5E6B4E", 7, outline=True)])])
    t["PowerWaveTurret"] = obj("PowerWaveTurret", [
        {"type": "PowerWaveTurret", "transRotate": "head", "power": "head/power"}], [
        turret_base,
        obj("head", [sprite("circle", [1.0, 1.0], "#5A3F8C", 6, outline=True)], children=[
            obj("power", [
                sprite("box", [6, 1.6], "#B58CFF55", 4),
                {"type": "BoxCollider", "size": [6, 1.6], "offset": [-3.5, 0], "isTrigger": True},
                {"type": "Wind", "force": [-14, 0], "damage": 10, "random": 0.2}], [
                obj("core", [sprite("box", [6, 0.4], "#E2D2FF88", 5)], position=[-3.5, 0]),
                burst("Wave", ["#E2D2FF", "#B58CFF", "#B58CFF00"], count=30, speed=(4, 8), size=(0.1, 0.3),
                      gravity=0, duration=0.3, cone=15)], active=False)])])
    t["ArrowsLauncher"] = obj("ArrowsLauncher", [
        {"type": "BoxCollider", "size": [4, 14], "offset": [0, -6], "isTrigger": True},
        {"type": "ArrowsLauncher", "arrowTemplate": "Hazards/Arrow", "arrowsCount": 6, "arrowsAngle": 90,
         "spawnZone": [4, 1], "arrowsDelay": 0.08}], [
        obj("beam", [sprite("box", [5, 0.4], "#6B5B45", 5, outline=True)], position=[0, 0.8]),
        obj("slots", [sprite("box", [4.4, 0.15], "#2E2A25", 6)], position=[0, 0.55])])
    t["Saw"] = obj("Saw", [
        {"type": "CircleCollider", "radius": 1.2},
        saw_fields(affectedLayers=DOLL_LAYERS, radius=2.5)], [
        obj("post", [sprite("box", [0.3, 3], "#5B6470", 4)], position=[0, -1.5]),
        saw_blade(1.25), saw_audio(), sparks()])
    t["SawMoving"] = obj("SawMoving", children=[
        obj("rail", [sprite("box", [8.6, 0.25], "#4A4F57", 3, outline=True)]),
        obj("saw", [
            {"type": "Body", "isKinematic": True},
            {"type": "CircleCollider", "radius": 1.0},
            {**saw_fields(rotate="saw/blade", audio="saw/whine", particleSaw="saw/Sparks"), "type": "SawMoving",
             "pos1": [-4, 0], "pos2": [4, 0], "speed": 0.5}],
            [saw_blade(1.05, 1500), saw_audio(), sparks()])])
    t["SawRolling"] = obj("SawRolling", [
        {"type": "Body", "mass": 3},
        {"type": "CircleCollider", "radius": 0.8, "friction": 1.0},
        {"type": "SawRolling", "force": 900},
        saw_fields(affectedLayers=DOLL_LAYERS, radius=2)], [saw_blade(0.85, -900), saw_audio(), sparks()])
    t["Pendulum"] = obj("Pendulum", [
        {"type": "Body", "isKinematic": True},
        {"type": "Pendulum", "time": 1.6, "randomDelay": 0.4, "angle": 55},
        sprite("circle", [0.4, 0.4], "#363B42", 7)], [
        obj("arm", [sprite("box", [0.2, 5], "#6B7078", 5), {"type": "BoxCollider", "size": [0.2, 5]}],
            position=[0, -2.5]),
        obj("weight", [sprite("circle", [1.6, 1.6], "#3D4248", 6, outline=True),
                       {"type": "CircleCollider", "radius": 0.8}], position=[0, -5.4])])
    t["Piston"] = obj("Piston", [
        sprite("box", [1.8, 0.5], "#8A6E3A", 5, outline=True),
        {"type": "Body", "isKinematic": True},
        {"type": "BoxCollider", "size": [1.8, 0.5]},
        {"type": "Piston", "time": 0.5, "randomDelay": 0.5, "movement": [0, 3], "particleName": "dust"}], [
        obj("rod", [sprite("box", [0.3, 3], "#9AA3AD", 4)], position=[0, -1.7])])
    t["Spinner"] = obj("Spinner", [
        {"type": "Body", "isKinematic": True},
        {"type": "AngularVelocity", "velocity": -2.5, "audio": "hum"},
        sprite("box", [6, 0.4], "#C2873A", 5, outline=True),
        {"type": "BoxCollider", "size": [6, 0.4]}], [
        obj("cross", [sprite("box", [0.4, 6], "#C2873A", 5, outline=True),
                      {"type": "BoxCollider", "size": [0.4, 6]}]),
        obj("hub", [sprite("circle", [0.6, 0.6], "#363B42", 6)]),
        obj("hum", [audio("wind_loop", 0.3, loop=True, playOnAwake=True), {"type": "TimeScaleDependedAudio"}])])
    t["Seesaw"] = obj("Seesaw", [
        sprite("box", [7, 0.35], "#9C6B3A", 5, outline=True),
        {"type": "Body", "mass": 4},
        {"type": "BoxCollider", "size": [7, 0.35]},
        {"type": "HingeJoint"},
        {"type": "CenterOfMassSetter", "center": "weight"}], [
        obj("weight", [sprite("box", [0.8, 0.6], "#4A4F57", 6)], position=[-2.6, 0.45]),
        obj("stand", [sprite("polygon", None, "#5B6470", 4, points=[[-0.6, -1.2], [0, 0], [0.6, -1.2]])])])
    t["Poison"] = obj("Poison", [
        sprite("box", [4, 1.2], "#5FD35A88", 3),
        {"type": "BoxCollider", "size": [4, 1.2], "isTrigger": True},
        {"type": "Poison", "damage": 8},
        audio("poison_hiss", 0.4, loop=True, playOnAwake=True), {"type": "TimeScaleDependedAudio"}], [
        burst("Bubbles", ["#9CFF8A", "#4FBF4A", "#4FBF4A00"], count=3, speed=(0.3, 0.8), size=(0.1, 0.25),
              gravity=-0.05, duration=1.0)])
    t["Poison"]["children"][0]["components"][0].update({"loop": True, "playOnAwake": True, "rateOverTime": 6})
    t["TeleHold"] = obj("TeleHold", [
        sprite("box", [2, 3], "#7D4FD688", 3, outline=True),
        {"type": "BoxCollider", "size": [2, 3], "isTrigger": True},
        {"type": "TeleHold", "teleport": "target"},
        audio("teleport", 0.8)], [
        obj("target", [sprite("circle", [1.2, 1.2], "#7D4FD655", 3, outline=True)], position=[14, 8])])
    t["SpeedBoost"] = obj("SpeedBoost", [
        sprite("box", [4, 0.3], "#FFB23A", 3),
        {"type": "BoxCollider", "size": [4, 2.5], "offset": [0, 1.1], "isTrigger": True},
        {"type": "SpeedBoost", "force": 20, "forceB": 2}], [
        obj(f"chevron{i}", [sprite("polygon", None, "#FFF3B0", 4, points=[[-0.3, 0.3], [0.1, 0], [-0.3, -0.3]])],
            position=[-1.2 + 1.2 * i, 0.55]) for i in range(3)])
    t["Wind"] = obj("Wind", [
        {"type": "BoxCollider", "size": [3, 8], "offset": [0, 4], "isTrigger": True},
        {"type": "Wind", "force": [0, 14], "damage": 10, "random": 0.15},
        audio("wind_loop", 0.5)], [
        obj("fan", [sprite("box", [3, 0.4], "#5B6470", 4, outline=True)]),
        obj("Gust", [{"type": "ParticleEmitter", "playOnAwake": True, "loop": True, "duration": 1.0,
                      "rateOverTime": 18, "maxParticles": 80, "startLifetime": [0.6, 1.0],
                      "startSpeed": [6, 9], "startSize": [0.05, 0.12], "startColor": "#FFFFFF99",
                      "startColor2": "#D8F0FF88", "endColor": "#FFFFFF00", "gravity": 0, "shape": "cone",
                      "coneAngle": 8, "radius": 1.2, "look": "circle", "sortingOrder": 4}],
            position=[0, 0.2], angle=90)])
    t["Bouncy"] = obj("Bouncy", [
        sprite("box", [2.4, 0.5], "#E0457B", 5, outline=True),
        {"type": "BoxCollider", "size": [2.4, 0.5], "bounciness": 0.3},
        {"type": "Bouncy", "bounceForce": 350, "bounceFrames": 5},
        {"type": "Ground", "particleName": "dust"},
        audio("bounce_boing", 0.8)], [
        obj("spring", [sprite("box", [1.6, 0.3], "#9AA3AD", 4)], position=[0, -0.35])])
    return t


def add_replay_elements(o):
    """Every object with a moving body is recorded for replays (its sprite's colour too)."""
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
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in templates().items():
        write(os.path.join(OUT, name + ".json"), data)


if __name__ == "__main__":
    main()
