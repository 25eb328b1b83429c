"""The first courses: Meadow (free) and Quarry as they have always played, and the Gauntlet."""
from blocks import (backdrop, block, box_collider, crate, crate_pile, crate_tower, drop, drop_ball, drop_barrel,
                    drop_crate, dropper, flag, gantry, hazard, obj, post, ramp, sign, slot, slow, sprite, tufts)


def meadow(Level):
    lv = Level("Meadow", 0, look=(2, 8, 0))
    lv.add(backdrop(),
           tufts([-12, -7, -3, 4, 15, 19, 33, 37, 46, 55, 64, 71, 99, 107, 118, 124, 131], "#5E8C3A"),
           sign("StartSign", -5, "#F4F1E8"),
           slot("Slot0", 14),
           ramp("Ramp", 20, 10, 3.2),
           slow("SlowRamp", 31, 6.8, 1.2),
           slot("Slot1", 37),
           block("Table", 44, 52, 2.4),
           crate("TableCrate0", 46, 2.9), crate("TableCrate1", 47.2, 2.9), crate("TableCrate2", 46.6, 3.85, 0.9),
           slot("Slot2", 57),
           dropper("Dropper", 58, 17, [drop_crate(), drop_ball(), drop_barrel()], 7),
           block("Wall", 70.4, 72, 6.5, color="#7C6A58"),
           block("HighDeck", 86, 96, 4))
    lv.chest("Chest", 91, 4)
    lv.add(flag("DeckFlag", 95, 4, "#E63946"),
           block("Step", 96, 103, 2),
           ramp("Kicker", 110, 5, 1.4),
           crate_tower("Stack", 124.0, 0, 5),
           block("EndWall", 136, 138, 9, color="#7C6A58"),
           flag("FinishFlag", 133, 0, "#F4D35E"))
    return lv


def quarry(Level):
    stone = "#6E6A66"
    lv = Level("Quarry", 1200, look=(6, 6, 5))
    lv.add(backdrop(),
           tufts([-10, -4, 6, 14, 27, 41, 58, 77, 95, 112], "#7A8B5A"),
           sign("StartSign", -5, "#F4D35E"),
           slot("Slot0", 14),
           ramp("LongRamp", 20, 14, 5),
           block("Mesa", 34, 44, 5),
           slot("Slot1", 39, 5),
           drop("MesaDrop", 44, 5, 5),
           slot("Slot2", 56),
           dropper("DropperA", 40, 20, [drop_crate(), drop_ball(), drop_barrel()], 6, zone=5),
           block("Boulder", 64, 67, 3, color=stone),
           slow("SlowBoulder", 65.5, 6.2, 1.5),
           block("Cliff", 72, 84, 7))
    lv.chest("Chest", 80, 7)
    lv.add(block("Pillar", 90, 91.5, 10, color=stone),
           dropper("DropperB", 98, 22, [drop_crate(), drop_ball(), drop_barrel()], 8),
           crate_pile("Pile", 116.0, 0, 3, 2, color="#B0814E"),
           block("EndWall", 128, 130, 12, color=stone),
           flag("FinishFlag", 125, 0, "#F4D35E"))
    return lv


def gauntlet(Level):
    """One of each hazard along the run, x from 8 to 140, with ramps and ledges between them. The
    hazards keep their places: the headless tour of this level drops a doll at each."""
    lv = Level("Gauntlet", 6000, look=(4, 3, 2))
    place = [
        ("Bouncy", [8, 0.25]), ("Glass", [14, 1.5]), ("Box", [18, 0.55]), ("TNT", [21, 0.55]),
        ("Bomb", [23, 0.45]), ("Saw", [28, 2.9]), ("Poison", [34, 0.6]), ("Pendulum", [40, 8.5]),
        ("ArrowsLauncher", [46, 13]), ("SpeedBoost", [52, 0.15]), ("SawMoving", [58, 1.2]),
        ("Piston", [64, 0.25]), ("Wind", [70, 0]), ("Spinner", [77, 3.5]), ("BowTurrel", [82, 6]),
        ("BulletTurret", [88, 7]), ("MissleTurret", [96, 8]), ("PowerWaveTurret", [104, 2]),
        ("Seesaw", [110, 1.4]), ("TeleHold", [116, 1.5]),
    ]
    lv.add(backdrop(),
           tufts([-9, -4, 11, 25, 31, 49, 66, 85, 99, 108, 133, 148], "#6F8B4A"),
           sign("StartSign", -5, "#F2E6C8"),
           ramp("Kicker", 2.6, 3.2, 0.5, trim="#E0457B"),
           ramp("Hop", 29.5, 2.3, 0.7))
    lv.add([hazard(name, x, y) for name, (x, y) in place])
    # Posts for what hangs in the air (pictures only: arrows and bullets meet nothing there).
    lv.add(post("BowTurrelPost", 82, 5.8), post("BulletTurretPost", 88, 6.1), post("MissleTurretPost", 96, 7.1),
           post("ArrowsLauncherPost", 48.8, 12.1), gantry("Pendulum", 37, 43, 8.9),
           post("SpinnerPost", 77, 3.5, color="#363B42", width=0.3),
           post("SawMovingPostL", 53.7, 1.2, color="#4A4F57"), post("SawMovingPostR", 62.3, 1.2, color="#4A4F57"),
           block("Plinth", 103.3, 104.7, 1.1),
           slot("Slot0", 40), slot("Slot1", 92),
           ramp("Ramp", 118, 5, 2), block("Ledge", 123, 127, 2), drop("LedgeDrop", 127, 3, 2),
           slow("SlowLedge", 120.5, 6.2, 1.2))
    # A strip of layer 8 for the rolling saw, which drops from a ledge onto it.
    lv.add(obj("RollStrip", [138.5, 0.1], layer=8, components=[
        sprite("box", [16, 0.2], "#6F6A5E", 2), box_collider([16, 0.2]), {"type": "Ground"}]),
        hazard("SawRolling", 140, 3),
        obj("Finish", [158, 2.5], components=[sprite("box", [0.3, 5], "#F2E6C8", 2)]),
        flag("FinishFlag", 160, 0, "#E0457B"))
    return lv


ALL = [meadow, quarry, gauntlet]
