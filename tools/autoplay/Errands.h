#pragma once
// The keen player between runs and at a run's start: goes round the screens reachable from
// the end-of-run screen and the main menu through their buttons, spends coins in the shop
// and on riders and boards, collects the daily reward and the treasure chain, looks at the
// league (and takes its end-of-week pay-out), the missions, the daily word and the options,
// and uses or buys the start-of-run boosts. Which errands a turn runs is a rule of the seed
// and the run, so runs stay repeatable. Every step is a ScreenDriver tap; a step that finds
// its button missing or covered moves on, as a player would, and is logged.
#include <cstdint>
#include <string>

class IMenu;
class ScreenDriver;

class Errands {
public:
    Errands(ScreenDriver& driver, int fps) : driver_(driver), fps_(fps) {}

    // From the end-of-run screen (its bottom bar in) to a new run: play again, or first the
    // shop, the rider select, or home and a round of the main menu's screens. True once a
    // run has been started.
    bool FromTheEndOfRun(uint32_t roll);
    // From the main menu: a round of its screens, then play.
    bool FromTheMainMenu(uint32_t roll);
    // The boosts offered as a run starts: the helicopter and the rocket used when in stock,
    // bought when short and affordable.
    void StartOfRunBoosts(uint32_t roll);
    // Pause, the options from the pause screen, and resume.
    bool PauseWithOptions();
    // A mystery card: the middle one picked once dealt, then tapped on.
    void PlayMysteryCard();
    // What opens over a screen on its own is answered as a player in a hurry does: a box's
    // "No" where it asks, "Ok" where it only tells; a shortfall or a pay-out closed, a card
    // played. False when a box stays up.
    bool CloseOverlays();

private:
    int Frames(double seconds) const;
    bool Shown(const IMenu* menu, const char* path) const;
    // Taps the control when it is on screen; false (logged) otherwise.
    bool Tap(const IMenu* menu, const char* path, double settleSeconds = 0.3);
    bool Open(const IMenu* from, const char* path);
    void Visit(uint32_t roll);
    // Waits (at most `seconds`) until `menu` is the screen in front.
    bool WaitFor(const IMenu* menu, double seconds = 3.0);
    // Back to `menu`, closing what was opened over it (a card, a notice, a pay-out).
    bool BackTo(const IMenu* menu);

    void Shop(uint32_t roll);
    void Riders(uint32_t roll);
    void TreasureChain();
    void DailyReward();
    void League();
    void MissionsAndDailyWord();
    void Options(const IMenu* from, const char* settingsPath);
    bool MainMenuReady();

    ScreenDriver& driver_;
    int fps_;
};
