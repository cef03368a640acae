#include "game/GameSceneInventory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/editor/EditorScene.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/BootScene.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "game/profile/CharacterData.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/MissionBadges.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressLinks.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/RiderScene.h"
#include "game/rider/RunStarter.h"
#include "game/track/MainScene.h"
#include "game/track/csVelmor.h"
#include "game/ui/NMenuManager.h"

using engine::GameObject;

void GameSceneInventory::RegisterAll() {
    BootScene::Register();
    engine::SceneManager::registerScene(kMainScene, BuildMain);
    engine::SceneManager::registerScene(kRunScene, BuildRun);
    EditorScene::Register();
}

void GameSceneInventory::BuildMain() {
    // The menus first: the manager's creation sets the screen's scale factors and the city's
    // tile models, which the rider's swipes and the run controller's start read.
    NMenuManager::Build();
    MainScene::BuildWithRider(&RiderScene::MakeRider);
    BuildServices();
    BuildProfile();
}

void GameSceneInventory::BuildRun() {
    BuildMain();
    GameObject::create("RunStarter")->addComponent<RunStarter>();
}

void GameSceneInventory::BuildProfile() {
    // Coins taken in flight count for the flying-coin missions only through this link.
    ProgressLinks::RiderIsFlying = [] { return GamePlayer::GamePlayerPlayerState() == PlayerState::Flying; };

    // Without the daily task the track's letter slots place nothing at all, mystery boxes
    // included: a box only comes once the day's letters are done.
    GameObject::create("DailyTaskManager")
        ->addComponent<DailyTaskManager>(engine::Resources::loadTemplate(kLetterTemplate));
    // Its creation turns the week when the last one has run out.
    GameObject::create("LeaderboardController")->addComponent<LeaderboardController>();
    GameObject::create("CharacterData")->addComponent<CharacterData>();
    GameObject::create("HoverboardData")->addComponent<HoverboardData>();
    GameObject::create("MissionBadges")->addComponent<MissionBadges>();
}

void GameSceneInventory::BuildServices() {
    // The stored options reach the run state when the game scene opens, so runs are heard at
    // the player's volumes (the menu manager copies them again whenever it reloads the options).
    GameData::OptionSensitivity = PlayerData::Sensitivity();
    GameData::OptionSoundVolume = PlayerData::Sound();
    GameData::OptionMusicVolume = PlayerData::Music();

    auto* sounds = GameObject::create("GameAudioController")->addComponent<GameAudioController>();
    // Missing files are logged one by one; the game plays on without them.
    (void)sounds->LoadClips();
    GameAudioController::MusicSource();

    AudioManager::MuteObstacles = [](bool mute) {
        if (csVelmor::Instance) csVelmor::Instance->MuteObstacles(mute);
    };
    GameObject* pool = GameObject::create("AudioManager");
    pool->addComponent<engine::AudioSource>();  // one-shots
    pool->addComponent<engine::AudioSource>();  // the rising coin chime
    pool->addComponent<AudioManager>();

    KTMsgBox::Build();
    GameObject::create("NotificationController")->addComponent<NotificationController>();
}
