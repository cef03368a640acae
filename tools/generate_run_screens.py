#!/usr/bin/env python3
"""Writes the UI templates of the run screens (resources/UI/Screens/Menu*.json): the in-run
HUD, the boost purchase popup and the coins-or-gems shortfall popup. The screens find their
parts by the paths laid out here, so a renamed part is renamed in the screen's source too.

Usage: tools/generate_run_screens.py   (rewrites the three files; they are committed)

Layout at the 640 x 960 reference, centre origin. The HUD keeps the street in view: its
parts sit along the edges, the middle stays clear for the drop-downs and the countdown.
"""
from generate_store_screens import (ACCENT, INK, NEGATIVE, PANEL, PANEL_SOLID, POSITIVE, ROW, WHITE, button, icon, image,
                                    label, node, rect, text, write)

# Texts drawn straight over the street (no panel behind them) get a dark rim, so they read over
# the rider's white patches, the sky and the road markings alike.
STREET = dict(outline=INK)

TOP = (0.5, 1)
TOP_LEFT = (0, 1)
TOP_RIGHT = (1, 1)
BOTTOM_RIGHT = (1, 0)
LEFT = (0, 0.5)


def edge_label(name, value, pos, box, anchor, pivot=(0.5, 0.5), **style):
    """A label placed from an edge or corner of the screen rather than its middle."""
    return node(name, rect(pos, box, anchor=anchor, pivot=pivot), text(value, **style))


def mission_row(name, y):
    bar = node("Slider", rect((0, -18), (360, 14)), {"type": "Slider", "min": 0, "max": 1, "value": 0,
                                                       "fillRect": "Fill Area/Fill", "interactable": False},
               children=[node("Background", rect(stretch=0), image("#B9B4A8", raycast=False)),
                         node("Fill Area", rect(stretch=0), children=[
                             node("Fill", rect(stretch=0), image(POSITIVE, raycast=False))])])
    return node(name, rect((0, y), (560, 96)), image(ROW, raycast=False), children=[
        label("Description", "", (-40, 18), (460, 40), size=22, color=INK, bold=True, align="MiddleLeft"),
        node("Incomplete", rect((-40, 0), (460, 96)), children=[
            bar, label("Progress", "", (0, -18), (460, 30), size=18, color=INK, align="MiddleRight")]),
        node("Complete", rect((240, 0), (56, 56)), image(POSITIVE, sprite="UI/Sprites/disc", raycast=False),
             children=[label("Tick", "OK", (0, 0), (56, 56), size=20, bold=True)]),
    ])


def power_bar(i):
    return node("Bar%d" % i, rect((16, -250 - i * 64), (220, 56), anchor=TOP_LEFT, pivot=(0, 0.5)),
                image(PANEL, raycast=False), active=False, children=[
        icon("Icon", (-82, 0), (44, 44)),
        node("Track", rect((28, 0), (150, 16)), image("#3B3F46", raycast=False), children=[
            node("Fill", rect(stretch=0), image(ACCENT, raycast=False, imageType="Filled",
                                                fillMethod="Horizontal", fillAmount=0))]),
    ])


def boost_button(name, y):
    return node(name, rect((-70, y), (112, 112), anchor=BOTTOM_RIGHT), image(PANEL), {"type": "Button"},
                active=False, children=[
        icon("Icon", (0, 10), (72, 72)),
        node("AmountBack", rect((0, -44), (84, 36)), image(ACCENT, raycast=False), children=[
            label("Amount", "0", (0, 0), (84, 36), size=24, color=INK, bold=True)]),
    ])


