"""Courses in the open: Orchard (which also holds the menu's backdrop), the archery Range, the
windy Cliffs and the Castle."""
from blocks import (backdrop, banner, battlements, block, cloud, crate, crate_pile, drop, fence, flag, gantry,
                    hazard, obj, post, ramp, rock, sign, slot, slow, sprite, target, tree, tufts)


def orchard(Level):
    """A gentle first course of kickers, a pad and a seesaw. From x = 124 to 168 the ground stays
    open and flat (the shed just before it, the end wall just after): the menu shows that stretch behind its title, with a vehicle at (133, 0), a
    prop at (156.67, 0) and dolls falling at x 147-159."""
    leaves, fruit, trunk = "#5C9E3F", "#E2483A", "#7A5232"
    lv = Level("Orchard", 600, look=(8, 7, 3))
    lv.add(backdrop(),
           [tree(f"Tree{i}", x, trunk, leaves, h, c, fruit) for i, (x, h, c) in enumerate([
               (-14, 4.2, 3.2), (-3, 3.6, 2.8), (26, 4.5, 3.4), (58, 3.8, 3.0), (92, 4.6, 3.4),
               (127, 4.4, 3.4), (138, 3.7, 2.9), (150, 4.8, 3.6), (161, 4.0, 3.1), (171, 4.4, 3.3)])],
           fence("Fence", -18, 8, "#E6D5B0"),
           fence("FieldFence", 124, 168, "#E6D5B0"),
           tufts([-10, -6, 5, 15, 24, 35, 44, 60, 69, 79, 95, 101, 110, 126, 131, 136, 142, 146, 153, 158, 164],
                 "#6FA043"),
           sign("StartSign", -5, "#F7E9C3"),
           slot("Slot0", 13),
           ramp("Kicker", 20, 5, 1.4, trim="#D9A441"),
           hazard("Bouncy", 29, 0.25),
           slow("SlowKicker", 28, 6.8, 1.2),
           slot("Slot1", 38),
           crate_pile("Pile", 47, 0, 3, 2, color="#D9824A"),
           hazard("Box", 48.05, 2.55, "Box0"),
           hazard("Seesaw", 58, 1.2),
           block("Barn", 76, 80, 7.5, face="#A8423A", trim="#F2E6C8", stripes=("#8A342D", 4)),
           obj("BarnRoof", [78.0, 7.5, 0.5], components=[sprite("polygon", None, "#6E2A24", 0,
                                                              points=[[-2.6, 0], [0, 1.8], [2.6, 0]])]),
           block("Table", 84, 92, 2.4, trim="#D9A441"),
           crate("TableCrate0", 85.5, 2.9, color="#D9824A"), crate("TableCrate1", 86.7, 2.9, color="#D9824A"),
           crate("TableCrate2", 86.1, 3.85, 0.9, color="#D9824A"))
    lv.chest("Chest", 90, 2.4)
    lv.add(slot("Slot2", 68),
           ramp("Kicker2", 104, 6, 2, trim="#D9A441"),
           hazard("Box", 112.5, 0.55, "Box1"), hazard("Box", 113.7, 0.55, "Box2"),
           block("Shed", 118, 121.5, 4.5, face="#A8423A", trim="#F2E6C8", stripes=("#8A342D", 3)),
           flag("ShedFlag", 119.75, 4.5, "#F4D35E", height=2.4),
           # The open field of the menu's backdrop.
           cloud("Cloud0", 136, 14), cloud("Cloud1", 155, 17), cloud("Cloud2", 60, 15),
           flag("FinishFlag", 168, 0, "#E9724C"),
           block("EndWall", 170, 172, 8, face="#7C6A58"))
    return lv


def range_course(Level):
    """The archery range: panes to shoot through, bow turrets on posts, a volley of arrows from a
    gantry and a gun on a tower."""
    lv = Level("Range", 8000, look=(5, 7, 0))
    wood = "#7A5230"
    lv.add(backdrop(),
           tufts([-11, -6, 4, 17, 27, 38, 52, 60, 73, 80, 96, 108, 117, 121], "#8DB255"),
           sign("StartSign", -5, "#E0C46C"),
           [target(f"Target{i}", x, y, s) for i, (x, y, s) in enumerate([
               (25, 2.6, 1.6), (41, 2.2, 1.4), (52, 5.4, 1.2), (78, 2.4, 1.6), (108, 2.2, 1.4)])],
           [post(f"TargetStand{i}", x, y - 0.6, wood, 0.15) for i, (x, y) in enumerate([
               (25, 2.6), (41, 2.2), (78, 2.4), (108, 2.2)])],
           post("TargetStand4", 52, 4.8, wood, 0.15, base=2.1),  # on the ramp's slope
           slot("Slot0", 12),
           ramp("Kicker", 20, 5, 1.5, trim="#E0C46C"),
           hazard("Glass", 28, 1.5, "Glass0"), hazard("Glass", 30.5, 1.5, "Glass1"),
           block("Bank", 34, 37, 10, trim="#6E8B4A"),
           target("BankTarget", 35.5, 5.5, 2.2, order=2),
           hazard("BowTurrel", 35.5, 11, "BowTurrel0"), post("BowTurrel0Post", 35.5, 10.8, wood, base=10),
           ramp("Ramp", 46, 10, 3.5, trim="#E0C46C"),
           slow("SlowRamp", 57.5, 8.2, 1.2),
           hazard("ArrowsLauncher", 64, 13), gantry("Volley", 61.2, 66.8, 13.6, wood),
           hazard("Box", 70, 0.55, "Bale0"), hazard("Box", 71.2, 0.55, "Bale1"), hazard("Box", 70.6, 1.65, "Bale2"),
           hazard("Glass", 76, 1.5, "Glass2"),
           slot("Slot1", 41.5),
           block("Tower", 90, 93, 6, face="#8C6A45", trim=wood, stripes=("#6B4F33", 2)),
           hazard("BulletTurret", 91.5, 6.9),
           block("Stand", 98, 106, 2, face="#8C6A45", trim="#E0C46C"),
           crate_pile("Hay", 99, 2, 2, 1, color="#E0C46C"))
    lv.chest("Chest", 104, 2)
    lv.add(hazard("BowTurrel", 111.5, 6, "BowTurrel1"), post("BowTurrel1Post", 111.5, 5.8, wood),
           slot("Slot2", 60),
           block("Butt", 126, 129, 7, face="#8C6A45", trim=wood),
           target("BigTarget", 127.5, 4.2, 2.4, order=2),
           flag("FinishFlag", 131, 0, "#D9483B"))
    return lv


