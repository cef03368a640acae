// Scenery components: props crossing their cell, floating meshes, rotation animation,
// billboards and the coin fly.
#include <cmath>

#include "TrackFixture.h"
#include "engine/render/Camera.h"
#include "game/track/AnimateCoin.h"
#include "game/track/AnimateRotation.h"
#include "game/track/BillboardPlane.h"
#include "game/track/GameSceneryObject.h"
#include "game/track/MeshFloat.h"

// Checks the scenery components one at a time, mostly on bare objects without a built level. Each
// test sets the clock its component reads, steps frames and compares the resulting transform with
// a value worked out by hand. Props follow the rider's cell and PlayerTimer, floating meshes and
// flying coins follow GameData::deltaTime, and the rotation animation follows the frame step
// itself.
class SceneryTest : public TrackFixture {};

TEST_F(SceneryTest, MovingPropCrossesItsCellWithTheRider) {
    stCell::Ref cell = stCell::Create(glm::vec3(0.0f, 0.0f, 200.0f), enCellType::Run, nullptr);
    stCell::Ref other = stCell::Create(glm::vec3(0.0f, 0.0f, 240.0f), enCellType::Run, nullptr);
    auto* prop = engine::GameObject::create("Van")->addComponent<GameSceneryObject>();
    prop->IsMoving = true;
    // The prop holds its cell weakly, so the local reference above is what keeps the cell alive
    // here.
    prop->CurrentCell = cell;
    prop->PositionOffset = glm::vec3(3.0f, -7.0f, 0.0f);
    frames(1);  // start: placed for time 0
    EXPECT_NEAR(prop->transform().position().z, 200.0f + 19.995f, 1e-3f);
    EXPECT_NEAR(prop->transform().position().x, 3.0f, 1e-5f);
    GameData::PlayerCurrentCell = other;  // not its cell: it waits
    // Had the prop moved, 0.7 would have put it near z 192. It runs from 19.995 beyond the cell's
    // centre at time 0 to 19.995 before it at time 1, passing the centre at 0.5.
    GameData::PlayerTimer = 0.7f;
    frames(1);
    EXPECT_NEAR(prop->transform().position().z, 219.995f, 1e-3f);
    GameData::PlayerCurrentCell = cell;
    GameData::PlayerTimer = 1.0f;
    frames(1);
    EXPECT_NEAR(prop->transform().position().z, 200.0f - 19.995f, 1e-3f);
    GameData::PlayerTimer = 0.5f;
    frames(1);
    EXPECT_NEAR(prop->transform().position().z, 200.0f, 1e-3f);
}

TEST_F(SceneryTest, StreetModelPropsAreToldTheirCell) {
    WriteLevel(R"({"Name":"R","Type":"RoadBridge"},{"Name":"S","Type":"Run"})",
               Segment("Bridge", "City", R"("R","S","S","S","S","S","S")"));
    BuildScene();
    // The start cell and the empty straight come first, so the segment's first tile is at index 2.
    ASSERT_EQ(cells()[2]->cellType, enCellType::RoadBridge);
    ASSERT_NE(cells()[2]->cellModel, nullptr);
    auto* van = cells()[2]->cellModel->gameObject()->getComponentInChildren<GameSceneryObject>();
    ASSERT_NE(van, nullptr);
    EXPECT_EQ(van->CurrentCell.lock(), cells()[2]);
    EXPECT_NEAR(van->transform().position().z, cells()[2]->cellPosition.z + 19.995f, 1e-3f);
}

