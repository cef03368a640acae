#include "game/rider/RunStarter.h"

#include "game/profile/GameData.h"
#include "game/track/csVelmor.h"
#include "game/ui/NMenuManager.h"

void RunStarter::update() {
    if (started || !csVelmor::Instance || !csVelmor::Instance->StartedUp()) return;
    if (GameData::GameState == GameState::Playing) return;
    started = true;
    // Through the menus when there are any, so the HUD comes up over the run.
    if (NMenuManager::Manager)
        NMenuManager::Manager->PlayGame();
    else
        csVelmor::Instance->StartNewGame();
}
