#pragma once
// The weekly league's result, an overlay over the screen below.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuLeaderboardEnd : public MenuT<MenuLeaderboardEnd> {
public:
    static constexpr const char* kMenuName = "MenuLeaderboardEnd";

protected:
    void start() override;
};
