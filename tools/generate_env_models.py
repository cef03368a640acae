#!/usr/bin/env python3
"""Writes the street's model templates under resources/Env/ (committed JSON).

Usage: tools/generate_env_models.py [resources-folder]

Every tile model is one cell of street, centred on the cell's position: the road runs along
+z from -20 to +20 (cells are 39.99 apart, so neighbours overlap by a hair and never show a
seam). The three lanes lie at x = -1.5, 0 and +1.5 on a 6.4-wide road; kerbs, pavements,
lamps and building blocks line both sides. Colours come from the art direction's palette.

Colliders carry the layers and tags the rider's rays look for:
  14 walkable (road, pavement, bridge decks, hill slope), 17 ramp (the mega ramp),
  tags "Hill" (the hill slope), "MegaRamp" (the mega ramp), "Water" (under bridges).
Buildings have no colliders: the rider never leaves the road.

Parts that only draw (buildings, windows, lane lines, lamps, trees) are merged per tile
and colour into one OBJ mesh each under Env/Meshes/, so a street model is a handful of
objects instead of a hundred: fewer objects to pool, walk and draw. Parts with colliders
or behaviour (the road, the van, the boat) stay objects of their own.

The back plane (Env/BackPlane/) is the sky and skyline the rider keeps 130 units ahead.
Sections: palette and helpers | street furniture | buildings | tiles | coin, clouds, back plane.
"""
import json
import math
import os
import random
import sys

# --- palette and helpers ---------------------------------------------------------------
ROAD = "#3B3F46"
LANE = "#F2F2F2"
KERB = "#C9C2B6"
PAVEMENT = "#B9B4A8"
BUILDINGS = ["#E8A87C", "#D5C6A1", "#8FB9A8", "#F4D35E", "#C38D9E", "#7E8FA6"]
WINDOW = "#2E3A46"
ROOF = "#6B6F76"
WATER = "#3C8DBF"
CONCRETE = "#A9A49A"
STEEL = "#A7B1BA"
ORANGE = "#F26419"
RAMP_DECK = "#8D99AE"
GRASS = "#7FB069"
WHITE = "#FFFFFF"

WALKABLE = 14
RAMP = 17

HALF = 20.0      # half the length of a tile model along z
ROAD_W = 6.4     # kerb to kerb
KERB_X = 3.35    # kerb centre
PAVE_X = 5.3     # pavement centre
PAVE_W = 3.6
BUILD_X = 10.5   # building fronts start at |x| = 7.5


def r3(v):
    return [round(float(a), 3) for a in v]


def obj(name, pos=(0, 0, 0), children=None, components=None, rot=None, layer=None, tag=None):
    o = {"name": name}
    if any(pos):
        o["position"] = r3(pos)
    if rot and any(rot):
        o["rotation"] = r3(rot)
    if layer is not None:
        o["layer"] = layer
    if tag is not None:
        o["tag"] = tag
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def material(color, unlit=False):
    m = {"color": color}
    if unlit:
        m["shading"] = "unlit"
    return m


def box(name, pos, size, color, rot=None, layer=None, tag=None, collider=False, unlit=False):
    comps = [{"type": "MeshRenderer", "mesh": {"primitive": "box", "size": r3(size)}, "material": material(color, unlit)}]
    if collider:
        comps.append({"type": "BoxCollider", "size": r3(size)})
    return obj(name, pos, components=comps, rot=rot, layer=layer, tag=tag)


def wedge(name, pos, size, color, rot=None, layer=None, tag=None, collider=False):
    comps = [{"type": "MeshRenderer", "mesh": {"primitive": "wedge", "size": r3(size)}, "material": material(color)}]
    if collider:
        comps.append({"type": "MeshCollider"})  # the renderer's own wedge
    return obj(name, pos, components=comps, rot=rot, layer=layer, tag=tag)


def cylinder(name, pos, radius, height, color, rot=None, segments=10, unlit=False):
    mesh = {"primitive": "cylinder", "radius": radius, "height": height, "segments": segments}
    return obj(name, pos, components=[{"type": "MeshRenderer", "mesh": mesh, "material": material(color, unlit)}], rot=rot)


def sphere(name, pos, radius, color, unlit=False):
    mesh = {"primitive": "sphere", "radius": radius, "segments": 10, "rings": 6}
    return obj(name, pos, components=[{"type": "MeshRenderer", "mesh": mesh, "material": material(color, unlit)}])


