"""Courses at work: the Mine (explosives), the Sawmill, the Junkyard and the Lab."""
from blocks import (backdrop, barrel, block, box_collider, drop, drop_barrel, drop_crate, drop_tyre,
                    dropper, fence, flag, gantry, hazard, lamp, log, loop, obj, post, ramp, rock, sign, slot, slow,
                    sprite, tufts, tyre, wall_panel)


def mine(Level):
    """The mine: stacked charges, a shelf of bombs, a crusher, bombs raining from a hatch and a
    wall of TNT."""
    beam, stone = "#7A5230", "#5A4E44"
    lv = Level("Mine", 2500, look=(3, 5, 4))
    lv.add(backdrop(),
           [rock(f"Rock{i}", x, w, h, stone) for i, (x, w, h) in enumerate([
               (-12, 4, 2.2), (16, 3, 1.4), (58, 4, 2.0), (98, 3.5, 1.8), (132, 5, 2.6)])],
           tufts([-9, -2, 7, 26, 41, 57, 66, 82, 99, 111, 123], "#8C7A55"),
           sign("StartSign", -5, "#FFD86B"),
           slot("Slot0", 12),
           ramp("Ramp", 20, 10, 3, trim="#4A4F57"),
           slow("SlowRamp", 31.5, 7.2, 1.2),
           hazard("TNT", 35.5, 0.55, "TNT0"), hazard("TNT", 36.5, 0.55, "TNT1"), hazard("TNT", 36, 1.65, "TNT2"),
           hazard("Bomb", 38.5, 0.45, "Bomb0"),
           # The mine mouth: timbers and lamps (pictures only).
           gantry("Mouth", 43, 53, 6.4, beam),
           lamp("Lamp0", 46, 6.2), lamp("Lamp1", 50, 6.2),
           block("Shelf", 44, 54, 2, trim="#4A4F57"),
           hazard("Bomb", 47, 2.45, "Bomb1"), hazard("Bomb", 49.5, 2.45, "Bomb2"), hazard("Box", 52.3, 2.55, "Box0"),

           drop("ShelfDrop", 54, 3, 2),
           hazard("Piston", 61, 0.25),
           obj("Rails", [80, 0.06, 0.1], components=[sprite("box", [40, 0.12], "#4A4F57", 2, outline=False)]),
           slot("Slot1", 41.5),

           dropper("BombHatch", 78, 18, ["Hazards/Bomb", "Hazards/Bomb", "Hazards/TNT"], 6, zone=6,
                   speed=(0, 2), delay=(0.4, 0.9)),
           [hazard("TNT", x, y, f"Wall{i}") for i, (x, y) in enumerate([
               (87.5, 0.55), (88.4, 0.55), (87.5, 1.65), (88.4, 1.65), (87.95, 2.75)])],
           block("Pillar", 94, 96, 5, face=stone, trim=beam),
           slot("Slot2", 65.5),
           ramp("Kicker", 108, 5, 1.6, trim="#4A4F57"),
           hazard("Box", 118, 0.55, "Box1"), hazard("Box", 119.2, 0.55, "Box2"), hazard("Box", 118.6, 1.65, "Box3"),
           block("Ledge", 124, 130, 3, trim="#4A4F57"))
    lv.chest("Chest", 127, 3)
    lv.add(block("EndWall", 136, 138, 10, face=stone, trim=beam),
           flag("FinishFlag", 133, 0, "#FFD86B"))
    return lv


