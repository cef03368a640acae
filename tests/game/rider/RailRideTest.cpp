// The shipped rail models ridden by the rider with its real probes: a rider riding along the
// road meets every rail at every lane, at the slowest and the fastest run speed and at 30, 60
// and 144 frames a second, and never crashes on it; a rider grinding a rail that changes lane
// is carried all the way into the other lane.
#include <string>
#include <vector>

#include "RiderFixture.h"
#include "game/foundation/PoolingManager.h"
#include "game/track/VelmorObstacles.h"

namespace {

using K = HXObstacleType;

constexpr K kRails[] = {K::GRIND_SECTION,
                        K::GRIND_SECTION_HIGH,
                        K::GRIND_SECTION_UP,
                        K::GRIND_SECTION_DOWN,
                        K::GRIND_SECTION_LEFT_RIGHT,
                        K::GRIND_SECTION_RIGHT_LEFT,
                        K::GRIND_SECTION_LEFT_RIGHT_HIGH,
                        K::GRIND_SECTION_RIGHT_LEFT_HIGH,
                        K::GRIND_SECTION_LEFT_RIGHT_KERB,
                        K::GRIND_SECTION_RIGHT_LEFT_KERB,
                        K::GRIND_SECTION_DOWN_KERB,
                        K::GRIND_SECTION_HIGH_KERB,
                        K::GRIND_SECTION_KERB,
                        K::GRIND_SECTION_UP_KERB};

bool Crossing(K kind) {
    return kind == K::GRIND_SECTION_LEFT_RIGHT || kind == K::GRIND_SECTION_RIGHT_LEFT ||
           kind == K::GRIND_SECTION_LEFT_RIGHT_HIGH || kind == K::GRIND_SECTION_RIGHT_LEFT_HIGH ||
           kind == K::GRIND_SECTION_LEFT_RIGHT_KERB || kind == K::GRIND_SECTION_RIGHT_LEFT_KERB;
}

std::string Name(K kind) { return std::string(kHXObstacleTypeNames[static_cast<size_t>(kind)].name); }

class RailRide : public RiderFixture {
protected:
    // A fresh street with the rider riding at the given speed, in the given lane.
    void Street(float timeRunning, float lane) {
        cells.clear();
        ResetStatics();
        engine::Random::initState(99);
        MainScene::RegisterTemplateTypes();
        PlayerData::SetCompletedTutorial(true);
        engine::GameObject::create("Pool")->addComponent<PoolingManager>();
        obstacles = VelmorObstacles{};
        obstacles.Load();
        BuildStreet(std::vector<enCellType>(6, enCellType::Run));
        StartRun();
        rider->timeRunning = timeRunning;
        movement().targetTilt = movement().tilt = lane;
        Frames(3, 1.0f / 60.0f);
    }
    // A shipped rail with its origin at `at`, as the track builder places one.
    void Rail(K kind, glm::vec3 at) {
        engine::GameObject* prefab = obstacles.TemplateFor(kind);
        ASSERT_NE(prefab, nullptr) << Name(kind);
        PoolingManager::Create(prefab, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    // Rides at `fps` until the rider is `distance` further on or dead; whether it lives.
    bool RideOn(float distance, float fps, bool* grinded = nullptr) {
        const float until = RiderPosition().z + distance;
        for (int i = 0; i < 20 * static_cast<int>(fps) && RiderPosition().z < until; ++i) {
            Frame(1.0f / fps);
            if (rider->CurrentState() == PlayerState::Dead) return false;
            if (grinded && rider->CurrentState() == PlayerState::Grinding) *grinded = true;
        }
        return rider->CurrentState() != PlayerState::Dead;
    }

    VelmorObstacles obstacles;
};

}  // namespace

TEST_F(RailRide, RidingAlongTheRoadIntoAnyRailNeverCrashes) {
    for (K kind : kRails) {
        // A straight rail in the rider's lane and in each lane beside it; a crossing rail spans
        // the road from its middle, so the rider meets it from each lane.
        struct Lanes {
            float rail, rider;
        };
        const std::vector<Lanes> lanes = Crossing(kind) ? std::vector<Lanes>{{0, -1.5f}, {0, 0}, {0, 1.5f}}
                                                        : std::vector<Lanes>{{-1.5f, 0}, {0, 0}, {1.5f, 0}};
        for (const Lanes& at : lanes) {
            for (float timeRunning : {0.0f, 120.0f}) {
                for (float fps : {30.0f, 60.0f, 144.0f}) {
                    Street(timeRunning, at.rider);
                    Rail(kind, {at.rail, 0.0f, RiderPosition().z + 15.0f});
                    EXPECT_TRUE(RideOn(35.0f, fps)) << Name(kind) << " in lane " << at.rail << ", rider in lane "
                                                     << at.rider << ", " << timeRunning << " s into the run, " << fps
                                                     << " fps";
                }
            }
        }
    }
}

TEST_F(RailRide, ARailThatChangesLaneCarriesTheGrindingRiderIntoTheOtherLane) {
    struct Case {
        K kind;
        float height;  // of the rail top; 0 for the kerbs, ridden onto from the road
        float from, to;
    };
    const Case cases[] = {{K::GRIND_SECTION_LEFT_RIGHT, 0.9f, -1.5f, 1.5f},
                          {K::GRIND_SECTION_RIGHT_LEFT, 0.9f, 1.5f, -1.5f},
                          {K::GRIND_SECTION_LEFT_RIGHT_HIGH, 1.6f, -1.5f, 1.5f},
                          {K::GRIND_SECTION_RIGHT_LEFT_HIGH, 1.6f, 1.5f, -1.5f},
                          {K::GRIND_SECTION_LEFT_RIGHT_KERB, 0.0f, -1.5f, 1.5f},
                          {K::GRIND_SECTION_RIGHT_LEFT_KERB, 0.0f, 1.5f, -1.5f}};
    for (const Case& c : cases) {
        for (float fps : {30.0f, 60.0f, 144.0f}) {
            SCOPED_TRACE(Name(c.kind) + " at " + std::to_string(fps) + " fps");
            Street(0.0f, c.from);
            const float start = RiderPosition().z + (c.height > 0.0f ? -0.5f : 3.0f);
            Rail(c.kind, {0.0f, 0.0f, start + 8.0f});
            if (c.height > 0.0f) {
                // Put on the rail just past its back end, as a jump off a roof lands.
                movement().playerJumpHeight = c.height;
                rider->playerTransform->setPosition(RiderPosition() + glm::vec3(0.0f, c.height, 0.0f));
            }
            bool grinded = false;
            EXPECT_TRUE(RideOn(start + 16.0f - RiderPosition().z, fps, &grinded));
            EXPECT_TRUE(grinded);
            EXPECT_FLOAT_EQ(movement().targetTilt, c.to) << "left behind in lane " << movement().targetTilt;
        }
    }
}
