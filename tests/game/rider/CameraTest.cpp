// The run camera: the target's height levels, ducks and turns, the field of view, the
// follow camera's eased opening move and its follow from behind.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/profile/GameData.h"
#include "game/rider/GameCamera.h"
#include "game/rider/csSmoothFollow.h"
#include "game/track/stCell.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class RunCamera : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameData::Reset();
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        camera = cam->addComponent<engine::Camera>();
        follow = cam->addComponent<csSmoothFollow>();
        riderObject = GameObject::create("Rider");
        gameCamera.CreateNewCameraTarget(riderObject->transform());
        frames(1, 0.0f);
    }
    void TearDown() override {
        gameCamera.Cleanup();
        GameData::Reset();
        EngineTest::TearDown();
    }
    // One movement step of the rider at height y.
    void Step(float y, bool onGround, PlayerState state = PlayerState::Running, float slide = 0.0f, bool pipe = false) {
        gameCamera.UpdatePosition({0.0f, y, 10.0f}, glm::quat(1, 0, 0, 0), onGround, slide, kDt, state, follow, pipe);
    }
    static constexpr float kDt = 1.0f / 60.0f;

    engine::Camera* camera = nullptr;
    csSmoothFollow* follow = nullptr;
    GameObject* riderObject = nullptr;
    GameCamera gameCamera;
};

TEST_F(RunCamera, HeightLevelTrailsClimbsAndDropsAtOnce) {
    // A plain jump's curve (apex 1.0): the level rises to 0.3 only, trailing 0.7 below.
    struct Row {
        float y;
        bool onGround;
        float level;
    };
    const Row rows[] = {
        {0.0f, true, 0.0f}, {0.5f, false, 0.0f}, {0.8f, false, 0.1f}, {1.0f, false, 0.3f},
        {0.9f, false, 0.3f}, {0.2f, false, 0.2f},  // falling below the level: it follows at once
        {0.0f, true, 0.0f},   {4.0f, false, 3.3f},  // a spring's apex
        {-10.0f, true, -10.0f},  // landing on a lower street
    };
    for (const Row& r : rows) {
        Step(r.y, r.onGround);
        EXPECT_NEAR(gameCamera.playerHeight, r.level, 1e-5f) << r.y;
        EXPECT_LE(gameCamera.m_CurrentCameraHeight, gameCamera.playerHeight + 1e-6f) << "never above the level";
    }
    EXPECT_FLOAT_EQ(gameCamera.m_CurrentCameraHeight, -10.0f) << "drops at once";

    // Climbing back: eased at 4.4 per second.
    Step(-7.0f, true);
    EXPECT_NEAR(gameCamera.m_CurrentCameraHeight, -10.0f + 3.0f * 4.4f * kDt, 1e-4f);

    // The step right after a jump keeps the take-off level; flying follows the rider.
    gameCamera.jumpUp = true;
    Step(-6.0f, true);
    EXPECT_FLOAT_EQ(gameCamera.playerHeight, -7.0f);
    EXPECT_FALSE(gameCamera.jumpUp);
    Step(2.0f, false, PlayerState::Flying);
    EXPECT_FLOAT_EQ(gameCamera.playerHeight, 2.0f);
}

TEST_F(RunCamera, DucksForSlidesPipesAndBridgeEndsWithinTheirLimit) {
    auto targetHeight = [&] { return gameCamera.cameraTran->position().y - gameCamera.m_CurrentCameraHeight; };
    Step(0.0f, true);
    EXPECT_NEAR(targetHeight(), 1.0f, 1e-5f) << "one unit over the rider";
    EXPECT_NEAR(gameCamera.cameraTran->position().z, 10.4f, 1e-5f) << "0.4 ahead";
    for (int i = 0; i < 300; ++i) Step(0.0f, true, PlayerState::Running, 0.5f);
    EXPECT_NEAR(gameCamera.slideMod, -1.0f, 1e-3f);
    EXPECT_NEAR(targetHeight(), 0.0f, 1e-3f);

    // In a pipe at the end of a bridge: -1.315 and -0.8 together stop at -1.7.
    auto bridge = stCell::Create({0, 0, 0}, enCellType::Bridge, nullptr);
    GameData::PlayerCurrentCell = bridge;
    GameData::PlayerTimer = 0.8f;
    for (int i = 0; i < 600; ++i) Step(0.0f, true, PlayerState::Running, 0.0f, true);
    EXPECT_NEAR(gameCamera.slideMod, -1.315f, 1e-3f);
    EXPECT_NEAR(gameCamera.bridgeMod, -0.8f, 1e-3f);
    EXPECT_NEAR(targetHeight(), 1.0f - 1.7f, 1e-3f);
    // Earlier on the bridge there is no bridge duck.
    GameData::PlayerTimer = 0.5f;
    for (int i = 0; i < 600; ++i) Step(0.0f, true);
    EXPECT_NEAR(gameCamera.bridgeMod, 0.0f, 1e-3f);
    GameData::PlayerCurrentCell.reset();
}