# --- street furniture ------------------------------------------------------------------
def road(z0=-HALF, z1=HALF, y=0.0, lines=True, name="Road"):
    """Asphalt with its top at y, two dashed lane lines between the three lanes."""
    length = z1 - z0
    zc = (z0 + z1) / 2
    parts = [box(name, (0, y - 0.15, zc), (ROAD_W, 0.3, length), ROAD, layer=WALKABLE, collider=True)]
    if lines:
        dash, gap = 2.4, 2.6
        for x in (-0.75, 0.75):
            z = z0 + 1.0
            k = 0
            while z + dash <= z1:
                parts.append(box(f"LaneLine_{'L' if x < 0 else 'R'}{k}", (x, y + 0.01, z + dash / 2), (0.12, 0.02, dash), LANE,
                                 unlit=True))
                z += dash + gap
                k += 1
    return parts


def sides(z0=-HALF, z1=HALF, y=0.0):
    """Kerbs and pavements on both sides of the road."""
    length = z1 - z0
    zc = (z0 + z1) / 2
    parts = []
    for s, tag in ((-1, "L"), (1, "R")):
        parts.append(box(f"Kerb_{tag}", (s * KERB_X, y + 0.06, zc), (0.3, 0.42, length), KERB, layer=WALKABLE, collider=True))
        parts.append(box(f"Pavement_{tag}", (s * PAVE_X, y + 0.08, zc), (PAVE_W, 0.3, length), PAVEMENT, layer=WALKABLE,
                         collider=True))
    return parts


def lamp(name, x, z, y=0.0):
    s = 1 if x > 0 else -1
    return obj(name, (x, y, z), children=[
        cylinder("Pole", (0, 2.2, 0), 0.08, 4.4, "#4A4E55", segments=8),
        box("Arm", (-s * 0.6, 4.35, 0), (1.2, 0.1, 0.1), "#4A4E55"),
        box("Light", (-s * 1.15, 4.25, 0), (0.45, 0.14, 0.3), "#FFF4C2", unlit=True),
    ])


def lamps(z_list, y=0.0):
    parts = []
    for i, z in enumerate(z_list):
        parts.append(lamp(f"Lamp_L{i}", -(KERB_X + 0.55), z, y))
        parts.append(lamp(f"Lamp_R{i}", KERB_X + 0.55, z + 10, y))
    return parts


def tree(name, x, z, y=0.0):
    return obj(name, (x, y, z), children=[
        cylinder("Trunk", (0, 0.9, 0), 0.14, 1.8, "#7A5230", segments=6),
        sphere("Crown", (0, 2.3, 0), 0.95, GRASS),
    ])


