#include "game/GameSceneInventory.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/BootScene.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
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
}

void GameSceneInventory::BuildMain() {
    // The menus first: the manager's creation sets the screen's scale factors and the city's
    // tile models, which the rider's swipes and the run controller's start read.
    NMenuManager::Build();
    MainScene::BuildWithRider(&RiderScene::MakeRider);
    BuildServices();
}

void GameSceneInventory::BuildRun() {
    BuildMain();
    GameObject::create("RunStarter")->addComponent<RunStarter>();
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