TEST_F(RunCamera, HillGrindAndFlightChangeOffsetTurnHeightAndFieldOfView) {
    auto hill = stCell::Create({0, 0, 0}, enCellType::Hill_Down, nullptr);
    GameData::PlayerCurrentCell = hill;
    for (int i = 0; i < 60 * 10; ++i) Step(0.0f, true, PlayerState::OnHill);
    EXPECT_NEAR(gameCamera.currentHillCameraRotation.y, -13.0f, 1e-2f);
    EXPECT_NEAR(gameCamera.currentHill.z, 1.58f, 1e-2f);
    EXPECT_NEAR(gameCamera.cameraTran->eulerAngles().y, 360.0f - 13.0f, 0.05f);
    GameData::PlayerCurrentCell.reset();

    for (int i = 0; i < 60 * 10; ++i) Step(0.0f, true, PlayerState::Grinding);
    EXPECT_NEAR(follow->height, 0.89f + 0.5f, 1e-2f) << "higher over rails";
    EXPECT_NEAR(gameCamera.currentGrindCameraRotation.y, 5.0f, 1e-2f);

    Step(0.0f, true, PlayerState::Running);
    const float fov = camera->fieldOfView;
    Step(0.0f, false, PlayerState::Flying);
    EXPECT_NEAR(camera->fieldOfView, fov + (65.0f - fov) * kDt, 1e-3f) << "eases at 1 per second";
    for (int i = 0; i < 60 * 10; ++i) Step(0.0f, false, PlayerState::Flying);
    EXPECT_NEAR(camera->fieldOfView, 65.0f, 0.01f);
}

TEST_F(RunCamera, OpeningMoveThenFollowFromBehind) {
    camera->transform().setPosition({2, 0, -6});
    follow->SetLerp({0.0f, 1.89f, -9.67848f}, {12.54398f, 0.0f, 0.0f});
    follow->SetNewTarget(gameCamera.cameraTran);
    EXPECT_TRUE(GameData::inCutscene);
    Step(0.0f, true);
    const glm::vec3 target = gameCamera.cameraTran->position();

    GameData::deltaTime = 0.02f;
    frames(1, 0.02f);
    const glm::vec3 twoPercent = glm::vec3(2, 0, -6) + (glm::vec3(0.0f, 1.89f, -9.67848f) - glm::vec3(2, 0, -6)) * 0.02f;
    EXPECT_NEAR(glm::distance(camera->transform().position(), twoPercent), 0.0f, 1e-4f);
    frames(48, 0.02f);
    EXPECT_TRUE(GameData::inCutscene);
    frames(1, 0.02f);
    EXPECT_FALSE(GameData::inCutscene) << "arrived after 50 frames";
    // The follow ran in the same frame: behind the target along its yaw, looking at it.
    follow->TargetDistance = 4.0f;
    follow->m_Distance = 4.0f;
    follow->height = 0.89f;
    frames(1, 0.02f);
    const glm::vec3 at = camera->transform().position();
    EXPECT_NEAR(at.x, target.x, 1e-3f);
    EXPECT_NEAR(at.y, target.y + 0.89f, 1e-3f);
    EXPECT_NEAR(at.z, target.z - 4.0f, 0.05f);
    const glm::vec3 toTarget = glm::normalize(target - at);
    EXPECT_GT(glm::dot(camera->transform().forward(), toTarget), 0.9999f);

    // With the target gone the camera stays where it is.
    gameCamera.Cleanup();
    frames(1, 0.02f);
    const glm::vec3 still = camera->transform().position();
    frames(5, 0.02f);
    EXPECT_EQ(camera->transform().position(), still);
}

TEST_F(RunCamera, YawBlendTakesTheShorterArc) {
    EXPECT_NEAR(csSmoothFollow::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(csSmoothFollow::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(csSmoothFollow::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f, 1e-4f) << "t clamped";
}

}  // namespace
