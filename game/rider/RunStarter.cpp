#include "game/rider/RunStarter.h"

#include "game/profile/GameData.h"
#include "game/track/csVelmor.h"

void RunStarter::update() {
    if (started || !csVelmor::Instance || !csVelmor::Instance->StartedUp()) return;
    if (GameData::GameState == GameState::Playing) return;
    started = true;
    csVelmor::Instance->StartNewGame();
}
