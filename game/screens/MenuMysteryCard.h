#pragma once
// The mystery card reveal.
// For now the screen shows its title and closes with its close button (the back key's action).
#include "game/ui/IMenu.h"

class MenuMysteryCard : public MenuT<MenuMysteryCard> {
public:
    static constexpr const char* kMenuName = "MenuMysteryCard";

protected:
    void start() override;
};
