#!/usr/bin/env python3
"""Writes the UI templates of the store and reward screens (resources/UI/Screens/Menu*.json):
the shop, the mystery card reveal, the treasure chain, the daily reward calendar and the
rider and board select. The screens find their parts by the paths laid out here, so a
renamed part is renamed in the screen's header comment too.

Usage: tools/generate_store_screens.py   (rewrites the five files; they are committed)

Layout at the 640 x 960 reference, centre origin; the top bar covers the top 100 units.
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "UI", "Screens")

PANEL = "#1D2D44E6"
PANEL_SOLID = "#1D2D44"
ROW = "#EDEDED"
ACCENT = "#FFBE0B"
POSITIVE = "#06D6A0"
NEGATIVE = "#EF476F"
WHITE = "#FFFFFF"
INK = "#1D2D44"
ROUNDED = "UI/Sprites/rounded"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), stretch=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if stretch is not None:  # fill the parent, inset by `stretch` units
        r.update(anchorMin=[0, 0], anchorMax=[1, 1], anchoredPosition=[0, 0], sizeDelta=[-2 * stretch, -2 * stretch])
    return r


def image(color, sprite=ROUNDED, raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if sprite == ROUNDED:
            c.update(border=[24, 24, 24, 24], imageType="Sliced")
    c.update(extra)
    return c


def text(value, size=26, color=WHITE, bold=False, align="MiddleCenter", rich=False, outline=None):
    t = {"type": "Text", "text": value, "fontSize": size, "fontStyle": "Bold" if bold else "Normal",
         "alignment": align, "color": color, "raycastTarget": False, "richText": rich}
    if outline:
        t.update(outline=outline, outlineWidth=2)
    return t


def node(name, *components, children=(), active=True):
    n = {"name": name, "components": list(components), "children": list(children)}
    if not active:
        n["active"] = False
    return n


def label(name, value, pos, box, **style):
    return node(name, rect(pos, box), text(value, **style))


def button(name, caption, pos, size, color=ACCENT, ink=INK, font=30, children=(), active=True):
    kids = [label("Label", caption, (0, 0), (size[0] - 16, size[1] - 8), size=font, color=ink, bold=True)] if caption else []
    return node(name, rect(pos, size), image(color), {"type": "Button"}, children=kids + list(children), active=active)


def pulsing(control, low=0.94, high=1.06, time=0.7):
    """A control that calls for the tap: it swells and shrinks about its centre by itself."""
    control["components"].append({"type": "ScaleBouncer", "minScale": [low, low, 1], "maxScale": [high, high, 1],
                                  "time": time})
    return control


def fading_in(panel, alpha, seconds=0.25):
    """A veil that fades in from clear to `alpha` each time its panel opens: a clip of the
    panel's own animation drives the fade's alpha."""
    panel["components"] += [
        {"type": "AnimateAnImageAlpha", "image": "", "alpha": 0},
        {"type": "Animation", "clip": "FadeIn", "clips": [
            {"name": "FadeIn", "wrapMode": "Once",
             "curves": [{"path": "", "floats": {"AnimateAnImageAlpha.alpha": [[0, 0], [seconds, alpha]]}}]}]}]
    return panel


def icon(name, pos, size, glyph_size=None):
    """A picture cell: Icon (disc or sprite) with the Glyph the screen writes on it."""
    return node(name, rect(pos, size), image(WHITE, sprite="UI/Sprites/disc", raycast=False, preserveAspect=True),
                children=[label("Glyph", "", (0, 0), size, size=glyph_size or int(size[1] * 0.55), bold=True)])


def back_button(pos, name="Back"):
    return node(name, rect(pos, (88, 88)), image(WHITE, sprite="UI/Sprites/back"), {"type": "Button"})


def full_panel(color=PANEL, children=()):
    return node("Panel", rect(stretch=0), image(color, sprite=None), children=list(children))


def write(name, tree):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".json"), "w") as f:
        json.dump(tree, f, indent=1)
        f.write("\n")


# --- shop -------------------------------------------------------------------------------

ROW_H = 120
CONSUMABLES = [("SuperBoost", "Super Boost"), ("Helmet", "Hoverboard"), ("BonusBlast", "Bonus Blast"),
               ("MysteryCard", "Mystery Card")]
UPGRADES = [("Magnet", "Magnet"), ("DoubleJump", "Double Jump"), ("ScoreDoubler", "Score Doubler"),
            ("Glider", "Glider")]


def buy_button():
    return node("Buy", rect((200, 0), (170, 88)), image(ACCENT), {"type": "Button"}, children=[
        node("Coin", rect((-52, 0), (40, 40)), image(WHITE, sprite="UI/Sprites/coin", raycast=False)),
        # Wide enough for the dearest ladder step ("75,000") on one line.
        label("Price", "0", (24, 0), (116, 60), size=28, color=INK, bold=True)])


def shop_row(key, title, index, upgrade):
    y = -ROW_H / 2 - index * (ROW_H + 8) - 8
    kids = [icon("Icon", (-238, 0), (88, 88)),
            label("Name", title, (-40, 30 if upgrade else 0), (300, 40), size=26, color=INK, bold=True, align="MiddleLeft")]
    if upgrade:
        kids += [label("Level", "", (-40, -4), (300, 32), size=20, color="#3B3F46", align="MiddleLeft", rich=True),
                 node("Bar", rect((-40, -36), (300, 16)), image("#B9B4A8", raycast=False), children=[
                     node("Fill", rect(stretch=0), image(POSITIVE, sprite="UI/Sprites/rounded", raycast=False,
                                                         imageType="Filled", fillMethod="Horizontal", fillAmount=0))])]
    else:
        # A badge on the picture's lower corner, below the name's letters.
        kids += [node("OwnedBadge", rect((-200, -36), (56, 34)), image(PANEL_SOLID, raycast=False), children=[
                     label("Owned", "0", (0, 0), (56, 34), size=22, bold=True)]),
]
    kids.append(buy_button())
    return node(key, rect((0, y), (584, ROW_H), anchor=(0.5, 1)), image(ROW, raycast=False), children=kids)


def shop():
    rows = [shop_row(k, t, i, False) for i, (k, t) in enumerate(CONSUMABLES)]
    rows += [label("UpgradesTitle", "UPGRADES", (0, -ROW_H / 2 - 4 * (ROW_H + 8) - 8), (584, 60), size=30, bold=True)]
    rows[-1]["components"][0]["anchorMin"] = rows[-1]["components"][0]["anchorMax"] = [0.5, 1]
    rows += [shop_row(k, t, i + 4.6, True) for i, (k, t) in enumerate(UPGRADES)]
    content_h = int(8.6 * (ROW_H + 8) + 16)
    header = node("Header", rect((0, 310), (640, 140)), children=[
        back_button((-260, 30)),
        label("Title", "SHOP", (0, 30), (300, 60), size=40, bold=True),
        button("PowerUps", "UPGRADES", (220, 30), (170, 72), color=POSITIVE, font=22),
        button("FreeCard", "FREE MYSTERY CARD", (0, -50), (560, 72), font=26),
        button("VideoCard", "WATCH AD: MYSTERY CARD", (0, -50), (560, 72), color=NEGATIVE, ink=WHITE, font=26,
               active=False),
    ])
    scroll = node("Scroll", rect((0, -160), (600, 620)), {"type": "ScrollRect", "content": "Viewport/Content",
                                                          "viewport": "Viewport", "vertical": True,
                                                          "horizontal": False, "movementType": "Clamped"},
                  children=[node("Viewport", rect(stretch=0), image("#FFFFFF01", sprite=None), {"type": "Mask",
                                                                                                 "showMaskGraphic": False},
                                 children=[node("Content", rect((0, 0), (600, content_h), anchor=(0.5, 1),
                                                                pivot=(0.5, 1)), children=rows)])])
    write("MenuShop", full_panel(children=[header, scroll]))


def burst(pos, count=14):
    """Sparks thrown out of a prize as it shows (its object becoming active), fading where they
    land: the burst effect with its usual timings. Placed first among its panel's parts, so
    the sparks fly behind the words and pictures, never hiding them."""
    return node("Burst", rect(pos, (10, 10)), {"type": "UIBurstParticles", "whenToPlay": "OnEnable",
                                               "particleSprite": "UI/Sprites/disc", "particleSize": [26, 26],
                                               "particleCount": count})


# --- mystery card -----------------------------------------------------------------------

def card_slot(i):
    x = (-200, 0, 200)[i]
    card = node("Card", rect((0, 0), (180, 260)), image(WHITE), {"type": "Button"}, children=[
        node("Back", rect(stretch=8), image(ACCENT, raycast=False), children=[
            label("Mark", "?", (0, 0), (160, 160), size=120, color=INK, bold=True)]),
        node("Face", rect(stretch=8), image(ROW, raycast=False), active=False, children=[
            burst((0, 30)),
            icon("Icon", (0, 30), (110, 110)),
            label("Amount", "", (0, -80), (160, 56), size=36, color=INK, bold=True)]),
    ])
    return node("Slot%d" % i, rect((x, 40), (180, 260)), children=[card])


def mystery_card():
    write("MenuMysteryCard", full_panel(color="#1D2D44F2", children=[
        label("Title", "MYSTERY CARD", (0, 300), (600, 60), size=40, bold=True),
        node("Cards", rect((0, 0), (640, 400)), children=[card_slot(i) for i in range(3)]),
        label("Pick", "PICK A CARD", (0, -220), (600, 50), size=32, bold=True),
        label("Prize", "", (0, -220), (600, 110), size=34, bold=True, color=ACCENT),
        button("TapToContinue", "TAP TO CONTINUE", (0, -360), (420, 96), active=False),
    ]))


# --- treasure chain ---------------------------------------------------------------------

def reward_cells(y, cell_size=64, spacing=120):
    return node("Cells", rect((0, y), (260, 110)), children=[
        node("Cell%d" % c, rect(((c - 0.5) * spacing, 0), (110, 110)), children=[
            icon("Icon", (0, 14), (cell_size, cell_size)),
            label("Amount", "", (0, -38), (120, 36), size=24, bold=True)]) for c in range(2)])


def chain_item(i):
    y = 210 - i * 140
    cells = reward_cells(0)
    cells["components"][0]["anchoredPosition"] = [-40, 0]
    return node("Item%d" % i, rect((0, y), (560, 126)), children=[
        node("Back", rect(stretch=0), image("#D7263D", raycast=False)),
        node("StepBadge", rect((-236, 0), (56, 56)), image(PANEL_SOLID, sprite="UI/Sprites/disc", raycast=False),
             children=[label("Step", "1", (0, 0), (56, 56), size=26, bold=True)]),
        cells,
        button("Free", "OPEN", (190, 0), (150, 88), font=28),
        button("Watch", "WATCH AD", (190, 0), (150, 88), color=POSITIVE, font=24, active=False),
    ])


def treasure_chain():
    items = [chain_item(i) for i in range(4)]
    card = node("Card", rect((0, -45), (600, 830)), image(PANEL_SOLID), children=[
        back_button((-240, 350), name="Close"),
        node("Header", rect((50, 350), (460, 96)), image(ACCENT, raycast=False), children=[
            label("Title", "TREASURE CHAIN", (0, 0), (450, 70), size=36, color=INK, bold=True)]),
        label("Timer", "", (0, 275), (400, 44), size=28, bold=True),
        node("Chain", rect((0, -80), (560, 600)), children=items),
    ])
    big_cells = reward_cells(40, cell_size=110, spacing=200)
    big_cells["components"][0]["sizeDelta"] = [440, 180]
    claim = fading_in(node("Claim", rect(stretch=0), image("#000000AA", sprite=None), active=False, children=[
        node("Panel", rect((0, 0), (480, 460)), image(PANEL_SOLID), children=[
            burst((0, 40), count=18),
            label("Title", "YOU GOT", (0, 170), (440, 60), size=36, bold=True, color=ACCENT),
            big_cells,
            button("Collect", "COLLECT", (0, -160), (320, 96))])]), round(0xAA / 255, 3))
    write("MenuTreasureChain", full_panel(color="#1D2D4499", children=[card, claim]))


# --- daily reward -----------------------------------------------------------------------

def day_cell(i):
    last = i == 6  # the week's prize: a wide cell, picture beside its name
    if not last:
        pos, size = (0, 0), (168, 196)  # the days' grid places and sizes these
    else:
        pos, size = (0, -225), (528, 130)
    ink = INK if last else WHITE
    # The week's prize keeps its own place below the grid of the other six.
    keep = ({"type": "LayoutElement", "ignoreLayout": True},) if last else ()
    return node("Day%d" % i, rect(pos, size), *keep, children=[
        node("Back", rect(stretch=0), image(ACCENT if last else "#1B6CA8", raycast=False)),
        label("DayText", "Day %d" % (i + 1), (0, size[1] / 2 - 26), (size[0] - 10, 40), size=24, bold=True, color=ink),
        icon("Icon", (-120, -16) if last else (0, -6), (72, 72)),
        label("Amount", "", (40, -16) if last else (0, -size[1] / 2 + 26), (220 if last else size[0] - 10, 36),
              size=26 if last else 22, bold=True, color=ink),
        node("Claimed", rect(stretch=0), image("#1D2D44B3", raycast=False), active=False,
             children=[label("Mark", "CLAIMED", (0, 0), (size[0] - 10, 40), size=24, bold=True, color=POSITIVE)]),
    ])


def daily_reward():
    card = node("Card", rect((0, -40), (600, 820)), image(PANEL_SOLID), children=[
        label("Title", "DAILY REWARD", (0, 350), (540, 60), size=40, bold=True),
        # Six days share the top of the box in three columns and two rows, over the week's
        # prize: the bottom padding is the prize's strip.
        node("Days", rect((0, 20), (560, 640)),
             {"type": "FlexibleGridLayoutGroup", "padding": [16, 16, 52, 182], "spacing": [12, 14],
              "columnType": "FixedCount", "columnCount": 3, "rowType": "FixedCount", "rowCount": 2},
             children=[day_cell(i) for i in range(7)]),
        pulsing(button("Claim", "CLAIM", (0, -350), (360, 96))),
        button("Close", "CLOSE", (0, -350), (360, 96), color=POSITIVE, active=False),
    ])
    # The claim panel's parts sit straight on it (ClaimPanel/<part>), over its box.
    panel = fading_in(node("ClaimPanel", rect(stretch=0), image("#000000AA", sprite=None), active=False, children=[
        node("Box", rect((0, 0), (480, 460)), image(PANEL_SOLID)),
        burst((0, 40), count=18),
        label("Title", "TODAY'S REWARD", (0, 170), (440, 60), size=34, bold=True, color=ACCENT),
        icon("Icon", (0, 40), (150, 150)),
        label("Reward", "", (0, -70), (440, 56), size=36, bold=True),
        button("Collect", "COLLECT", (0, -160), (320, 96))]), round(0xAA / 255, 3))
    write("MenuDailyReward", full_panel(color="#1D2D4499", children=[card, panel]))


# --- character select -------------------------------------------------------------------

def character_select():
    tabs = node("Tabs", rect((50, 320), (500, 80)), children=[
        button("Characters", "RIDERS", (-120, 0), (230, 72), font=28),
        # The screen lights the tab of the list on show; riders come first.
        button("Boards", "BOARDS", (120, 0), (230, 72), color="#2E4A6B", ink=WHITE, font=28)])
    preview = node("Preview", rect((0, 110), (420, 320)))
    detail = node("Detail", rect((0, -130), (600, 150)), children=[
        label("Name", "", (-80, 40), (300, 50), size=34, bold=True, align="MiddleLeft"),
        node("Rank", rect((-268, 40), (48, 48)), image(WHITE, sprite="UI/Sprites/disc", raycast=False)),
        node("FreeRevive", rect((-120, -16), (340, 34)), image(NEGATIVE, raycast=False), active=False, children=[
            label("Label", "FREE REVIVE", (0, 0), (330, 34), size=20, bold=True)]),
        button("Equip", "Equip", (180, 10), (220, 96), font=30),
        node("Buy", rect((180, 10), (220, 96)), image(ACCENT), {"type": "Button"}, active=False, children=[
            node("Icon", rect((-64, 0), (44, 44)), image(WHITE, sprite="UI/Sprites/coin", raycast=False)),
            label("Price", "0", (20, 0), (140, 60), size=30, color=INK, bold=True)]),
        node("Advert", rect((120, 10), (340, 130)), active=False, children=[
            button("Watch", "WATCH AD", (60, 20), (220, 80), color=POSITIVE, font=26),
            label("Progress", "0/0", (-120, 20), (100, 50), size=28, bold=True),
            node("Slider", rect((0, -44), (320, 20)), {"type": "Slider", "min": 0, "max": 1, "value": 0,
                                                       "fillRect": "Fill Area/Fill", "interactable": False},
                 children=[node("Background", rect(stretch=0), image("#B9B4A8", raycast=False)),
                           node("Fill Area", rect(stretch=0), children=[
                               node("Fill", rect(stretch=0), image(POSITIVE, raycast=False))])])]),
        button("DailyReward", "Day 3 Reward", (180, 10), (220, 96), color="#8338EC", ink=WHITE, font=24, active=False),
    ])
    item = node("Item", rect((0, 0), (120, 120)), image(ROW), {"type": "Button"}, children=[
        node("Picture", rect((0, 0), (96, 96)), image("#7E8FA6", sprite="UI/Sprites/disc", raycast=False), children=[
            label("Initial", "", (0, 0), (96, 96), size=48, bold=True)]),
        node("Unlocked", rect((40, -40), (36, 36)), image(PANEL_SOLID, sprite="UI/Sprites/disc", raycast=False),
             active=False),
        node("Equipped", rect((40, -40), (36, 36)), image(POSITIVE, sprite="UI/Sprites/disc", raycast=False),
             active=False),
    ])
    lst = node("List", rect((0, -340), (600, 260)), image("#FFFFFF14", sprite=ROUNDED, raycast=True),
               {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "vertical": True,
                "horizontal": False, "movementType": "Clamped"},
               children=[node("Viewport", rect(stretch=8), image("#FFFFFF01", sprite=None),
                              {"type": "Mask", "showMaskGraphic": False},
                              # Four thumbnails of 120 share each row; the list grows to the
                              # thumbnails of the tab on show, so it scrolls to the last one.
                              children=[node("Content", rect((0, 0), (584, 264), anchor=(0.5, 1), pivot=(0.5, 1)),
                                             {"type": "FlexibleGridLayoutGroup", "padding": [28, 28, 8, 8],
                                              "spacing": [16, 16], "columnType": "FixedCount", "columnCount": 4,
                                              "rowType": "MatchAspect", "fitContentVertically": True},
                                             children=[item])])])
    tutorial = node("Tutorial", rect(stretch=0), image("#000000B3", sprite=None), active=False, children=[
        # Under the top bar and along the bottom edge: clear of the tabs, the rider turning in
        # the preview, its details and the list the overlay dims. One button shows at a time.
        label("Caption", "CHOOSE YOUR RIDER", (0, -140), (600, 60), size=36, bold=True),
        button("Boy", "KIT", (0, 52), (300, 80)),
        button("Girl", "JUNO", (0, 52), (300, 80)),
        button("Buy", "RIDE!", (0, 52), (300, 80), color=POSITIVE, active=False)])
    for part in tutorial["children"]:
        anchor = (0.5, 1) if part["name"] == "Caption" else (0.5, 0)
        part["components"][0]["anchorMin"] = part["components"][0]["anchorMax"] = list(anchor)
    write("MenuCharacterSelect", full_panel(children=[
        back_button((-260, 320), name="Close"), tabs, preview, detail, lst, tutorial]))


if __name__ == "__main__":
    shop()
    mystery_card()
    treasure_chain()
    daily_reward()
    character_select()
