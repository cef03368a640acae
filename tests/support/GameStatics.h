#pragma once
// Every static the game scene leaves behind, for whatever builds the scene more than once in
// one process: the screen tests between tests, the benches between repetitions. The street's
// (engine, profile, level data, pools), the rider's, and those of the menus and services.
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/core/Resources.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "game/profile/Achievements.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameClock.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionBadges.h"
#include "game/profile/MissionSet.h"
#include "game/profile/ProgressLinks.h"
#include "game/profile/ProgressionHooks.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/InputManager.h"
#include "game/rider/RiderHooks.h"
#include "game/rider/RunMenus.h"
#include "game/track/PowerupPlacement.h"
#include "game/ui/NMenuManager.h"
#include "platform/notifications/NotificationService.h"
#include "tests/game/track/TrackStatics.h"

inline void ResetRiderStatics() {
    ResetTrackStatics();
    engine::Physics::reset();
    engine::Resources::clearCache();
    InputManager::Reset();
    GamePlayer::Reset();
    RiderHooks::Reset();
}

inline void ResetMenuStatics() {
    AudioManager::Reset();
    GameAudioController::Reset();
    engine::AudioClip::clearCache();
    KTMsgBox::Reset();
    NotificationController::Reset();
    PluginInterface::KTNotificationsManager::Reset();
    platform::NotificationService::reset();
    NMenuManager::Reset();
    RunMenus::Reset();
    PowerupPlacement::Reset();
    LeaderboardController::Reset();
    CharacterData::Reset();
    HoverboardData::Reset();
    MissionBadges::Reset();
    MissionSet::Reset();
    Achievements::Reset();
    ProgressLinks::Reset();
    ProgressionHooks::Reset();
    GameClock::Reset();
}

// All of it, menus first as the scene fixture does.
inline void ResetGameStatics() {
    ResetMenuStatics();
    ResetRiderStatics();
}
