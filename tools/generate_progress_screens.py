#!/usr/bin/env python3
"""Writes the UI templates of the progress screens (resources/UI/Screens/Menu*.json): the
missions screen and the missions-complete screen after a run, the daily word task, the weekly league and the league's end-of-week popup, in the look of the
store screens (same palette, buttons and helpers). The screens find their parts by the
paths laid out here, so a renamed part is renamed in the screen's header comment too.

Usage: tools/generate_progress_screens.py   (rewrites the five files; they are committed)
"""
from generate_store_screens import (ACCENT, INK, NEGATIVE, PANEL_SOLID, POSITIVE, ROUNDED, ROW, WHITE, back_button,
                                    burst, button, full_panel, icon, image, label, node, rect, text, write)

GOLD = "#FFBE0B"
SILVER = "#B9C4D0"
BRONZE = "#CD7F32"
CHAMPION = "#8338EC"
DAY_REWARDS = ["200", "500", "1,000", "1,500", "5"]


# --- daily task ----------------------------------------------------------------------------

def day_panel(i):
    x = (i - 2) * 112
    gems = i == 4
    return node("Day%d" % i, rect((x, -20), (104, 150)), image("#1B6CA8", raycast=False), children=[
        label("DayText", "Day %d" % (i + 1), (0, 50), (100, 36), size=22, bold=True),
        node("Icon", rect((0, 4), (44, 44)), image(WHITE, sprite="UI/Sprites/gem" if gems else "UI/Sprites/coin",
                                                   raycast=False, preserveAspect=True)),
        label("Amount", DAY_REWARDS[i], (0, -46), (100, 36), size=22, bold=True),
        node("Tick", rect(stretch=0), image("#1D2D44B3", raycast=False), active=False,
             children=[label("Mark", "DONE", (0, 0), (100, 40), size=24, bold=True, color=POSITIVE)]),
    ])


def daily_task():
    # Both panels and the three buttons rest at anchored position (0, 0): the screen slides
    # them in from fixed offsets, so each is anchored at its own resting place.
    word = node("WordPanel", rect((0, 0), (580, 400), anchor=(0.5, 0.66)), image(PANEL_SOLID), children=[
        label("Title", "DAILY WORD", (0, 150), (540, 60), size=40, bold=True),
        node("Word", rect((0, -10), (540, 220)), children=[
            label("Hint", "Collect the letters during your runs", (0, 70), (540, 40), size=24, color="#C9D3E0"),
            node("Back", rect((0, -10), (540, 110)), text("", size=84, color="#FFFFFF40", bold=True, rich=True)),
            node("Front", rect((0, -10), (540, 110)), text("", size=84, color=ACCENT, bold=True, rich=True)),
            node("TimeLeft", rect((0, -100), (540, 40)), text("", size=26, rich=True)),
        ]),
        node("DayComplete", rect((0, -10), (540, 220)), active=False, children=[
            label("Done", "WORD COMPLETE!", (0, 60), (540, 56), size=40, bold=True, color=POSITIVE),
            label("Next", "Next word in", (0, 0), (540, 36), size=26, color="#C9D3E0"),
            node("TimeLeftLarge", rect((0, -60), (540, 80)), text("", size=64, bold=True, rich=True)),
        ]),
    ])
    reward = node("Reward", rect((0, 0), (580, 230), anchor=(0.5, 0.33)), image(PANEL_SOLID), children=[
        label("Title", "DAILY STREAK", (0, 80), (540, 50), size=30, bold=True),
        node("Days", rect((0, -10), (560, 160)), children=[day_panel(i) for i in range(5)]),
    ])
    write("MenuDailyTask", full_panel(color="#1D2D4499", children=[word, reward] + bottom_row("DailyTask")))


