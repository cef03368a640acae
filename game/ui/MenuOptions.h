#pragma once
// The options screen: sound, music and sensitivity.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuOptions : public MenuT<MenuOptions> {
public:
    static constexpr const char* kMenuName = "MenuOptions";

protected:
    void start() override;
};