TEST_F(SceneryTest, FloatingMeshBobsAfterItsRest) {
    engine::GameObject* holder = engine::GameObject::create("Boat");
    holder->transform().setPosition(glm::vec3(4.0f, 0.0f, 9.0f));
    engine::GameObject* hull = engine::GameObject::create("Hull", &holder->transform());
    hull->transform().setLocalPosition(glm::vec3(0.0f, -3.0f, 0.0f));
    hull->addComponent<MeshFloat>();
    GameData::deltaTime = 0.5f;
    frames(4);  // the start frame and two seconds of rest
    EXPECT_EQ(hull->transform().position().y, -3.0f);
    frames(1);
    // The wave's time includes the two seconds of rest: five frames of 0.5 s give 2.5, and
    // sin(12.5) * 0.02 puts the hull about 0.0013 below its resting height.
    const float t = 2.5f;
    EXPECT_NEAR(hull->transform().position().y, -3.0f + std::sin(5.0f * t) * 0.02f, 1e-5f);
    EXPECT_EQ(hull->transform().position().x, 4.0f);
}

TEST_F(SceneryTest, RotationAnimationRunsOnTheEngineClockAndLoops) {
    auto* spin = engine::GameObject::create("Fan")->addComponent<AnimateRotation>();
    spin->startRotation = glm::vec3(0, 0, 0);
    spin->endRotation = glm::vec3(0, 90, 0);
    spin->timeToRotate = 1.0f;
    GameData::deltaTime = 0.0f;  // the run's clock stands still; this does not care
    frames(1, 0.25f);
    // A quarter of the one-second turn: 0.25 * 90 = 22.5 degrees.
    EXPECT_NEAR(spin->transform().localEulerAngles().y, 22.5f, 0.01f);
    frames(3, 0.25f);
    EXPECT_NEAR(spin->transform().localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_FLOAT_EQ(spin->currentTime, 1.0f);
    // Switched on after the turn has ended, so the next frame must put the time back to 0.
    spin->looping = true;
    frames(1, 0.25f);
    EXPECT_EQ(spin->currentTime, 0.0f);
    // A turn of zero length must keep the time at 0 rather than let it run on.
    spin->timeToRotate = 0.0f;
    frames(2, 0.25f);
    EXPECT_EQ(spin->currentTime, 0.0f);
}

TEST_F(SceneryTest, BillboardFacesTheCamera) {
    engine::GameObject* cam = engine::GameObject::create("Main Camera");
    // The tag marks this camera as the main one.
    cam->setTag(engine::Camera::kMainCameraTag);
    cam->addComponent<engine::Camera>();
    cam->transform().setPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    auto* plane = engine::GameObject::create("Sign")->addComponent<BillboardPlane>();
    plane->rotated = false;
    frames(2);
    // After the quarter turn about z, the plane's forward still points at the camera.
    const glm::vec3 f = plane->transform().forward();
    // The plane is at the origin and the camera at z -10, so the direction to it is (0, 0, -1).
    EXPECT_NEAR(f.z, -1.0f, 1e-4f);
    engine::GameObject::destroy(cam);
    frames(2);  // the camera gone: the plane stays as it was
}

TEST_F(SceneryTest, CoinFlyArrivesOrIsCutShortBySpeed) {
    struct Case {
        float speed;
        bool arrives;
    } cases[] = {{2.0f, true}, {0.5f, false}};
    for (const Case& c : cases) {
        engine::GameObject* object = engine::GameObject::create("FlyingCoin");
        // The coin destroys its own object, so the loop asks by id whether it still exists before
        // using the pointer.
        const uint64_t id = object->id();
        auto* fly = object->addComponent<AnimateCoin>();
        GameData::deltaTime = 0.1f;
        fly->StartAnim(glm::vec3(0), glm::vec3(10, 0, 0), glm::vec3(1), glm::vec3(0.5f), c.speed);
        float furthest = 0.0f;
        // Twenty frames of 0.1 s are twice the flight's one second, so a coin that is never
        // destroyed ends the loop and fails the check below.
        for (int i = 0; i < 20 && engine::GameObject::fromId(id); ++i) {
            // Read before the frame, because the object may be gone after it.
            furthest = std::max(furthest, object->transform().position().x);
            frames(1);
        }
        EXPECT_EQ(engine::GameObject::fromId(id), nullptr) << "destroyed after its second";
        EXPECT_EQ(furthest >= 9.999f, c.arrives) << c.speed << " reached " << furthest;
    }
}