def bottom_row(current):
    """Back and the two tabs shared by the missions and daily word screens; the current tab
    is yellow. Each rests at anchored position (0, 0) and slides in from below."""
    def tab(key, caption, x):
        return node(key, rect((0, 0), (220, 88), anchor=(x, 0.07)), image(ACCENT if key == current else POSITIVE),
                    {"type": "Button"}, children=[label("Label", caption, (0, 0), (210, 80), size=28, color=INK,
                                                        bold=True)])
    return [node("Back", rect((0, 0), (88, 88), anchor=(0.1, 0.07)), image(WHITE, sprite="UI/Sprites/back"),
                 {"type": "Button"}),
            tab("Missions", "MISSIONS", 0.42), tab("DailyTask", "DAILY WORD", 0.78)]


# --- missions --------------------------------------------------------------------------------

def mission_holder(title):
    # The mission panel is copied into MissionPanel when the screen starts; the frame rests at
    # anchored position (0, 0), so it can slide in from an offset.
    # Its title stays under the top bar on a canvas only 960 high, the screen lifted above the
    # banner advert.
    return node("MissionPanel", rect((0, 0), (600, 640), anchor=(0.5, 0.52)), image(PANEL_SOLID), children=[
        label("Title", title, (0, 290), (540, 60), size=40, bold=True)])


def missions():
    write("MenuMissions", full_panel(color="#1D2D4499", children=[mission_holder("MISSIONS")] + bottom_row("Missions")))


def missions_complete():
    # Shown over the street after a run: the frame slides in from the left, Continue from below.
    proceed = node("Continue", rect((0, 0), (420, 96), anchor=(0.5, 0.1)), image(ACCENT), {"type": "Button"},
                   children=[label("Label", "CONTINUE", (0, 0), (400, 88), size=36, color=INK, bold=True)])
    write("MenuMissionsComplete", full_panel(color="#00000066", children=[mission_holder("MISSIONS COMPLETE"), proceed]))


# --- weekly league ---------------------------------------------------------------------------

ROW_H = 96


def league_row(color=ROW):
    return node("Row", rect((0, 0), (584, ROW_H), anchor=(0.5, 1), pivot=(0.5, 1)), children=[
        node("Back", rect((0, 0), (584, ROW_H - 8)), image(color, raycast=False)),
        node("Portrait", rect((-240, 0), (72, 72)), image(WHITE, sprite="UI/Sprites/disc", raycast=False,
                                                           preserveAspect=True)),
        label("Name", "", (-50, 0), (280, 50), size=28, color=INK, bold=True, align="MiddleLeft"),
        label("Score", "0", (190, 0), (180, 50), size=28, color=INK, bold=True, align="MiddleRight"),
        node("Splitter", rect((0, -ROW_H / 2 + 2), (540, 3)), image("#1D2D4433", sprite=None, raycast=False)),
    ])


def tier(key, title, color):
    # The header is the container's last child, after the template row: the screen keeps it
    # last, so its band draws over the top of the tier's first row (the screen lays the header
    # out at the top and starts the rows a little above its bottom edge).
    header = node(key + "Header", rect((0, 0), (584, 92), anchor=(0.5, 1), pivot=(0.5, 1)), children=[
        node("Back", rect((0, -4), (584, 84)), image(color, raycast=False)),
        label("Title", title, (-60, -4), (420, 60), size=32, bold=True, color=INK, align="MiddleLeft"),
        node("Info", rect((236, -4), (80, 74)), image(PANEL_SOLID), {"type": "Button"}, children=[
            label("Label", "?", (0, 0), (70, 60), size=34, bold=True)]),
    ])
    return node(key, rect((0, 0), (584, ROW_H), anchor=(0.5, 1), pivot=(0.5, 1)), children=[league_row(), header])


