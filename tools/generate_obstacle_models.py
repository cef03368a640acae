#!/usr/bin/env python3
"""Writes the obstacle and pickup model templates (committed JSON, merged meshes as OBJ).

Usage: tools/generate_obstacle_models.py [resources-folder]

  Obstacles/Obstacles/            street obstacles (pipes, ramps, springs, grind rails, signs,
                                  taxi, traffic calming, fences, the duck arrow, the bollard)
  Obstacles/Obstacles/Buses/      buses of every length in white, blue, yellow and red
  Obstacles/Obstacles/GrindKerbs/ kerb rails
  Obstacles/Velmor Obstacles/     the eight character props
  Powerups/                       the pickups

Every model stands on the road at its origin (y = 0 is the road surface), in one lane
(x = 0 is the lane centre, lanes are 1.5 apart, so nothing is wider than 1.4), facing +z, the
way the traffic goes: the rider comes from -z and sees the back. Node positions of the level
data place the origin.

Colliders are invisible boxes, direct children of the model's root, because the rider asks
the parent of the collider it hits for the obstacle's components and tag. Layers and tags:
   0  hittable (crash)                 the first box collider of a model is its point-test box
  14  walkable (bus and taxi roofs)    15  slidable: passed only while sliding (duck fences)
  16  spring ("Spring")                17  ramp ("Ramp", the renderer's wedge as mesh collider)
  18  grind side (rail bodies, never knock the rider)       19  grind ("Grind", the rail tops)
  root tag "Pipe": riding into the pipe's box puts the rider in the pipe.

Sections: palette and helpers | buses | street obstacles | grind rails | character props |
pickups | writing.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_env_models import box, cylinder, merge_drawables, obj, sphere, wedge, write  # noqa: E402

# --- palette and helpers ---------------------------------------------------------------
BUS_COLOURS = {"": "#EDEDED", "Blue": "#1B6CA8", "Yellow": "#F4B400", "Red": "#D7263D"}
WINDOW = "#2E3A46"
TYRE = "#222222"
TAXI = "#F9C80E"
CHEQUER = "#222222"
ORANGE = "#F26419"
WHITE = "#FFFFFF"
METAL = "#A7B1BA"
DARK = "#555555"
SPRING_PAD = "#33A1FD"
RAMP_DECK = "#8D99AE"
CONCRETE = "#A9A49A"
KERB = "#C9C2B6"
WOOD = "#9C6B3F"
SIGN_BLUE = "#1B6CA8"

HITTABLE, WALKABLE, SLIDABLE, SPRING, RAMP, GRIND_SIDE, GRIND = 0, 14, 15, 16, 17, 18, 19


def collider(name, pos, size, layer=HITTABLE, tag=None, rot=None):
    o = obj(name, pos, components=[{"type": "BoxCollider", "size": [round(float(a), 3) for a in size]}], rot=rot,
            tag=tag)
    if layer:
        o["layer"] = layer
    return o


def override(animation="HIT_LARGE", hit="DEFAULT", idle="DEFAULT"):
    return {"type": "ObstacleOverride", "animation": animation, "hitSound": hit, "idleSound": idle}


def idle_source():
    # The obstacle gives it its idle loop; silent until then.
    return {"type": "AudioSource", "loop": True}


def smash(colliders=None):
    c = {"type": "SmashObstacle"}
    if colliders:
        c["colliders"] = colliders
    return c


def model(name, parts, colliders, components, tag=None):
    """A root with its components and tag; colliders first, so the hit box is found first."""
    return obj(name, components=components, children=colliders + parts, tag=tag)


def stripes(name, pos, width, height, depth, n, a=ORANGE, b=WHITE, vertical=False):
    """A striped panel across x (or up y), n bands."""
    parts = []
    for i in range(n):
        colour = a if i % 2 == 0 else b
        if vertical:
            h = height / n
            parts.append(box(f"{name}{i}", (pos[0], pos[1] - height / 2 + h * (i + 0.5), pos[2]), (width, h, depth), colour))
        else:
            w = width / n
            parts.append(box(f"{name}{i}", (pos[0] - width / 2 + w * (i + 0.5), pos[1], pos[2]), (w, height, depth), colour))
    return parts


def wheel(name, x, y, z, r=0.34):
    return cylinder(name, (x, y, z), r, 0.22, TYRE, rot=(0, 0, 90), segments=10)


# --- buses -----------------------------------------------------------------------------
BUS_W = 1.4
CLEAR = 0.3  # ground clearance under the body


def bus_section(prefix, z0, length, height, colour, decks, front, back):
    """One body section from z0 to z0 + length: body, window bands, wheels."""
    zc = z0 + length / 2
    parts = [box(f"{prefix}Body", (0, CLEAR + height / 2, zc), (BUS_W, height, length), colour)]
    for d in range(decks):
        wy = CLEAR + 0.95 + d * 1.35
        for s, side in ((-1, "L"), (1, "R")):
            parts.append(box(f"{prefix}Windows{side}{d}", (s * (BUS_W / 2 + 0.01), wy, zc), (0.03, 0.7, length - 0.8), WINDOW))
        if back:
            parts.append(box(f"{prefix}RearWindow{d}", (0, wy, z0 - 0.01), (BUS_W - 0.3, 0.7, 0.03), WINDOW))
        if front:
            parts.append(box(f"{prefix}Windscreen{d}", (0, wy + (0.1 if d == 0 else 0), z0 + length + 0.01),
                             (BUS_W - 0.2, 0.9 if d == 0 else 0.7, 0.03), WINDOW))
    stripe = "#D7263D" if colour == BUS_COLOURS[""] else WHITE
    parts.append(box(f"{prefix}Stripe", (0, CLEAR + 0.45, zc), (BUS_W + 0.02, 0.12, length - 0.1), stripe))
    for wz in (z0 + 1.1, z0 + length - 1.1):
        for s, side in ((-1, "L"), (1, "R")):
            parts.append(wheel(f"{prefix}Wheel{side}{wz:.1f}", s * (BUS_W / 2 - 0.08), 0.34, wz))
    if back:
        for s, side in ((-1, "L"), (1, "R")):
            parts.append(box(f"{prefix}RearLight{side}", (s * 0.5, CLEAR + 0.35, z0 - 0.02), (0.2, 0.25, 0.04), "#FF3030",
                             unlit=True))
    if front:
        for s, side in ((-1, "L"), (1, "R")):
            parts.append(box(f"{prefix}HeadLight{side}", (s * 0.5, CLEAR + 0.3, z0 + length + 0.02), (0.22, 0.16, 0.04),
                             "#FFF4C2", unlit=True))
        parts.append(box(f"{prefix}Destination", (0, CLEAR + height - 0.2, z0 + length + 0.02), (1.0, 0.22, 0.04),
                         "#FFBE0B", unlit=True))
    return parts


def bus(name, colour, sections, decks, section_length, ramp=False):
    height = 2.3 if decks == 1 else 3.3
    joint = 0.6
    total = sections * section_length + (sections - 1) * joint
    z = -total / 2
    parts = []
    for i in range(sections):
        parts += bus_section(f"S{i}", z, section_length, height, colour, decks, front=i == sections - 1, back=i == 0)
        z += section_length
        if i < sections - 1:
            # The bellows of a bendy bus.
            parts.append(box(f"Joint{i}", (0, CLEAR + height / 2, z + joint / 2), (BUS_W - 0.2, height - 0.3, joint), DARK))
            z += joint
    top = CLEAR + height
    colliders = [
        collider("Body", (0, top / 2, 0), (BUS_W - 0.2, top, total)),
        collider("Roof", (0, top - 0.05, 0), (BUS_W, 0.1, total), layer=WALKABLE),
    ]
    if ramp:
        # A safe bus carries its own ramp at the back: the rider rides up and over it.
        length = 5.0
        zc = -total / 2 - length / 2
        deck = wedge("Ramp", (0, top / 2, zc), (BUS_W, top, length), RAMP_DECK, layer=RAMP, tag="Ramp", collider=True)
        colliders.append(deck)
        angle = math.degrees(math.atan2(top, length))
        for k in range(3):
            f = (k + 0.5) / 3
            parts.append(box(f"Chevron{k}", (0, top * f + 0.03, zc - length / 2 + length * f), (BUS_W - 0.3, 0.03, 0.35),
                             ORANGE, rot=(-angle, 0, 0)))
    comps = [override("HIT_LARGE", "HIT_BUS", "BUS_STATIONARY"), idle_source()]
    return model(name, parts, colliders, comps)


def mini_bus():
    length, height = 5.2, 1.9
    w = 1.3
    parts = [box("Body", (0, CLEAR + height / 2, 0), (w, height, length), "#EDEDED"),
             box("Stripe", (0, CLEAR + 0.5, 0), (w + 0.02, 0.14, length - 0.1), "#8FB9A8")]
    for s, side in ((-1, "L"), (1, "R")):
        parts.append(box(f"Windows{side}", (s * (w / 2 + 0.01), CLEAR + 1.3, 0.2), (0.03, 0.6, length - 1.4), WINDOW))
        for wz in (-1.6, 1.6):
            parts.append(wheel(f"Wheel{side}{wz}", s * (w / 2 - 0.08), 0.32, wz, 0.32))
        parts.append(box(f"RearLight{side}", (s * 0.45, CLEAR + 0.4, -length / 2 - 0.02), (0.18, 0.22, 0.04), "#FF3030",
                         unlit=True))
    parts.append(box("RearWindow", (0, CLEAR + 1.3, -length / 2 - 0.01), (w - 0.3, 0.6, 0.03), WINDOW))
    parts.append(box("Windscreen", (0, CLEAR + 1.3, length / 2 + 0.01), (w - 0.2, 0.7, 0.03), WINDOW))
    top = CLEAR + height
    colliders = [collider("Body", (0, top / 2, 0), (w - 0.2, top, length)),
                 collider("Roof", (0, top - 0.05, 0), (w, 0.1, length), layer=WALKABLE)]
    return model("SceneryBusMini", parts, colliders, [override("HIT_LARGE", "HIT_BUS", "BUS_STATIONARY"), idle_source()])


def buses():
    out = {}
    kinds = [("SceneryBus", 1, 1, 9.0), ("SceneryBusBendy", 2, 1, 7.0), ("SceneryBusBendyDouble", 2, 2, 7.0),
             ("SceneryBusBendyTriple", 3, 2, 7.0), ("SceneryBusBendyQuad", 4, 2, 7.0), ("SceneryBusBendyFive", 5, 2, 6.5)]
    for suffix, colour in BUS_COLOURS.items():
        for base, sections, decks, length in kinds:
            out[base + suffix] = bus(base + suffix, colour, sections, decks, length)
        out["ScenerySafeBus" + suffix] = bus("ScenerySafeBus" + suffix, colour, 1, 1, 9.0, ramp=True)
    out["SceneryBusMini"] = mini_bus()
    return out


# --- street obstacles ------------------------------------------------------------------
def taxi():
    length, w = 4.2, 1.3
    parts = [box("Body", (0, 0.6, 0), (w, 0.7, length), TAXI),
             box("Cabin", (0, 1.22, -0.2), (w - 0.1, 0.55, 2.2), TAXI),
             box("RearWindow", (0, 1.22, -1.31), (w - 0.3, 0.4, 0.03), WINDOW),
             box("Windscreen", (0, 1.22, 0.91), (w - 0.3, 0.42, 0.03), WINDOW),
             box("Sign", (0, 1.6, -0.2), (0.5, 0.18, 0.25), "#FFF4C2", unlit=True)]
    for s, side in ((-1, "L"), (1, "R")):
        parts.append(box(f"Windows{side}", (s * (w / 2 - 0.04), 1.22, -0.2), (0.03, 0.38, 1.9), WINDOW))
        for k in range(8):
            colour = CHEQUER if k % 2 == 0 else TAXI
            parts.append(box(f"Chequer{side}{k}", (s * (w / 2 + 0.01), 0.78, -length / 2 + 0.3 + k * 0.45), (0.02, 0.16, 0.45),
                             colour))
        for wz in (-1.35, 1.35):
            parts.append(wheel(f"Wheel{side}{wz}", s * (w / 2 - 0.08), 0.3, wz, 0.3))
        parts.append(box(f"RearLight{side}", (s * 0.45, 0.7, -length / 2 - 0.02), (0.2, 0.15, 0.04), "#FF3030", unlit=True))
        parts.append(box(f"HeadLight{side}", (s * 0.45, 0.65, length / 2 + 0.02), (0.2, 0.14, 0.04), "#FFF4C2", unlit=True))
    colliders = [collider("Body", (0, 0.75, 0), (w - 0.2, 1.5, length)),
                 collider("Roof", (0, 1.45, -0.2), (w - 0.1, 0.1, 2.2), layer=WALKABLE)]
    return model("SceneryTaxi", parts, colliders, [override("HIT_LARGE", "HIT_BUS", "DEFAULT"), idle_source()])


def bollard():
    parts = [cylinder("Post", (0, 0.45, 0), 0.12, 0.9, "#2B2D31", segments=10),
             cylinder("Band", (0, 0.72, 0), 0.125, 0.12, WHITE, segments=10),
             cylinder("Cap", (0, 0.92, 0), 0.08, 0.06, "#2B2D31", segments=10)]
    return model("SceneryBollard", parts, [collider("Post", (0, 0.47, 0), (0.3, 0.95, 0.3))], [override("HIT_LARGE")])


def pipe(name, length):
    r, t = 0.6, 0.12
    outer = r + t
    parts = [obj("Lower", (0, outer / 2, 0), components=[{"type": "MeshRenderer", "mesh": {
        "primitive": "halfpipe", "radius": r, "thickness": t, "length": length, "segments": 10},
        "material": {"color": CONCRETE, "doubleSided": True}}]),
        obj("Upper", (0, outer + outer / 2, 0), rot=(0, 0, 180), components=[{"type": "MeshRenderer", "mesh": {
            "primitive": "halfpipe", "radius": r, "thickness": t, "length": length, "segments": 10},
            "material": {"color": CONCRETE, "doubleSided": True}}])]
    for z, end in ((-length / 2, "Back"), (length / 2, "Front")):
        parts.append(box(f"Rim{end}Top", (0, 2 * outer - 0.06, z), (1.0, 0.12, 0.1), ORANGE))
    colliders = [collider("Tube", (0, outer, 0), (2 * outer, 2 * outer, length))]
    return model(name, parts, colliders, [override("HIT_LARGE", "DEFAULT")], tag="Pipe")


def pipe_chock():
    parts = [cylinder("Pipe", (0, 0.52, 0), 0.45, 1.4, CONCRETE, rot=(0, 0, 90), segments=12),
             cylinder("PipeHole", (0, 0.52, 0), 0.3, 1.42, "#5E5A52", rot=(0, 0, 90), segments=12)]
    for s, side in ((-1, "L"), (1, "R")):
        for dz, end in ((-0.38, "B"), (0.38, "F")):
            parts.append(wedge(f"Chock{side}{end}", (s * 0.5, 0.14, dz), (0.25, 0.28, 0.3), WOOD,
                               rot=(0, 0 if dz > 0 else 180, 0)))
    return model("SceneryPipeChock", parts, [collider("Body", (0, 0.49, 0), (1.4, 0.98, 0.92))],
                 [override("HIT_LARGE", "HIT_WOOD")])


def ramp(name, height, length):
    w = 1.4
    deck = wedge("Deck", (0, height / 2, 0), (w, height, length), RAMP_DECK, layer=RAMP, tag="Ramp", collider=True)
    angle = math.degrees(math.atan2(height, length))
    parts = []
    for k in range(4):
        f = (k + 0.5) / 4
        # Chevrons pointing up the ramp, laid on the deck.
        for s in (-1, 1):
            parts.append(box(f"Chevron{k}{'L' if s < 0 else 'R'}", (s * 0.3, height * f + 0.03, -length / 2 + length * f),
                             (0.62, 0.03, 0.16), ORANGE, rot=(-angle, s * 30, 0)))
    for s, side in ((-1, "L"), (1, "R")):
        parts.append(wedge(f"Side{side}", (s * (w / 2 + 0.04), height / 2, 0), (0.08, height, length), DARK))
    return model(name, parts, [deck], [override("HIT_LARGE", "HIT_WOOD")])


def spring_platform():
    parts = [box("Base", (0, 0.08, 0), (1.3, 0.16, 1.6), DARK),
             box("Pad", (0, 0.58, 0), (1.2, 0.14, 1.5), SPRING_PAD, unlit=True),
             box("PadArrow", (0, 0.66, 0.1), (0.25, 0.02, 0.7), WHITE, unlit=True)]
    for x in (-0.4, 0.4):
        for z in (-0.5, 0.5):
            for k in range(3):
                parts.append(cylinder(f"Coil{x}{z}{k}", (x, 0.22 + k * 0.11, z), 0.13, 0.05, METAL, segments=8))
    colliders = [collider("Pad", (0, 0.33, 0), (1.3, 0.66, 1.6), layer=SPRING, tag="Spring")]
    return model("SpringPlatform", parts, colliders, [override("HIT_LARGE")])


def road_sign():
    parts = [cylinder("Pole", (0, 1.1, 0), 0.05, 2.2, METAL, segments=8),
             box("Panel", (0, 2.1, -0.03), (0.8, 0.8, 0.04), SIGN_BLUE),
             box("Rim", (0, 2.1, -0.01), (0.86, 0.86, 0.02), WHITE),
             box("ArrowShaft", (0, 2.0, -0.06), (0.1, 0.4, 0.02), WHITE, unlit=True),
             box("ArrowHeadL", (-0.08, 2.24, -0.06), (0.1, 0.26, 0.02), WHITE, rot=(0, 0, -40), unlit=True),
             box("ArrowHeadR", (0.08, 2.24, -0.06), (0.1, 0.26, 0.02), WHITE, rot=(0, 0, 40), unlit=True),
             box("Foot", (0, 0.05, 0), (0.5, 0.1, 0.5), "#6B6F76")]
    return model("SceneryRoadSign", parts, [collider("Pole", (0, 1.25, 0), (0.6, 2.5, 0.3))],
                 [override("HIT_LARGE", "HIT_SIGN"), smash()])


def traffic_calming(name, sign_x):
    parts = [box("Island", (0, 0.12, 0), (1.3, 0.24, 4.0), KERB),
             box("Top", (0, 0.25, 0), (1.1, 0.04, 3.8), "#7FB069")]
    parts += stripes("Barrier", (0, 0.6, -1.7), 1.3, 0.3, 0.12, 6)
    parts += [box("LegL", (-0.55, 0.4, -1.7), (0.08, 0.5, 0.08), WHITE), box("LegR", (0.55, 0.4, -1.7), (0.08, 0.5, 0.08), WHITE),
              cylinder("SignPole", (sign_x, 0.9, 0.6), 0.04, 1.3, METAL, segments=8),
              cylinder("KeepLeft", (sign_x, 1.5, 0.6), 0.28, 0.04, SIGN_BLUE, rot=(90, 0, 0), segments=14),
              box("KeepLeftArrow", (sign_x, 1.5, 0.57), (0.06, 0.3, 0.02), WHITE, rot=(0, 0, 45 if sign_x <= 0 else -45),
                  unlit=True)]
    for k, z in enumerate((0.2, 1.4)):
        parts.append(cylinder(f"Bollard{k}", (-sign_x if sign_x else 0.45, 0.55, z), 0.1, 0.6, WHITE, segments=8))
    return model(name, parts, [collider("Body", (0, 0.45, 0), (1.3, 0.9, 4.0))], [override("HIT_LARGE")])


def fence(name, height, duck=False, jump=False):
    w = 1.4
    parts = []
    if duck:
        # A bar to slide under on two posts at the lane's edges.
        for s, side in ((-1, "L"), (1, "R")):
            parts.append(box(f"Post{side}", (s * (w / 2 - 0.05), 1.1, 0), (0.1, 2.2, 0.1), WHITE))
            parts.append(box(f"Foot{side}", (s * (w / 2 - 0.05), 0.05, 0), (0.3, 0.1, 0.5), DARK))
        parts += stripes("Bar", (0, 1.55, 0), w, 0.5, 0.12, 7)
        colliders = [collider("Bar", (0, 1.1, 0), (w, 2.2, 0.3), layer=SLIDABLE)]
        return model(name, parts, colliders, [override("HIT_DUCK", "HIT_WOOD")])
    if jump:
        # Low planks on A-frame legs: jump it.
        parts += stripes("PlankTop", (0, 0.72, 0), w, 0.16, 0.06, 5)
        parts += stripes("PlankLow", (0, 0.4, 0), w, 0.16, 0.06, 5, a=WHITE, b=ORANGE)
        for s, side in ((-1, "L"), (1, "R")):
            parts.append(box(f"LegF{side}", (s * 0.6, 0.4, 0.12), (0.06, 0.85, 0.06), WHITE, rot=(-15, 0, 0)))
            parts.append(box(f"LegB{side}", (s * 0.6, 0.4, -0.12), (0.06, 0.85, 0.06), WHITE, rot=(15, 0, 0)))
        colliders = [collider("Body", (0, height / 2, 0), (w, height, 0.4))]
        return model(name, parts, colliders, [override("HIT_JUMP", "HIT_WOOD")])
    # A tall site fence panel: no way over or under.
    parts += stripes("Panel", (0, height / 2 + 0.1, 0), w, height - 0.2, 0.08, 8, vertical=False)
    parts += [box("Frame", (0, height - 0.04, 0), (w, 0.08, 0.1), "#6B6F76"),
              box("FootL", (-0.6, 0.06, 0), (0.2, 0.12, 0.6), DARK), box("FootR", (0.6, 0.06, 0), (0.2, 0.12, 0.6), DARK)]
    return model(name, parts, [collider("Body", (0, height / 2, 0), (w, height, 0.4))], [override("HIT_LARGE", "HIT_WOOD")])


def arrow_duck():
    w = 1.4
    parts = []
    for s, side in ((-1, "L"), (1, "R")):
        parts.append(box(f"Post{side}", (s * (w / 2 - 0.05), 1.2, 0), (0.1, 2.4, 0.1), METAL))
    parts.append(box("Beam", (0, 2.3, 0), (w, 0.14, 0.14), METAL))
    parts.append(box("Board", (0, 1.75, 0), (1.1, 0.8, 0.05), "#222222"))
    # A bright arrow pointing down: duck.
    parts.append(box("Shaft", (0, 1.85, -0.04), (0.14, 0.4, 0.02), ORANGE, unlit=True))
    parts.append(box("HeadL", (-0.1, 1.6, -0.04), (0.12, 0.34, 0.02), ORANGE, rot=(0, 0, 45), unlit=True))
    parts.append(box("HeadR", (0.1, 1.6, -0.04), (0.12, 0.34, 0.02), ORANGE, rot=(0, 0, -45), unlit=True))
    colliders = [collider("Board", (0, 1.2, 0), (w, 2.4, 0.3), layer=SLIDABLE)]
    return model("ArrowDuck", parts, colliders, [override("HIT_DUCK", "HIT_SIGN"), smash()])


# --- grind rails -----------------------------------------------------------------------
# Why the rails are shaped as they are, from the rider's probes (heights above the rider's root):
#  - a grinding rider finds where the rail has gone with sideways rays 0.2 below its wheels, so
#    a narrow keel on the grind layer reaches down from the top, its left face on the rail's
#    centre line (the rider then rides the middle of the bar); it rises to the top itself, so a
#    ground ray starting inside the rail finds no ledge under the top to lift the rider onto;
#  - the forward probe looks 0.1 up (0.35 while rising) along +z and crashes into anything on
#    the grind layer, so a rail the rider can ride onto from the road (a back end lower than
#    the 0.55 its ground ray starts at) starts with a straight pad on the grind-side layer: the
#    rider is lifted onto the pad three units before the grind layer begins, farther than a
#    frame at 30 frames a second and two collision samples at top speed (the samples between
#    the road and the pad lie below the rail top), and from then on the probe passes over it;
#  - for the same reason a kerb's stone stands just under the rail top and is wider than the
#    rail by 0.55 on each side: a rider crossing a diagonal kerb is up on it three units before
#    the rail;
#  - the probe also meets a rising rail top ahead, at 0.1 / slope less the one step the rider's
#    height lags behind: no rail climbs steeper than one in twenty-four.
RAIL_W = 0.3
KEEL_DEPTH = 0.35      # the keel reaches this far under the top: the sideways rays at 0.2 meet it
ENTRY = 3.0            # pad before a rail that can be ridden onto
RIDE_ON = 0.55         # the ground ray's start above the rider: a lower back end is ridden onto
KERB_W = 1.4
UNDER_TOP = 0.02       # kerb stone and pad tops under the rail top: the ground ray meets the rail first


def rail(name, length, y0, y1, x0=0.0, x1=0.0, kerb=False):
    """A rail from (x0, y0, -length/2) to (x1, y1, +length/2): top surface and keel on the grind
    layer, its body (posts or kerb stone) and any entry pad on the grind-side layer."""
    dx, dy = x1 - x0, y1 - y0
    run = math.sqrt(length * length + dx * dx + dy * dy)
    yaw_r = math.atan2(dx, length)
    yaw = math.degrees(yaw_r)
    pitch = -math.degrees(math.atan2(dy, math.sqrt(length * length + dx * dx)))
    mid = ((x0 + x1) / 2, (y0 + y1) / 2)
    rot = (pitch, yaw, 0)
    # The keel's centre sits half its width right of the centre line, across the rail.
    keel_w = 0.1
    side = keel_w / 2 - 0.01
    keel_at = (mid[0] + side * math.cos(yaw_r), mid[1] - KEEL_DEPTH / 2, -side * math.sin(yaw_r))
    parts = []
    colliders = [collider("Rail", (mid[0], mid[1] - 0.05, 0), (RAIL_W, 0.1, run), layer=GRIND, tag="Grind", rot=rot),
                 collider("Keel", keel_at, (keel_w, KEEL_DEPTH, run - 0.6), layer=GRIND, tag="Grind", rot=rot)]
    body_w = KERB_W if kerb else 0.5
    if kerb:
        top = mid[1] - UNDER_TOP
        parts.append(box("Stone", (mid[0], top / 2, 0), (KERB_W, top, run), KERB, rot=rot))
        parts.append(box("Edge", (mid[0], mid[1] - 0.02, 0), (RAIL_W + 0.02, 0.04, run), METAL, rot=rot))
        colliders.append(collider("Kerb", (mid[0], top / 2, 0), (KERB_W, top, run), layer=GRIND_SIDE, rot=rot))
    else:
        parts.append(box("Bar", (mid[0], mid[1] - 0.05, 0), (0.12, 0.1, run), METAL, rot=rot))
        n = max(2, int(run // 3.5) + 1)
        for k in range(n):
            f = k / (n - 1)
            px, py, pz = x0 + dx * f, y0 + dy * f, -length / 2 + length * f
            parts.append(cylinder(f"Post{k}", (px, (py - 0.1) / 2, pz), 0.045, max(py - 0.1, 0.05), DARK, segments=6))
        colliders.append(collider("Posts", (mid[0], (mid[1] - 0.1) / 2, 0), (0.3, max(mid[1] - 0.1, 0.05), run),
                                  layer=GRIND_SIDE, rot=rot))
    if y0 < RIDE_ON:
        top = y0 - UNDER_TOP
        at = (x0, top / 2, -length / 2 - ENTRY / 2)
        parts.append(box("Pad", at, (body_w, top, ENTRY), KERB if kerb else CONCRETE))
        colliders.append(collider("Pad", at, (body_w, top, ENTRY), layer=GRIND_SIDE))
    for end, f in (("Back", 0.0), ("Front", 1.0)):
        parts.append(box(f"End{end}", (x0 + dx * f, y0 + dy * f - 0.05, -length / 2 + length * f), (0.16, 0.12, 0.3), ORANGE,
                         rot=rot))
    return model(name, parts, colliders, [override("HIT_LARGE", "DEFAULT")])


def grinds():
    low, high = 0.9, 1.6
    L = 14.0
    peak = 0.2 + L / 24
    return {
        "GrindSection": rail("GrindSection", L, low, low),
        "GrindSectionHigh": rail("GrindSectionHigh", L, high, high),
        "GrindSectionUp": rail("GrindSectionUp", L, 0.2, peak),
        "GrindSectionDown": rail("GrindSectionDown", L, high, 0.2),
        "GrindSectionLeftToRight": rail("GrindSectionLeftToRight", 16.0, low, low, -1.5, 1.5),
        "GrindSectionRightToLeft": rail("GrindSectionRightToLeft", 16.0, low, low, 1.5, -1.5),
        "GrindSectionLeftToRightHigh": rail("GrindSectionLeftToRightHigh", 16.0, high, high, -1.5, 1.5),
        "GrindSectionRightToLeftHigh": rail("GrindSectionRightToLeftHigh", 16.0, high, high, 1.5, -1.5),
    }


def kerbs():
    low, high = 0.25, 0.6
    L = 12.0
    return {
        "GrindSectionKerb": rail("GrindSectionKerb", L, low, low, kerb=True),
        "GrindSectionHighKerb": rail("GrindSectionHighKerb", L, high, high, kerb=True),
        "GrindSectionUpKerb": rail("GrindSectionUpKerb", L, 0.1, high, kerb=True),
        "GrindSectionDownKerb": rail("GrindSectionDownKerb", L, high, 0.1, kerb=True),
        "GrindSectionLeftToRightKerb": rail("GrindSectionLeftToRightKerb", 16.0, low, low, -1.5, 1.5, kerb=True),
        "GrindSectionRightToLeftKerb": rail("GrindSectionRightToLeftKerb", 16.0, low, low, 1.5, -1.5, kerb=True),
    }


# --- character props -------------------------------------------------------------------
SKIN = "#E0AC69"


def figure_legs(colour, y_hip=0.85):
    return [box("LegL", (-0.17, y_hip / 2, 0), (0.24, y_hip, 0.26), colour),
            box("LegR", (0.17, y_hip / 2, 0), (0.24, y_hip, 0.26), colour),
            box("ShoeL", (-0.17, 0.06, 0.06), (0.26, 0.12, 0.4), "#222222"),
            box("ShoeR", (0.17, 0.06, 0.06), (0.26, 0.12, 0.4), "#222222")]


def american_footballer():
    parts = figure_legs("#EDEDED")
    parts += [box("Jersey", (0, 1.2, 0), (0.7, 0.7, 0.42), "#D7263D"),
              box("Pads", (0, 1.55, 0), (1.0, 0.2, 0.55), "#D7263D"),
              box("Number", (0, 1.25, -0.22), (0.3, 0.3, 0.02), WHITE, unlit=True),
              box("ArmL", (-0.55, 1.2, 0), (0.18, 0.6, 0.2), SKIN), box("ArmR", (0.55, 1.2, 0), (0.18, 0.6, 0.2), SKIN),
              sphere("Helmet", (0, 1.9, 0), 0.3, "#1B6CA8"),
              box("FaceMaskA", (0, 1.84, -0.3), (0.3, 0.04, 0.04), "#DDDDDD"),
              box("FaceMaskB", (0, 1.93, -0.29), (0.3, 0.04, 0.04), "#DDDDDD"),
              box("HelmetStripe", (0, 2.1, 0), (0.08, 0.12, 0.5), WHITE)]
    return model("SceneryAmericanFootballer", parts, [collider("Body", (0, 1.05, 0), (1.0, 2.1, 0.7))], [override("HIT_LARGE")])


def banana():
    parts = []
    n = 6
    for k in range(n):
        a = math.radians(-50 + 100 * k / (n - 1))
        # Along an arc bulging to +x; each piece lies along the arc's tangent.
        px, pz = (math.cos(a) - 0.8) * 0.9, math.sin(a) * 1.3
        tangent = math.degrees(math.atan2(-0.9 * math.sin(a), 1.3 * math.cos(a)))
        parts.append(cylinder(f"Peel{k}", (px, 0.22, pz), 0.2 - abs(k - 2.5) * 0.02, 0.5, "#F4D35E",
                              rot=(90, tangent, 0), segments=8))
    for k, a in enumerate((-1.05, 1.05)):
        parts.append(box(f"Tip{k}", ((math.cos(a) - 0.8) * 0.9, 0.22, math.sin(a) * 1.38), (0.1, 0.1, 0.2), "#5B3A29"))
    return model("SceneryBanana", parts, [collider("Body", (0, 0.22, 0), (1.2, 0.45, 2.3))], [override("HIT_BANANA")])


def burger():
    parts = [cylinder("BunLow", (0, 0.15, 0), 0.65, 0.3, "#D9A05B", segments=14),
             cylinder("Patty", (0, 0.38, 0), 0.68, 0.16, "#6B3A1E", segments=14),
             box("Cheese", (0, 0.48, 0), (1.25, 0.04, 1.25), "#F4B400", rot=(0, 45, 0)),
             cylinder("Lettuce", (0, 0.53, 0), 0.7, 0.06, "#7FB069", segments=14),
             cylinder("BunTop", (0, 0.72, 0), 0.66, 0.3, "#D9A05B", segments=14),
             cylinder("BunDome", (0, 0.92, 0), 0.5, 0.14, "#D9A05B", segments=14)]
    for k in range(6):
        a = 2 * math.pi * k / 6
        parts.append(box(f"Seed{k}", (math.cos(a) * 0.32, 1.0, math.sin(a) * 0.32), (0.08, 0.03, 0.05), "#FFF4D6",
                         rot=(0, math.degrees(a), 0)))
    return model("SceneryBurger", parts, [collider("Body", (0, 0.5, 0), (1.3, 1.0, 1.3))], [override("HIT_LARGE")])


def coffee_dead():
    parts = [cylinder("Cup", (0, 0.42, 0), 0.4, 1.2, WHITE, rot=(90, 0, 0), segments=12),
             cylinder("Sleeve", (0, 0.42, 0.05), 0.41, 0.4, "#8B5A2B", rot=(90, 0, 0), segments=12),
             cylinder("Lid", (0, 0.42, 0.64), 0.42, 0.08, "#3B2A20", rot=(90, 0, 0), segments=12),
             cylinder("Spill", (0, 0.01, 1.2), 0.6, 0.02, "#5B3A29", segments=12),
             box("EyeL", (-0.15, 0.8, -0.1), (0.14, 0.03, 0.03), "#222222", rot=(0, 0, 45)),
             box("EyeL2", (-0.15, 0.8, -0.1), (0.14, 0.03, 0.03), "#222222", rot=(0, 0, -45)),
             box("EyeR", (0.15, 0.8, -0.1), (0.14, 0.03, 0.03), "#222222", rot=(0, 0, 45)),
             box("EyeR2", (0.15, 0.8, -0.1), (0.14, 0.03, 0.03), "#222222", rot=(0, 0, -45))]
    return model("SceneryCoffeDead", parts, [collider("Body", (0, 0.42, 0.1), (0.9, 0.84, 1.4))], [override("HIT_LARGE")])


def coffee_waving():
    parts = [cylinder("Cup", (0, 0.8, 0), 0.42, 1.4, WHITE, segments=12),
             cylinder("Sleeve", (0, 0.75, 0), 0.43, 0.45, "#8B5A2B", segments=12),
             cylinder("Lid", (0, 1.55, 0), 0.45, 0.1, "#3B2A20", segments=12),
             sphere("EyeL", (-0.14, 1.2, -0.4), 0.06, "#222222"), sphere("EyeR", (0.14, 1.2, -0.4), 0.06, "#222222"),
             box("Smile", (0, 1.05, -0.42), (0.22, 0.04, 0.02), "#222222"),
             box("ArmL", (-0.55, 0.9, 0), (0.5, 0.08, 0.08), "#3B2A20", rot=(0, 0, -20)),
             box("ArmR", (0.52, 1.25, 0), (0.5, 0.08, 0.08), "#3B2A20", rot=(0, 0, 50)),
             box("HandR", (0.7, 1.5, 0), (0.14, 0.14, 0.06), WHITE),
             box("LegL", (-0.15, 0.05, 0), (0.12, 0.1, 0.3), "#3B2A20"),
             box("LegR", (0.15, 0.05, 0), (0.12, 0.1, 0.3), "#3B2A20")]
    return model("SceneryCoffeeWaving", parts, [collider("Body", (0, 0.85, 0), (1.0, 1.7, 0.9))], [override("HIT_LARGE")])


def road_works():
    parts = stripes("Barrier", (0, 0.75, 0), 1.4, 0.25, 0.08, 6)
    parts += [box("FootL", (-0.6, 0.05, 0), (0.12, 0.1, 0.5), DARK), box("FootR", (0.6, 0.05, 0), (0.12, 0.1, 0.5), DARK),
              box("LegL", (-0.6, 0.4, 0), (0.06, 0.7, 0.06), WHITE), box("LegR", (0.6, 0.4, 0), (0.06, 0.7, 0.06), WHITE),
              box("Lamp", (0.6, 0.95, 0), (0.14, 0.14, 0.14), "#FFBE0B", unlit=True),
              box("Hole", (0, 0.01, 0.9), (1.2, 0.02, 1.0), "#2B2D31"),
              box("Spoil", (0.2, 0.15, 1.6), (0.9, 0.3, 0.5), "#8B6B4A")]
    for k, x in enumerate((-0.5, 0.0, 0.5)):
        z = 0.45
        parts += [cylinder(f"Cone{k}Base", (x, 0.03, z), 0.16, 0.06, ORANGE, segments=8),
                  cylinder(f"Cone{k}Low", (x, 0.18, z), 0.11, 0.24, ORANGE, segments=8),
                  cylinder(f"Cone{k}Band", (x, 0.34, z), 0.08, 0.08, WHITE, segments=8),
                  cylinder(f"Cone{k}Tip", (x, 0.45, z), 0.05, 0.14, ORANGE, segments=8)]
    return model("SceneryRoadWorks", parts, [collider("Body", (0, 0.5, 0.6), (1.4, 1.0, 1.6))], [override("HIT_LARGE", "HIT_WOOD")])


def trex():
    green = "#4E9F3D"
    parts = [box("Body", (0, 1.4, 0.3), (1.0, 1.1, 1.8), green, rot=(-15, 0, 0)),
             box("Belly", (0, 1.25, 0.1), (0.7, 0.7, 0.02), "#A8D5A2", rot=(-15, 0, 0)),
             box("Neck", (0, 2.0, -0.6), (0.6, 0.7, 0.6), green),
             box("Head", (0, 2.35, -1.1), (0.7, 0.6, 1.1), green),
             box("Jaw", (0, 2.0, -1.15), (0.6, 0.18, 0.9), green),
             box("Teeth", (0, 2.13, -1.25), (0.62, 0.08, 0.75), WHITE),
             sphere("EyeL", (-0.36, 2.5, -1.2), 0.07, "#222222"), sphere("EyeR", (0.36, 2.5, -1.2), 0.07, "#222222"),
             wedge("Tail", (0, 1.3, 1.9), (0.6, 0.6, 2.2), green, rot=(0, 180, 0)),
             box("ThighL", (-0.4, 0.9, 0.5), (0.35, 0.8, 0.7), green), box("ThighR", (0.4, 0.9, 0.5), (0.35, 0.8, 0.7), green),
             box("ShinL", (-0.4, 0.3, 0.4), (0.25, 0.6, 0.3), green), box("ShinR", (0.4, 0.3, 0.4), (0.25, 0.6, 0.3), green),
             box("FootL", (-0.4, 0.06, 0.25), (0.3, 0.12, 0.6), green), box("FootR", (0.4, 0.06, 0.25), (0.3, 0.12, 0.6), green),
             box("ArmL", (-0.4, 1.5, -0.7), (0.12, 0.12, 0.35), green, rot=(30, 0, 0)),
             box("ArmR", (0.4, 1.5, -0.7), (0.12, 0.12, 0.35), green, rot=(30, 0, 0))]
    return model("SceneryTrex", parts, [collider("Body", (0, 1.35, 0.2), (1.3, 2.7, 3.4))], [override("HIT_LARGE")])


def fat_man():
    parts = figure_legs("#3B4A6B", 0.7)
    parts += [sphere("Belly", (0, 1.15, 0), 0.62, "#4DA3D9"),
              box("ArmL", (-0.7, 1.15, 0), (0.2, 0.6, 0.22), SKIN), box("ArmR", (0.7, 1.15, 0), (0.2, 0.6, 0.22), SKIN),
              sphere("Head", (0, 1.95, 0), 0.26, SKIN),
              box("Cap", (0, 2.17, -0.05), (0.42, 0.1, 0.5), "#D7263D"),
              sphere("EyeL", (-0.09, 2.0, -0.24), 0.03, "#222222"), sphere("EyeR", (0.09, 2.0, -0.24), 0.03, "#222222")]
    return model("SceneryFatMan", parts, [collider("Body", (0, 1.1, 0), (1.4, 2.2, 1.0))], [override("HIT_LARGE")])


# --- pickups ---------------------------------------------------------------------------
def spinning(name, parts, seconds=2.0):
    """A pickup turning about y on the engine clock, so it also turns behind the menus."""
    spin = obj("Spin", components=[{"type": "AnimateRotation", "startRotation": [0, 0, 0], "endRotation": [0, 360, 0],
                                    "timeToRotate": seconds, "looping": True}], children=parts)
    glow = cylinder("Glow", (0, -0.45, 0), 0.45, 0.02, "#FFFFFF", unlit=True, segments=16)
    return obj(name, children=[spin, glow])


def pickups():
    red, purple, green, yellow = "#E63946", "#8338EC", "#06D6A0", "#FFBE0B"
    magnet = [box("ArmL", (-0.22, 0.05, 0), (0.16, 0.45, 0.16), red, unlit=True),
              box("ArmR", (0.22, 0.05, 0), (0.16, 0.45, 0.16), red, unlit=True),
              box("Bend", (0, -0.24, 0), (0.6, 0.16, 0.16), red, unlit=True),
              box("TipL", (-0.22, 0.33, 0), (0.17, 0.12, 0.17), "#EDEDED", unlit=True),
              box("TipR", (0.22, 0.33, 0), (0.17, 0.12, 0.17), "#EDEDED", unlit=True)]
    multiplier = [cylinder("Badge", (0, 0, 0), 0.36, 0.1, purple, rot=(90, 0, 0), unlit=True, segments=16),
                  box("CrossA", (-0.1, 0, -0.06), (0.06, 0.24, 0.02), WHITE, rot=(0, 0, 40), unlit=True),
                  box("CrossB", (-0.1, 0, -0.06), (0.06, 0.24, 0.02), WHITE, rot=(0, 0, -40), unlit=True),
                  box("TwoTop", (0.12, 0.08, -0.06), (0.14, 0.04, 0.02), WHITE, unlit=True),
                  box("TwoMid", (0.12, 0.0, -0.06), (0.14, 0.04, 0.02), WHITE, rot=(0, 0, 35), unlit=True),
                  box("TwoLow", (0.12, -0.08, -0.06), (0.14, 0.04, 0.02), WHITE, unlit=True)]
    double_jump = []
    for k, y in enumerate((-0.12, 0.14)):
        double_jump += [box(f"Chevron{k}L", (-0.12, y, 0), (0.3, 0.1, 0.12), green, rot=(0, 0, 35), unlit=True),
                        box(f"Chevron{k}R", (0.12, y, 0), (0.3, 0.1, 0.12), green, rot=(0, 0, -35), unlit=True)]
    double_jump.append(box("Boot", (0, -0.32, 0), (0.3, 0.12, 0.2), "#EDEDED", unlit=True))
    mystery = [box("Box", (0, 0, 0), (0.55, 0.55, 0.55), yellow, unlit=True),
               box("Band", (0, 0, 0), (0.57, 0.1, 0.57), "#B8860B", unlit=True),
               box("QTop", (0, 0.13, -0.29), (0.16, 0.04, 0.02), "#1D2D44", unlit=True),
               box("QSide", (0.07, 0.08, -0.29), (0.04, 0.1, 0.02), "#1D2D44", unlit=True),
               box("QStem", (0, 0.0, -0.29), (0.04, 0.08, 0.02), "#1D2D44", unlit=True),
               box("QDot", (0, -0.1, -0.29), (0.04, 0.04, 0.02), "#1D2D44", unlit=True)]
    monthly = [cylinder("Medal", (0, -0.05, 0), 0.3, 0.08, "#F5C518", rot=(90, 0, 0), unlit=True, segments=16),
               cylinder("Face", (0, -0.05, -0.05), 0.2, 0.02, "#FFE066", rot=(90, 0, 0), unlit=True, segments=12),
               box("RibbonL", (-0.1, 0.35, 0), (0.1, 0.35, 0.02), "#3A86FF", rot=(0, 0, 20), unlit=True),
               box("RibbonR", (0.1, 0.35, 0), (0.1, 0.35, 0.02), "#EF476F", rot=(0, 0, -20), unlit=True)]
    present = [box("Box", (0, -0.05, 0), (0.5, 0.45, 0.5), "#D7263D", unlit=True),
               box("RibbonA", (0, -0.05, 0), (0.12, 0.47, 0.52), green, unlit=True),
               box("RibbonB", (0, -0.05, 0), (0.52, 0.47, 0.12), green, unlit=True),
               box("BowL", (-0.08, 0.23, 0), (0.14, 0.1, 0.08), green, rot=(0, 0, 30), unlit=True),
               box("BowR", (0.08, 0.23, 0), (0.14, 0.1, 0.08), green, rot=(0, 0, -30), unlit=True)]
    return {
        "Magnet": spinning("Magnet", magnet),
        "ScoreMultiplier": spinning("ScoreMultiplier", multiplier),
        "DoubleJump": spinning("DoubleJump", double_jump),
        "MysteryBox": spinning("MysteryBox", mystery, 3.0),
        "MonthlyCollectable": spinning("MonthlyCollectable", monthly),
        "ChristmasPresent": spinning("ChristmasPresent", present, 3.0),
    }


# --- writing ---------------------------------------------------------------------------
def models():
    street = "Obstacles/Obstacles/"
    props = "Obstacles/Velmor Obstacles/"
    out = {}
    for name, m in buses().items():
        out[street + "Buses/" + name] = m
    for name, m in kerbs().items():
        out[street + "GrindKerbs/" + name] = m
    for name, m in grinds().items():
        out[street + name] = m
    for m in (taxi(), bollard(), pipe("SceneryPipe", 10.0), pipe("SceneryPipeLong", 20.0), pipe_chock(),
              ramp("SceneryRamp", 1.0, 4.5), ramp("SceneryRamp2", 1.6, 6.0), spring_platform(), road_sign(),
              traffic_calming("SceneryTrafficCalmingMid", 0.0), traffic_calming("SceneryTrafficCalmingSide", 0.45),
              traffic_calming("SceneryTrafficCalmingSideMirror", -0.45), fence("SceneryFence", 2.2),
              fence("SceneryFenceJump", 0.85, jump=True), fence("SceneryFenceDuck", 2.2, duck=True), arrow_duck()):
        out[street + m["name"]] = m
    for m in (american_footballer(), banana(), burger(), coffee_dead(), coffee_waving(), road_works(), trex(), fat_man()):
        out[props + m["name"]] = m
    for name, m in pickups().items():
        out["Powerups/" + name] = m
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    for folder in ("Obstacles/Meshes",):
        path = os.path.join(root, folder)
        if os.path.isdir(path):
            for name in os.listdir(path):
                if name.endswith(".obj"):
                    os.remove(os.path.join(path, name))
    all_models = models()
    for path, m in all_models.items():
        if path.startswith("Obstacles/"):
            for mesh_path, text in merge_drawables(m, "Obstacles/Meshes/" + m["name"]).items():
                write(root, mesh_path + ".obj", text)
        write(root, path + ".json", json.dumps(m, indent=1) + "\n")
    print(f"wrote {len(all_models)} models under {root}")


if __name__ == "__main__":
    main()
