#pragma once
// Shown after a run that completed the mission set, before the end-of-run screen.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuMissionsComplete : public MenuT<MenuMissionsComplete> {
public:
    static constexpr const char* kMenuName = "MenuMissionsComplete";

protected:
    void start() override;
};
