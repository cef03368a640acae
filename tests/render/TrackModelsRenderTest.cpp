// The street models drawn for real: built tracks of every kind of road piece, seen from
// above and behind, and checked where the road must be. The pictures are kept under the
// temp folder (runner_track_models_N.png) for a look by eye.
#include "engine/render/Camera.h"
#include "game/track/TrackFixture.h"
#include "tests/render/ScreenShots.h"

class TrackModelsRender : public TrackFixture {};

TEST_F(TrackModelsRender, EveryRoadPieceDrawsAlongTheTrack) {
    SKIP_WITHOUT_DISPLAY();
    // Four pieces at a time behind the start and the empty straight: the window of six
    // cells carries models.
    const std::vector<std::vector<const char*>> groups = {
        {"Hill_Down", "Bridge", "Broken_Bridge_Left", "Broken_Bridge"},
        {"City_Bridge_Start", "RoadBridge", "City_Bridge_End", "Bridge_Two_Lane"},
        {"Underpass_Start", "Underpass_Tile", "City_Underpass_End", "Bridge_Middle_Lane"},
        {"Mega_Ramp_Start", "Mega_Ramp", "Run", "Small_Bridge"}};
    for (size_t g = 0; g < groups.size(); ++g) {
        SCOPED_TRACE(g);
        TearDown();
        SetUp();
        ScreenShots shots("track models", {.canvas = false, .particles = false});
        ASSERT_TRUE(shots.ok()) << shots.error();

        std::string tiles, names;
        for (const char* k : groups[g]) {
            if (tiles.find(std::string("\"") + k + "\"") == std::string::npos)
                tiles += std::string(tiles.empty() ? "" : ",") + "{\"Name\":\"" + k + "\",\"Type\":\"" + k + "\"}";
            names += std::string(names.empty() ? "" : ",") + "\"" + k + "\"";
        }
        WriteLevel(tiles, Segment("Pieces", "City", names));
        BuildScene();
        ASSERT_GE(cells().size(), 6u);

        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->transform().setPosition(cells()[2]->cellPosition + glm::vec3(0.0f, 48.0f, -45.0f));
        camera->transform().setEulerAngles(glm::vec3(38.0f, 0.0f, 0.0f));
        camera->farClipPlane = 600.0f;

        const engine::Image shot = shots.Shoot(("runner_track_models_" + std::to_string(g) + ".png").c_str());
        ASSERT_GT(shot.width(), 0);

        // The empty straight before the pieces: asphalt-dark, not sky or building.
        const glm::vec3 s = camera->worldToScreenPoint(cells()[1]->cellPosition + glm::vec3(0.0f, 0.0f, 12.0f));
        ASSERT_GT(s.z, 0.0f);
        const glm::u8vec4 px = shot.at(int(s.x), shot.height() - 1 - int(s.y));
        EXPECT_LT(int(px.r) + int(px.g) + int(px.b), 3 * 110) << "expected asphalt at the road";
        EXPECT_GT(shots.renderer().stats().drawCalls, 30);
    }
}
