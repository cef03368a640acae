#include "game/ui/MenuMain2.h"

#include "game/ui/NMenuManager.h"

void MenuMain2::start() {
    Bind("Play", [] {
        if (NMenuManager::Manager) NMenuManager::Manager->PlayGame();
    });
}
