#!/usr/bin/env python3
"""Writes the rider, hoverboard and death-rocket model templates (committed JSON).

Usage: tools/generate_rider_models.py [resources-folder]

  Riders/<Name>.json     a rider on a bike, one per character of Profile/CharacterData.json
  Riders/Meshes/*.obj    the tapered limbs and torso the riders are built from
  Boards/<Name>.json     a hoverboard, one per board of Profile/HoverboardData.json
  Riders/DeathRocket.json the rocket a crashed rider rides when a death rocket is armed
  Riders/GrindSparks.json, Riders/Splash.json  the grind's sparks and the water's splash
  Riders/Helicopter.json                       the super boost's helicopter with its clips
  Riders/CoinSparkle.json, Riders/Smoke.json   the coin pickup's sparkle, the lost board's smoke
  Riders/HillSpeedLines.json                   the streaks that fly past on a downhill
  Powerups/Jetpack.json  the twin-tank pack worn while the double jump runs, with its flames
  Powerups/MagnetHelmet.json  the helmet worn while the magnet runs, a horseshoe magnet on top
  Powerups/BoardHelmet.json   the board's helmet, hung hidden on the head for every run
  Riders/SoftDot.png     a white dot fading to clear at its rim: the particles' and the blob
                         shadow's texture, so sparks, spray, flames and shadow have soft edges

The rider's root stands on the road (wheels touch y = 0) facing +z, about 1.75 units tall.
Its Animation carries the bike clips (Running_*), the hoverboard clips (Hb_*), the chopper
clips, the death-rocket clips and the select screen's two (Character_Select, Long_Idle_Loop); the board holds the hoverboard clips under the same names
plus Hb_Fast_Ride_Close_Wings, and the rocket the three death-rocket clips, so a clip played
on rider, board and rocket together keeps them moving as one.

No clip moves a model's root: the rider controller places the root every frame, so the whole
body moves through the child "Rig". Every clip keys every animated node (rest pose where it
does not move), so whatever clip played last, the next one sets the complete pose and no limb
is left where an earlier clip put it.

Clip lengths matter to play: the slide lasts as long as Running_Duck / Hb_Duck, the rocket
ride ends when Running_DeathRocketEnd has played, a landing clip plays only while the drop
clip still runs (so the drop clips hold their last pose and keep playing), and the rider falls
back to the run clip when a one-shot clip ends.

Sections: palette | maths | model parts | rider clips | board clips | rocket clips | writing.
"""
import json
import math
import os
import re
import struct
import sys
import zlib

# --- palette -----------------------------------------------------------------------------
TYRE = "#22252A"
METAL = "#A7B1BA"
DARK = "#2E3A46"
ORANGE = "#F26419"
LIGHT = "#FFF4C2"
FLAME = "#FFBE0B"

# name, bike body, shirt, trousers, helmet, skin, trim (helmet stripe, chest band, feature),
# and the one feature of their own that tells them apart at a glance
RIDERS = [
    ("Kit", "#D7263D", "#3A86FF", "#1D2D44", "#F4B400", "#E0AC8A", "#EF476F", "ponytail"),
    ("Juno", "#06D6A0", "#EF476F", "#2E3A46", "#FFFFFF", "#8D5B3E", "#EF476F", "crest"),
    ("Dex", "#1B6CA8", "#F4D35E", "#3B3F46", "#D7263D", "#C68B6A", "#D7263D", "scarf"),
    ("Mara", "#8338EC", "#06D6A0", "#1D2D44", "#EDEDED", "#F1C6A6", "#8338EC", "ears"),
    ("Otto", "#F26419", "#1B6CA8", "#2E3A46", "#06D6A0", "#B57A55", "#EDEDED", "pads"),
    ("Pip", "#F4B400", "#E63946", "#3B3F46", "#3A86FF", "#E8B796", "#FFBE0B", "antenna"),
    ("Rook", "#3B3F46", "#F26419", "#1D2D44", "#8338EC", "#6E4630", "#F26419", "spikes"),
    ("Sol", "#EDEDED", "#8338EC", "#2E3A46", "#F26419", "#D9A07C", "#06D6A0", "goggles"),
]
# name, deck, trim, jets
BOARDS = [
    ("Plank", "#C38D9E", "#FFFFFF", "#33A1FD"),
    ("Comet", "#3A86FF", "#F5C518", "#FFBE0B"),
    ("Ripple", "#06D6A0", "#1D2D44", "#33A1FD"),
    ("Volt", "#F4B400", "#2E3A46", "#FFFFFF"),
    ("Nimbus", "#EDEDED", "#7E8FA6", "#6FB7E9"),
    ("Scout", "#8FB9A8", "#F26419", "#FFBE0B"),
    ("Ember", "#D7263D", "#F26419", "#FFBE0B"),
    ("Aurora", "#8338EC", "#06D6A0", "#EF476F"),
]


# --- maths -------------------------------------------------------------------------------
def r3(v):
    return [round(float(a), 4) + 0.0 for a in v]


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def rot_x(p, deg):
    a = math.radians(deg)
    x, y, z = p
    return (x, y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a))


def rot_y(p, deg):
    a = math.radians(deg)
    x, y, z = p
    return (x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a))


def rot_z(p, deg):
    a = math.radians(deg)
    x, y, z = p
    return (x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a), z)


def about(pivot, rest, euler):
    """Position of a node resting at `rest` once turned by one-axis `euler` about `pivot`.
    Only single-axis turns are used with a pivot, so the engine's Z-X-Y order does not matter."""
    ex, ey, ez = euler
    d = tuple(r - p for r, p in zip(rest, pivot))
    d = rot_z(d, ez)
    d = rot_x(d, ex)
    d = rot_y(d, ey)
    return add(pivot, d)


# --- model parts -------------------------------------------------------------------------
def obj(name, pos=(0, 0, 0), rot=(0, 0, 0), scale=None, components=None, children=None, active=None):
    o = {"name": name}
    if any(pos):
        o["position"] = r3(pos)
    if any(rot):
        o["rotation"] = r3(rot)
    if scale is not None:
        o["scale"] = r3(scale)
    if active is not None:
        o["active"] = active
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def renderer(mesh, color, unlit=False):
    m = {"color": color}
    if unlit:
        m["shading"] = "unlit"
    return {"type": "MeshRenderer", "mesh": mesh, "material": m}


def box(name, pos, size, color, rot=(0, 0, 0), unlit=False):
    return obj(name, pos, rot, components=[renderer({"primitive": "box", "size": r3(size)}, color, unlit)])


def wedge(name, pos, size, color, rot=(0, 0, 0)):
    return obj(name, pos, rot, components=[renderer({"primitive": "wedge", "size": r3(size)}, color)])


def cylinder(name, pos, radius, height, color, rot=(0, 0, 0), segments=12, unlit=False):
    mesh = {"primitive": "cylinder", "radius": radius, "height": height, "segments": segments}
    return obj(name, pos, rot, components=[renderer(mesh, color, unlit)])


def sphere(name, pos, radius, color, scale=None, unlit=False, segments=12, rings=8):
    mesh = {"primitive": "sphere", "radius": radius, "segments": segments, "rings": rings}
    return obj(name, pos, scale=scale, components=[renderer(mesh, color, unlit)])


# Small meshes the primitives cannot make (tapered limbs and a torso that narrows to the
# waist), written as OBJ files next to the models: path -> OBJ text.
MESHES = {}
MESH_DIR = "Riders/Meshes"


def taper_mesh(bottom, top, height, shift=0.0):
    """A box narrowing from `bottom` (width, depth) at y -height/2 to `top` at +height/2, the
    top moved `shift` along z; flat faces, one normal each. Returns its resource path."""
    key = "Taper_" + "_".join(str(round(v * 1000)) for v in (*bottom, *top, height, shift))
    path = f"{MESH_DIR}/{key}"
    if path not in MESHES:
        (bw, bd), (tw, td), hy = bottom, top, height / 2
        lo = [(-bw / 2, -hy, -bd / 2), (bw / 2, -hy, -bd / 2), (bw / 2, -hy, bd / 2), (-bw / 2, -hy, bd / 2)]
        hi = [(-tw / 2, hy, shift - td / 2), (tw / 2, hy, shift - td / 2), (tw / 2, hy, shift + td / 2),
              (-tw / 2, hy, shift + td / 2)]
        faces = [[lo[0], lo[1], lo[2], lo[3]], [hi[3], hi[2], hi[1], hi[0]]]
        for i in range(4):
            j = (i + 1) % 4
            faces.append([lo[i], hi[i], hi[j], lo[j]])
        lines = ["# written by tools/generate_rider_models.py"]
        vi = 0
        centre = (0.0, 0.0, shift / 2)
        for f in faces:
            a, b, c = f[0], f[1], f[2]
            u = tuple(b[k] - a[k] for k in range(3))
            v = tuple(c[k] - a[k] for k in range(3))
            n = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
            mid = tuple(sum(p[k] for p in f) / 4 - centre[k] for k in range(3))
            if sum(n[k] * mid[k] for k in range(3)) < 0:  # the normal points out of the shape
                n = tuple(-x for x in n)
            ln = math.sqrt(sum(x * x for x in n))
            for p in f:
                lines.append("v %.4f %.4f %.4f" % p)
            lines.append("vn %.4f %.4f %.4f" % tuple(x / ln for x in n))
            lines.append("f " + " ".join(f"{vi + k + 1}//-1" for k in range(4)))
            vi += 4
        MESHES[path] = "\n".join(lines) + "\n"
    return path


def taper(name, pos, bottom, top, height, color, rot=(0, 0, 0), shift=0.0):
    return obj(name, pos, rot, components=[renderer(taper_mesh(bottom, top, height, shift), color)])


def tube(name, a, b, thickness, color, x=0.0):
    """A square bar from point a to point b, both in the y-z plane at the given x."""
    dy, dz = b[1] - a[1], b[2] - a[2]
    mid = (x, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2)
    return box(name, mid, (thickness, math.hypot(dy, dz), thickness), color, rot=(math.degrees(math.atan2(dz, dy)), 0, 0))


def fk(chain, point):
    """`point` in the last frame of `chain` ([(position, Euler)] from the rig down) in the rig's
    frame, turned as the engine turns (z, then x, then y)."""
    p = point
    for pos, rot in reversed(chain):
        p = add(pos, rot_y(rot_x(rot_z(p, rot[2]), rot[0]), rot[1]))
    return p


def solve(reach, target, ranges, prefer=None):
    """Angles (one per range) bringing reach(angles) to `target`: a grid search refined three
    times, plain and deterministic. `prefer` (angles, weight) breaks ties towards a pose."""
    def cost(angles):
        d = sum((a - b) ** 2 for a, b in zip(reach(angles), target))
        if prefer:
            d += prefer[1] * sum((a - b) ** 2 for a, b in zip(angles, prefer[0]))
        return d

    best = tuple((lo + hi) / 2 for lo, hi in ranges)
    spans = [hi - lo for lo, hi in ranges]
    for step in (8.0, 2.0, 0.5, 0.1):
        grids = []
        for (lo, hi), centre, span in zip(ranges, best, spans):
            n = int(round(span / step))
            grids.append([min(hi, max(lo, centre - span / 2 + i * step)) for i in range(n + 1)])
        candidates = [()]
        for g in grids:
            candidates = [c + (v,) for c in candidates for v in g]
        best = min(candidates, key=cost)
        spans = [step * 4] * len(ranges)
    return tuple(round(a, 1) for a in best)


