#pragma once
// The weekly league.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuLeaderboard : public MenuT<MenuLeaderboard> {
public:
    static constexpr const char* kMenuName = "MenuLeaderboard";

protected:
    void start() override;
};
