#pragma once
// The first-launch screen, shown until a rider has been chosen on the device; from then on it
// hands over to the main menu whenever it would be shown.
// For now the two rider buttons choose the rider and start the first run at once.
#include "game/ui/IMenu.h"

class MenuMain : public MenuT<MenuMain> {
public:
    static constexpr const char* kMenuName = "MenuMain";

    void Show() override;
    void TapToPlayOnClick(bool isGirl);

protected:
    void start() override;

private:
    bool selectedChar = false;
};