# The bike, in the rider's own units (the wheels touch y = 0, the front is +z).
WHEEL_Y = 0.33
FRONT_HUB, BACK_HUB = (0, WHEEL_Y, 0.6), (0, WHEEL_Y, -0.55)
HEAD_TUBE = ((0, 0.92, 0.43), (0, 0.66, 0.5))  # top, bottom: the fork turns about this line
SEAT_TOP = 0.84
GRIP = (0.33, 0.95, 0.4)  # the right grip's middle; the left one mirrors it
PEG = (0.2, 0.4, 0.2)  # the right foot peg
SHOULDER = (0.22, 0.5, 0)  # in the torso's frame, right side
HIP = (0.12, 0.02, 0.02)  # in the body's frame, right side
UPPER_ARM, FOREARM = 0.27, 0.27  # shoulder to elbow, elbow to the middle of the hand
THIGH, SHIN = 0.42, 0.37  # hip to knee, knee to ankle
ANKLE_ABOVE_PEG = 0.07
BODY_AT = (0, 0.86, -0.2)
TORSO_LEAN = (28, 0, 0)
ELBOW_BEND = -35.0  # the forearm folds forward from the upper arm


def _arm_pose():
    """Shoulder turn and elbow bend that put the right hand on its grip (the left mirrors it)."""
    def reach(angles):
        a, c, b = angles
        return fk([(BODY_AT, (0, 0, 0)), ((0, 0, 0), TORSO_LEAN), (SHOULDER, (a, 0, c)), ((0, -UPPER_ARM, 0), (b, 0, 0))],
                  (0, -FOREARM, 0))
    return solve(reach, GRIP, [(-120, 0), (-20, 40), (-80, 0)], prefer=((-55, 8, ELBOW_BEND), 1e-5))


def _leg_pose():
    """Hip and knee angles that put the right ankle over its foot peg."""
    target = (HIP[0], PEG[1] + ANKLE_ABOVE_PEG, PEG[2])

    def reach(angles):
        t, k = angles
        return fk([(BODY_AT, (0, 0, 0)), (HIP, (t, 0, 0)), ((0, -THIGH, 0), (k, 0, 0))], (0, -SHIN, 0))
    return solve(reach, target, [(-120, 0), (0, 150)])


ARM_X, ARM_Z, ARM_BEND = _arm_pose()
LEG_X, KNEE_X = _leg_pose()

# Rest poses of the rider's animated nodes (local position, local Euler degrees). The body
# leans into the bars: the torso is pitched forward, the arms reach down to the grips with
# the elbows bent, the thighs run forward to the knees and the shins drop to the foot pegs.
RIDER_REST = {
    "Rig": ((0, 0, 0), (0, 0, 0)),
    "Rig/Bike/WheelFront": (FRONT_HUB, (0, 0, 0)),
    "Rig/Bike/WheelBack": (BACK_HUB, (0, 0, 0)),
    "Rig/Body": (BODY_AT, (0, 0, 0)),
    "Rig/Body/Torso": ((0, 0, 0), TORSO_LEAN),
    "Rig/Body/Torso/Head": ((0, 0.7, 0.02), (-20, 0, 0)),
    "Rig/Body/Torso/ArmL": ((-SHOULDER[0], SHOULDER[1], SHOULDER[2]), (ARM_X, 0, -ARM_Z)),
    "Rig/Body/Torso/ArmR": (SHOULDER, (ARM_X, 0, ARM_Z)),
    "Rig/Body/LegL": ((-HIP[0], HIP[1], HIP[2]), (LEG_X, 0, 0)),
    "Rig/Body/LegR": (HIP, (LEG_X, 0, 0)),
    "Rig/Body/LegL/KneeL": ((0, -THIGH, 0), (KNEE_X, 0, 0)),
    "Rig/Body/LegR/KneeR": ((0, -THIGH, 0), (KNEE_X, 0, 0)),
}

# The jetpack's middle, in the torso's frame: on the back of the chest (whose back face is at
# z -0.13), a little above its middle, so it leans and turns with the torso. The rider
# controller hangs the pack at PACK_OFFSET from its bone with the bone's own axes, so the bone
# node sits that far from the spot and keeps the torso's axes (pack up = spine, pack -z = out
# of the back).
PACK_ON_BACK = (0, 0.32, -0.13)
PACK_OFFSET = (-0.037, 0.149, 0)
JETPACK_BONE = "Rig/Body/Torso/JetpackBone"

# The helmets hang on a bone at the middle of the rider's own helmet with the head's axes; the
# magnet helmet takes that helmet's place (HatHair), the visor stays as the eyes under it.
HELMET_BONE = "Rig/Body/Torso/Head/HelmetBone"
HELMET_ON_HEAD = (0, 0.04, -0.02)
HAT_HAIR = "Rig/Body/Torso/Head/Helmet"


def wheel(name, pos, rim):
    return obj(name, pos, children=[
        cylinder("Tyre", (0, 0, 0), WHEEL_Y, 0.12, TYRE, rot=(0, 0, 90), segments=16),
        cylinder("Rim", (0, 0, 0), 0.24, 0.13, rim, rot=(0, 0, 90), segments=16),
        cylinder("Hub", (0, 0, 0), 0.07, 0.16, DARK, rot=(0, 0, 90), segments=8),
        # Two spokes across the rim make the spin readable from behind.
        box("Spoke1", (0, 0, 0), (0.14, 0.44, 0.04), DARK),
        box("Spoke2", (0, 0, 0), (0.14, 0.04, 0.44), DARK),
    ])


def bike_model(bike, trim):
    top, bottom = HEAD_TUBE
    gx, gy, gz = GRIP
    fork = obj("Fork", children=[
        tube("LegL", (0, top[1], top[2]), FRONT_HUB, 0.06, METAL, x=-0.1),
        tube("LegR", (0, top[1], top[2]), FRONT_HUB, 0.06, METAL, x=0.1),
        box("Crown", (0, top[1] - 0.06, top[2] + 0.02), (0.26, 0.05, 0.1), DARK),
    ])
    return obj("Bike", children=[
        tube("HeadTube", top, bottom, 0.09, DARK),
        tube("TopTube", (0, 0.8, 0.42), (0, 0.72, -0.3), 0.08, METAL),
        tube("DownTube", (0, 0.7, 0.46), (0, 0.3, 0.05), 0.08, METAL),
        tube("SwingArmL", (0, 0.36, -0.05), BACK_HUB, 0.06, METAL, x=-0.1),
        tube("SwingArmR", (0, 0.36, -0.05), BACK_HUB, 0.06, METAL, x=0.1),
        tube("Shock", (0, 0.74, -0.3), (0, 0.4, -0.42), 0.06, trim),
        box("Tank", (0, 0.74, 0.2), (0.3, 0.2, 0.46), bike, rot=(-8, 0, 0)),
        box("TankStripe", (0, 0.845, 0.2), (0.08, 0.02, 0.44), trim, rot=(-8, 0, 0)),
        box("Engine", (0, 0.38, 0.02), (0.24, 0.26, 0.38), DARK),
        box("Frame", (0, 0.52, -0.12), (0.22, 0.12, 0.3), METAL),
        box("Seat", (0, SEAT_TOP - 0.04, -0.3), (0.24, 0.08, 0.46), DARK),
        box("Tail", (0, 0.76, -0.64), (0.24, 0.1, 0.3), bike, rot=(-12, 0, 0)),
        box("FenderFront", (0, 0.7, 0.62), (0.16, 0.04, 0.42), bike, rot=(-10, 0, 0)),
        box("FenderBack", (0, 0.7, -0.72), (0.16, 0.04, 0.3), bike, rot=(25, 0, 0)),
        box("Plate", (0, 0.74, 0.6), (0.22, 0.12, 0.02), "#FFFFFF", rot=(-20, 0, 0)),
        box("Handlebar", (0, gy, gz), (gx * 2 - 0.1, 0.04, 0.04), DARK),
        box("GripL", (-gx, gy, gz), (0.14, 0.06, 0.06), TYRE),
        box("GripR", (gx, gy, gz), (0.14, 0.06, 0.06), TYRE),
        sphere("Headlight", (0, 0.86, 0.58), 0.06, LIGHT, unlit=True, segments=8, rings=5),
        box("Pegs", (0, PEG[1], PEG[2]), (PEG[0] * 2 + 0.1, 0.04, 0.06), METAL),
        cylinder("Exhaust", (0.19, 0.36, -0.48), 0.05, 0.46, METAL, rot=(80, 0, 0), segments=8),
        box("Taillight", (0, 0.8, -0.8), (0.16, 0.05, 0.02), "#E63946", unlit=True),
        fork,
        wheel("WheelFront", FRONT_HUB, METAL),
        wheel("WheelBack", BACK_HUB, METAL),
    ])


def arm(name, pos, rot, shirt, gloves, bend, side):
    """Upper arm from the shoulder, the forearm from a bent elbow, the hand on its grip."""
    return obj(name, pos, rot, children=[
        sphere("Shoulder", (0, -0.01, 0), 0.075, shirt, segments=8, rings=5),
        taper("Upper", (0, -UPPER_ARM / 2, 0), (0.09, 0.09), (0.12, 0.12), UPPER_ARM, shirt),
        obj("Elbow" + side, (0, -UPPER_ARM, 0), (bend, 0, 0), children=[
            taper("Fore", (0, -FOREARM / 2 + 0.02, 0), (0.075, 0.075), (0.095, 0.095), FOREARM - 0.04, shirt),
            box("Glove", (0, -FOREARM, 0.0), (0.1, 0.1, 0.1), gloves),
        ]),
    ])


def leg(side, pos, rot, trousers, boots, knee_rot):
    return obj("Leg" + side, pos, rot, children=[
        taper("Thigh", (0, -THIGH / 2, 0), (0.13, 0.14), (0.17, 0.18), THIGH, trousers),
        obj("Knee" + side, (0, -THIGH, 0), knee_rot, children=[
            taper("Shin", (0, -SHIN / 2, 0), (0.1, 0.11), (0.13, 0.14), SHIN, trousers),
            # The boot's sole meets the peg: its toe points forward whatever the shin's slope.
            box("Shoe", (0, -SHIN - 0.02, 0.05), (0.13, 0.1, 0.24), boots, rot=(-(LEG_X + KNEE_X), 0, 0)),
        ]),
    ])


