#pragma once
// The menus of a scene without a menu manager: every revive offer is declined on the spot,
// the result screens are only remembered (tests read them), the HUD calls do nothing.
#include <vector>

#include "game/rider/RunMenus.h"

class StandInRunMenus : public RunMenus {
public:
    int offersOpened = 0;
    int revivesUsed = 0;
    int deathRocketTiltShown = 0;
    int deathRocketTiltHidden = 0;
    std::vector<Screen> stack;  // pushed result screens, bottom first
    bool shown = false;         // ShowTopMenu was called after the pushes

    void OpenResurrectionMenu(ResurrectionAnswer& rider) override;
    void OnResurrectionUsed() override { ++revivesUsed; }
    void ShowDeathRocketTilt() override { ++deathRocketTiltShown; }
    void HideDeathRocketTilt() override { ++deathRocketTiltHidden; }
    void PopMenu(bool) override {}
    void PushDontShowMenu(Screen screen) override { stack.push_back(screen); }
    void ShowTopMenu() override { shown = true; }
};
