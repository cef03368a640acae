#pragma once
// The missions screen.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuMissions : public MenuT<MenuMissions> {
public:
    static constexpr const char* kMenuName = "MenuMissions";

protected:
    void start() override;
};
