// Obstacles in the game scene: built by the track from the level data with their models,
// hit through the run controller's point test, moved by the frame driver, and frozen and
// silenced by the controller's obstacle-wide commands.
#include "TrackFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/track/HXObstacle.h"

// Writes a level of one tile type, T, with three obstacles and builds the scene from it. The tests
// find the obstacles by their place in the tile's list: 0 is the standing taxi, 1 the duck bar, 2
// the oncoming taxi.
class ObstacleSceneTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // Both nodes are the same and the speed is 0, so this taxi stays in the middle of the
        // cell, where the point test expects it.
        const char* standing = R"({"type":"TAXI","locationNodes":["0,0,0","0,0,0"],"rotationNodes":["0,0,0","0,0,0"],)"
                               R"("activationDistance":0,"rotationActivationDistance":0,"speed":0,"rotationSpeed":1,)"
                               R"("idleSound":"BUS_STATIONARY"})";
        const char* duck = R"({"type":"FENCE_DUCK","locationNodes":["1.5,0,10","1.5,0,10"],"rotationNodes":["0,0,0","0,0,0"],)"
                           R"("activationDistance":0,"rotationActivationDistance":0,"speed":0,"rotationSpeed":1})";
        // Drives from z = 16 to z = -16 in the left lane, turned by 180 degrees, once the rider is
        // within 90 units.
        const char* oncoming = R"({"type":"TAXI","locationNodes":["-1.5,0,16","-1.5,0,-16"],)"
                               R"("rotationNodes":["0,180,0","0,180,0"],"wrapMode":"Once","activationDistance":90,)"
                               R"("rotationActivationDistance":90,"speed":20,"rotationSpeed":1})";
        WriteLevel(std::string(R"({"Name":"T","Type":"Run","Obstacles":[)") + standing + "," + duck + "," + oncoming + "]}",
                   Segment("Taxis", "City", R"("T","T","T")"));
        // The level has to be written first, because the scene is built from it.
        BuildScene();
    }
    // Cells without a tile definition are skipped. The result is null if no T cell is on the
    // track, so callers check it or rely on the level above.
    stCell::Ref FirstTaxiCell() {
        for (const auto& c : cells())
            if (c->tileDefinition && c->tileDefinition->Name == "T") return c;
        return nullptr;
    }
};

TEST_F(ObstacleSceneTest, PointTestFindsTheTaxiButNotTheDuckBarOrTheRoad) {
    const stCell::Ref cell = FirstTaxiCell();
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->obstacleList.size(), 3u);
    velmor->StartNewGame();
    frames(1);  // shown: the rider is within 200 units
    engine::Transform* hit = nullptr;
    // The point is a little off the taxi's centre and inside its body; on a hit the pointer is set
    // to the collider's transform, whose parent is the model.
    EXPECT_TRUE(velmor->CheckIfCollides(cell->cellPosition + glm::vec3(0.2f, 0.6f, 1.0f), hit));
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject().name(), "Body");
    EXPECT_EQ(hit->parent()->gameObject().name(), "SceneryTaxi");
    EXPECT_FALSE(velmor->CheckIfCollides(cell->cellPosition + glm::vec3(1.5f, 0.5f, 10.0f), hit)) << "slidable bar";
    // The pointer still held the taxi's body from the first call, so a miss has to clear it.
    EXPECT_EQ(hit, nullptr);
    EXPECT_FALSE(velmor->CheckIfCollides(cell->cellPosition + glm::vec3(0.0f, 0.1f, -12.0f), hit)) << "open road";
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
}

TEST_F(ObstacleSceneTest, OncomingTaxiDrivesInRangeAndFreezesOnTheCommand) {
    velmor->StartNewGame();
    const stCell::Ref cell = FirstTaxiCell();
    HXObstacle& taxi = *cell->obstacleList[2];
    // Read before the first frame of this test runs, so the loop below can tell when the taxi
    // leaves its first node.
    const float start = taxi.m_AnimationPosition.z;
    EXPECT_EQ(start, 16.0f);
    int frame = 0;
    // The limit of 2000 frames turns a taxi that never starts into a failure and not an endless
    // loop.
    while (taxi.m_AnimationPosition.z == start && frame < 2000) {
        frames(1);
        ++frame;
    }
    ASSERT_LT(frame, 2000) << "never started";
    // The half unit above the activation distance of 90 leaves room for movement within the frame
    // that starts the taxi.
    EXPECT_LT(std::fabs(GameData::PlayerPosition.z - (cell->cellPosition.z + 16.0f)), 90.5f) << "started out of range";
    EXPECT_NEAR(taxi.m_CachedTransform->eulerAngles().y, 180.0f, 1e-3f) << "faces the rider";
    // Lets the taxi get under way first, so the command is tried on a moving obstacle. The
    // position is taken after the command and must then hold for 30 frames.
    frames(10);
    velmor->StopObstacleMovement();
    const glm::vec3 frozen = taxi.m_CachedTransform->position();
    frames(30);
    EXPECT_EQ(taxi.m_CachedTransform->position(), frozen);
}

TEST_F(ObstacleSceneTest, MuteAndPauseReachEveryObstacleSound) {
    velmor->StartNewGame();
    frames(1);
    int sources = 0;
    // Muting is checked while it is in force, before the second half takes it back.
    velmor->MuteObstacles(true);
    velmor->PauseObstacleAudio(true);
    for (const auto& cell : cells()) {
        for (const auto& o : cell->obstacleList) {
            if (!o->m_AudioSource) continue;
            ++sources;
            EXPECT_EQ(o->m_AudioSource->volume(), 0.0f);
        }
    }
    // Guards against a pass in which the loops met no sound source at all.
    EXPECT_GT(sources, 0) << "taxis carry a sound source";
    velmor->MuteObstacles(false);
    velmor->PauseObstacleAudio(false);
    velmor->StopObstacleSounds();
    for (const auto& cell : cells()) {
        for (const auto& o : cell->obstacleList) {
            if (!o->m_AudioSource) continue;
            // The volume shows that muting was undone, the disabled source that the sounds were
            // stopped; the two commands act on separate settings.
            EXPECT_EQ(o->m_AudioSource->volume(), 1.0f);
            EXPECT_FALSE(o->m_AudioSource->enabled());
        }
    }
}
