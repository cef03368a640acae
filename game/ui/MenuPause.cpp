#include "game/ui/MenuPause.h"

#include "game/profile/GameData.h"
#include "game/ui/NMenuManager.h"

void MenuPause::start() { Bind("Card/Resume", [this] { OnBackButtonPressed(); }); }

void MenuPause::Show() {
    IMenu::Show();
    GameData::GameState = GameState::Pause;
}

void MenuPause::OnBackButtonPressed() {
    if (!NMenuManager::Manager) return;
    NMenuManager::Manager->PopMenu();
    NMenuManager::Manager->SetPlayResumeCountdown();
}
