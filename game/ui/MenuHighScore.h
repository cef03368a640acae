#pragma once
// The new-high-score screen, shown first after a run that beat the best score.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuHighScore : public MenuT<MenuHighScore> {
public:
    static constexpr const char* kMenuName = "MenuHighScore";

protected:
    void start() override;
};
