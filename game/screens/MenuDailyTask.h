#pragma once
// The daily word task.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuDailyTask : public MenuT<MenuDailyTask> {
public:
    static constexpr const char* kMenuName = "MenuDailyTask";

protected:
    void start() override;
};