def leaderboard():
    content = [tier(key, title, color) for key, title, color in (
        ("Champion", "CHAMPION", CHAMPION), ("Gold", "GOLD", GOLD), ("Silver", "SILVER", SILVER),
        ("Bronze", "BRONZE", BRONZE))]
    content[0]["children"][1]["children"][1]["components"][1]["color"] = WHITE
    # Header and list fit between the top bar and the banner advert on a canvas only 960 high.
    header = node("Header", rect((0, 250), (640, 200)), children=[
        back_button((-260, 40), name="Close"),
        label("Title", "WEEKLY LEAGUE", (30, 40), (420, 60), size=40, bold=True),
        node("Week", rect((-150, -40), (260, 50)), text("Week 1", size=30, bold=True, color=ACCENT, rich=True)),
        node("Timer", rect((150, -40), (280, 50)), text("", size=30, bold=True, rich=True)),
    ])
    # The list shows itself off slowly, top to bottom and back, in two steps of about three
    # rows; each stop stays for seconds, and a drag by hand holds it for as long again.
    scroll = node("Scroll", rect((0, -130), (600, 620)), {"type": "ScrollRect", "content": "Viewport/Content",
                                                         "viewport": "Viewport", "vertical": True,
                                                         "horizontal": False, "movementType": "Clamped"},
                  {"type": "AutoScroll", "scrollView": "", "NumberOfScrollSections": 2, "TimeToScroll": 2.5,
                   "TimeBetweenScrolls": 8},
                  children=[node("Viewport", rect(stretch=0), image("#FFFFFF01", sprite=None),
                                 {"type": "Mask", "showMaskGraphic": False},
                                 children=[node("Content", rect((0, 0), (600, 700), anchor=(0.5, 1), pivot=(0.5, 1)),
                                                children=content)])])
    popup = node("RewardPopup", rect((0, 0), (440, 260)), image(PANEL_SOLID), active=False, children=[
        node("Border", rect(stretch=0), image("#FFFFFF22", raycast=False)),
        node("Title", rect((0, 80), (400, 50)), text("", size=32, bold=True, rich=True)),
        # Left of the amount's first letter (its "+"), which starts 60 units left of the middle.
        node("Coin", rect((-100, 10), (56, 56)), image(WHITE, sprite="UI/Sprites/coin", raycast=False)),
        node("Amount", rect((40, 10), (200, 60)), text("", size=40, bold=True, color=ACCENT, align="MiddleLeft",
                                                        rich=True)),
        node("Points", rect((0, -60), (400, 40)), text("", size=24, rich=True)),
        button("Close", "OK", (0, -110), (160, 60), font=26),
    ])
    write("MenuLeaderboard", full_panel(children=[header, scroll, popup]))


def badge(pos, size):
    return node("Badge", rect(pos, size), image(GOLD, sprite="UI/Sprites/disc", raycast=False), children=[
        label("Glyph", "", (0, 0), size, size=int(size[1] * 0.5), bold=True, color=INK)])


def leaderboard_end():
    score = node("ScoreHolder", rect((0, 0), (520, 560)), image(PANEL_SOLID), children=[
        label("Title", "LEAGUE RESULTS", (0, 220), (480, 60), size=38, bold=True),
        badge((0, 90), (150, 150)),
        node("Finished", rect((0, -30), (480, 60)), text("", size=28, bold=True, rich=True)),
        node("Score", rect((0, -100), (480, 60)), text("0", size=44, bold=True, color=ACCENT, rich=True)),
        button("Continue", "CONTINUE", (0, -210), (300, 90)),
    ])
    claim = node("ClaimHolder", rect((0, 0), (520, 560)), active=False, children=[
        # The sparks first: they fly behind the panel's words, never hiding them.
        node("Scaler", rect(stretch=0), image(PANEL_SOLID), children=[
            burst((0, 60), count=18),
            label("Title", "YOUR REWARD", (0, 210), (480, 60), size=38, bold=True, color=ACCENT),
            node("Coin", rect((0, 60), (150, 150)), image(WHITE, sprite="UI/Sprites/coin", raycast=False,
                                                          preserveAspect=True)),
            node("ClaimPrice", rect((0, -70), (480, 70)), text("0", size=56, bold=True, rich=True)),
        ]),
        button("Claim", "CLAIM", (0, -210), (300, 90), color=POSITIVE),
    ])
    write("MenuLeaderboardEnd", full_panel(color="#000000AA", children=[score, claim]))


if __name__ == "__main__":
    daily_task()
    missions()
    missions_complete()
    leaderboard()
    leaderboard_end()
