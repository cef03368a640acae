// The obstacle and pickup models drawn for real along a built track: every obstacle kind,
// five to a tile, with pickups on the tiles, seen from behind and above the rider's lane.
// Each picture is checked where an obstacle stands (not road) and kept under the temp folder
// (runner_obstacles_N.png) for a look by eye.
#include <cstdlib>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/track/HXObstacle.h"
#include "game/track/PowerupPlacement.h"
#include "game/track/TrackFixture.h"
#include "tests/render/ScreenShots.h"

class ObstacleModelsRender : public TrackFixture {
protected:
    // Three tiles of five obstacles each, kinds 15 x group on, spread over the lanes along the
    // tile, and a pickup slot per tile.
    void WriteKindsLevel(int group) {
        const char* pickups[] = {"Magnet", "ScoreMultiplier", "DoubleJump", "MysteryBox", "ChristmasPresent",
                                 "MonthlyCollectable", "Magnet", "ScoreMultiplier", "DoubleJump"};
        std::string tiles, names;
        for (int t = group * 3; t < group * 3 + 3; ++t) {
            std::string obstacles;
            for (int k = 0; k < 5; ++k) {
                const int kind = t * 5 + k;
                const std::string name(kHXObstacleTypeNames[static_cast<size_t>(kind)].name);
                const std::string node = std::to_string(-1.5f + 1.5f * static_cast<float>(k % 3)) + ",0," +
                                         std::to_string(-14.0f + 7.0f * static_cast<float>(k));
                obstacles += std::string(obstacles.empty() ? "" : ",") + "{\"type\":\"" + name + "\",\"locationNodes\":[\"" +
                             node + "\",\"" + node + "\"],\"rotationNodes\":[\"0,0,0\",\"0,0,0\"],\"activationDistance\":0," +
                             "\"rotationActivationDistance\":0,\"speed\":0,\"rotationSpeed\":1}";
            }
            const std::string tile = "K" + std::to_string(t);
            tiles += std::string(tiles.empty() ? "" : ",") + "{\"Name\":\"" + tile + "\",\"Type\":\"Run\",\"Obstacles\":[" +
                     obstacles + "],\"Powerups\":[{\"type\":\"" + pickups[t] +
                     "\",\"location\":\"0,1.2,-17\",\"chance\":\"100\",\"UseGlobalChance\":\"False\"}]}";
            names += std::string(names.empty() ? "" : ",") + "\"" + tile + "\"";
        }
        WriteLevel(tiles, Segment("Everything", "City", names));
    }
};

TEST_F(ObstacleModelsRender, EveryObstacleAndPickupDrawsOnTheStreet) {
    SKIP_WITHOUT_DISPLAY();
    int shot = 0;
    for (int group = 0; group < 3; ++group) {
        SCOPED_TRACE(group);
        TearDown();
        SetUp();
        ScreenShots shots("obstacles", {.canvas = false, .particles = false});
        ASSERT_TRUE(shots.ok()) << shots.error();

        WriteKindsLevel(group);
        BuildScene();
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
        // The first track was built before any pickup was due: place this one's pickups now.
        for (const auto& cell : cells()) {
            velmor->timeSincePowerupSpawned = 30.0f;
            PowerupPlacement::CreatePowerups(*velmor, cell);
        }
        velmor->StartNewGame();
        frames(2);  // the obstacles near the rider show

        int taken = 0;
        for (size_t i = 0; i < cells().size() && taken < 3; ++i) {
            const stCell::Ref cell = cells()[i];
            if (!cell->tileDefinition || cell->tileDefinition->Name[0] != 'K' || cell->obstacleList.empty()) continue;
            engine::Camera* camera = engine::Camera::main();
            ASSERT_NE(camera, nullptr);
            camera->transform().setPosition(cell->cellPosition + glm::vec3(3.5f, 8.0f, -31.0f));
            camera->transform().setEulerAngles(glm::vec3(15.0f, -5.0f, 0.0f));
            camera->farClipPlane = 400.0f;

            const engine::Image image = shots.Shoot(("runner_obstacles_" + std::to_string(shot) + ".png").c_str());
            ASSERT_GT(image.width(), 0);

            // Where the obstacles stand, the picture shows them, not asphalt.
            int seen = 0, looked = 0;
            for (auto& o : cell->obstacleList) {
                ASSERT_TRUE(o->ObjectMesh && o->ObjectMesh->gameObject()->activeSelf()) << "hidden near the rider";
                auto* box = o->m_ObjectCollider;
                if (!box) continue;
                const glm::vec3 s = camera->worldToScreenPoint(box->bounds().center());
                if (s.z <= 0.0f || s.x < 0 || s.y < 0 || s.x >= image.width() || s.y >= image.height()) continue;
                ++looked;
                const glm::u8vec4 px = image.at(int(s.x), image.height() - 1 - int(s.y));
                const int d = std::abs(int(px.r) - 0x3B) + std::abs(int(px.g) - 0x3F) + std::abs(int(px.b) - 0x46);
                if (d > 40) ++seen;
            }
            EXPECT_GT(looked, 0);
            EXPECT_GE(seen * 2, looked) << "most obstacles of " << cell->tileDefinition->Name << " did not show";
            ++taken;
            ++shot;
        }
        EXPECT_EQ(taken, 3);
        EXPECT_GT(shots.renderer().stats().drawCalls, 30);
    }
}