def feature(kind, trim, helmet):
    """The one thing each rider wears that no other does, hung on the head or the torso."""
    head, torso = [], []
    if kind == "ponytail":
        head += [box("Ponytail", (0, -0.04, -0.2), (0.07, 0.2, 0.06), trim, rot=(-35, 0, 0)),
                 box("PonytailTip", (0, -0.15, -0.27), (0.06, 0.1, 0.05), trim, rot=(-55, 0, 0))]
    elif kind == "crest":
        head += [wedge("Crest", (0, 0.24, -0.03), (0.05, 0.1, 0.3), trim, rot=(0, 180, 0))]
    elif kind == "scarf":
        torso += [box("Scarf", (0, 0.58, 0), (0.26, 0.07, 0.24), trim),
                  box("ScarfTail", (0.06, 0.46, -0.16), (0.09, 0.24, 0.03), trim, rot=(-20, 0, 10))]
    elif kind == "ears":
        head += [wedge("EarL", (-0.1, 0.21, -0.02), (0.07, 0.1, 0.08), trim, rot=(0, 0, 20)),
                 wedge("EarR", (0.1, 0.21, -0.02), (0.07, 0.1, 0.08), trim, rot=(0, 0, -20))]
    elif kind == "pads":
        torso += [box("PadL", (-0.22, 0.52, 0), (0.16, 0.06, 0.22), trim, rot=(0, 0, 15)),
                  box("PadR", (0.22, 0.52, 0), (0.16, 0.06, 0.22), trim, rot=(0, 0, -15))]
    elif kind == "antenna":
        head += [box("Antenna", (0.08, 0.28, -0.06), (0.02, 0.16, 0.02), DARK),
                 sphere("AntennaTip", (0.08, 0.37, -0.06), 0.035, trim, segments=6, rings=4, unlit=True)]
    elif kind == "spikes":
        head += [wedge(f"Spike{i}", (0, 0.2 - 0.03 * abs(i - 1), 0.06 - 0.1 * i), (0.04, 0.07, 0.07), trim,
                       rot=(-20 - 25 * i, 180, 0)) for i in range(3)]
    elif kind == "goggles":
        head += [box("Goggles", (0, 0.14, 0.1), (0.26, 0.05, 0.06), trim, rot=(-35, 0, 0)),
                 box("Strap", (0, 0.1, -0.02), (0.34, 0.03, 0.28), DARK)]
    return head, torso


HELMET_SHAPE = (1, 0.95, 1.12)


def helmet_shell(colour, parts):
    """The rider's helmet with what is fixed on it (placed in the head's frame), so the magnet
    helmet, which takes the helmet's place, hides them with it."""
    shell = sphere("Helmet", HELMET_ON_HEAD, 0.17, colour, scale=HELMET_SHAPE)
    for part in parts:
        at = part.get("position", [0, 0, 0])
        part["position"] = r3(tuple((a - h) / k for a, h, k in zip(at, HELMET_ON_HEAD, HELMET_SHAPE)))
    shell["children"] = parts
    return shell


def rider_model(name, bike, shirt, trousers, helmet, skin, trim, kind):
    R = RIDER_REST
    head_extra, torso_extra = feature(kind, trim, helmet)
    body = obj("Body", R["Rig/Body"][0], children=[
        box("Hips", (0, 0.0, 0.0), (0.3, 0.14, 0.22), trousers),
        obj("Torso", R["Rig/Body/Torso"][0], R["Rig/Body/Torso"][1], children=[
            # Shoulders wider than the waist, the chest a little deeper than the belly.
            taper("Chest", (0, 0.3, 0), (0.3, 0.19), (0.44, 0.25), 0.44, shirt),
            box("Band", (0, 0.36, 0), (0.38, 0.06, 0.235), trim),
            box("Belt", (0, 0.06, 0), (0.31, 0.07, 0.2), DARK),
            cylinder("Neck", (0, 0.57, 0.01), 0.055, 0.12, skin, segments=8),
            obj("Head", R["Rig/Body/Torso/Head"][0], R["Rig/Body/Torso/Head"][1], children=[
                sphere("Face", (0, -0.01, 0.01), 0.125, skin, segments=10, rings=6),
                helmet_shell(helmet, [box("Chin", (0, -0.12, 0.13), (0.18, 0.05, 0.06), helmet, rot=(15, 0, 0)),
                                      box("Stripe", (0, 0.2, -0.02), (0.06, 0.02, 0.3), trim)] + head_extra),
                box("Visor", (0, 0.02, 0.15), (0.24, 0.07, 0.08), DARK, rot=(-8, 0, 0)),
                obj("HelmetBone", HELMET_ON_HEAD),
            ]),
            arm("ArmL", R["Rig/Body/Torso/ArmL"][0], R["Rig/Body/Torso/ArmL"][1], shirt, DARK, ARM_BEND, "L"),
            arm("ArmR", R["Rig/Body/Torso/ArmR"][0], R["Rig/Body/Torso/ArmR"][1], shirt, DARK, ARM_BEND, "R"),
            obj("JetpackBone", tuple(a - b for a, b in zip(PACK_ON_BACK, PACK_OFFSET))),
        ] + torso_extra),
        leg("L", R["Rig/Body/LegL"][0], R["Rig/Body/LegL"][1], trousers, DARK, R["Rig/Body/LegL/KneeL"][1]),
        leg("R", R["Rig/Body/LegR"][0], R["Rig/Body/LegR"][1], trousers, DARK, R["Rig/Body/LegR/KneeR"][1]),
    ])
    anim = {"type": "Animation", "clip": "Running_Run", "playAutomatically": True, "clips": rider_clips()}
    # Clips on the game's clock: held by the pause, slowed by the tutorial.
    speed = {"type": "AnimationSpeed"}
    # The board gear (without it the rider can never mount a hoverboard) and the jetpack's hanger.
    gear = [{"type": "HelmetController", "HelmetBone": HELMET_BONE, "HatHair": HAT_HAIR},
            {"type": "JetpackController", "JetpackBone": JETPACK_BONE}]
    model = obj(name, scale=(MODEL_SCALE,) * 3, components=[anim, speed] + gear,
                children=[obj("Rig", children=[bike_model(bike, trim), body])])
    if triangles(model) > RIDER_TRIANGLES:
        raise SystemExit(f"{name}: {triangles(model)} triangles, more than {RIDER_TRIANGLES}")
    return model


# What a phone draws for one rider with its bike, every frame of a run.
RIDER_TRIANGLES = 3000


def triangles(node):
    """Triangles the engine builds for a model's drawn parts (its primitives and meshes)."""
    count = 0
    for c in node.get("components", []):
        if c.get("type") != "MeshRenderer":
            continue
        m = c["mesh"]
        if isinstance(m, str):
            count += 12  # the tapered boxes: six four-sided faces
        elif m["primitive"] == "box":
            count += 12
        elif m["primitive"] == "wedge":
            count += 8
        elif m["primitive"] == "cylinder":
            count += 4 * m["segments"]
        elif m["primitive"] == "sphere":
            count += m["segments"] * (2 * m["rings"] - 2)
    return count + sum(triangles(ch) for ch in node.get("children", []))


# The deck sits under the wheels: the board holder lifts the rider 0.3 while a board is used.
BOARD_REST = {
    "Hover": ((0, -0.1, 0.02), (0, 0, 0)),
    "Hover/WingL": ((-0.34, 0, -0.3), (0, 0, 0)),
    "Hover/WingR": ((0.34, 0, -0.3), (0, 0, 0)),
    "Hover/Jets": ((0, -0.07, 0), (0, 0, 0)),
}
WINGS_OPEN = 55  # degrees each wing swings out on the fast ride


def board_model(name, deck, trim, jets):
    B = BOARD_REST
    hover = obj("Hover", B["Hover"][0], children=[
        box("Deck", (0, 0, 0), (0.62, 0.08, 1.9), deck),
        box("Stripe", (0, 0.045, 0), (0.14, 0.01, 1.7), trim),
        # A nose that tapers and lifts, a kicked-up tail, rails along both edges and two grip
        # pads where the wheels stand: a board, not a plank, seen from above or behind.
        taper("Nose", (0, 0.02, 1.06), (0.62, 0.08), (0.3, 0.06), 0.22, deck, rot=(80, 0, 0)),
        wedge("Tail", (0, 0.06, -1.02), (0.62, 0.1, 0.16), trim, rot=(0, 180, 0)),
        box("RailL", (-0.32, 0.0, 0), (0.04, 0.11, 1.8), trim),
        box("RailR", (0.32, 0.0, 0), (0.04, 0.11, 1.8), trim),
        box("PadFront", (0, 0.045, 0.55), (0.46, 0.012, 0.36), DARK),
        box("PadBack", (0, 0.045, -0.5), (0.46, 0.012, 0.36), DARK),
        cylinder("Badge", (0, 0.05, 0), 0.12, 0.012, trim, segments=12),
        obj("WingL", B["Hover/WingL"][0], children=[box("Flap", (0, 0, -0.25), (0.1, 0.04, 0.5), trim)]),
        obj("WingR", B["Hover/WingR"][0], children=[box("Flap", (0, 0, -0.25), (0.1, 0.04, 0.5), trim)]),
        obj("Jets", B["Hover/Jets"][0], children=[
            box("JetFront", (0, 0, 0.6), (0.4, 0.04, 0.3), jets, unlit=True),
            box("JetBack", (0, 0, -0.6), (0.4, 0.04, 0.3), jets, unlit=True),
        ]),
    ])
    anim = {"type": "Animation", "clip": "Hb_Ride", "playAutomatically": True, "clips": board_clips()}
    return obj(name, components=[anim, {"type": "AnimationSpeed"}], children=[hover])


ROCKET_REST = {
    "Rocket": ((0, 0.32, 0.05), (0, 0, 0)),
    "Rocket/Flame": ((0, 0, -1.0), (0, 0, 0)),
}


def rocket_model():
    body = "#EDEDED"
    anim = {"type": "Animation", "clip": "", "playAutomatically": False, "clips": rocket_clips()}
    rocket = obj("Rocket", ROCKET_REST["Rocket"][0], children=[
        cylinder("Hull", (0, 0, 0), 0.3, 1.7, body, rot=(90, 0, 0), segments=14),
        cylinder("Band", (0, 0, 0.35), 0.31, 0.18, "#D7263D", rot=(90, 0, 0), segments=14),
        sphere("Nose", (0, 0, 0.85), 0.3, "#D7263D", scale=(1, 1, 1.6)),
        wedge("FinL", (-0.36, 0, -0.7), (0.32, 0.06, 0.4), "#D7263D", rot=(0, 0, 0)),
        wedge("FinR", (0.36, 0, -0.7), (0.32, 0.06, 0.4), "#D7263D"),
        wedge("FinTop", (0, 0.34, -0.7), (0.06, 0.32, 0.4), "#D7263D"),
        cylinder("Nozzle", (0, 0, -0.9), 0.2, 0.14, DARK, rot=(90, 0, 0), segments=12),
        obj("Flame", ROCKET_REST["Rocket/Flame"][0], children=[
            sphere("Outer", (0, 0, -0.2), 0.2, ORANGE, scale=(1, 1, 2.2), unlit=True),
            sphere("Inner", (0, 0, -0.12), 0.12, FLAME, scale=(1, 1, 2.2), unlit=True),
        ]),
    ])
    return obj("DeathRocket", components=[anim, {"type": "AnimationSpeed"}], children=[rocket])


