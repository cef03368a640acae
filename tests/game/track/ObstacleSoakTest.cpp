// Ten minutes of riding with the stand-in rider over a level that carries every obstacle
// kind and every pickup kind, and over the shipped level: after the scene's warm-up no
// obstacle or pickup model is copied, every obstacle shows before the rider reaches it, and
// at most one mystery box is ever on the track.
#include <string>

#include "TrackFixture.h"
#include "game/profile/GameConstants.h"
#include "game/track/HXObstacle.h"
#include "game/track/PowerUpObject.h"
#include "game/track/VelmorObstacles.h"

namespace {

// Copies in the pools of every obstacle and pickup template.
size_t ModelCopies(const csVelmor& velmor) {
    size_t n = 0;
    const auto count = [&n](const engine::GameObject* prefab) {
        // A template without a pool has no copies and adds nothing to the sum.
        if (const auto* pool = PoolingManager::Manager->PoolFor(prefab)) n += pool->Objects.size();
    };
    for (const VelmorObstacles::Slot& slot : VelmorObstacles::Slots()) count(velmor.Obstacles.*slot.field);
    const Powerups& p = velmor.PowerupTemplates;
    for (const engine::GameObject* prefab :
         {p.Magnet, p.ScoreMultiplier, p.MonthlyCollectable, p.MysteryBox, p.DoubleJump, p.ChristmasPresent})
        count(prefab);
    return n;
}

}  // namespace

// Rides the same ten minutes over whichever level a test has chosen and returns the figures, so
// that the made-up level and the shipped one are held to the same limits.
class ObstacleSoakTest : public TrackFixture {
protected:
    // Nine tiles of five obstacles: every kind once, in the lanes, along the tile; each tile with
    // a slot of one pickup kind.
    void WriteEveryKindLevel() {
        std::string tiles;
        std::string names;
        const char* pickups[] = {"Magnet", "ScoreMultiplier", "DoubleJump", "Random", "MysteryBox", "DailyTaskLetter",
                                 "MonthlyCollectable", "ChristmasPresent", "CoinMultiplier"};
        for (int t = 0; t < 9; ++t) {
            std::string obstacles;
            for (int k = 0; k < 5; ++k) {
                // Nine tiles of five give 0 to 44, one number for each entry of the name table:
                // tile 8 with k = 4 is kind 44.
                const int kind = t * 5 + k;
                const std::string name(kHXObstacleTypeNames[static_cast<size_t>(kind)].name);
                // The lanes repeat after three obstacles, -1.5, 0, 1.5, -1.5, 0, while z goes from
                // -16 to 16 in steps of 8, so no two start at the same place.
                const float x = -1.5f + 1.5f * static_cast<float>(k % 3);
                const float z = -16.0f + 8.0f * static_cast<float>(k);
                const std::string node = std::to_string(x) + ",0," + std::to_string(z);
                // The first of each tile drives towards the rider and back.
                const bool moving = k == 0;
                // Ten units nearer to the rider: the moving obstacle starts at -16 and turns at
                // -26.
                const std::string end = std::to_string(x) + ",0," + std::to_string(z - 10.0f);
                // The comma goes in front of each entry but the first, as JSON allows none after
                // the last. Standing obstacles get the same node twice and speed 0.
                obstacles += std::string(obstacles.empty() ? "" : ",") + "{\"type\":\"" + name + "\",\"locationNodes\":[\"" +
                             node + "\",\"" + (moving ? end : node) + "\"],\"rotationNodes\":[\"0,0,0\",\"0,0,0\"]," +
                             "\"wrapMode\":\"" + (moving ? "PingPong" : "") + "\",\"speed\":" + (moving ? "4" : "0") +
                             ",\"activationDistance\":" + (moving ? "80" : "0") + ",\"rotationActivationDistance\":0,\"rotationSpeed\":1}";
            }
            const std::string tile = "K" + std::to_string(t);
            // The slot carries its own chance and switches the global one off, so the pickups here
            // do not depend on that setting.
            tiles += std::string(tiles.empty() ? "" : ",") + "{\"Name\":\"" + tile + "\",\"Type\":\"Run\",\"Obstacles\":[" +
                     obstacles + "],\"Powerups\":[{\"type\":\"" + pickups[t] +
                     "\",\"location\":\"0,1,0\",\"chance\":\"60\",\"UseGlobalChance\":\"False\"}]}";
            names += std::string(names.empty() ? "" : ",") + "\"" + tile + "\"";
        }
        WriteLevel(tiles, Segment("Everything", "City", names));
    }

