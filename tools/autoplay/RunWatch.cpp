#include "autoplay/RunWatch.h"

#include <algorithm>

#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/ui/IMenu.h"
#include "game/ui/NMenuManager.h"

const char* RunWatch::KindName(int kind) {
    static constexpr const char* kNames[kKinds] = {"magnet", "doubleJump", "multiplier", "box",   "letter",
                                                   "other",  "helicopter", "board",      "rocket"};
    return kind >= 0 && kind < kKinds ? kNames[kind] : "?";
}

RunWatch::~RunWatch() {
    if (currencyToken_) PlayerData::RemoveCurrencyUpdated(currencyToken_);
}

void RunWatch::StartRun() {
    screens_.clear();
    lastScreen_ = nullptr;
    counts_.fill(0);
    NoteScreen();
}

bool RunWatch::visited(const char* menuName) const {
    return std::find(visited_.begin(), visited_.end(), menuName) != visited_.end();
}

void RunWatch::afterLateUpdate() {
    gameSeconds_ += frameSeconds_;
    if (!currencyToken_) {
        // Every write of the balance is heard, the shop's and the rewards' as much as a run's.
        lastCoins_ = PlayerData::Coins();
        currencyToken_ = PlayerData::AddCurrencyUpdated([this] { NoteCoins(); });
    }
    NoteScreen();
    NotePickups();
}

void RunWatch::NoteCoins() {
    const int coins = PlayerData::Coins();
    if (lastCoins_ >= 0 && coins > lastCoins_) coinsEarned_ += coins - lastCoins_;
    if (lastCoins_ >= 0 && coins < lastCoins_) coinsSpent_ += lastCoins_ - coins;
    lastCoins_ = coins;
}

void RunWatch::NoteScreen() {
    const IMenu* top = NMenuManager::Manager ? NMenuManager::Manager->Top() : nullptr;
    if (!top || top == lastScreen_) return;
    lastScreen_ = top;
    const char* name = top->MenuName();
    screens_ += (screens_.empty() ? "" : ">") + std::string(name);
    if (!visited(name)) visited_.emplace_back(name);
}

// A pickup sets its timer to a full length, which only ever counts down between pickups, so a
// timer that rose in a frame where a pickup was taken names its kind; the box raises a flag
// for the rest of the run, letters are asked for as the HUD asks.
void RunWatch::NotePickups() {
    const int taken = GameData::powerupsCollected - lastPowerups_;
    // The word's flag is also raised when a new word comes: only a pickup's frame counts it.
    const bool wordChanged = DailyTaskManager::Manager && DailyTaskManager::Manager->LettersCollectedSinceLastCheck();
    if (taken > 0) {
        int named = 0;
        const auto rose = [&](float now, float before, Kind kind) {
            if (now > before) ++counts_[kind], ++named;
        };
        rose(GameData::MagnetTimeRemaining, lastMagnet_, Magnet);
        rose(GameData::ScoreMultiplierTimeRemaining, lastMultiplier_, Multiplier);
        rose(GameData::DoubleJumpTimeRemaining, lastDoubleJump_, DoubleJump);
        if (GameData::GotMysteryBoxThisRun && !lastBox_) ++counts_[Box], ++named;
        if (wordChanged) ++counts_[Letter], ++named;
        if (taken > named) counts_[OtherPickup] += taken - named;
    }
    if (GameData::HelmetTimeRemaining > 0 && lastBoard_ <= 0) ++counts_[Board];
    const GamePlayer* rider = GamePlayer::instance;
    const int state = rider ? static_cast<int>(rider->CurrentState()) : -1;
    if (state != lastRiderState_) {
        if (state == static_cast<int>(PlayerState::BoostHelicopterStart)) ++counts_[Helicopter];
        if (state == static_cast<int>(PlayerState::DeathRocket)) ++counts_[Rocket];
    }
    lastRiderState_ = state;
    lastPowerups_ = GameData::powerupsCollected;
    lastMagnet_ = GameData::MagnetTimeRemaining;
    lastMultiplier_ = GameData::ScoreMultiplierTimeRemaining;
    lastDoubleJump_ = GameData::DoubleJumpTimeRemaining;
    lastBoard_ = GameData::HelmetTimeRemaining;
    lastBox_ = GameData::GotMysteryBoxThisRun;
}