# --- clip building -----------------------------------------------------------------------
def clip(name, length, wrap, rest, frames):
    """frames: list of (time, {node: pose}); a pose is a dict with any of
    "p" (position offset from rest), "P" (absolute position), "r" (Euler offset from rest),
    "s" (scale). Nodes a clip never names hold their rest pose for its length."""
    channels = {}
    for t, poses in frames:
        for node, pose in poses.items():
            if node not in rest:
                raise SystemExit(f"{name}: unknown node {node}")
            ch = channels.setdefault(node, {"position": [], "rotation": [], "scale": []})
            pos, rot = rest[node]
            if "P" in pose or "p" in pose:
                p = pose["P"] if "P" in pose else add(pos, pose["p"])
                ch["position"].append([round(t, 4)] + r3(p))
            if "r" in pose:
                ch["rotation"].append([round(t, 4)] + r3(add(rot, pose["r"])))
            if "s" in pose:
                ch["scale"].append([round(t, 4)] + r3(pose["s"]))
    curves = []
    for node, (pos, rot) in rest.items():
        ch = channels.get(node, {"position": [], "rotation": [], "scale": []})
        c = {"path": node}
        c["position"] = ch["position"] or [[0] + r3(pos)]
        c["rotation"] = ch["rotation"] or [[0] + r3(rot)]
        if ch["scale"]:
            c["scale"] = ch["scale"]
        elif any(n == node for n in SCALED):
            c["scale"] = [[0, 1, 1, 1]]
        curves.append(c)
    return {"name": name, "wrapMode": wrap, "length": length, "curves": curves}


SCALED = {"Hover", "Hover/Jets", "Rocket/Flame"}


def spin_keys(length, turns=1.0, start=0.0, stop=None, steps_per_turn=4):
    """Wheel rotation keys: `turns` forward revolutions between start and stop."""
    stop = length if stop is None else stop
    n = max(2, int(round(turns * steps_per_turn)) + 1)
    out = []
    for i in range(n):
        f = i / (n - 1)
        out.append((start + (stop - start) * f, {"r": (360.0 * turns * f, 0, 0)}))
    return out


def merge(*tracks):
    """Joins per-node key lists [(time, {node: pose})] into one frame list."""
    frames = {}
    for track in tracks:
        for t, poses in track:
            frames.setdefault(round(t, 4), {}).update(poses)
    return sorted(frames.items())


def node(path, keys):
    return [(t, {path: pose}) for t, pose in keys]


def pivot_turn(path, rest, pivot, keys):
    """Keys turning node `path` about `pivot` (given in its parent's space): [(time, euler)]
    or [(time, euler, shift)] with the turned node then moved by `shift`."""
    out = []
    for k in keys:
        t, e = k[0], k[1]
        shift = k[2] if len(k) > 2 else (0, 0, 0)
        out.append((t, {path: {"P": add(about(pivot, rest[path][0], e), shift), "r": e}}))
    return out


# --- rider clips -------------------------------------------------------------------------
RIG = "Rig"
# The whole rider (and what rides under it: board, rocket, gear) is drawn at this size, so the
# follow camera at its fixed distance sees the road ahead over the rider's head. Only the
# drawing shrinks: the rider's lanes, rays and jumps are the controller's, in world units.
MODEL_SCALE = 0.6
WF, WB = "Rig/Bike/WheelFront", "Rig/Bike/WheelBack"
BODY, TORSO, HEAD = "Rig/Body", "Rig/Body/Torso", "Rig/Body/Torso/Head"
ARM_L, ARM_R = "Rig/Body/Torso/ArmL", "Rig/Body/Torso/ArmR"
LEG_L, LEG_R = "Rig/Body/LegL", "Rig/Body/LegR"
KNEE_L, KNEE_R = "Rig/Body/LegL/KneeL", "Rig/Body/LegR/KneeR"
CENTRE = (0, 0.85, 0)  # the middle of rider and bike: flips turn about it
# A slide lays the bike on its side about the tyres' contact line; this moves it back under
# the rider's lane so the body stays over the lane it slides along.
LAY_SHIFT = (0.6, 0, 0)
HB_LAY_SHIFT = (-0.55, 0, 0)
HANDS = (0, 2.35, -0.1)  # where the hands hold the chopper's rope


def wheels(length, turns):
    return merge(node(WF, spin_keys(length, turns)), node(WB, spin_keys(length, turns)))