def sawmill(Level):
    """The sawmill: a conveyor deck that feeds a saw, a moving saw on its rail, a spinning reel,
    rolling saws let loose on the yard, and log piles."""
    plank, roof = "#B07A3E", "#7A3B2E"
    lv = Level("Sawmill", 4000, look=(7, 6, 3))
    lv.add(backdrop(),
           fence("Fence", -18, 10, "#B07A3E"),
           tufts([-9, -3, 6, 16, 49, 63, 73, 80, 107, 119, 126, 135], "#C9A86A"),
           sign("StartSign", -5, "#F2E6C8"),
           slot("Slot0", 63.6),
           ramp("Ramp", 20, 12, 3.6, trim=plank),
           block("Mill", 32, 46, 3.6, face="#A06A36", trim=plank, stripes=("#8B5A2B", 5)),
           obj("MillRoof", [39, 9.2, 0.5], components=[
               sprite("polygon", None, roof, 0, points=[[-8, 0], [0, 2.2], [8, 0]])]),
           post("MillPostL", 32.4, 9.2, "#6B4A2B", 0.3, base=3.6), post("MillPostR", 45.6, 9.2, "#6B4A2B", 0.3, base=3.6),
           hazard("SpeedBoost", 36, 3.75, "Conveyor"),
           hazard("Saw", 43, 6.5, "MillSaw"),
           slow("SlowMill", 38, 8, 1.0),
           drop("MillDrop", 46, 4, 3.6),
           hazard("SawMoving", 56, 1.2), post("RailPostL", 51.7, 1.2, "#4A4F57"), post("RailPostR", 60.3, 1.2, "#4A4F57"),
           hazard("Spinner", 70, 3.5, "Reel"), post("ReelPost", 70, 3.5, "#363B42", 0.3),
           slot("Slot1", 76.5),
           # The yard of layer 8: rolling saws that land on it run at the rider.
           obj("Yard", [94, 0.1], layer=8, components=[
               sprite("box", [20, 0.2], "#6F6A5E", 2), box_collider([20, 0.2]), {"type": "Ground"}]),
           dropper("SawHatch", 100, 14, ["Hazards/SawRolling"], 3, zone=4, speed=(0, 1), delay=(1.0, 2.0)),
           hazard("Saw", 108, 2.9, "YardSaw"),
           log("Log0", 114, 0.3), log("Log1", 114, 0.9), log("Log2", 114.2, 1.5),
           slot("Slot2", 88.5, 0.2),
           ramp("Kicker", 128, 5, 1.4, trim=plank),
           block("Shed", 140, 146, 7, face="#A06A36", trim=plank, stripes=("#8B5A2B", 3)),
           obj("ShedRoof", [143, 7, 0.5], components=[sprite("polygon", None, roof, 0,
                                                             points=[[-3.6, 0], [0, 1.6], [3.6, 0]])]))
    lv.chest("Chest", 141.4, 7)
    lv.add(flag("FinishFlag", 137, 0, "#F4D35E"))
    return lv


