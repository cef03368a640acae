#pragma once
// What the rider's crash, revive and run end need of the menu manager: the revive offer, the
// revive's white flash, the death-rocket tilt hint, the HUD's multiplier and board count, and
// the stack of result screens. The menu manager implements it and sets itself with Set while
// it exists. Without menus (a street built for the track's or the rider's own tests) there
// is nobody to offer a revive to: the rider ends the run as if the offer was declined.
#include <cstdint>

class ResurrectionAnswer;

class RunMenus {
public:
    // The result screens the run end stacks, bottom first.
    enum class Screen : int32_t { Death = 0, MissionComplete = 1, MysteryCard = 2, Highscore = 3 };

    virtual ~RunMenus() = default;

    // Pushes the revive offer; its answer comes back later through `rider` (paid: revive,
    // declined: the run ends).
    virtual void OpenResurrectionMenu(ResurrectionAnswer& rider) = 0;
    virtual void OnResurrectionUsed() = 0;  // counts the revive for missions and achievements
    virtual void OpenResurrectionWhiteBack() {}
    virtual void CloseResurrectionWhiteBack() {}
    virtual void ShowDeathRocketTilt() {}
    virtual void HideDeathRocketTilt() {}
    virtual void UpdateMultiplier() {}             // the HUD's score multiplier text
    virtual void UpdateHoverboardCount(int) {}     // the HUD's hoverboard stock text
    virtual void HideGliderMeter() {}
    virtual void HideTapGlider() {}
    virtual void HideTiltGlider() {}

    // Result screens: take the HUD off the stack without showing what lies below, push
    // screens without showing them, then show the top one.
    virtual void PopMenu(bool showNextMenu) = 0;
    virtual void PushDontShowMenu(Screen screen) = 0;
    virtual void ShowTopMenu() = 0;

    // The menus the rider talks to, or nullptr when there are none.
    static RunMenus* Current();
    static void Set(RunMenus* menus);
    static void Reset();
};