def rider_clips():
    R = RIDER_REST
    clips = []

    def add_clip(name, length, wrap, *tracks):
        clips.append(clip(name, length, wrap, R, merge(*tracks)))

    # -- bike set --
    add_clip("Running_Run", 0.5, "Loop", wheels(0.5, 1),
             node(BODY, [(0, {"p": (0, 0, 0)}), (0.25, {"p": (0, 0.025, 0)}), (0.5, {"p": (0, 0, 0)})]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.25, {"r": (4, 0, 0)}), (0.5, {"r": (0, 0, 0)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.25, {"r": (-4, 0, 0)}), (0.5, {"r": (0, 0, 0)})]))
    for name, side in (("Running_MoveLeft", 1), ("Running_MoveRight", -1)):
        add_clip(name, 0.35, "Once", wheels(0.35, 0.75),
                 node(RIG, [(0, {"r": (0, 0, 0)}), (0.12, {"r": (0, -side * 8, side * 20)}), (0.35, {"r": (0, 0, 0)})]),
                 node(TORSO, [(0, {"r": (0, 0, 0)}), (0.14, {"r": (0, 0, side * 12)}), (0.35, {"r": (0, 0, 0)})]),
                 node(HEAD, [(0, {"r": (0, 0, 0)}), (0.14, {"r": (0, side * 15, 0)}), (0.35, {"r": (0, 0, 0)})]))
    add_clip("Running_Jump", 0.55, "Once", wheels(0.55, 0.5),
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.2, (-18, 0, 0)), (0.55, (0, 0, 0))]),
             node(BODY, [(0, {"p": (0, 0, 0)}), (0.2, {"p": (0, 0.14, 0)}), (0.55, {"p": (0, 0, 0)})]),
             node(LEG_L, [(0, {"r": (0, 0, 0)}), (0.2, {"r": (-15, 0, -10)}), (0.55, {"r": (0, 0, 0)})]),
             node(LEG_R, [(0, {"r": (0, 0, 0)}), (0.2, {"r": (-15, 0, 10)}), (0.55, {"r": (0, 0, 0)})]))
    # A backflip about the middle of the bike.
    add_clip("Running_Flip", 0.8, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.1, (-30, 0, 0)), (0.3, (-150, 0, 0)),
                                         (0.5, (-270, 0, 0)), (0.7, (-360, 0, 0)), (0.8, (-360, 0, 0))]),
             node(BODY, [(0, {"p": (0, 0, 0)}), (0.3, {"p": (0, -0.12, 0.05)}), (0.7, {"p": (0, 0, 0)})]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (22, 0, 0)}), (0.7, {"r": (0, 0, 0)})]))
    # A barrel roll, arms thrown out.
    add_clip("Running_DoubleJump", 0.7, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.15, (0, 0, 90)), (0.3, (0, 0, 180)),
                                         (0.45, (0, 0, 270)), (0.6, (0, 0, 360)), (0.7, (0, 0, 360))]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (40, 0, -60)}), (0.6, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (40, 0, 60)}), (0.6, {"r": (0, 0, 0)})]))
    # Falling: nose down, legs reaching for the pegs; it holds and keeps playing until the landing.
    add_clip("Running_JumpDrop", 0.4, "ClampForever", wheels(0.4, 0.25),
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.4, (10, 0, 0))]),
             node(BODY, [(0, {"p": (0, 0, 0)}), (0.4, {"p": (0, 0.1, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (-25, 0, -20)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (-25, 0, 20)})]),
             node(LEG_L, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (25, 0, 0)})]),
             node(LEG_R, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (25, 0, 0)})]))
    add_clip("Running_JumpLand", 0.3, "Once", wheels(0.3, 0.6),
             node(BODY, [(0, {"p": (0, 0, 0)}), (0.08, {"p": (0, -0.16, 0.04)}), (0.3, {"p": (0, 0, 0)})]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.08, {"r": (18, 0, 0)}), (0.3, {"r": (0, 0, 0)})]),
             pivot_turn(RIG, R, (0, 0, 0.6), [(0, (0, 0, 0)), (0.08, (4, 0, 0)), (0.3, (0, 0, 0))]))
    # The slide: the bike laid down on its side, the rider flat along it.
    add_clip("Running_Duck", 0.9, "Once", wheels(0.9, 1.5),
             pivot_turn(RIG, R, (0, 0, 0), [(0, (0, 0, 0)), (0.15, (0, 0, 72), LAY_SHIFT), (0.72, (0, 0, 72), LAY_SHIFT),
                                            (0.9, (0, 0, 0))]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (45, 0, 0)}), (0.72, {"r": (45, 0, 0)}), (0.9, {"r": (0, 0, 0)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (-30, 0, 0)}), (0.72, {"r": (-30, 0, 0)}), (0.9, {"r": (0, 0, 0)})]),
             node(LEG_R, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (0, 0, 35)}), (0.72, {"r": (0, 0, 35)}), (0.9, {"r": (0, 0, 0)})]))
    # Thrown back over the tail while the bike rears up.
    add_clip("Running_HitLarge", 1.0, "Once",
             pivot_turn(RIG, R, (0, 0, -0.55), [(0, (0, 0, 0)), (0.25, (-45, 0, 0)), (0.7, (-80, 0, 0)), (1.0, (-90, 0, 0))]),
             node(BODY, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.3, {"p": (0, 0.5, -0.5), "r": (-80, 0, 0)}),
                         (1.0, {"p": (0, -0.5, -1.2), "r": (-160, 0, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (-90, 0, -50)}), (1.0, {"r": (-120, 0, -70)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (-90, 0, 50)}), (1.0, {"r": (-120, 0, 70)})]))
    add_clip("Running_Stumble", 0.5, "Once", wheels(0.5, 1),
             pivot_turn(RIG, R, (0, 0, 0), [(0, (0, 0, 0)), (0.1, (0, 0, 12)), (0.22, (0, 0, -10)), (0.34, (0, 0, 6)),
                                            (0.5, (0, 0, 0))]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.12, {"r": (-25, 0, 0)}), (0.5, {"r": (0, 0, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.12, {"r": (20, 0, -55)}), (0.5, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.12, {"r": (20, 0, 55)}), (0.5, {"r": (0, 0, 0)})]))
    # Sinking in water, arms flailing above the surface.
    add_clip("Running_Swim", 1.4, "Once",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.4, {"p": (0, -0.6, 0), "r": (12, 0, 6)}),
                        (1.4, {"p": (0, -1.3, 0), "r": (20, 0, -6)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (-110, 0, -30)}), (0.6, {"r": (-80, 0, -60)}),
                          (0.9, {"r": (-120, 0, -30)}), (1.2, {"r": (-80, 0, -60)}), (1.4, {"r": (-110, 0, -30)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (-80, 0, 60)}), (0.6, {"r": (-120, 0, 30)}),
                          (0.9, {"r": (-80, 0, 60)}), (1.2, {"r": (-120, 0, 30)}), (1.4, {"r": (-80, 0, 60)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.6, {"r": (-35, 0, 0)}), (1.4, {"r": (-35, 0, 0)})]))
    # Grinding: the bike turned across the rail, arms out for balance.
    grind_pose = {"r": (0, 70, 0)}
    add_clip("Running_GrindStart", 0.4, "Once",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.15, {"p": (0, 0.25, 0), "r": (0, 40, 0)}),
                        (0.4, {"p": (0, 0, 0), **grind_pose})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (30, 0, -70)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (30, 0, 70)})]),
             node(BODY, [(0, {"p": (0, 0, 0)}), (0.4, {"p": (0, 0.05, 0)})]))
    add_clip("Running_GrindIdle", 0.6, "Loop",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 70, 0)}), (0.3, {"p": (0, 0, 0), "r": (0, 70, 5)}),
                        (0.6, {"p": (0, 0, 0), "r": (0, 70, 0)})]),
             node(ARM_L, [(0, {"r": (30, 0, -70)}), (0.3, {"r": (30, 0, -60)}), (0.6, {"r": (30, 0, -70)})]),
             node(ARM_R, [(0, {"r": (30, 0, 70)}), (0.3, {"r": (30, 0, 80)}), (0.6, {"r": (30, 0, 70)})]),
             node(BODY, [(0, {"p": (0, 0.05, 0)})]))
    # Clipped by something moving: spun round and dropped on the side.
    add_clip("Running_HitMoving", 1.2, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.2, (0, 120, 0)), (0.4, (0, 240, 0)), (0.6, (0, 360, 0))]),
             node(BODY, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.6, {"p": (0, 0.3, 0), "r": (0, 0, 40)}),
                         (1.2, {"p": (-0.9, -0.7, 0), "r": (0, 0, 90)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.6, {"r": (-100, 0, -60)}), (1.2, {"r": (-150, 0, -40)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.6, {"r": (-100, 0, 60)}), (1.2, {"r": (-150, 0, 40)})]))
    # Hit while jumping: over the bars, the bike tipping onto its front wheel.
    add_clip("Running_HitJump", 1.0, "Once",
             pivot_turn(RIG, R, (0, 0, 0.6), [(0, (0, 0, 0)), (0.3, (35, 0, 0)), (1.0, (20, 0, 0))]),
             node(BODY, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.35, {"p": (0, 0.6, 0.8), "r": (60, 0, 0)}),
                         (1.0, {"p": (0, -0.6, 1.8), "r": (150, 0, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (-130, 0, -20)}), (1.0, {"r": (-160, 0, -30)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (-130, 0, 20)}), (1.0, {"r": (-160, 0, 30)})]))
    # Hit while sliding: head snapped back, bike and rider roll flat.
    add_clip("Running_HitDuck", 0.9, "Once",
             pivot_turn(RIG, R, (0, 0, 0), [(0, (0, 0, 0)), (0.25, (0, 0, 60)), (0.9, (0, 0, 90))]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (-45, 0, 0)}), (0.9, {"r": (-30, 0, 0)})]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.2, {"r": (-50, 0, 0)}), (0.9, {"r": (-60, 0, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (-140, 0, -30)}), (0.9, {"r": (-150, 0, -60)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (-140, 0, 30)}), (0.9, {"r": (-150, 0, 60)})]))
    # The rocket ride: hoisted onto the rocket (its top is at y 0.62), arms up, then thrown off.
    seat = (0, 0.62, 0.05)
    add_clip("Running_DeathRocketStart", 0.8, "Once",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.4, {"p": (0, 0.9, 0), "r": (-15, 0, 0)}),
                        (0.8, {"P": seat, "r": (-5, 0, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (-120, 0, -20)}), (0.8, {"r": (-150, 0, -25)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (-120, 0, 20)}), (0.8, {"r": (-150, 0, 25)})]))
    add_clip("Running_DeathRocketLoop", 1.0, "Loop",
             node(RIG, [(0, {"P": seat, "r": (-5, 0, 0)}), (0.25, {"P": add(seat, (0, 0.04, 0)), "r": (-5, 0, 6)}),
                        (0.75, {"P": add(seat, (0, -0.02, 0)), "r": (-5, 0, -6)}), (1.0, {"P": seat, "r": (-5, 0, 0)})]),
             node(ARM_L, [(0, {"r": (-150, 0, -25)}), (0.5, {"r": (-170, 0, -45)}), (1.0, {"r": (-150, 0, -25)})]),
             node(ARM_R, [(0, {"r": (-150, 0, 25)}), (0.5, {"r": (-170, 0, 5)}), (1.0, {"r": (-150, 0, 25)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.5, {"r": (-15, 0, 0)}), (1.0, {"r": (0, 0, 0)})]))
    add_clip("Running_DeathRocketEnd", 1.2, "Once",
             node(RIG, [(0, {"P": seat, "r": (-5, 0, 0)}), (0.3, {"P": (0, 1.4, 0.6), "r": (60, 0, 0)}),
                        (0.7, {"P": (0, 0.9, 1.4), "r": (160, 0, 10)}), (1.2, {"P": (0, 0.0, 2.0), "r": (180, 0, 20)})]),
             node(ARM_L, [(0, {"r": (-150, 0, -25)}), (0.5, {"r": (-100, 0, -80)}), (1.2, {"r": (-40, 0, -80)})]),
             node(ARM_R, [(0, {"r": (-150, 0, 25)}), (0.5, {"r": (-100, 0, 80)}), (1.2, {"r": (-40, 0, 80)})]))

    # -- hoverboard set: no wheel spin, the rider stands taller on the pegs --
    add_clip("Hb_Ride", 0.8, "Loop",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.2, {"p": (0, 0.04, 0), "r": (0, 0, 4)}),
                        (0.4, {"p": (0, 0.07, 0), "r": (0, 0, 0)}), (0.6, {"p": (0, 0.04, 0), "r": (0, 0, -4)}),
                        (0.8, {"p": (0, 0, 0), "r": (0, 0, 0)})]),
             node(BODY, [(0, {"p": (0, 0.05, 0)}), (0.4, {"p": (0, 0.1, 0)}), (0.8, {"p": (0, 0.05, 0)})]),
             node(TORSO, [(0, {"r": (-8, 0, 0)}), (0.4, {"r": (-4, 0, 0)}), (0.8, {"r": (-8, 0, 0)})]))
    for name, side in (("Hb_Turn_left", 1), ("Hb_Turn_Right", -1)):
        add_clip(name, 0.4, "Once",
                 node(RIG, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (0, -side * 12, side * 28)}), (0.4, {"r": (0, 0, 0)})]),
                 node(TORSO, [(0, {"r": (-8, 0, 0)}), (0.15, {"r": (-8, 0, side * 15)}), (0.4, {"r": (-8, 0, 0)})]),
                 node(ARM_L if side > 0 else ARM_R,
                      [(0, {"r": (0, 0, 0)}), (0.15, {"r": (30, 0, -side * 50)}), (0.4, {"r": (0, 0, 0)})]))
    add_clip("Hb_Jump_01", 0.55, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.2, (-12, 0, 0)), (0.55, (0, 0, 0))]),
             node(BODY, [(0, {"p": (0, 0.05, 0)}), (0.2, {"p": (0, 0.18, 0)}), (0.55, {"p": (0, 0.05, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.2, {"r": (40, 0, 30)}), (0.55, {"r": (0, 0, 0)})]))
    add_clip("Hb_Jump_02", 0.8, "Once",
             pivot_turn(RIG, R, (0, 0, 0), [(0, (0, 0, 0)), (0.15, (0, 60, 0)), (0.35, (0, 180, 0)),
                                            (0.55, (0, 300, 0)), (0.7, (0, 360, 0)), (0.8, (0, 360, 0))]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (20, 0, -80)}), (0.7, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (20, 0, 80)}), (0.7, {"r": (0, 0, 0)})]))
    add_clip("Hb_Jump_03", 0.8, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.1, (30, 0, 0)), (0.3, (150, 0, 0)),
                                         (0.5, (270, 0, 0)), (0.7, (360, 0, 0)), (0.8, (360, 0, 0))]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (25, 0, 0)}), (0.7, {"r": (0, 0, 0)})]))
    add_clip("Hb_Double_Jump", 0.7, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.15, (0, 0, -90)), (0.3, (0, 0, -180)),
                                         (0.45, (0, 0, -270)), (0.6, (0, 0, -360)), (0.7, (0, 0, -360))]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (40, 0, -60)}), (0.6, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (40, 0, 60)}), (0.6, {"r": (0, 0, 0)})]))
    add_clip("Hb_Jump_Drop", 0.4, "ClampForever",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.4, (8, 0, 0))]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (-40, 0, -35)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (-40, 0, 35)})]),
             node(BODY, [(0, {"p": (0, 0.05, 0)}), (0.4, {"p": (0, 0.14, 0)})]))
    add_clip("Hb_Jump_Land", 0.3, "Once",
             node(BODY, [(0, {"p": (0, 0.05, 0)}), (0.08, {"p": (0, -0.14, 0.04)}), (0.3, {"p": (0, 0.05, 0)})]),
             node(TORSO, [(0, {"r": (-8, 0, 0)}), (0.08, {"r": (15, 0, 0)}), (0.3, {"r": (-8, 0, 0)})]))
    add_clip("Hb_Duck", 0.9, "Once",
             pivot_turn(RIG, R, (0, 0, 0), [(0, (0, 0, 0)), (0.15, (0, 0, -65), HB_LAY_SHIFT),
                                            (0.72, (0, 0, -65), HB_LAY_SHIFT), (0.9, (0, 0, 0))]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (50, 0, 0)}), (0.72, {"r": (50, 0, 0)}), (0.9, {"r": (0, 0, 0)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.15, {"r": (-35, 0, 0)}), (0.72, {"r": (-35, 0, 0)}), (0.9, {"r": (0, 0, 0)})]))
    add_clip("Hb_Stumble", 0.5, "Once",
             pivot_turn(RIG, R, (0, 0, 0), [(0, (0, 0, 0)), (0.1, (0, 0, -14)), (0.22, (0, 0, 12)), (0.34, (0, 0, -6)),
                                            (0.5, (0, 0, 0))]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.12, {"r": (20, 0, -65)}), (0.5, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.12, {"r": (20, 0, 65)}), (0.5, {"r": (0, 0, 0)})]))
    add_clip("Hb_Swim", 1.4, "Once",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.4, {"p": (0, -0.7, 0), "r": (-12, 0, -6)}),
                        (1.4, {"p": (0, -1.4, 0), "r": (-20, 0, 6)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (-120, 0, -30)}), (0.7, {"r": (-80, 0, -60)}),
                          (1.05, {"r": (-120, 0, -30)}), (1.4, {"r": (-80, 0, -60)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (-80, 0, 60)}), (0.7, {"r": (-120, 0, 30)}),
                          (1.05, {"r": (-80, 0, 60)}), (1.4, {"r": (-120, 0, 30)})]))
    add_clip("Hb_Grind_Start", 0.4, "Once",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.15, {"p": (0, 0.3, 0), "r": (0, -45, 0)}),
                        (0.4, {"p": (0, 0, 0), "r": (0, -80, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (30, 0, -75)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.4, {"r": (30, 0, 75)})]))
    add_clip("Hb_Grind_Idle", 0.6, "Loop",
             node(RIG, [(0, {"p": (0, 0, 0), "r": (0, -80, 0)}), (0.3, {"p": (0, 0, 0), "r": (0, -80, -6)}),
                        (0.6, {"p": (0, 0, 0), "r": (0, -80, 0)})]),
             node(ARM_L, [(0, {"r": (30, 0, -75)}), (0.3, {"r": (30, 0, -85)}), (0.6, {"r": (30, 0, -75)})]),
             node(ARM_R, [(0, {"r": (30, 0, 75)}), (0.3, {"r": (30, 0, 65)}), (0.6, {"r": (30, 0, 75)})]))
    # Downhill and mega-ramp tuck: flat on the tank, arms swept back.
    fast_torso, fast_arm_l, fast_arm_r = (40, 0, 0), (70, 0, -15), (70, 0, 15)
    add_clip("Hb_Fast", 0.5, "Loop",
             pivot_turn(RIG, R, CENTRE, [(0, (6, 0, 0)), (0.25, (6, 0, 0)), (0.5, (6, 0, 0))]),
             node(TORSO, [(0, {"r": fast_torso}), (0.25, {"r": add(fast_torso, (3, 0, 0))}), (0.5, {"r": fast_torso})]),
             node(ARM_L, [(0, {"r": fast_arm_l}), (0.25, {"r": add(fast_arm_l, (8, 0, 0))}), (0.5, {"r": fast_arm_l})]),
             node(ARM_R, [(0, {"r": fast_arm_r}), (0.25, {"r": add(fast_arm_r, (-8, 0, 0))}), (0.5, {"r": fast_arm_r})]),
             node(HEAD, [(0, {"r": (-20, 0, 0)})]))
    add_clip("Hb_Ride2Fast", 0.5, "Once",
             pivot_turn(RIG, R, CENTRE, [(0, (0, 0, 0)), (0.5, (6, 0, 0))]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.5, {"r": fast_torso})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.5, {"r": fast_arm_l})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.5, {"r": fast_arm_r})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.5, {"r": (-20, 0, 0)})]))
    # The board runs out: a wobble and a drop back onto the road.
    add_clip("Hb_Expire", 0.8, "Once",
             node(RIG, [(0, {"p": (0, 0.3, 0), "r": (0, 0, 0)}), (0.2, {"p": (0, 0.25, 0), "r": (0, 0, 10)}),
                        (0.4, {"p": (0, 0.15, 0), "r": (0, 0, -10)}), (0.6, {"p": (0, 0.0, 0), "r": (0, 0, 5)}),
                        (0.8, {"p": (0, 0, 0), "r": (0, 0, 0)})]),
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (20, 0, -60)}), (0.8, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.3, {"r": (20, 0, 60)}), (0.8, {"r": (0, 0, 0)})]))

    # -- the select screen: a hello once the rider is picked, then a long idle while looked at --
    wave = (-115, 0, 30)
    add_clip("Character_Select", 2.0, "Once",
             pivot_turn(RIG, R, BACK_HUB, [(0, (0, 0, 0)), (0.35, (-9, 0, 0)), (0.7, (-6, 0, 0)), (1.5, (-6, 0, 0)),
                                           (2.0, (0, 0, 0))]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (-22, 0, 0)}), (1.6, {"r": (-22, 0, 0)}),
                          (2.0, {"r": (0, 0, 0)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (12, -18, 0)}), (1.6, {"r": (12, -18, 0)}),
                         (2.0, {"r": (0, 0, 0)})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (0.35, {"r": wave})] +
                  [(0.35 + 0.2 * (i + 1), {"r": add(wave, (0, 0, 22 if i % 2 == 0 else 0))}) for i in range(6)] +
                  [(2.0, {"r": (0, 0, 0)})]),
             node(LEG_L, [(0, {"r": (0, 0, 0)}), (0.35, {"r": (6, 0, -6)}), (1.6, {"r": (6, 0, -6)}),
                          (2.0, {"r": (0, 0, 0)})]))
    add_clip("Long_Idle_Loop", 4.0, "Loop",
             node(BODY, [(0, {"p": (0, 0, 0)}), (1.0, {"p": (0, 0.015, 0)}), (2.0, {"p": (0, 0, 0)}),
                         (3.0, {"p": (0, 0.015, 0)}), (4.0, {"p": (0, 0, 0)})]),
             node(TORSO, [(0, {"r": (-10, 0, 0)}), (1.0, {"r": (-13, 4, 0)}), (2.0, {"r": (-10, 0, 0)}),
                          (3.0, {"r": (-13, -4, 0)}), (4.0, {"r": (-10, 0, 0)})]),
             node(HEAD, [(0, {"r": (5, 0, 0)}), (0.6, {"r": (5, 30, 0)}), (1.6, {"r": (5, 30, 0)}),
                         (2.2, {"r": (5, 0, 0)}), (2.8, {"r": (5, -30, 0)}), (3.6, {"r": (5, -30, 0)}),
                         (4.0, {"r": (5, 0, 0)})]),
             # The left hand leaves the grip for the hip a while, the right foot taps the peg.
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (0.8, {"r": (45, 0, -25)}), (2.6, {"r": (45, 0, -25)}),
                          (3.2, {"r": (0, 0, 0)}), (4.0, {"r": (0, 0, 0)})]),
             node(LEG_R, [(0, {"r": (0, 0, 0)}), (2.8, {"r": (0, 0, 0)}), (3.0, {"r": (-10, 0, 0)}),
                          (3.2, {"r": (0, 0, 0)}), (3.4, {"r": (-10, 0, 0)}), (3.6, {"r": (0, 0, 0)}),
                          (4.0, {"r": (0, 0, 0)})]))

    # -- chopper: 69 and 121 frames at 30 per second --
    hang_arm = (-150, 0, 0)
    add_clip("Chopper_grab  0-69", 2.3, "Once",
             node(ARM_L, [(0, {"r": (0, 0, 0)}), (1.2, {"r": (-100, 0, -10)}), (2.3, {"r": add(hang_arm, (0, 0, 8))})]),
             node(ARM_R, [(0, {"r": (0, 0, 0)}), (1.0, {"r": (-120, 0, 10)}), (2.3, {"r": add(hang_arm, (0, 0, -8))})]),
             node(TORSO, [(0, {"r": (0, 0, 0)}), (2.3, {"r": (-28, 0, 0)})]),
             node(HEAD, [(0, {"r": (0, 0, 0)}), (1.0, {"r": (-30, 0, 0)}), (2.3, {"r": (0, 0, 0)})]),
             node(BODY, [(0, {"p": (0, 0, 0)}), (2.0, {"p": (0, 0.05, 0)}), (2.3, {"p": (0, 0.2, 0)})]))
    add_clip("Chopper_idle  70-191", 121 / 30, "Loop",
             pivot_turn(RIG, R, HANDS, [(0, (0, 0, 0)), (1.0, (0, 0, 7)), (2.0, (0, 0, 0)), (3.0, (0, 0, -7)),
                                        (121 / 30, (0, 0, 0))]),
             node(ARM_L, [(0, {"r": add(hang_arm, (0, 0, 8))})]),
             node(ARM_R, [(0, {"r": add(hang_arm, (0, 0, -8))})]),
             node(TORSO, [(0, {"r": (-28, 0, 0)})]),
             node(BODY, [(0, {"p": (0, 0.2, 0)})]),
             node(LEG_L, [(0, {"r": (0, 0, 0)}), (1.0, {"r": (20, 0, 0)}), (2.0, {"r": (0, 0, 0)}), (3.0, {"r": (-10, 0, 0)}),
                          (121 / 30, {"r": (0, 0, 0)})]),
             node(LEG_R, [(0, {"r": (0, 0, 0)}), (1.0, {"r": (-10, 0, 0)}), (2.0, {"r": (0, 0, 0)}), (3.0, {"r": (20, 0, 0)}),
                          (121 / 30, {"r": (0, 0, 0)})]))
    return clips


