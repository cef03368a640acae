#pragma once
// The pause screen over the run; the run stands still while it shows.
// For now its resume button closes it and starts the HUD's resume countdown.
#include "game/ui/IMenu.h"

class MenuPause : public MenuT<MenuPause> {
public:
    static constexpr const char* kMenuName = "MenuPause";

    void Show() override;
    void OnBackButtonPressed() override;

protected:
    void start() override;
};