def hud():
    glider = node("Glider", rect((28, 0), (40, 775), anchor=LEFT), image("#1D2D4499", raycast=False),
                  {"type": "Mask", "showMaskGraphic": True}, active=False, children=[
        node("Fire", rect((0, -775), (40, 775), anchor=(0.5, 0), pivot=(0.5, 0)), image(ACCENT, raycast=False)),
        label("MaxBoost", "MAX BOOST", (0, 420), (240, 48), size=30, bold=True, color=ACCENT, **STREET),
    ])
    glider["scale"] = [0.55, 0.55, 1]
    tutorial = node("Tutorial", rect((0, -200), (560, 220)), active=False, children=[
        # Two lines high: the longest prompt ("Double Tap For Hoverboard!") wraps once.
        label("Text", "", (0, 76), (560, 104), size=40, bold=True, color=WHITE, **STREET),
        label("Left", "<", (-120, -40), (90, 90), size=80, bold=True, color=ACCENT, **STREET),
        label("Right", ">", (120, -40), (90, 90), size=80, bold=True, color=ACCENT, **STREET),
        label("Up", "^", (0, -20), (90, 90), size=80, bold=True, color=ACCENT, **STREET),
        label("Down", "v", (0, -60), (90, 90), size=80, bold=True, color=ACCENT, **STREET),
        node("Finger", rect((0, -40), (80, 80)), image(WHITE, sprite="UI/Sprites/disc", raycast=False),
             children=[label("Tap", "TAP", (0, 0), (80, 80), size=22, color=INK, bold=True)]),
    ])
    children = [
        node("Pause", rect((60, -60), (88, 88), anchor=TOP_LEFT), image(PANEL), {"type": "Button"}, children=[
            node("Icon", rect((0, 0), (48, 48)), image(WHITE, sprite="UI/Sprites/pause", raycast=False))]),
        node("ScoreBack", rect((0, -16), (240, 72), anchor=TOP, pivot=TOP), image(PANEL, raycast=False)),
        edge_label("Score", "0", (-24, -52), (170, 60), TOP, size=36, bold=True),
        edge_label("Multiplier", "x1", (84, -52), (64, 48), TOP, size=28, bold=True, color=ACCENT),
        node("CoinsBack", rect((-16, -16), (200, 72), anchor=TOP_RIGHT, pivot=TOP_RIGHT), image(PANEL, raycast=False),
             children=[node("Icon", rect((36, 0), (48, 48), anchor=LEFT),
                            image(WHITE, sprite="UI/Sprites/coin", raycast=False))]),
        edge_label("Coins", "0", (-36, -52), (130, 60), TOP_RIGHT, pivot=(1, 0.5), size=32, bold=True,
                   align="MiddleRight"),
        node("NextScore", rect((-16, -204), (240, 84), anchor=TOP_RIGHT, pivot=TOP_RIGHT), image(PANEL, raycast=False),
             active=False, children=[
            node("Image", rect((-84, 0), (64, 64)), image("#C38D9E", sprite="UI/Sprites/disc", raycast=False)),
            label("Name", "", (32, 16), (160, 34), size=22, bold=True, align="MiddleLeft"),
            label("Points", "", (32, -18), (160, 34), size=22, color=ACCENT, bold=True, align="MiddleLeft"),
        ]),
        # The screen drops it from (0, 194) to (0, 0): the pivot, 194 units above its bottom edge,
        # rests it under the top row (the pause button, score and coins stay in view) and hides
        # it just above the screen's top edge.
        node("Notification", rect((0, 194), (520, 84), anchor=TOP, pivot=(0.5, 194 / 84)), image(PANEL, raycast=False),
             active=False, children=[
            label("Title", "", (0, 0), (500, 60), size=36, bold=True, color=ACCENT),
            label("WordBack", "", (0, 0), (500, 60), size=44, bold=True, color="#FFFFFF40", rich=True),
            label("WordFront", "", (0, 0), (500, 60), size=44, bold=True, color=WHITE, rich=True),
        ]),
        node("Powerups", rect(stretch=0), children=[power_bar(i) for i in range(4)]),
        glider,
        label("TapGlider", "TAP TAP TAP!", (0, 120), (500, 70), size=44, bold=True, color=ACCENT, **STREET),
        label("TiltGlider", "TILT TO STEER!", (0, 120), (500, 70), size=40, bold=True, color=ACCENT, **STREET),
        tutorial,
        boost_button("SuperBoost", 340),
        boost_button("BonusBlast", 210),
        boost_button("Hoverboard", 80),
        label("ResumeLabel", "GET READY", (0, 200), (500, 60), size=40, bold=True, **STREET),
        label("Countdown", "3", (0, 40), (300, 220), size=160, bold=True, color=ACCENT, **STREET),
        # Shown while the rest of the HUD waits: the screen lifts it out of the panel.
        node("StartOfRun", rect((0, 60), (600, 420)), image(PANEL, raycast=False), active=False, children=[
            label("Title", "MISSIONS", (0, 170), (560, 56), size=36, bold=True),
            mission_row("MissionA", 80), mission_row("MissionB", -30), mission_row("MissionC", -140)]),
    ]
    for part in children:
        if part["name"] in ("TapGlider", "TiltGlider", "ResumeLabel", "Countdown"):
            part["active"] = False
    write("MenuPlay", node("Panel", rect(stretch=0), children=children))


def popup(name, title_y, parts):
    # The card is solid: over the dimmed screen below, a see-through one lets that screen's
    # texts read through its own.
    card = node("Card", rect((0, -20), (560, 640)), image(PANEL_SOLID), children=[
        label("Title", "", (0, title_y), (500, 60), size=40, bold=True)] + parts + [
        # In the card's corner, clear of the longest title ("Not Enough Coins!").
        node("Close", rect((244, 284), (72, 72)), image(NEGATIVE), {"type": "Button"}, children=[
            label("Label", "X", (0, 0), (72, 72), size=36, bold=True)])])
    write(name, node("Panel", rect(stretch=0), image("#00000066", sprite=None), children=[card]))


def buy_boost():
    coins = node("Coins", rect((0, -140), (420, 96)), image(ACCENT), {"type": "Button"}, children=[
        node("Coin", rect((-150, 0), (48, 48)), image(WHITE, sprite="UI/Sprites/coin", raycast=False)),
        label("Price", "0", (20, 0), (260, 70), size=36, color=INK, bold=True)])
    video = button("Video", "Get 1", (0, -250), (420, 96), color=POSITIVE, font=34)
    popup("MenuBuyBoost", 250, [
        icon("Boost", (0, 120), (140, 140)),
        label("Amount", "", (0, 20), (500, 44), size=28, bold=True, color=ACCENT),
        label("Description", "", (0, -50), (480, 90), size=24),
        coins, video])


def not_enough():
    popup("MenuNotEnoughCoinsGems", 220, [
        node("Bubble", rect((0, 60), (480, 120)), image(ROW, raycast=False), children=[
            label("Needed", "", (0, 0), (460, 100), size=28, color=INK, bold=True, rich=True)]),
        node("Coins", rect((0, -160), (420, 110)), image(ACCENT), {"type": "Button"}, children=[
            node("Coin", rect((-150, 0), (56, 56)), image(WHITE, sprite="UI/Sprites/coin", raycast=False)),
            label("Label", "WATCH AD: +1,000", (30, 0), (300, 80), size=28, color=INK, bold=True)]),
        node("Gems", rect((0, -160), (420, 110)), image(ACCENT), {"type": "Button"}, children=[
            node("Gem", rect((-150, 0), (56, 56)), image(WHITE, sprite="UI/Sprites/gem", raycast=False)),
            label("Label", "WATCH AD: +3", (30, 0), (300, 80), size=28, color=INK, bold=True)]),
    ])


if __name__ == "__main__":
    hud()
    buy_boost()
    not_enough()