# --- board clips -------------------------------------------------------------------------
HOVER, WING_L, WING_R, JETS = "Hover", "Hover/WingL", "Hover/WingR", "Hover/Jets"


def board_clips():
    B = BOARD_REST
    clips = []

    def add_clip(name, length, wrap, *tracks):
        clips.append(clip(name, length, wrap, B, merge(*tracks)))

    def jets(length):
        return node(JETS, [(0, {"s": (1, 1, 1)}), (length / 2, {"s": (1.15, 1.8, 1.05)}), (length, {"s": (1, 1, 1)})])

    def under_rider(keys, pivot):
        """The board turns with the rider's rig about the same point (the board hangs off the
        rider's root like the rig does), so the rider never leaves the deck."""
        return pivot_turn(HOVER, B, pivot, keys)

    add_clip("Hb_Ride", 0.8, "Loop", jets(0.8),
             node(HOVER, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.2, {"p": (0, 0.04, 0), "r": (0, 0, 4)}),
                          (0.4, {"p": (0, 0.07, 0), "r": (0, 0, 0)}), (0.6, {"p": (0, 0.04, 0), "r": (0, 0, -4)}),
                          (0.8, {"p": (0, 0, 0), "r": (0, 0, 0)})]))
    for name, side in (("Hb_Turn_left", 1), ("Hb_Turn_Right", -1)):
        add_clip(name, 0.4, "Once", jets(0.4),
                 under_rider([(0, (0, 0, 0)), (0.15, (0, -side * 12, side * 28)), (0.4, (0, 0, 0))], (0, 0, 0)))
    add_clip("Hb_Jump_01", 0.55, "Once", jets(0.55),
             under_rider([(0, (0, 0, 0)), (0.2, (-12, 0, 0)), (0.55, (0, 0, 0))], CENTRE))
    add_clip("Hb_Jump_02", 0.8, "Once", jets(0.8),
             under_rider([(0, (0, 0, 0)), (0.15, (0, 60, 0)), (0.35, (0, 180, 0)), (0.55, (0, 300, 0)), (0.7, (0, 360, 0)),
                          (0.8, (0, 360, 0))], (0, 0, 0)))
    add_clip("Hb_Jump_03", 0.8, "Once", jets(0.8),
             under_rider([(0, (0, 0, 0)), (0.1, (30, 0, 0)), (0.3, (150, 0, 0)), (0.5, (270, 0, 0)), (0.7, (360, 0, 0)),
                          (0.8, (360, 0, 0))], CENTRE))
    add_clip("Hb_Double_Jump", 0.7, "Once", jets(0.7),
             under_rider([(0, (0, 0, 0)), (0.15, (0, 0, -90)), (0.3, (0, 0, -180)), (0.45, (0, 0, -270)),
                          (0.6, (0, 0, -360)), (0.7, (0, 0, -360))], CENTRE))
    add_clip("Hb_Jump_Drop", 0.4, "ClampForever",
             under_rider([(0, (0, 0, 0)), (0.4, (8, 0, 0))], CENTRE),
             node(JETS, [(0, {"s": (1, 1, 1)}), (0.4, {"s": (1.3, 2.5, 1.1)})]))
    add_clip("Hb_Jump_Land", 0.3, "Once",
             node(HOVER, [(0, {"p": (0, 0, 0)}), (0.08, {"p": (0, -0.05, 0)}), (0.3, {"p": (0, 0, 0)})]),
             node(JETS, [(0, {"s": (1.3, 2.5, 1.1)}), (0.08, {"s": (1.5, 0.6, 1.2)}), (0.3, {"s": (1, 1, 1)})]))
    add_clip("Hb_Duck", 0.9, "Once", jets(0.9),
             under_rider([(0, (0, 0, 0)), (0.15, (0, 0, -65), HB_LAY_SHIFT), (0.72, (0, 0, -65), HB_LAY_SHIFT),
                          (0.9, (0, 0, 0))], (0, 0, 0)))
    add_clip("Hb_Stumble", 0.5, "Once", jets(0.5),
             under_rider([(0, (0, 0, 0)), (0.1, (0, 0, -14)), (0.22, (0, 0, 12)), (0.34, (0, 0, -6)), (0.5, (0, 0, 0))],
                         (0, 0, 0)))
    add_clip("Hb_Swim", 1.4, "Once",
             node(HOVER, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.4, {"p": (0, -0.7, 0), "r": (-12, 0, -6)}),
                          (1.4, {"p": (0, -1.4, 0), "r": (-20, 0, 6)})]),
             node(JETS, [(0, {"s": (1, 1, 1)}), (0.6, {"s": (0.1, 0.1, 0.1)})]))
    add_clip("Hb_Grind_Start", 0.4, "Once", jets(0.4),
             node(HOVER, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.15, {"p": (0, 0.3, 0), "r": (0, -45, 0)}),
                          (0.4, {"p": (0, 0, 0), "r": (0, -80, 0)})]))
    add_clip("Hb_Grind_Idle", 0.6, "Loop", jets(0.6),
             node(HOVER, [(0, {"r": (0, -80, 0)}), (0.3, {"r": (0, -80, -6)}), (0.6, {"r": (0, -80, 0)})]))
    wings_open_l, wings_open_r = (0, -WINGS_OPEN, 0), (0, WINGS_OPEN, 0)
    add_clip("Hb_Fast", 0.5, "Loop",
             under_rider([(0, (6, 0, 0))], CENTRE),
             node(WING_L, [(0, {"r": wings_open_l}), (0.25, {"r": add(wings_open_l, (0, 0, 8))}), (0.5, {"r": wings_open_l})]),
             node(WING_R, [(0, {"r": wings_open_r}), (0.25, {"r": add(wings_open_r, (0, 0, -8))}), (0.5, {"r": wings_open_r})]),
             node(JETS, [(0, {"s": (1.3, 2.6, 1.1)}), (0.25, {"s": (1.4, 3.2, 1.1)}), (0.5, {"s": (1.3, 2.6, 1.1)})]))
    add_clip("Hb_Ride2Fast", 0.5, "Once",
             under_rider([(0, (0, 0, 0)), (0.5, (6, 0, 0))], CENTRE),
             node(WING_L, [(0, {"r": (0, 0, 0)}), (0.5, {"r": wings_open_l})]),
             node(WING_R, [(0, {"r": (0, 0, 0)}), (0.5, {"r": wings_open_r})]),
             node(JETS, [(0, {"s": (1, 1, 1)}), (0.5, {"s": (1.3, 2.6, 1.1)})]))
    add_clip("Hb_Expire", 0.8, "Once",
             node(HOVER, [(0, {"p": (0, 0, 0), "s": (1, 1, 1)}), (0.5, {"p": (0, -0.1, 0), "s": (0.8, 0.8, 0.8)}),
                          (0.8, {"p": (0, -0.2, 0), "s": (0.05, 0.05, 0.05)})]))
    add_clip("Hb_Fast_Ride_Close_Wings", 0.5, "Once",
             under_rider([(0, (6, 0, 0)), (0.5, (0, 0, 0))], CENTRE),
             node(WING_L, [(0, {"r": wings_open_l}), (0.5, {"r": (0, 0, 0)})]),
             node(WING_R, [(0, {"r": wings_open_r}), (0.5, {"r": (0, 0, 0)})]),
             node(JETS, [(0, {"s": (1.3, 2.6, 1.1)}), (0.5, {"s": (1, 1, 1)})]))
    return clips


