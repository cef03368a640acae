#pragma once
// The main menu, the bottom screen between runs from the first finished run on.
// For now its play button starts a run.
#include "game/ui/IMenu.h"

class MenuMain2 : public MenuT<MenuMain2> {
public:
    static constexpr const char* kMenuName = "MenuMain2";

protected:
    void start() override;
};
