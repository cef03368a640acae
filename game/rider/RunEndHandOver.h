#pragma once
// The profile's side of a run's end: what the rider controller hands over to the saved
// profile, the weekly leaderboard and the result screens when a run ends (the revive offer
// declined) or is quit from the pause menu. The rider's own clean-up (its run values, state
// and models) stays with the rider controller, which calls these in between.
//
// Everything written here reaches the disk in the same frame: a finished run's totals, best
// and weekly best are flushed by the one save at the end of SaveRun, and a quit from pause
// flushes its stocks too, so closing the game on the result screens loses nothing.
#include "game/rider/RunMenus.h"

class RunEndHandOver {
public:
    // Run end, before the rider resets: counts the run, the exact-coins achievement, silences
    // the obstacles and clears the one-run missions and achievements.
    static void CloseRun();
    // Run end, after the rider's clean-up: totals, currencies, stocks and best score, then
    // the weekly best, then the flushing save.
    static void SaveRun();
    // Run end, last: the result screens stacked so the player meets the high score first and
    // the death screen last.
    static void StackResultScreens(RunMenus& menus);

    // A quit from the pause menu: no result, but the stocks and the daily word are kept and
    // flushed.
    static void QuitFromPause();

    // The run's consumable stocks back into the profile.
    static void SaveToPrefs();
    // Totals, currencies, the daily word, stocks, achievements and the best score.
    static void SavePlayerData();
};
