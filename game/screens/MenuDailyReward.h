#pragma once
// The daily reward.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuDailyReward : public MenuT<MenuDailyReward> {
public:
    static constexpr const char* kMenuName = "MenuDailyReward";

protected:
    void start() override;
};