# --- rocket clips ------------------------------------------------------------------------
ROCKET, FLAME_NODE = "Rocket", "Rocket/Flame"


def rocket_clips():
    K = ROCKET_REST
    clips = []

    def add_clip(name, length, wrap, *tracks):
        clips.append(clip(name, length, wrap, K, merge(*tracks)))

    add_clip("Running_DeathRocketStart", 0.8, "Once",
             node(ROCKET, [(0, {"p": (0, -0.3, -0.6), "r": (-20, 0, 0)}), (0.4, {"p": (0, 0.15, 0), "r": (-10, 0, 0)}),
                           (0.8, {"p": (0, 0, 0), "r": (0, 0, 0)})]),
             node(FLAME_NODE, [(0, {"s": (0.2, 0.2, 0.2)}), (0.3, {"s": (1.4, 1.4, 1.8)}), (0.8, {"s": (1, 1, 1)})]))
    add_clip("Running_DeathRocketLoop", 1.0, "Loop",
             node(ROCKET, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.25, {"p": (0, 0.04, 0), "r": (0, 0, 6)}),
                           (0.75, {"p": (0, -0.02, 0), "r": (0, 0, -6)}), (1.0, {"p": (0, 0, 0), "r": (0, 0, 0)})]),
             node(FLAME_NODE, [(0, {"s": (1, 1, 1)}), (0.15, {"s": (1.2, 1.2, 1.5)}), (0.3, {"s": (0.9, 0.9, 0.8)}),
                               (0.5, {"s": (1.15, 1.15, 1.4)}), (0.7, {"s": (0.9, 0.9, 0.9)}), (1.0, {"s": (1, 1, 1)})]))
    add_clip("Running_DeathRocketEnd", 1.2, "Once",
             node(ROCKET, [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.4, {"p": (0, 0.8, 2.0), "r": (-25, 0, 20)}),
                           (1.2, {"p": (0, 2.5, 9.0), "r": (-40, 0, 60)})]),
             node(FLAME_NODE, [(0, {"s": (1, 1, 1)}), (0.4, {"s": (1.5, 1.5, 2.2)}), (1.2, {"s": (0.05, 0.05, 0.05)})]))
    return clips


# --- effects -----------------------------------------------------------------------------
def rgba(hex_colour, alpha=1.0):
    h = hex_colour.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255.0, 3) for i in (0, 2, 4)] + [alpha]


SOFT_DOT = "Riders/SoftDot"


def soft_dot_png(size=32):
    """White, with alpha falling smoothly from 1 at the centre to 0 at the rim."""
    rows = []
    for y in range(size):
        row = bytearray([0])  # no PNG filter on this row
        for x in range(size):
            d = math.hypot((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
            t = max(0.0, min(1.0, 1.0 - d))
            row += bytes([255, 255, 255, round(255 * t * t * (3 - 2 * t))])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) +
            chunk(b"IEND", b""))


def grind_sparks():
    """Sparks thrown back and up from the wheels while grinding; the rider moves them."""
    ps = {"type": "ParticleSystem", "playOnAwake": False, "looping": True, "duration": 1.0, "maxParticles": 80,
          "rateOverTime": 70, "startLifetime": [0.15, 0.35], "startSpeed": [2.0, 4.5], "startSize": [0.05, 0.1],
          "startColor": rgba("#FFBE0B"), "gravityModifier": 0.8, "shape": "Cone", "angle": 35,
          "simulationSpace": "World", "seed": 19,
          "colorOverLifetime": [[0] + rgba("#FFFFFF"), [1] + rgba("#F26419", 0.0)],
          "material": {"blend": "additive", "texture": SOFT_DOT}}
    # Local +z turned back along the road and tilted up: the sparks fly behind the wheels.
    return obj("GrindSparks", rot=(-30, 180, 0), components=[ps])


def water_splash():
    """One burst of spray where the rider meets the water."""
    ps = {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1.0, "maxParticles": 60,
          "rateOverTime": 0, "bursts": [[0, 45]], "startLifetime": [0.6, 1.0], "startSpeed": [3.0, 6.0],
          "startSize": [0.1, 0.22], "startColor": rgba("#CFE9F7"), "gravityModifier": 1.0, "shape": "Cone",
          "angle": 35, "simulationSpace": "World", "seed": 23,
          "colorOverLifetime": [[0] + rgba("#FFFFFF"), [1] + rgba("#6FB7E9", 0.0)],
          "material": {"texture": SOFT_DOT}}
    return obj("Splash", rot=(-90, 0, 0), components=[ps])


def jetpack_flame(name, x):
    """A short bright burst out of one nozzle, fired on every air jump."""
    ps = {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.35, "maxParticles": 48,
          "rateOverTime": 70, "bursts": [[0, 16]], "startLifetime": [0.1, 0.22], "startSpeed": [2.5, 4.0],
          "startSize": [0.07, 0.14], "startColor": rgba(FLAME), "shape": "Cone", "angle": 10,
          "simulationSpace": "Local", "seed": 29 if x < 0 else 31,
          "colorOverLifetime": [[0] + rgba(LIGHT), [0.3] + rgba(FLAME), [1] + rgba(ORANGE, 0.0)],
          "sizeOverLifetime": [[0, 0.6], [0.3, 1.0], [1, 0.3]],
          "material": {"blend": "additive", "texture": SOFT_DOT}}
    # Local +z turned straight down, out of the nozzle.
    return obj(name, (x, -0.29, -0.12), rot=(90, 0, 0), components=[ps])


def jetpack():
    """Two tanks in the double-jump green on a dark frame, straps over the shoulders. Built in
    the torso's frame about PACK_ON_BACK: +y up the spine, -z out of the back, in the rider's
    own units (it is drawn at the rider's scale)."""
    tank = "#06D6A0"
    parts = [
        box("Frame", (0, 0, -0.02), (0.34, 0.36, 0.04), DARK),
        box("StrapL", (-0.12, 0.285, 0.13), (0.06, 0.03, 0.3), DARK),
        box("StrapR", (0.12, 0.285, 0.13), (0.06, 0.03, 0.3), DARK),
        box("Band", (0, 0.08, -0.12), (0.4, 0.05, 0.2), DARK),
    ]
    for side, x in (("L", -0.1), ("R", 0.1)):
        parts += [
            cylinder("Tank" + side, (x, 0, -0.12), 0.085, 0.4, tank, segments=10),
            sphere("Cap" + side, (x, 0.2, -0.12), 0.085, METAL),
            cylinder("Nozzle" + side, (x, -0.235, -0.12), 0.055, 0.07, METAL, segments=8),
        ]
    flames = [jetpack_flame("LeftFlame", -0.1), jetpack_flame("RightFlame", 0.1)]
    return obj("Jetpack", components=[{"type": "JetpackParticles"}], children=parts + flames)


def upright(name, parts):
    """A helmet as the rider copies it: the copy is turned -90 degrees about x, so the parts,
    built in the head's frame (+y up, +z forward) about HELMET_ON_HEAD in the rider's own units,
    sit under a child turned +90 that cancels the turn."""
    return obj(name, children=[obj("Upright", rot=(90, 0, 0), children=parts)])


def magnet_helmet():
    """A red dome over the crown, leaving the face and visor free, with a white peak, and the
    magnet pickup's horseshoe standing on top: red arms with white tips, open side up, across
    the head so it reads from behind the rider."""
    red, white = "#E63946", "#EDEDED"
    parts = [
        sphere("Shell", (0, 0.07, -0.01), 0.19, red, scale=(1.02, 0.8, 1.08)),
        box("Peak", (0, 0.03, 0.2), (0.26, 0.03, 0.1), white, rot=(-12, 0, 0)),
        box("Stripe", (0, 0.215, -0.01), (0.06, 0.02, 0.3), white),
        box("Bend", (0, 0.245, -0.01), (0.2, 0.05, 0.06), red),
        box("ArmL", (-0.075, 0.32, -0.01), (0.05, 0.12, 0.06), red),
        box("ArmR", (0.075, 0.32, -0.01), (0.05, 0.12, 0.06), red),
        box("TipL", (-0.075, 0.4, -0.01), (0.056, 0.04, 0.066), white),
        box("TipR", (0.075, 0.4, -0.01), (0.056, 0.04, 0.066), white),
    ]
    return upright("MagnetHelmet", parts)


