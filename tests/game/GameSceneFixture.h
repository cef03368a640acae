#pragma once
// The game scene exactly as the runner builds it: the scenes registered by the game's own
// inventory, "main" or "main-run" loaded by name, on the shipped resources. Every static the
// whole scene touches is reset before and after, so each test starts on a fresh profile.
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/GameSceneInventory.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "game/rider/RunMenus.h"
#include "game/ui/NMenuManager.h"
#include "platform/notifications/NotificationService.h"
#include "tests/game/rider/RiderFixture.h"

class GameSceneFixture : public RiderFixture {
protected:
    void SetUp() override {
        ResetScene();
        RiderFixture::SetUp();
        engine::Log::addSink(&log);
    }
    void TearDown() override {
        engine::Log::removeSink(&log);
        RiderFixture::TearDown();
        ResetScene();
    }
    static void ResetScene() {
        AudioManager::Reset();
        GameAudioController::Reset();
        engine::AudioClip::clearCache();
        KTMsgBox::Reset();
        NotificationController::Reset();
        PluginInterface::KTNotificationsManager::Reset();
        platform::NotificationService::reset();
        NMenuManager::Reset();
        RunMenus::Reset();
    }
    // Registers the game's scenes as the runner does, loads one and runs its first frame.
    static void LoadScene(const char* name) {
        GameSceneInventory::RegisterAll();
        ASSERT_TRUE(engine::SceneManager::loadScene(name).ok()) << name;
        Frame(1 / 60.0f);
    }

    engine::CaptureSink log;
};
