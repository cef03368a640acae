#include "game/ui/MenuDeath.h"

#include "game/ui/NMenuManager.h"

void MenuDeath::start() {
    Bind("Card/Play", [this] { PlayButtonOnClick(); });
    Bind("Card/Home", [this] { HomeButtonOnClick(); });
}

void MenuDeath::PlayButtonOnClick() {
    NMenuManager* menus = NMenuManager::Manager;
    if (!menus) return;
    menus->PopMenu(false);
    menus->RestartGame();
    menus->DisplayPlayMenu();
}

void MenuDeath::HomeButtonOnClick() {
    NMenuManager* menus = NMenuManager::Manager;
    if (!menus) return;
    menus->EndGame();
    menus->DisplayMainMenu();
}