def board_helmet():
    """A plain shell with a dark visor band: the board's helmet."""
    parts = [
        sphere("Shell", (0, 0.01, -0.01), 0.19, "#EDEDED", scale=(1.02, 0.95, 1.1)),
        box("Visor", (0, -0.03, 0.17), (0.28, 0.07, 0.04), DARK),
    ]
    return upright("BoardHelmet", parts)


# --- super boost and scene effects ---------------------------------------------------------
# The helicopter's root is put at the rider's root on every step of the carry, so the craft is
# built above and ahead of it, low enough for the follow camera to see it, and the rope slants
# back down to the rider's raised hands.
HELI_BODY = "#D7263D"
HELI_CRAFT = (0, -2.6, 4.5)
HELI_GRIP = (0, 1.72, 0.3)  # the rider's hands, in the root's space
HELI_REST = {
    "Craft": (HELI_CRAFT, (0, 0, 0)),
    "Craft/Rotor": ((0, 6.05, 0.1), (0, 0, 0)),
    "Craft/TailRotor": ((0.22, 5.55, -3.45), (0, 0, 0)),
}


def helicopter_clips():
    R = HELI_REST

    def spin(path, length, turns, axis):
        n = int(turns * 8)
        return node(path, [(length * i / n, {"r": tuple(360.0 * turns * i / n * a for a in axis)}) for i in range(n + 1)])

    arrive = clip("Chopper", 1.2, "Once", R, merge(
        node("Craft", [(0, {"p": (0, 7.0, -18.0), "r": (18, 0, 0)}), (0.7, {"p": (0, 1.5, -4.0), "r": (10, 0, 0)}),
                       (1.2, {"p": (0, 0, 0), "r": (0, 0, 0)})]),
        spin("Craft/Rotor", 1.2, 6, (0, 1, 0)), spin("Craft/TailRotor", 1.2, 9, (1, 0, 0))))
    hover = clip("Chopper_Idle", 1.0, "Loop", R, merge(
        node("Craft", [(0, {"p": (0, 0, 0), "r": (0, 0, 0)}), (0.25, {"p": (0, 0.12, 0), "r": (0, 0, 2)}),
                       (0.75, {"p": (0, -0.1, 0), "r": (0, 0, -2)}), (1.0, {"p": (0, 0, 0), "r": (0, 0, 0)})]),
        spin("Craft/Rotor", 1.0, 5, (0, 1, 0)), spin("Craft/TailRotor", 1.0, 8, (1, 0, 0))))
    return [arrive, hover]


def helicopter():
    """The super boost's helicopter: a red cabin with a white band, dark glass and skids, a
    two-blade rotor and a tail rotor, and the rope the rider hangs from."""
    white = "#EDEDED"
    rope = "#C9A46B"
    body = [
        sphere("Cabin", (0, 5.1, 0.3), 0.95, HELI_BODY, scale=(1.0, 0.85, 1.45)),
        box("Band", (0, 5.05, 0.3), (1.9, 0.22, 1.6), white),
        sphere("Glass", (0, 5.25, 1.15), 0.62, DARK, scale=(1.15, 0.8, 0.9)),
        box("Boom", (0, 5.35, -2.0), (0.32, 0.32, 3.0), HELI_BODY),
        box("Fin", (0, 5.75, -3.4), (0.1, 0.8, 0.5), HELI_BODY),
        box("Stabiliser", (0, 5.4, -3.2), (1.0, 0.08, 0.35), white),
        box("Mast", (0, 5.9, 0.1), (0.14, 0.3, 0.14), DARK),
        box("SkidL", (-0.7, 4.12, 0.3), (0.08, 0.08, 2.2), DARK),
        box("SkidR", (0.7, 4.12, 0.3), (0.08, 0.08, 2.2), DARK),
        box("StrutLF", (-0.55, 4.3, 0.9), (0.06, 0.4, 0.06), DARK, rot=(0, 0, -20)),
        box("StrutRF", (0.55, 4.3, 0.9), (0.06, 0.4, 0.06), DARK, rot=(0, 0, 20)),
        box("StrutLB", (-0.55, 4.3, -0.3), (0.06, 0.4, 0.06), DARK, rot=(0, 0, -20)),
        box("StrutRB", (0.55, 4.3, -0.3), (0.06, 0.4, 0.06), DARK, rot=(0, 0, 20)),
    ]
    # The rope from the grip up to the cabin's belly, in the craft's space.
    grip = tuple(g - c for g, c in zip(HELI_GRIP, HELI_CRAFT))
    belly = (0, 4.2, 0.3)
    dy, dz = belly[1] - grip[1], belly[2] - grip[2]
    body += [cylinder("Rope", (0, (grip[1] + belly[1]) / 2, (grip[2] + belly[2]) / 2), 0.03, math.hypot(dy, dz), rope,
                      rot=(math.degrees(math.atan2(dz, dy)), 0, 0), segments=6),
             box("Grip", grip, (0.6, 0.06, 0.06), DARK)]
    rotor = obj("Rotor", HELI_REST["Craft/Rotor"][0], children=[
        box("BladeA", (0, 0.08, 0), (5.2, 0.04, 0.26), DARK),
        box("BladeB", (0, 0.08, 0), (0.26, 0.04, 5.2), DARK),
    ])
    tail = obj("TailRotor", HELI_REST["Craft/TailRotor"][0], children=[
        box("BladeA", (0, 0, 0), (0.04, 0.9, 0.14), white),
        box("BladeB", (0, 0, 0), (0.04, 0.14, 0.9), white),
    ])
    anim = {"type": "Animation", "clip": "Chopper_Idle", "playAutomatically": False, "clips": helicopter_clips()}
    return obj("Helicopter", components=[anim, {"type": "AnimationSpeed"}],
               children=[obj("Craft", children=body + [rotor, tail])])


def coin_sparkle():
    """One bright star where a coin was taken, emitted one particle a coin."""
    ps = {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1.0, "maxParticles": 24,
          "rateOverTime": 0, "startLifetime": [0.25, 0.35], "startSpeed": [0.2, 0.6], "startSize": [0.55, 0.75],
          "startColor": rgba(LIGHT), "shape": "Sphere", "radius": 0.1, "simulationSpace": "World", "seed": 37,
          "colorOverLifetime": [[0] + rgba("#FFFFFF"), [0.4] + rgba("#F5C518"), [1] + rgba("#F5C518", 0.0)],
          "sizeOverLifetime": [[0, 0.4], [0.3, 1.0], [1, 0.2]],
          "material": {"blend": "additive", "texture": SOFT_DOT}}
    return obj("CoinSparkle", components=[ps])


def smoke_puff():
    """A burst of grey smoke where the board is lost or the death rocket fires; the rider
    moves it to itself before it plays."""
    ps = {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 1.0, "maxParticles": 40,
          "rateOverTime": 0, "bursts": [[0, 28]], "startLifetime": [0.6, 1.1], "startSpeed": [0.8, 2.4],
          "startSize": [0.45, 0.8], "startColor": rgba("#DDDDDD"), "gravityModifier": -0.15, "shape": "Sphere",
          "radius": 0.4, "simulationSpace": "World", "seed": 41,
          "colorOverLifetime": [[0] + rgba("#F2F2F2", 0.9), [1] + rgba("#8A8F96", 0.0)],
          "sizeOverLifetime": [[0, 0.5], [1, 1.8]],
          "material": {"texture": SOFT_DOT}}
    return obj("Smoke", (0, 0.6, 0), components=[ps])


# Streaks flying past the rider on a downhill. The object hangs under the rider's model, so
# it is built in the model's own units (it is drawn at MODEL_SCALE).
SPEED_LINES = [(-1.1, 0.5, 0.0), (1.15, 0.8, 0.35), (-0.75, 1.75, 0.6), (0.85, 1.45, 0.15), (-1.3, 1.2, 0.8),
               (1.35, 0.35, 0.55)]


def speed_lines():
    u = 1.0 / MODEL_SCALE
    rest = {f"Line{i}": ((x * u, y * u, 4.0 * u), (0, 0, 0)) for i, (x, y, _) in enumerate(SPEED_LINES)}
    length = 0.3
    tracks = []
    ahead, behind = 4.0 * u, -5.0 * u
    for i, (x, y, phase) in enumerate(SPEED_LINES):
        # Each streak runs from ahead of the rider to behind it once a loop, from its own phase.
        def at(f, x=x, y=y):
            return (x * u, y * u, ahead + (behind - ahead) * f)
        keys = [(0.0, {"P": at(phase)})]
        wrap = (1.0 - phase) * length
        if phase > 0:
            keys += [(wrap - 0.001, {"P": at(1.0)}), (wrap, {"P": at(0.0)})]
        keys.append((length, {"P": at(phase if phase > 0 else 1.0)}))
        tracks.append(node(f"Line{i}", keys))
    lines = [obj(f"Line{i}", rest[f"Line{i}"][0], children=[box("Streak", (0, 0, 0), (0.03 * u, 0.03 * u, 1.6 * u), "#FFFFFF",
                                                                unlit=True)])
             for i in range(len(SPEED_LINES))]
    anim = {"type": "Animation", "clip": "SpeedLines", "playAutomatically": True,
            "clips": [clip("SpeedLines", length, "Loop", rest, merge(*tracks))]}
    return obj("HillSpeedLines", components=[anim, {"type": "AnimationSpeed"}], children=lines)


# --- writing -----------------------------------------------------------------------------
def write(path, model):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        text = json.dumps(model, indent=1)
        # Keys and vectors on one line each: the files stay readable and diffable.
        text = re.sub(r"\[\s*(-?[\d.e+-]+(?:,\s*-?[\d.e+-]+)*)\s*\]",
                      lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
        f.write(text + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "resources")
    for name, *colours in RIDERS:
        write(os.path.join(root, "Riders", name + ".json"), rider_model(name, *colours))
    for name, *colours in BOARDS:
        write(os.path.join(root, "Boards", name + ".json"), board_model(name, *colours))
    write(os.path.join(root, "Riders", "DeathRocket.json"), rocket_model())
    write(os.path.join(root, "Riders", "GrindSparks.json"), grind_sparks())
    write(os.path.join(root, "Riders", "Splash.json"), water_splash())
    write(os.path.join(root, "Riders", "Helicopter.json"), helicopter())
    write(os.path.join(root, "Riders", "CoinSparkle.json"), coin_sparkle())
    write(os.path.join(root, "Riders", "Smoke.json"), smoke_puff())
    write(os.path.join(root, "Riders", "HillSpeedLines.json"), speed_lines())
    write(os.path.join(root, "Powerups", "Jetpack.json"), jetpack())
    write(os.path.join(root, "Powerups", "MagnetHelmet.json"), magnet_helmet())
    write(os.path.join(root, "Powerups", "BoardHelmet.json"), board_helmet())
    with open(os.path.join(root, SOFT_DOT + ".png"), "wb") as f:
        f.write(soft_dot_png())
    os.makedirs(os.path.join(root, MESH_DIR), exist_ok=True)
    for path, text in sorted(MESHES.items()):
        with open(os.path.join(root, path + ".obj"), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
