#!/usr/bin/env python3
"""Writes the UI templates of the first-launch screen, the main menu and the options window
(resources/UI/Screens/MenuMain.json, MenuMain2.json, MenuOptions.json). The screens find
their parts by the paths laid out here, so a renamed part is renamed in the screen's header
comment too.

Usage: tools/generate_main_screens.py   (rewrites the three files; they are committed)

Layout at the 640 x 960 reference, centre origin; the top bar covers the top 100 units.
The menus leave the middle of the screen open: the riders stand there in the street.

The buttons that slide in after the loading are pinned to the edge they slide out over, and
sit close enough to it that the screen's fixed slide distances (MenuMain, MenuMain2) take
them wholly off a screen of any height: up 200 for the options, down 300 for the bottom rows,
right 100 for the free-stuff column (hence its narrow buttons), up 300 for the first-launch
title and down 100 for its rider buttons.
"""
from generate_store_screens import (ACCENT, INK, NEGATIVE, PANEL, POSITIVE, WHITE, button, icon, image,
                                    label, node, rect, text, write)

SHADOW = "#1D2D44B3"
TOP, BOTTOM, RIGHT = (0.5, 1), (0.5, 0), (1, 0.5)


def pin(n, anchor):
    """Anchors a node's rect to a screen edge; its position is then measured from that edge."""
    r = n["components"][0]
    r["anchorMin"] = r["anchorMax"] = list(anchor)
    return n


def preloader():
    """The boot scene's loading bar carried on along the bottom; it takes no taps."""
    bar = node("Bar", rect((0, 0), (520, 28)), image("#FFFFFF40", raycast=False),
               {"type": "Slider", "min": 0, "max": 1, "value": 0.5, "fillRect": "Fill", "interactable": False},
               children=[node("Fill", rect(stretch=0), image(ACCENT, raycast=False))])
    return node("Preloader", rect((0, 80), (600, 110), anchor=BOTTOM), image(SHADOW, raycast=False), active=False,
                children=[label("Caption", "LOADING...", (0, 30), (520, 40), size=24, bold=True), bar])


def first_launch():
    write("MenuMain", node("Panel", rect(stretch=0), children=[
        pin(label("Title", "KERBSIDE RUSH", (0, -180), (600, 90), size=56, bold=True), TOP),
        pin(label("TapToPlay", "TAP A RIDER TO PLAY", (0, -250), (600, 50), size=30, bold=True, color=ACCENT), TOP),
        pin(button("Boy", "KIT", (-150, 50), (250, 92)), BOTTOM),
        pin(button("Girl", "JUNO", (150, 50), (250, 92)), BOTTOM),
        preloader()]))


def score_line(name, caption, y):
    return node(name + "Row", rect((0, y), (260, 40)), children=[
        label("Caption", caption, (-40, 0), (180, 40), size=20, align="MiddleLeft"),
    ]), label(name, "0", (80, y), (120, 40), size=24, bold=True, align="MiddleRight")


def main_menu():
    rows = []
    for name, caption, y in (("Best", "BEST", 36), ("WeekBest", "THIS WEEK", 0), ("Multiplier", "MULTIPLIER x", -36)):
        rows += list(score_line(name, caption, y))
    scores = node("Scores", rect((-160, 300), (300, 120)), image(SHADOW, raycast=False), children=rows)
    side = lambda name, caption, y, color=PANEL, kids=(): button(name, caption, (-232, y), (160, 96), color=color,
                                                                  ink=WHITE, font=20, children=kids)
    daily = side("DailyReward", "", 150, kids=[
        icon("Icon", (-46, 0), (56, 56)),
        label("Countdown", "", (26, 0), (100, 40), size=18, bold=True)])
    normal = node("Normal", rect(stretch=0), children=[
        scores,
        pin(button("Settings", "OPTIONS", (220, -150), (170, 88), color=PANEL, ink=WHITE, font=22), TOP),
        daily,
        side("TreasureChain", "CHAIN", 40),
        side("Leaderboard", "LEAGUE", -70),
        pin(button("FreeGems", "FREE\n3 GEMS", (-50, 150), (92, 100), color=POSITIVE, font=18), RIGHT),
        pin(button("FreeCoins", "FREE\n1,000\nCOINS", (-50, 40), (92, 100), color=POSITIVE, font=18), RIGHT),
        pin(button("Play", "PLAY", (0, 230), (420, 110), font=44), BOTTOM),
        pin(button("Missions", "MISSIONS", (-200, 100), (180, 96), color=PANEL, ink=WHITE, font=22), BOTTOM),
        pin(button("Characters", "RIDERS", (0, 100), (180, 96), color=PANEL, ink=WHITE, font=22, children=[
            node("NotifDot", rect((80, 40), (28, 28)), image(NEGATIVE, sprite="UI/Sprites/disc", raycast=False),
                 active=False)]), BOTTOM),
        pin(button("Shop", "SHOP", (200, 100), (180, 96), color=PANEL, ink=WHITE, font=22), BOTTOM),
    ])
    tutorial = node("Tutorial", rect(stretch=0), active=False, children=[
        label("Caption", "MEET THE OTHER RIDERS", (0, -170), (600, 60), size=32, bold=True),
        button("Characters", "RIDERS", (0, -280), (300, 110), font=36)])
    write("MenuMain2", node("Panel", rect(stretch=0), children=[normal, tutorial, preloader()]))


def options():
    toggle = node("Sound", rect((0, 110), (460, 96)), image(PANEL),
                  {"type": "FastToggle", "isOn": True, "objectToToggle": "On"}, children=[
                      label("Label", "SOUND", (-90, 0), (240, 60), size=30, bold=True, align="MiddleLeft"),
                      node("Off", rect((150, 0), (120, 64)), image(NEGATIVE, raycast=False), children=[
                          label("Label", "OFF", (0, 0), (120, 60), size=26, bold=True)]),
                      node("On", rect((150, 0), (120, 64)), image(POSITIVE, raycast=False), children=[
                          label("Label", "ON", (0, 0), (120, 60), size=26, bold=True, color=INK)])])
    window = node("Window", rect((0, 20), (560, 560)), image(PANEL), children=[
        label("Title", "OPTIONS", (0, 220), (500, 60), size=40, bold=True),
        toggle,
        button("Consent", "PRIVACY CHOICES", (0, -10), (460, 96), color=WHITE, font=26),
        button("Privacy", "PRIVACY POLICY", (0, -120), (460, 96), color=WHITE, font=26),
        label("Version", "v", (0, -230), (500, 40), size=22)])
    write("MenuOptions", node("Panel", rect(stretch=0), image("#00000066", sprite=None), children=[
        window, button("Close", "CLOSE", (0, -370), (420, 96))]))


if __name__ == "__main__":
    first_launch()
    main_menu()
    options()
