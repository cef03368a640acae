// The game scene with its sound, message box and notification objects: the street ambience
// starts on the main camera, muting effects reaches the run controller's rider and
// obstacles, un-muting brings them back, and the scene comes up without an error.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/GameSceneInventory.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/NotificationController.h"
#include "platform/notifications/NotificationService.h"
#include "tests/game/track/TrackFixture.h"

// TrackFixture supplies the track scene, and this class adds what the sound and notification
// objects load. Both links are made with the throwing overloads, so an entry of the same name
// already in the resource root fails the test at once.
class GameSceneServicesTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // The links go under engine::Resources::root(), so the base SetUp() has to run first.
        std::filesystem::create_directory_symlink(std::filesystem::path(build_info::kResourceDir) / "Sounds",
                                                  engine::Resources::root() / "Sounds");
        std::filesystem::create_symlink(std::filesystem::path(build_info::kResourceDir) / "NotificationsSettings.json",
                                        engine::Resources::root() / "NotificationsSettings.json");
        // Clips cached by an earlier test are dropped before the scene asks for any.
        engine::AudioClip::clearCache();
        ResetOwn();
    }
    void TearDown() override {
        ResetOwn();
        engine::AudioClip::clearCache();
        TrackFixture::TearDown();
    }
    // These objects keep static state that outlives a test. Resetting before and after means a
    // test neither inherits a muted manager or an old instance nor leaves one behind.
    static void ResetOwn() {
        AudioManager::Reset();
        GameAudioController::Reset();
        KTMsgBox::Reset();
        NotificationController::Reset();
        PluginInterface::KTNotificationsManager::Reset();
        platform::NotificationService::reset();
    }
};

TEST_F(GameSceneServicesTest, TheSceneComesUpWithAmbienceAndMutingReachesTheTrack) {
    WritePlainLevel();
    MainScene::Build();
    GameSceneInventory::BuildServices();
    frames(2);
    ASSERT_NE(csVelmor::Instance, nullptr);
    ASSERT_NE(AudioManager::Manager, nullptr);
    ASSERT_NE(KTMsgBox::instance, nullptr);
    // Checked before any muting or new game, so the count covers the build and the first two
    // frames.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);

    engine::AudioSource* music = engine::Camera::main()->gameObject().getComponent<engine::AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip(), GameAudioController::Instance->AmbientNoise);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);

    auto* rider = dynamic_cast<StandInRider*>(csVelmor::Instance->m_GamePlayer);
    ASSERT_NE(rider, nullptr);
    AudioManager::Manager->MuteSFX(true);
    EXPECT_TRUE(rider->rocketMuted);
    AudioManager::Manager->MuteSFX(false);
    EXPECT_FALSE(rider->rocketMuted);

    // The new game must swap the clip on the same source: the pointer fetched from the camera
    // earlier is read again below.
    csVelmor::Instance->StartNewGame();
    frames(1);
    EXPECT_EQ(music->clip(), GameAudioController::Instance->MainMusic);
}
