/*
 * Turns a touched pickup into its effect and lets the timed effects run out again.
 * UpdatePowerUpCollisions finds the pickups near the rider and passes their type to Collect, which
 * sets a countdown in GameData for the timed ones; UpdatePowerups then lowers the countdowns frame
 * by frame and undoes the effects. Countdowns and multipliers are static state in GameData, while
 * the double-jump permission and the gear pointers belong to the object, so Start has to hand over
 * the gear before it can be shown.
 */
#include "game/rider/PlayerPowerups.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTManagedGameObject.h"
#include "game/profile/AchievementType.h"
#include "game/profile/Achievements.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/Mission.h"
#include "game/profile/PlayerData.h"
#include "game/profile/SantaToken.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/RunMenus.h"
#include "game/track/PowerUpObject.h"
#include "game/track/stCell.h"

namespace {
// Shared by all ladders: after one bad level is logged, further ones are clamped silently until
// Reset.
bool g_LoggedBadLevel = false;
}

// The ladder needs at least one entry. With 6 entries last is 5, so level 3 stays 3, level 9 gives
// 5 and level -2 gives 0.
size_t PlayerPowerups::ClampLevel(int level, size_t ladderSize) {
    const int last = static_cast<int>(ladderSize) - 1;
    if (level >= 0 && level <= last) return static_cast<size_t>(level);
    if (!g_LoggedBadLevel) {
        g_LoggedBadLevel = true;
        engine::Log::warning("PlayerPowerups: upgrade level " + std::to_string(level) + " is outside 0.." +
                             std::to_string(last) + "; the nearest level is used");
    }
    return level < 0 ? 0 : static_cast<size_t>(last);
}

void PlayerPowerups::Reset() { g_LoggedBadLevel = false; }

void PlayerPowerups::Start(HelmetController* helmet, JetpackController* jetpack, engine::GameObject*) {
    helmetController = helmet;
    jetpackController = jetpack;
    canDoubleJump = false;
}

void PlayerPowerups::UpdatePowerups(float deltaTime) {
    if (GameData::MagnetTimeRemaining > 0.0f) {
        GameData::MagnetTimeRemaining -= deltaTime;
        // True just in the frame that crosses zero: the outer test fails from the next frame on,
        // so the helmet comes off and the sound plays once.
        if (GameData::MagnetTimeRemaining <= 0.0f) {
            if (helmetController) helmetController->HideMagnetHelmet();
            GameAudioController::PlayMagnetOff();
        }
    }
    // With 0.01 s left and a frame of 0.016 s the time drops to -0.006 and the multiplier still
    // stands; the next call takes the else branch and sets it to 1.
    if (GameData::CoinMultiplierTimeRemaining > 0.0f)
        GameData::CoinMultiplierTimeRemaining -= deltaTime;
    else
        GameData::CoinMultiplier = 1;
    if (GameData::ScoreMultiplierTimeRemaining > 0.0f) {
        GameData::ScoreMultiplierTimeRemaining -= deltaTime;
    } else {
        // Runs in each frame without time left, so a multiplier set without its countdown lasts
        // only until the next call.
        GameData::InnerScoreMultiplier = 1;
        GameData::PickupMultipier = 1;
        if (RunMenus* menus = RunMenus::Current()) menus->UpdateMultiplier();
    }
    if (GameData::DoubleJumpTimeRemaining > 0.0f) {
        GameData::DoubleJumpTimeRemaining -= deltaTime;
        if (GameData::DoubleJumpTimeRemaining <= 0.0f && jetpackController) jetpackController->HideJetpack();
    } else {
        canDoubleJump = false;
    }
}

