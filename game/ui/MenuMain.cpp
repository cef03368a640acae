#include "game/ui/MenuMain.h"

#include "game/profile/PlayerData.h"
#include "game/ui/NMenuManager.h"

void MenuMain::start() {
    Bind("Boy", [this] { TapToPlayOnClick(false); });
    Bind("Girl", [this] { TapToPlayOnClick(true); });
}

void MenuMain::Show() {
    IMenu::Show();
    if (PlayerData::PlayedBefore() && NMenuManager::Manager) {
        NMenuManager::Manager->PopMenu(false);
        NMenuManager::Manager->DisplayMainMenu();
        return;
    }
    selectedChar = false;
}

void MenuMain::TapToPlayOnClick(bool isGirl) {
    if (selectedChar || !NMenuManager::Manager) return;
    selectedChar = true;
    PlayerData::SetCharacterSelected(isGirl ? 1 : 0);
    // Stored before the run starts, so a crash during the first run still leads to the main
    // menu at the next launch.
    PlayerData::SetPlayedBefore(true);
    NMenuManager::Manager->PlayGame();
}