def cliffs(Level):
    """A windy cliff: a long climb, a gap with an updraft, a wave turret on the far cliff, a swinging
    weight, bounce pads and a side gust."""
    lv = Level("Cliffs", 10000, look=(1, 1, 4))
    snow, rockc = "#E8EEF2", "#7D8A99"
    lv.add(backdrop(),
           [cloud(f"Cloud{i}", x, y, "#F4F7FA") for i, (x, y) in enumerate([(10, 13), (46, 16), (88, 14), (128, 17)])],
           [rock(f"Rock{i}", x, w, h, rockc) for i, (x, w, h) in enumerate([
               (-12, 4, 2.5), (8, 3, 1.6), (76, 5, 2.8), (96, 3.5, 2), (130, 4, 2.4)])],
           tufts([-9, -3, 5, 16, 30, 51, 56, 74, 89, 99, 111, 122, 128], "#A9B8A0"),
           sign("StartSign", -5, "#F26B38"),
           ramp("LongRamp", 20, 14, 5, trim=snow),
           block("Plateau", 34, 48, 5, trim=snow),
           slot("Slot0", 40, 5),
           hazard("Bouncy", 45, 5.25),
           flag("Windsock", 38, 5, "#F26B38"),
           hazard("Wind", 53, 0.2, "Updraft"),
           slow("SlowGap", 53, 10.8, 1.2),
           block("Crag", 58, 68, 11, trim=snow),
           hazard("PowerWaveTurret", 66.5, 11.9),
           drop("CragDrop", 68, 8, 11, trim=snow),
           slot("Slot1", 78.5),
           hazard("Pendulum", 84, 8.5), gantry("Pendulum", 81, 87, 8.9, "#5B6470"),
           slot("Slot2", 92),
           hazard("Bouncy", 98.5, 0.25, "Bouncy1"),
           hazard("Wind", 104, 1.5, "Gust", angle=-90),
           block("Spire", 114, 118, 9, trim=snow))
    lv.chest("Chest", 116, 9)
    lv.add(block("EndWall", 132, 135, 11, trim=snow),
           flag("FinishFlag", 133.5, 11, "#F26B38"))
    return lv


def castle(Level):
    """A castle: a drawbridge over a poisoned moat, a gate tower, a swinging mace, a wall walk with
    a window and a bow, a crusher, the keep's missile turret and the keep itself."""
    lv = Level("Castle", 13000, look=(2, 3, 0))
    stone, merlon, red, gold = "#8D8F96", "#9A9CA3", "#B3262E", "#F4D35E"
    lv.add(backdrop(),
           tufts([-10, -5, 6, 15, 27, 40, 49, 73, 80, 88, 101, 108], "#6E8B4A"),
           sign("StartSign", -5, red),
           flag("StartFlag", -8, 0, red),
           slot("Slot0", 12),
           ramp("Drawbridge", 20, 6, 1.5, color="#8A7560", trim="#5A3A22"),
           hazard("Poison", 30, 0.6, "Moat"),
           block("GateTower", 34, 38, 9, face=stone, trim="#6D7078"),
           battlements("GateMerlon", 34, 38, 9, merlon),
           banner("GateBanner", 36, 7.6, red, gold),
           slow("SlowGate", 30.5, 7, 1.2),
           hazard("Pendulum", 43.2, 8.5, "Mace"), gantry("Mace", 40.4, 46, 8.9, "#4A4F57"),
           slot("Slot1", 42.5),
           ramp("Stair", 47.5, 5.5, 4),
           block("WallWalk", 53, 68, 4, face=stone, trim="#6D7078"),
           battlements("WalkMerlon", 64.2, 68, 4, merlon),
           hazard("Glass", 57, 5.5, "Window"),
           hazard("BowTurrel", 62, 6), post("BowTurrelPost", 62, 5.8, "#5A3A22", base=4),
           banner("WalkBanner", 59.5, 3.7, red, gold, 2.0),
           drop("WalkDrop", 68, 4, 4),
           hazard("Piston", 77, 0.25, "Crusher"),
           block("Keep", 92, 96, 10, face=stone, trim="#6D7078"),
           hazard("MissleTurret", 94, 10.9),
           banner("KeepBanner", 94, 8.6, red, gold),
           block("Hall", 112, 124, 6, face=stone, trim="#6D7078"),
           battlements("HallMerlon", 112, 120, 6, merlon))
    lv.chest("Chest", 122, 6)
    lv.add(block("EndWall", 124, 127, 12, face=stone, trim="#6D7078"),
           battlements("EndMerlon", 124, 127, 12, merlon, size=0.6, gap=0.6),
           banner("EndBanner", 125.5, 10.5, red, gold, 3.0),
           flag("FinishFlag", 118, 6, red))
    return lv


ALL = [orchard, range_course, cliffs, castle]
