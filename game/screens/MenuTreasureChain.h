#pragma once
// The treasure chain.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuTreasureChain : public MenuT<MenuTreasureChain> {
public:
    static constexpr const char* kMenuName = "MenuTreasureChain";

protected:
    void start() override;
};