    // The two "seen" figures add up over frames, so one pickup that stays for 100 frames counts
    // 100 times. They only show that something was there to check.
    struct Ride {
        size_t copiesAfterWarmUp = 0;
        size_t copiesAtEnd = 0;
        uint64_t objectsMade = 0;
        int mostMysteryBoxes = 0;
        int pickupsSeen = 0;
        int obstaclesSeen = 0;
        int hiddenWhenNear = 0;
    };
    Ride RideTenMinutes() {
        Ride ride;
        // The level must already be chosen, since the scene is built here.
        BuildScene();
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "the scene's templates did not all load";
        velmor->StartNewGame();
        ride.copiesAfterWarmUp = ModelCopies(*velmor);
        // Object ids serve as a counter. If this probe gets id 100 and the one after the ride 101,
        // then 101 - 100 - 1 = 0 objects were made in between; 104 would mean 3.
        const uint64_t firstId = engine::GameObject::create("Probe")->id();
        // 36000 frames, which is ten minutes at 60 frames a second.
        for (int frame = 0; frame < 60 * 600; ++frame) {
            frames(1);
            int boxes = 0;
            for (const auto& cell : cells()) {
                for (const auto& pickup : cell->powerUps) {
                    ++ride.pickupsSeen;
                    if (pickup->type == PowerUpType::MysteryBox) ++boxes;
                }
                for (const auto& o : cell->obstacleList) {
                    ++ride.obstaclesSeen;
                    engine::GameObject* model = o->ObjectMesh ? o->ObjectMesh->gameObject() : nullptr;
                    // Obstacles are shown within 200 units of the rider, so one still hidden at
                    // less than 150 is late by a clear margin. An obstacle without a model is not
                    // counted.
                    if (model && !model->activeSelf() &&
                        std::fabs(model->transform().position().z - GameData::PlayerPosition.z) < 150.0f)
                        ++ride.hiddenWhenNear;
                }
            }
            // Keeps the highest number met in a single frame, as a sum over the ride would say
            // nothing about boxes present together.
            ride.mostMysteryBoxes = std::max(ride.mostMysteryBoxes, boxes);
        }
        ride.objectsMade = engine::GameObject::create("Probe")->id() - firstId - 1;
        ride.copiesAtEnd = ModelCopies(*velmor);
        return ride;
    }
};

TEST_F(ObstacleSoakTest, EveryKindForTenMinutesCopiesNothingAfterTheWarmUp) {
    WriteEveryKindLevel();
    const Ride ride = RideTenMinutes();
    // The pool figure covers the obstacle and pickup models, while the id count below also notices
    // other objects made during the ride.
    EXPECT_EQ(ride.copiesAtEnd, ride.copiesAfterWarmUp);
    EXPECT_EQ(ride.objectsMade, 0u) << "objects were made during the run";
    EXPECT_LE(ride.mostMysteryBoxes, 1);
    // Without this and the next line, an empty track would meet the limits for boxes and hidden
    // obstacles.
    EXPECT_GT(ride.pickupsSeen, 0);
    EXPECT_GT(ride.obstaclesSeen, 0);
    EXPECT_EQ(ride.hiddenWhenNear, 0) << "an obstacle stayed hidden with the rider near";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    std::cout << "[ soak     ] every kind: " << ride.copiesAfterWarmUp << " obstacle and pickup copies, "
              << ride.objectsMade << " objects made in 10 minutes, " << GameData::DistanceThisRun << " m\n";
}

TEST_F(ObstacleSoakTest, ShippedLevelForTenMinutesCopiesNothingAfterTheWarmUp) {
    // Must come before the ride, which builds the scene from the level data in force at that
    // moment.
    UseBuiltInLevelData();
    const Ride ride = RideTenMinutes();
    EXPECT_EQ(ride.copiesAtEnd, ride.copiesAfterWarmUp);
    EXPECT_EQ(ride.objectsMade, 0u) << "objects were made during the run";
    EXPECT_LE(ride.mostMysteryBoxes, 1);
    EXPECT_EQ(ride.hiddenWhenNear, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    std::cout << "[ soak     ] shipped level: " << ride.copiesAfterWarmUp << " obstacle and pickup copies, "
              << ride.objectsMade << " objects made in 10 minutes, " << GameData::DistanceThisRun << " m\n";
}
