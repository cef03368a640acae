#pragma once
// The shortfall popup: more coins or gems, an overlay over the screen below.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuNotEnoughCoinsGems : public MenuT<MenuNotEnoughCoinsGems> {
public:
    static constexpr const char* kMenuName = "MenuNotEnoughCoinsGems";
    // Set by the menu manager before showing: coins (true) or gems, and the amount missing
    // (-1: the player only wants more).
    bool needsCoins = true;
    int currencyNeeded = -1;

protected:
    void start() override;
};