void PlayerPowerups::UpdatePowerUpCollisions(const glm::vec3& s) {
    const stCell::Ref cell = GameData::PlayerCurrentCell;
    if (!cell) return;
    auto& list = cell->powerUps;
    // Walked from the back because erasing entry i shifts just the entries behind it, which have
    // been visited already.
    for (size_t i = list.size(); i-- > 0;) {
        PowerUpObject* pickup = list[i].get();
        if (!pickup || !pickup->mesh) continue;
        engine::Transform* model = pickup->mesh->transform();
        if (!model) continue;
        const glm::vec3 m = model->position();
        // The reach is a box, taller than it is wide: a pickup 1.5 above the rider is taken, one
        // 1.5 ahead is not yet.
        if (!(std::abs(s.x - m.x) < 1.0f && std::abs(s.z - m.z) < 1.0f && std::abs(s.y - m.y) < 2.0f)) continue;
        Collect(pickup->type);
        GameData::powerupsCollected += 1;
        // The effects above never touch the cell's list, so entry i is still this pickup.
        pickup->Release();
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Times are set, not added: a second magnet taken with 4 s left restarts the full length of the
// current level.
void PlayerPowerups::Collect(PowerUpType type) {
    using MT = Mission::Type;
    switch (type) {
        case PowerUpType::Magnet:
            GameData::MagnetTimeRemaining = LadderSeconds(PlayerData::MagnetLengths, GameData::MagnetLevel);
            if (helmetController) helmetController->ShowMagnetHelmet();
            GameAudioController::PlayMagnetOn();
            GameAudioController::PlayPowerupPickup();
            Mission::AddProgressToMissions(MT::PickUpPowerups, 1.0f);
            Mission::AddProgressToMissions(MT::PickUpMagnets, 1.0f);
            PlayerData::SetPickedUpMagnet(true);
            AllPowerupsCheck();
            break;
        case PowerUpType::ScoreMultiplier:
            GameData::ScoreMultiplierTimeRemaining =
                LadderSeconds(PlayerData::ScoreDoublerLengths, GameData::ScoreDoublerLevel);
            GameData::PickupMultipier = 2;
            if (RunMenus* menus = RunMenus::Current()) menus->UpdateMultiplier();
            GameAudioController::PlayPowerupPickup();
            Mission::AddProgressToMissions(MT::PickUpPowerups, 1.0f);
            Mission::AddProgressToMissions(MT::PickUpScoreMultipliers, 1.0f);
            PlayerData::SetPickedUpScoreMultiplier(true);
            AllPowerupsCheck();
            break;
        case PowerUpType::DailyTaskLetter:
            if (DailyTaskManager::Manager) DailyTaskManager::Manager->AwardLetter();
            GameAudioController::PlayPickupLetter();
            break;
        case PowerUpType::MysteryBox:
            GameData::GotMysteryBoxThisRun = true;
            GameAudioController::PlayMysteryCardPickup();
            Mission::AddProgressToMissions(MT::GetMysteryCards, 1.0f);
            break;
        case PowerUpType::DoubleJump:
            GameData::DoubleJumpTimeRemaining = LadderSeconds(PlayerData::DoubleJumpLengths, GameData::DoubleJumpLevel);
            if (jetpackController) jetpackController->ShowJetpack();
            canDoubleJump = true;
            GameAudioController::PlayPowerupPickup();
            Mission::AddProgressToMissions(MT::PickUpPowerups, 1.0f);
            Mission::AddProgressToMissions(MT::PickUpDoubleJumps, 1.0f);
            PlayerData::SetPickedUpJetpack(true);
            AllPowerupsCheck();
            break;
        case PowerUpType::ChristmasPresent:
            if (!SantaToken::Instance) SantaToken::Make();
            // Asked before and after the count: the present after which CanReceive turns false is
            // the one that unlocks Santa. Later ones are not counted but still play the sound.
            if (SantaToken::Instance->CanReceive()) {
                SantaToken::CountPresent();
                if (!SantaToken::Instance->CanReceive()) GameData::UnlockedSanta = true;
            }
            GameAudioController::PlayMysteryCardPickup();
            break;
        // These have no effect here, yet UpdatePowerUpCollisions still counts and removes such a
        // pickup.
        case PowerUpType::CoinMultiplier:
        case PowerUpType::Random:
        case PowerUpType::MonthlyCollectable:
        case PowerUpType::Helmet:
            break;
    }
}

// Called after the pickup's own SetPickedUp call, so the count is read with that already recorded.
// Writing 4 moves the count past 3, which keeps the next pickup from adding the progress again.
void PlayerPowerups::AllPowerupsCheck() {
    if (PlayerData::LocalNumDiffPowerupsUsed() != 3) return;
    Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1.0f);
    PlayerData::SetNumDiffPowerupsUsed(4);
}
