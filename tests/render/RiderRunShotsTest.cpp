// The rider in a started run on the shipped street, seen by the follow camera: a jump asked
// for by an up swipe and a slide by a down swipe, each caught mid-way, and an air jump on a
// board with the jetpack and the magnet helmet worn. The pictures are kept in the temp folder (rider_run_jump.png,
// rider_run_slide.png, rider_run_gear.png) for a look by eye.
#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameData.h"
#include "game/rider/HelmetController.h"
#include "game/rider/JetpackController.h"
#include "game/rider/PlayerPowerups.h"
#include "game/rider/RiderFixture.h"
#include "tests/render/ScreenShots.h"

namespace {

class RiderRunShots : public RiderFixture {};

TEST_F(RiderRunShots, MidJumpAndMidSlideFromTheFollowCamera) {
    SKIP_WITHOUT_DISPLAY();
    ScreenShots shots("rider run", {.canvas = false});
    ASSERT_TRUE(shots.ok()) << shots.error();

    ASSERT_TRUE(StartShippedRun());
    Frames(60, 1 / 60.0f);
    GamePlayer* rider = GamePlayer::instance;
    ASSERT_NE(rider, nullptr);
    ASSERT_NE(InputManager::Instance, nullptr);

    auto drawnAt = [&](const engine::Image& shot, glm::vec3 world) {
        engine::Camera* camera = engine::Camera::main();
        const glm::vec3 s = camera->worldToScreenPoint(world);
        const glm::u8vec4 p = shot.at(int(s.x), shot.height() - 1 - int(s.y));
        const glm::u8vec4 sky(0x6F, 0xB7, 0xE9, 255);
        return std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 24;
    };

    rider->OnSwipeReceived(*InputManager::Instance, Swipe::SwipeDirection::Up);
    Frames(16, 1 / 60.0f);
    const glm::vec3 up = rider->playerTransform->position();
    EXPECT_GT(up.y, 0.6f) << "near the top of the jump";
    engine::Image jump = shots.Shoot("rider_run_jump.png");
    ASSERT_GT(jump.width(), 0);
    EXPECT_TRUE(drawnAt(jump, up + glm::vec3(0, 1.0f, -0.2f))) << "the rider's body is drawn";

    for (int i = 0; i < 120 && !rider->IsOnGround(); ++i) Frame(1 / 60.0f);
    Frames(20, 1 / 60.0f);
    rider->OnSwipeReceived(*InputManager::Instance, Swipe::SwipeDirection::Down);
    Frames(20, 1 / 60.0f);
    EXPECT_TRUE(rider->playerAnim->IsPlayingSlide());
    engine::Image slide = shots.Shoot("rider_run_slide.png");
    ASSERT_GT(slide.width(), 0);
    EXPECT_TRUE(drawnAt(slide, rider->playerTransform->position() + glm::vec3(-0.3f, 0.4f, 0)));

    // On a board, with the double jump picked up: the pack worn on the back, its flames fired.
    for (int i = 0; i < 120 && !rider->IsOnGround(); ++i) Frame(1 / 60.0f);
    Frames(60, 1 / 60.0f);
    GameData::SetHelmetQuantity(1);
    rider->OnDoubleTap(*InputManager::Instance, engine::Touch{});
    rider->playerPowerups->Collect(PowerUpType::DoubleJump);
    rider->playerPowerups->Collect(PowerUpType::Magnet);
    Frames(20, 1 / 60.0f);
    rider->OnSwipeReceived(*InputManager::Instance, Swipe::SwipeDirection::Up);
    Frames(10, 1 / 60.0f);
    rider->OnSwipeReceived(*InputManager::Instance, Swipe::SwipeDirection::Up);
    Frames(3, 1 / 60.0f);
    JetpackController* jetpack = rider->jetpackController;
    ASSERT_NE(jetpack, nullptr);
    ASSERT_NE(jetpack->Jetpack, nullptr);
    EXPECT_TRUE(jetpack->Jetpack->activeInHierarchy());
    EXPECT_TRUE(rider->playerHoverBoard->activeInHierarchy());
    ASSERT_NE(rider->helmetController, nullptr);
    ASSERT_NE(rider->helmetController->magnetHelmet, nullptr) << "the scene hands the rider its magnet helmet";
    EXPECT_TRUE(rider->helmetController->magnetHelmet->activeInHierarchy());
    engine::Image gear = shots.Shoot("rider_run_gear.png");
    ASSERT_GT(gear.width(), 0);
    engine::Transform* tank = jetpack->Jetpack->transform().find("TankR");
    ASSERT_NE(tank, nullptr);
    const glm::vec3 at = engine::Camera::main()->worldToScreenPoint(tank->position());
    const glm::u8vec4 p = gear.at(int(at.x), gear.height() - 1 - int(at.y));
    EXPECT_GT(int(p.g), int(p.r) + 60) << "the pack's green on the back: " << int(p.r) << "," << int(p.g) << "," << int(p.b);
}

// Every rider of the catalogue rides the shipped street, seen by the follow camera: its own
// model, drawn in its own shirt. The pictures are kept in the temp folder
// (rider_run_<name>.png) for a look by eye.
TEST_F(RiderRunShots, EveryRiderRidesTheStreetInItsOwnColours) {
    SKIP_WITHOUT_DISPLAY();
    // One window for them all; each rider rides a fresh scene.
    ScreenShots shots("riders", {.canvas = false, .particles = false, .attached = false});
    ASSERT_TRUE(shots.ok()) << shots.error();
    ASSERT_TRUE(CharacterData::Load());
    const std::vector<CharacterData::Data> riders = CharacterData::characterDataList;
    for (const CharacterData::Data& row : riders) {
        SCOPED_TRACE(row.name);
        SetUp();
        shots.attach();
        PlayerData::SetCharacterSelected(row.id);
        ASSERT_TRUE(StartShippedRun());
        Frames(30, 1 / 60.0f);
        GamePlayer* rider = GamePlayer::instance;
        ASSERT_NE(rider, nullptr);
        EXPECT_EQ(rider->playerObject->name(), row.name) << "the rider's own model rides";
        engine::Transform* chest = rider->playerTransform->find("Rig/Body/Torso/Chest");
        ASSERT_NE(chest, nullptr);
        const engine::Image shot = shots.Shoot(("rider_run_" + row.name + ".png").c_str());
        ASSERT_GT(shot.width(), 0);
        // The back of the chest below its band, lit or not, in the shirt's strongest channel.
        const glm::vec3 at = engine::Camera::main()->worldToScreenPoint(chest->transformPoint({0, -0.1f, -0.12f}));
        const glm::u8vec4 p = shot.at(int(at.x), shot.height() - 1 - int(at.y));
        const glm::vec4 shirt = chest->gameObject().getComponent<engine::MeshRenderer>()->material()->color;
        auto strongest = [](float r, float g, float b) { return r >= g && r >= b ? 0 : g >= b ? 1 : 2; };
        EXPECT_EQ(strongest(p.r, p.g, p.b), strongest(shirt.r, shirt.g, shirt.b))
            << "drawn " << int(p.r) << "," << int(p.g) << "," << int(p.b);
        shots.detach();
        TearDown();
    }
}

}  // namespace
