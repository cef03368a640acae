#pragma once
// The shop: upgrades and consumables.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuShop : public MenuT<MenuShop> {
public:
    static constexpr const char* kMenuName = "MenuShop";

protected:
    void start() override;
};
