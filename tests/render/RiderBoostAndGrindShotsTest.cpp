// The rider in a started run on the shipped street, seen by the follow camera: grinding a
// kerb rail that crosses into the next lane, and carried by the super boost's helicopter. The
// pictures are kept in the temp folder (rider_grind_diagonal.png, rider_boost_helicopter.png)
// for a look by eye.
#include <optional>

#include "engine/render/Camera.h"
#include "game/foundation/PoolingManager.h"
#include "game/profile/GameData.h"
#include "game/rider/BoostHelicopter.h"
#include "game/rider/RiderFixture.h"
#include "game/rider/RiderScene.h"
#include "tests/render/ScreenShots.h"

namespace {

class RiderBoostAndGrindShots : public RiderFixture {
protected:
    void SetUp() override {
        RiderFixture::SetUp();
        SKIP_WITHOUT_DISPLAY();
        shots.emplace("rider", ShotSetup{.canvas = false, .attached = false});
        ASSERT_TRUE(shots->ok()) << shots->error();
        RiderScene::BuildWithRun();
        for (int i = 0; i < 600 && !(GameData::GameState == GameState::Playing && !GameData::inCutscene); ++i)
            Frame(1 / 60.0f);
        ASSERT_EQ(GameData::GameState, GameState::Playing);
        GameData::IsInvincible = true;  // the street's own obstacles stay out of the pictures' way
        player = GamePlayer::instance;
        ASSERT_NE(player, nullptr);
    }
    // Only the pictured frame is drawn: the ride up to it runs headless, which keeps it quick.
    engine::Image Shoot(const char* name) {
        shots->attach();
        engine::Image shot = shots->Shoot(name);
        shots->detach();
        return shot;
    }
    // The colour drawn where a world point falls on the picture.
    static glm::u8vec4 At(const engine::Image& shot, glm::vec3 world) {
        const glm::vec3 s = engine::Camera::main()->worldToScreenPoint(world);
        return shot.at(int(s.x), shot.height() - 1 - int(s.y));
    }

    std::optional<ScreenShots> shots;
    GamePlayer* player = nullptr;
};

}  // namespace

TEST_F(RiderBoostAndGrindShots, GrindingAKerbRailIntoTheNextLane) {
    player->OnSwipeReceived(*InputManager::Instance, Swipe::SwipeDirection::Left);
    Frames(30, 1 / 60.0f);
    const glm::vec3 at = player->playerTransform->position();
    ASSERT_NEAR(at.x, -1.5f, 0.01f);
    engine::GameObject* prefab = csVelmor::Instance->Obstacles.GrindSectionLeftToRightKerb;
    ASSERT_NE(prefab, nullptr);
    // Its back end a few units ahead, in the rider's lane; it ends in the right lane.
    PoolingManager::Create(prefab, {0.0f, 0.0f, at.z + 4.0f + 8.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    for (int i = 0; i < 240 && player->playerTransform->position().x < -0.2f; ++i) Frame(1 / 60.0f);
    ASSERT_EQ(player->CurrentState(), PlayerState::Grinding);
    const glm::vec3 mid = player->playerTransform->position();
    EXPECT_GT(mid.x, -0.3f) << "carried across the lanes by the rail";
    engine::Image shot = Shoot("rider_grind_diagonal.png");
    ASSERT_GT(shot.width(), 0);
    // The kerb's stone under the wheels, not the road's asphalt.
    const glm::u8vec4 kerb = At(shot, mid + glm::vec3(0.45f, -0.1f, 0.4f));
    EXPECT_GT(int(kerb.r), 140) << int(kerb.r) << "," << int(kerb.g) << "," << int(kerb.b);
}

TEST_F(RiderBoostAndGrindShots, CarriedByTheSuperBoostsHelicopter) {
    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    Frames(60 * 4, 1 / 60.0f);
    ASSERT_EQ(player->CurrentState(), PlayerState::BoostHelicopter);
    engine::Image shot = Shoot("rider_boost_helicopter.png");
    ASSERT_GT(shot.width(), 0);
    engine::Transform* cabin = player->boostHelicopter->Helicopter->transform().find("Craft/Cabin");
    ASSERT_NE(cabin, nullptr);
    const glm::u8vec4 p = At(shot, cabin->position());
    EXPECT_GT(int(p.r), int(p.g) + 60) << "the helicopter's red cabin: " << int(p.r) << "," << int(p.g) << "," << int(p.b);
}