# --- buildings -------------------------------------------------------------------------
def building(name, side, z, depth, height, color, y=0.0, width=6.0):
    """A block whose front faces the road, with window bands and a roof ledge."""
    s = side
    x = s * (BUILD_X + (width - 6.0) / 2)
    front = -s * (width / 2 + 0.02)  # local x of the road-facing wall
    children = [box("Body", (0, height / 2, 0), (width, height, depth), color)]
    floors = max(1, int((height - 1.5) // 3))
    for f in range(floors):
        fy = 2.2 + f * 3.0
        if fy + 0.8 > height:
            break
        children.append(box(f"Windows{f}", (front, fy, 0), (0.06, 1.1, depth - 1.6), WINDOW))
    children.append(box("Ledge", (0, height + 0.15, 0), (width + 0.3, 0.3, depth + 0.3), ROOF))
    if height < 9:
        children.append(box("Door", (front, 1.1, -depth / 4), (0.08, 2.2, 1.2), "#5B3A29"))
        children.append(box("Awning", (front - s * 0.5, 2.7, -depth / 4), (1.0, 0.12, 2.4), ORANGE))
    return obj(name, (x, y, z), children=children)


def block_row(rng, side, z0, z1, y=0.0, tall=False, prefix="Building"):
    """Buildings side by side from z0 to z1, each 7 to 13 long, 5 to 16 high."""
    parts = []
    z = z0
    k = 0
    while z < z1 - 3:
        depth = min(rng.choice([7.0, 8.0, 10.0, 12.0, 13.0]), z1 - z)
        height = rng.choice([5.0, 7.0, 9.0, 12.0, 15.0]) + (8.0 if tall else 0.0)
        color = rng.choice(BUILDINGS)
        parts.append(building(f"{prefix}_{'L' if side < 0 else 'R'}{k}", side, z + depth / 2, depth - 0.4, height, color, y))
        z += depth
        k += 1
    return parts


def city_sides(seed, z0=-HALF, z1=HALF, y=0.0, tall=False, trees=False):
    rng = random.Random(seed)
    parts = sides(z0, z1, y)
    parts += block_row(rng, -1, z0, z1, y, tall)
    parts += block_row(rng, 1, z0, z1, y, tall)
    parts += lamps([z0 + 6, z0 + 26] if z1 - z0 > 30 else [z0 + 6], y)
    if trees:
        for i, z in enumerate((z0 + 14, z0 + 34)):
            if z < z1:
                parts.append(tree(f"Tree_L{i}", -(PAVE_X + 0.6), z, y))
                parts.append(tree(f"Tree_R{i}", PAVE_X + 0.6, z - 8, y))
    return parts


def water(y=-4.0, name="Water"):
    return box(name, (0, y, 0), (60, 0.4, 40), WATER, layer=WALKABLE, tag="Water", collider=True)


def railing(name, x, z0=-HALF, z1=HALF, y=0.0):
    length = z1 - z0
    zc = (z0 + z1) / 2
    children = [box("Rail", (0, 1.0, 0), (0.12, 0.12, length), STEEL)]
    n = int(length // 4)
    for i in range(n + 1):
        children.append(box(f"Post{i}", (0, 0.5, -length / 2 + i * (length / n)), (0.12, 1.0, 0.12), STEEL))
    return obj(name, (x, y, zc), children=children)


# --- tiles ------------------------------------------------------------------------------
def tile(name, children):
    return obj(name, layer=WALKABLE, children=children)


def straight(name, seed, tall=False, trees=False):
    return tile(name, road() + city_sides(seed, tall=tall, trees=trees))


def start_tile(name, banner, seed):
    arch = obj("StartArch", (0, 0, 4), children=[
        box("Post_L", (-3.9, 3.0, 0), (0.4, 6.0, 0.4), STEEL),
        box("Post_R", (3.9, 3.0, 0), (0.4, 6.0, 0.4), STEEL),
        box("Banner", (0, 5.6, 0), (8.2, 1.2, 0.2), banner),
        box("Stripe", (0, 5.6, -0.12), (7.6, 0.3, 0.05), WHITE, unlit=True),
    ])
    line = box("StartLine", (0, 0.012, 4), (ROAD_W - 0.4, 0.02, 0.5), WHITE, unlit=True)
    return tile(name, road() + city_sides(seed) + [arch, line])


def crossroad(name, seed):
    rng = random.Random(seed)
    parts = road(-HALF, -5) + road(5, HALF) + [box("Junction", (0, -0.15, 0), (ROAD_W, 0.3, 10), ROAD, layer=WALKABLE,
                                                    collider=True)]
    parts.append(box("CrossRoad", (0, -0.16, 0), (40, 0.3, 10), ROAD))
    for i in range(6):
        parts.append(box(f"Zebra{i}", (-2.5 + i, 0.012, -6.2), (0.5, 0.02, 2.0), WHITE, unlit=True))
    for s, tag in ((-1, "L"), (1, "R")):
        for z0, z1, k in ((-HALF, -5, 0), (5, HALF, 1)):
            zc, ln = (z0 + z1) / 2, z1 - z0
            parts.append(box(f"Kerb_{tag}{k}", (s * KERB_X, 0.06, zc), (0.3, 0.42, ln), KERB, layer=WALKABLE, collider=True))
            parts.append(box(f"Pavement_{tag}{k}", (s * PAVE_X, 0.08, zc), (PAVE_W, 0.3, ln), PAVEMENT, layer=WALKABLE,
                             collider=True))
        parts += block_row(rng, s, -HALF, -6, prefix=f"Building{k}")
        parts += block_row(rng, s, 6, HALF, prefix=f"BuildingFar")
        parts.append(obj(f"TrafficLight_{tag}", (s * (KERB_X + 0.5), 0, -5.5), children=[
            cylinder("Pole", (0, 1.8, 0), 0.07, 3.6, "#30343A", segments=8),
            box("Head", (0, 3.8, 0), (0.35, 0.9, 0.35), "#30343A"),
            sphere("Red", (0, 4.1, -0.2), 0.1, "#EF476F", unlit=True),
            sphere("Green", (0, 3.55, -0.2), 0.1, "#06D6A0", unlit=True),
        ]))
    return tile(name, parts)


def hill(name, seed):
    """The road drops 10 units over the cell; the next cell starts 10 lower."""
    drop = 10.0
    angle = math.degrees(math.atan2(drop, 2 * HALF))
    length = math.hypot(2 * HALF, drop)
    slope = box("Slope", (0, -drop / 2 - 0.15, 0), (ROAD_W, 0.3, length), ROAD, rot=(angle, 0, 0), layer=WALKABLE,
                tag="Hill", collider=True)
    parts = [slope]
    for x in (-0.75, 0.75):
        parts.append(box(f"LaneLine_{'L' if x < 0 else 'R'}", (x, -drop / 2 + 0.02, 0), (0.12, 0.02, length - 2), LANE,
                         rot=(angle, 0, 0), unlit=True))
    for s, tag in ((-1, "L"), (1, "R")):
        parts.append(box(f"Pavement_{tag}", (s * PAVE_X, -drop / 2 + 0.05, 0), (PAVE_W + 0.6, 0.3, length), PAVEMENT,
                         rot=(angle, 0, 0), layer=WALKABLE, collider=True))
        rng = random.Random(seed + (1 if s > 0 else 0))
        # Buildings step down the hill, each standing on its own level.
        for k, z in enumerate((-15.0, -5.0, 5.0, 15.0)):
            y = -drop * (z + HALF) / (2 * HALF)
            h = rng.choice([6.0, 9.0, 12.0]) + 2
            parts.append(building(f"Building_{tag}{k}", s, z, 9.4, h, rng.choice(BUILDINGS), y - 2))
    return tile(name, parts)


def mega_ramp_start(name, seed):
    parts = road() + city_sides(seed)
    for i in range(4):
        z = -8 + i * 5
        for x in (-1.5, 0.0, 1.5):
            parts.append(wedge(f"Chevron{i}_{x}", (x, 0.012, z), (0.9, 0.02, 1.2), ORANGE))
    return tile(name, parts)


def mega_ramp(name, seed):
    """A big ramp across the road that throws the rider into the air.

    The lip stands well inside the cell with the road 5 lower beyond it: the rider takes off
    only once its wheels have left the deck, and must still be on this cell when they do.
    A lip at the cell's end would hand the rider to the next cell (and its plain riding)
    before the ground fell away."""
    start, lip, height = -18.0, 10.0, 5.0
    length = lip - start
    deck = wedge("Ramp", (0, height / 2, (start + lip) / 2), (ROAD_W, height, length), RAMP_DECK, layer=RAMP,
                 tag="MegaRamp", collider=True)
    parts = road(-HALF, start) + [deck] + road(lip, HALF, name="Landing") + city_sides(seed, tall=True)
    angle = math.degrees(math.atan2(height, length))
    for i in range(5):
        z = start + 3.0 + i * 5.2
        parts.append(box(f"Chevron{i}", (0, (z - start) * height / length + 0.03, z), (4.0, 0.05, 0.5), ORANGE,
                         rot=(-angle, 0, 0), unlit=True))
    return tile(name, parts)


def bridge_deck(lanes, gap_lanes=(), gap=(-6, 6)):
    """Deck strips under the given lanes (x centres); lanes in gap_lanes are broken in the middle."""
    parts = []
    for x in lanes:
        w = 1.9
        if x in gap_lanes:
            for z0, z1, k in ((-HALF, gap[0], 0), (gap[1], HALF, 1)):
                parts.append(box(f"Deck{x}_{k}", (x, -0.2, (z0 + z1) / 2), (w, 0.4, z1 - z0), ROAD, layer=WALKABLE,
                                 collider=True))
            # jagged broken ends
            parts.append(wedge(f"BrokenEnd{x}_0", (x, -0.2, gap[0] + 0.4), (w, 0.4, 0.8), ROAD, rot=(0, 180, 0)))
            parts.append(wedge(f"BrokenEnd{x}_1", (x, -0.2, gap[1] - 0.4), (w, 0.4, 0.8), ROAD))
        else:
            parts.append(box(f"Deck{x}", (x, -0.2, 0), (w, 0.4, 2 * HALF), ROAD, layer=WALKABLE, collider=True))
    return parts


def bridge(name, lanes=(-1.5, 0.0, 1.5), gap_lanes=()):
    parts = bridge_deck(lanes, gap_lanes)
    parts += [water()]
    # A little boat bobbing on the water beside the bridge.
    parts.append(obj("Boat", (12.0, -3.6, 6.0), children=[
        obj("Hull", components=[{"type": "MeshFloat"}], children=[
            box("Deck", (0, 0.3, 0), (1.6, 0.6, 4.0), WHITE),
            box("Cabin", (0, 0.9, 0.4), (1.0, 0.7, 1.4), "#E63946"),
        ]),
    ]))
    span = (min(lanes) - 0.95, max(lanes) + 0.95)
    parts.append(railing("Railing_L", span[0] - 0.1))
    parts.append(railing("Railing_R", span[1] + 0.1))
    for i, z in enumerate((-12.0, 8.0)):
        parts.append(box(f"Pier{i}", (0, -2.5, z), (ROAD_W, 4.6, 2.0), CONCRETE))
    # Suspension towers and cables far out to the sides: the bridge reads from afar.
    for s, tag in ((-1, "L"), (1, "R")):
        parts.append(box(f"Tower_{tag}", (s * 5.5, 6.0, -2), (0.8, 16.0, 0.8), "#C0392B"))
        parts.append(box(f"Cable_{tag}", (s * 5.5, 9.0, 0), (0.12, 0.12, 40), "#C0392B", rot=(8, 0, 0)))
    for x in lanes:
        parts.append(box(f"LaneMark{x}", (x, 0.012, 0), (0.1, 0.02, 38), LANE, unlit=True))
    return tile(name, parts)


def road_bridge(name, seed):
    """An elevated city road on concrete walls over a lower street."""
    parts = road()
    for s, tag in ((-1, "L"), (1, "R")):
        parts.append(box(f"Parapet_{tag}", (s * (ROAD_W / 2 + 0.25), 0.45, 0), (0.5, 0.9, 2 * HALF), CONCRETE,
                         layer=WALKABLE, collider=True))
        parts.append(box(f"Wall_{tag}", (s * (ROAD_W / 2 + 0.25), -4.0, 0), (0.5, 8.0, 2 * HALF), CONCRETE))
    parts.append(box("LowerStreet", (0, -8.0, 0), (40, 0.3, 40), ROAD))
    # Oncoming traffic on the street below: it crosses the cell as the rider does.
    parts.append(obj("Van", components=[{"type": "GameSceneryObject", "isMoving": True,
                                         "positionOffset": [3.2, -7.85, 0]}], children=[
        box("Body", (0, 1.0, 0), (2.0, 1.8, 4.6), "#EDEDED"),
        box("Windscreen", (0, 1.4, -2.31), (1.8, 0.7, 0.04), WINDOW),
        box("Stripe", (0, 0.9, 0), (2.02, 0.3, 4.4), "#1B6CA8"),
    ]))
    rng = random.Random(seed)
    parts += block_row(rng, -1, -HALF, HALF, -8.0, tall=True)
    parts += block_row(rng, 1, -HALF, HALF, -8.0, tall=True)
    return tile(name, parts)


def road_bridge_transition(name, seed, city_first):
    """Half city street, half elevated road bridge."""
    z_city = (-HALF, 0) if city_first else (0, HALF)
    z_bridge = (0, HALF) if city_first else (-HALF, 0)
    parts = road() + city_sides(seed, z_city[0], z_city[1])
    zc, ln = (z_bridge[0] + z_bridge[1]) / 2, z_bridge[1] - z_bridge[0]
    for s, tag in ((-1, "L"), (1, "R")):
        parts.append(box(f"Parapet_{tag}", (s * (ROAD_W / 2 + 0.25), 0.45, zc), (0.5, 0.9, ln), CONCRETE, layer=WALKABLE,
                         collider=True))
        parts.append(box(f"Wall_{tag}", (s * (ROAD_W / 2 + 0.25), -4.0, zc), (0.5, 8.0, ln), CONCRETE))
    parts.append(box("LowerStreet", (0, -8.0, zc), (40, 0.3, ln), ROAD))
    return tile(name, parts)


def underpass(name, seed, entrance=None):
    """A covered road: walls and a roof slab, lit inside; entrance at -z or +z opens it."""
    z0, z1 = -HALF, HALF
    parts = road()
    cover = (z0, z1)
    if entrance == "start":
        cover = (0, z1)
        parts += city_sides(seed, z0, 0)
    elif entrance == "end":
        cover = (z0, 0)
        parts += city_sides(seed, 0, z1)
    zc, ln = (cover[0] + cover[1]) / 2, cover[1] - cover[0]
    for s, tag in ((-1, "L"), (1, "R")):
        parts.append(box(f"Wall_{tag}", (s * (ROAD_W / 2 + 0.4), 2.6, zc), (0.8, 5.2, ln), CONCRETE))
        for i in range(int(ln // 8)):
            parts.append(box(f"Light_{tag}{i}", (s * (ROAD_W / 2 - 0.02), 4.2, cover[0] + 4 + i * 8), (0.05, 0.25, 2.0),
                             "#FFF4C2", unlit=True))
    parts.append(box("Roof", (0, 5.45, zc), (ROAD_W + 1.6, 0.5, ln), "#8A857C"))
    # Street life on top of the underpass: the city goes on above it.
    parts.append(box("Plaza", (0, 5.8, zc), (ROAD_W + 12, 0.2, ln), PAVEMENT))
    if entrance:
        face = cover[0] if entrance == "start" else cover[1]
        parts.append(box("Portal", (0, 4.6, face), (ROAD_W + 1.6, 1.2, 0.6), "#F4D35E"))
    rng = random.Random(seed)
    parts += block_row(rng, -1, cover[0], cover[1], 0.0, tall=True, prefix="Tower")
    parts += block_row(rng, 1, cover[0], cover[1], 0.0, tall=True, prefix="Tower")
    return tile(name, parts)


# --- merging the parts that only draw -------------------------------------------------
def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def euler_matrix(rot):
    """Euler degrees applied Z, then X, then Y (R = Ry * Rx * Rz), as the engine does."""
    x, y, z = (math.radians(a) for a in rot)
    rx = [[1, 0, 0, 0], [0, math.cos(x), -math.sin(x), 0], [0, math.sin(x), math.cos(x), 0], [0, 0, 0, 1]]
    ry = [[math.cos(y), 0, math.sin(y), 0], [0, 1, 0, 0], [-math.sin(y), 0, math.cos(y), 0], [0, 0, 0, 1]]
    rz = [[math.cos(z), -math.sin(z), 0, 0], [math.sin(z), math.cos(z), 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    return mat_mul(ry, mat_mul(rx, rz))


def local_matrix(node):
    px, py, pz = node.get("position", [0, 0, 0])
    m = euler_matrix(node.get("rotation", [0, 0, 0]))
    m[0][3], m[1][3], m[2][3] = px, py, pz
    return m


def apply(m, p, w=1.0):
    return [m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3] * w for i in range(3)]


def faces_of(mesh):
    """Faces (corner list, outward normal) of a primitive, centred like the engine's."""
    kind = mesh["primitive"]
    out = []
    if kind in ("box", "wedge"):
        hx, hy, hz = (a / 2 for a in mesh["size"])
        if kind == "box":
            c = lambda sx, sy, sz: [sx * hx, sy * hy, sz * hz]
            for axis in range(3):
                for sign in (-1, 1):
                    n = [0, 0, 0]
                    n[axis] = sign
                    corners = []
                    for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                        v = [0, 0, 0]
                        v[axis] = sign
                        others = [i for i in range(3) if i != axis]
                        v[others[0]], v[others[1]] = a, b
                        corners.append(c(*v))
                    out.append((corners, n))
        else:
            lowL, lowR = [-hx, -hy, -hz], [hx, -hy, -hz]
            backBL, backBR = [-hx, -hy, hz], [hx, -hy, hz]
            topL, topR = [-hx, hy, hz], [hx, hy, hz]
            slope = [0, 2 * hz, -2 * hy]
            ln = math.sqrt(slope[1] ** 2 + slope[2] ** 2)
            out += [([lowL, lowR, backBR, backBL], [0, -1, 0]), ([backBL, backBR, topR, topL], [0, 0, 1]),
                    ([lowL, lowR, topR, topL], [0, slope[1] / ln, slope[2] / ln]),
                    ([lowL, backBL, topL], [-1, 0, 0]), ([lowR, backBR, topR], [1, 0, 0])]
    elif kind == "cylinder":
        r, h, n = mesh["radius"], mesh["height"] / 2, mesh.get("segments", 16)
        rim = lambda i, y: [math.cos(2 * math.pi * (i % n) / n) * r, y, math.sin(2 * math.pi * (i % n) / n) * r]
        for i in range(n):
            a = 2 * math.pi * (i + 0.5) / n
            out.append(([rim(i, -h), rim(i + 1, -h), rim(i + 1, h), rim(i, h)], [math.cos(a), 0, math.sin(a)]))
        out.append(([rim(i, h) for i in range(n)], [0, 1, 0]))
        out.append(([rim(i, -h) for i in range(n)], [0, -1, 0]))
    elif kind == "sphere":
        r, seg, rings = mesh["radius"], mesh.get("segments", 16), mesh.get("rings", 8)
        pt = lambda i, j: [r * math.sin(math.pi * j / rings) * math.cos(2 * math.pi * i / seg),
                           r * math.cos(math.pi * j / rings),
                           r * math.sin(math.pi * j / rings) * math.sin(2 * math.pi * i / seg)]
        for j in range(rings):
            for i in range(seg):
                quad = [pt(i, j), pt(i + 1, j), pt(i + 1, j + 1), pt(i, j + 1)]
                mid = [sum(v[k] for v in quad) / 4 for k in range(3)]
                ln = math.sqrt(sum(a * a for a in mid)) or 1
                corners = [quad[0], quad[2], quad[3]] if j == 0 else ([quad[0], quad[1], quad[2]] if j == rings - 1 else quad)
                out.append((corners, [a / ln for a in mid]))
    else:
        return None
    return out


def drawable_only(node):
    comps = node.get("components", [])
    return len(comps) == 1 and comps[0]["type"] == "MeshRenderer" and isinstance(comps[0]["mesh"], dict)


BEHAVIOUR = {"GameSceneryObject", "MeshFloat", "BillboardPlane", "AnimateRotation", "ScrollTexture", "Animation"}


def merge_drawables(root, mesh_prefix):
    """Moves every draw-only part of `root` into one mesh per material; returns the OBJ texts."""
    groups = {}

    def walk(node, parent_m, is_root):
        m = parent_m if is_root else mat_mul(parent_m, local_matrix(node))
        if any(c["type"] in BEHAVIOUR for c in node.get("components", [])):
            return True  # moves on its own: kept whole
        if not is_root and drawable_only(node):
            comp = node["components"][0]
            faces = faces_of(comp["mesh"])
            if faces is not None:
                key = json.dumps(comp["material"], sort_keys=True)
                groups.setdefault(key, []).extend(
                    ([apply(m, v) for v in corners], apply(m, n, 0.0)) for corners, n in faces)
                del node["components"]
        kept = []
        for child in node.get("children", []):
            if walk(child, m, False):
                kept.append(child)
        if "children" in node:
            if kept:
                node["children"] = kept
            else:
                del node["children"]
        return is_root or bool(node.get("components")) or bool(node.get("children"))

    identity = [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    walk(root, identity, True)
    objs = {}
    merged = []
    for i, (key, faces) in enumerate(sorted(groups.items())):
        lines = ["# merged draw-only parts, written by tools/generate_env_models.py"]
        vi = 0
        for corners, n in faces:
            ln = math.sqrt(sum(a * a for a in n)) or 1
            for v in corners:
                lines.append("v %.4f %.4f %.4f" % tuple(v))
            lines.append("vn %.4f %.4f %.4f" % tuple(a / ln for a in n))
            # Each face names its corners and the normal written just before it (-1).
            lines.append("f " + " ".join(f"{vi + k + 1}//-1" for k in range(len(corners))))
            vi += len(corners)
        path = f"{mesh_prefix}_{i}"
        objs[path] = "\n".join(lines) + "\n"
        merged.append(obj(f"Merged_{i}", components=[{"type": "MeshRenderer", "mesh": path,
                                                      "material": json.loads(key)}]))
    root.setdefault("children", []).extend(merged)
    return objs


# --- coin, clouds and back plane --------------------------------------------------------
# The coin's size: in a line at the street's shortest spacing (2 units) its neighbours stay
# apart on screen where the follow camera sees the rider, so a line reads as coins, not a bar.
COIN_RADIUS = 0.25


def coin():
    """A gold disc standing upright: a darker rim round a raised face, lit like the street so it
    turns visibly as it spins, and a diamond struck on both sides that keeps its shine at every
    turn (unlit), so a pickup catches the eye down the street without a glow round it."""
    rim, face, mark = "#D9A20B", "#F5C518", "#FFD21F"
    return obj("Coin", components=[{"type": "Coin"}], children=[
        cylinder("Disc", (0, 0, 0), COIN_RADIUS, 0.06, rim, rot=(90, 0, 0), segments=20),
        cylinder("Face", (0, 0, 0), COIN_RADIUS * 0.78, 0.08, face, rot=(90, 0, 0), segments=16),
        box("Mark", (0, 0, 0), (COIN_RADIUS * 0.5, COIN_RADIUS * 0.5, 0.095), mark, rot=(0, 0, 45),
            unlit=True),
    ])


def cloud(name, seed):
    rng = random.Random(seed)
    puffs = []
    for i in range(rng.randint(4, 6)):
        puffs.append(sphere(f"Puff{i}", (rng.uniform(-3.5, 3.5), rng.uniform(-0.4, 0.8), rng.uniform(-1.5, 1.5)),
                            rng.uniform(1.4, 2.4), "#FFFFFF", unlit=True))
    return obj(name, children=puffs)


def back_plane(seed=81):
    """The far end of the street, kept 130 units ahead of the camera: the horizon's sky with a
    hazy skyline standing on it, unlit so the fog blends it into the sky it hides."""
    rng = random.Random(seed)
    haze = ["#A9C7DC", "#B6D0E2", "#9FBFD6"]
    # Only the band low over the road's end: above it the sky itself shows.
    parts = [box("Sky", (0, -6, 0), (900, 28, 0.5), "#CFE9F7", unlit=True)]
    x = -300.0
    i = 0
    while x < 300.0:
        w = rng.uniform(10, 26)
        h = rng.uniform(12, 42)
        parts.append(box(f"Block{i}", (x + w / 2, h / 2 - 20, -0.5), (w, h, 0.5), haze[i % 3], unlit=True))
        x += w + rng.uniform(0, 4)
        i += 1
    return obj("BackPlane", children=parts)


def models():
    ny = "Env/NewYork"
    br = ny + "/Bridges"
    up = ny + "/Underpass"
    return {
        "Env/Start/Trixel_Tile_Start": start_tile("Trixel_Tile_Start", "#1B6CA8", 11),
        "Env/Start/Trixel_Tile_Start_First": start_tile("Trixel_Tile_Start_First", "#06D6A0", 12),
        ny + "/Trixel_Tile_Straight": straight("Trixel_Tile_Straight", 21),
        ny + "/Trixel_Tile_Straight_2": straight("Trixel_Tile_Straight_2", 22, trees=True),
        ny + "/Trixel_Tile_Straight_3": straight("Trixel_Tile_Straight_3", 23, tall=True),
        ny + "/Trixel_Tile_Crossroad": crossroad("Trixel_Tile_Crossroad", 24),
        ny + "/Trixel_Tile_Straight_1_For_Glider": straight("Trixel_Tile_Straight_1_For_Glider", 31, tall=True),
        ny + "/Trixel_Tile_Straight_2_For_Glider": straight("Trixel_Tile_Straight_2_For_Glider", 32, tall=True, trees=True),
        ny + "/Trixel_Tile_Straight_3_For_Glider": straight("Trixel_Tile_Straight_3_For_Glider", 33, tall=True),
        ny + "/Trixel_Tile_Hill": hill("Trixel_Tile_Hill", 41),
        ny + "/Trixel_Tile_Ramp": mega_ramp("Trixel_Tile_Ramp", 42),
        ny + "/Trixel_Tile_Ramp_Start": mega_ramp_start("Trixel_Tile_Ramp_Start", 43),
        br + "/Trixel_Tile_Bridge": bridge("Trixel_Tile_Bridge"),
        br + "/Trixel_Tile_Bridge_1_Lane_Left": bridge("Trixel_Tile_Bridge_1_Lane_Left", (-1.5,)),
        br + "/Trixel_Tile_Bridge_1_Lane_Middle": bridge("Trixel_Tile_Bridge_1_Lane_Middle", (0.0,)),
        br + "/Trixel_Tile_Bridge_1_Lane_Right": bridge("Trixel_Tile_Bridge_1_Lane_Right", (1.5,)),
        br + "/Trixel_Tile_Bridge_2_Lanes": bridge("Trixel_Tile_Bridge_2_Lanes", (-1.5, 1.5)),
        br + "/Trixel_Tile_Roadbridge": road_bridge("Trixel_Tile_Roadbridge", 51),
        br + "/Trixel_Tile_Broke_Bridge": bridge("Trixel_Tile_Broke_Bridge", gap_lanes=(-1.5, 0.0, 1.5)),
        br + "/Trixel_Tile_Broke_Bridge_Left": bridge("Trixel_Tile_Broke_Bridge_Left", gap_lanes=(-1.5,)),
        br + "/Trixel_Tile_Broke_Bridge_Right": bridge("Trixel_Tile_Broke_Bridge_Right", gap_lanes=(1.5,)),
        br + "/Trixel_Tile_Broke_Bridge_Center": bridge("Trixel_Tile_Broke_Bridge_Center", gap_lanes=(0.0,)),
        br + "/Trixel_Tile_Roadbridge_City2Bridge": road_bridge_transition("Trixel_Tile_Roadbridge_City2Bridge", 52, True),
        br + "/Trixel_Tile_Roadbridge_Bridge2City": road_bridge_transition("Trixel_Tile_Roadbridge_Bridge2City", 53, False),
        up + "/Trixel_Tile_Underpass_City_Start": underpass("Trixel_Tile_Underpass_City_Start", 61, "start"),
        up + "/Trixel_Tile_Underpass_City_End": underpass("Trixel_Tile_Underpass_City_End", 62, "end"),
        up + "/Trixel_Tile_Underpass": underpass("Trixel_Tile_Underpass", 63),
        "Env/BackPlane/BackPlane": back_plane(),
        "Env/Coins/Coin": coin(),
        "Env/Clouds/Cloud_1": cloud("Cloud_1", 71),
        "Env/Clouds/Cloud_2": cloud("Cloud_2", 72),
        "Env/Clouds/Cloud_3": cloud("Cloud_3", 73),
    }


def write(root, path, text):
    out = os.path.join(root, path)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as f:
        f.write(text)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    meshes = os.path.join(root, "Env", "Meshes")
    if os.path.isdir(meshes):
        for name in os.listdir(meshes):
            if name.endswith(".obj"):
                os.remove(os.path.join(meshes, name))
    all_models = models()
    for path, model in all_models.items():
        if path.startswith(("Env/Start/", "Env/NewYork/", "Env/BackPlane/")):
            for mesh_path, text in merge_drawables(model, "Env/Meshes/" + model["name"]).items():
                write(root, mesh_path + ".obj", text)
        write(root, path + ".json", json.dumps(model, indent=1) + "\n")
    print(f"wrote {len(all_models)} models under {os.path.join(root, 'Env')}")


if __name__ == "__main__":
    main()
