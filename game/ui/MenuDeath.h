#pragma once
// The end-of-run screen, the last of the result screens after a run.
// For now it offers play again and home.
#include "game/ui/IMenu.h"

class MenuDeath : public MenuT<MenuDeath> {
public:
    static constexpr const char* kMenuName = "MenuDeath";

    void PlayButtonOnClick();
    void HomeButtonOnClick();
    void OnBackButtonPressed() override { HomeButtonOnClick(); }

protected:
    void start() override;
};