def junkyard(Level):
    """The junkyard: tyres, a seesaw, a toxic puddle, a wreck, a crushing wheel, junk from the sky,
    a boost into two crushers, barrels and a loop of old boards."""
    rust = "#A0522D"
    lv = Level("Junkyard", 16000, look=(6, 5, 2))
    lv.add(backdrop(),
           fence("Fence", -18, 10, "#8E939A", 1.6, 1.2),
           tufts([-9, -2, 7, 33, 41, 57, 75, 89, 102, 125, 137], "#8A8F5A"),
           sign("StartSign", -5, "#E3B23C"),
           tyre("Tyre0", 18, 0.5), tyre("Tyre1", 19.1, 0.5),
           ramp("Ramp", 22, 8, 2.6, trim=rust),
           hazard("Seesaw", 36, 1.2),
           hazard("Poison", 44, 0.6, "Puddle"),
           slow("SlowPuddle", 41.5, 7.5, 1.2),
           block("Wreck", 48, 54, 1.6, face="#6E7F8C", trim=rust),
           block("WreckCab", 49.5, 53, 1.2, y=1.6, face="#6E7F8C", stripes=("#BFD8E6", 2)),
           hazard("Spinner", 61, 3.5, "Wheel"), post("WheelPost", 61, 3.5, "#363B42", 0.3),
           dropper("JunkHatch", 66, 18, [drop_tyre(), drop_barrel(), drop_crate("#9C7A54")], 8, zone=5),
           slot("Slot0", 68),
           hazard("SpeedBoost", 79, 0.15),
           hazard("Piston", 84, 0.25, "Crusher0"), hazard("Piston", 86.5, 0.25, "Crusher1"),
           hazard("Box", 92, 0.55, "Box0"), hazard("Box", 93.2, 0.55, "Box1"), hazard("Box", 92.6, 1.65, "Box2"),
           barrel("Barrel0", 97, 0.55), barrel("Barrel1", 97.9, 0.55), barrel("Barrel2", 97.45, 1.65),
           slot("Slot1", 104),
           loop("Loop", 113, 3.2, rust),
           [tyre(f"Heap{i}", x, y) for i, (x, y) in enumerate([
               (121.5, 0.5), (122.5, 0.5), (123.5, 0.5), (122, 1.5), (123, 1.5), (122.5, 2.5)])],
           block("Container", 127, 135, 2.6, face="#3F6E8C", stripes=("#2F5670", 6)))
    lv.chest("Chest", 131, 2.6)
    lv.add(block("EndWall", 140, 142, 8, face="#6E7F8C", trim=rust),
           flag("FinishFlag", 137.5, 0, "#E3B23C"))
    return lv


def lab(Level):
    """The lab: boost strips, glass, a teleporter that throws the rider up the course, a vat of
    poison, an air vent, a wave turret, bounce pads and a sentry gun on the console."""
    white, cyan, warn = "#E8EEF2", "#4FC3D9", "#F2C12E"
    lv = Level("Lab", 20000, look=(3, 2, 2))
    lv.add(backdrop(),
           [wall_panel(f"Panel{i}", x) for i, x in enumerate(range(-12, 132, 12))],
           [obj(f"Hazard{i}", [x, 0.05, 0.1], components=[sprite("box", [1.6, 0.1], warn, 2, outline=False)])
            for i, x in enumerate([-8, 6, 27, 47, 67, 87, 115])],
           sign("StartSign", -5, cyan, pole="#8E939A"),
           hazard("SpeedBoost", 20, 0.15, "Boost0"), hazard("SpeedBoost", 25, 0.15, "Boost1"),
           ramp("Ramp", 30, 8, 3, color="#8A7560", trim=cyan),
           slow("SlowRamp", 39.5, 7.2, 1.2),
           hazard("Glass", 42, 1.5, "Glass0"), hazard("Glass", 44, 1.5, "Glass1"),
           hazard("TeleHold", 50, 1.5),
           block("VatL", 59.4, 59.8, 1.4, face="#8E939A"),
           hazard("Poison", 61.8, 0.6, "Vat"),
           block("VatR", 63.8, 64.2, 1.4, face="#8E939A"),
           hazard("Wind", 70, 0.2, "Vent"),
           block("Pedestal", 76, 78, 1, face="#5E6B78", trim=cyan),
           hazard("PowerWaveTurret", 77, 1.9),
           slot("Slot0", 84),
           hazard("Bouncy", 91, 0.25, "Pad0"), hazard("Bouncy", 95, 0.25, "Pad1"),
           block("Console", 100, 110, 3, face="#5E6B78", trim=cyan, stripes=(white, 4)),
           hazard("Glass", 103, 4.5, "Glass2"),
           hazard("BulletTurret", 106, 3.9, "Sentry"))
    lv.chest("Chest", 108.6, 3)
    lv.add(drop("ConsoleDrop", 110, 3, 3, trim=cyan),
           slot("Slot1", 120),
           block("EndWall", 130, 133, 10, face="#8E939A", trim=cyan, stripes=(warn, 3)),
           flag("FinishFlag", 127, 0, cyan))
    return lv


ALL = [mine, sawmill, junkyard, lab]
