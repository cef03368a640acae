#pragma once
// What the rider asks of the menus, recorded for the rider's own tests: every revive offer is
// declined on the spot, the result screens are only remembered, the HUD calls do nothing.
#include <vector>

#include "game/rider/ResurrectionAnswer.h"
#include "game/rider/RunMenus.h"

class RecordingRunMenus : public RunMenus {
public:
    int offersOpened = 0;
    int revivesUsed = 0;
    int deathRocketTiltShown = 0;
    int deathRocketTiltHidden = 0;
    std::vector<Screen> stack;  // pushed result screens, bottom first
    bool shown = false;         // ShowTopMenu was called after the pushes

    void OpenResurrectionMenu(ResurrectionAnswer& rider) override {
        ++offersOpened;
        rider.SendToDeathMenu();
    }
    void OnResurrectionUsed() override { ++revivesUsed; }
    void ShowDeathRocketTilt() override { ++deathRocketTiltShown; }
    void HideDeathRocketTilt() override { ++deathRocketTiltHidden; }
    void PopMenu(bool) override {}
    void PushDontShowMenu(Screen screen) override { stack.push_back(screen); }
    void ShowTopMenu() override { shown = true; }
};
