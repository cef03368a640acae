#include "game/ui/MenuPlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/GameData.h"
#include "game/ui/NMenuManager.h"

void MenuPlay::start() {
    Bind("Pause", [] {
        if (NMenuManager::Manager && GameData::GameState == GameState::Playing) NMenuManager::Manager->DisplayPauseMenu();
    });
    coinsText_ = Find<engine::ui::Text>("Coins");
    countdownText_ = Find<engine::ui::Text>("Countdown");
    if (countdownText_) countdownText_->gameObject().setActive(false);
}

void MenuPlay::UpdateCoinDisplay() {
    if (coinsText_) coinsText_->setText(GameCulture::FormatN0(static_cast<int64_t>(GameData::CoinsCollectedOnRun)));
}

engine::Routine MenuPlay::WaitForPauseResume() {
    if (countdownText_) countdownText_->gameObject().setActive(true);
    for (const char* digit : {"3", "2", "1"}) {
        if (countdownText_) countdownText_->setText(digit);
        GameAudioController::PlayCountdown();
        co_await engine::WaitSeconds{kCountdownDigitSeconds};
    }
    if (countdownText_) countdownText_->gameObject().setActive(false);
    GameAudioController::PlayCountdownGo();
    GameData::GameState = GameState::Playing;
}
