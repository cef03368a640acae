// The level editor drawn for real (Xvfb in CI): a shipped tile placed and selected, with its
// grid from the debug-line pass, the GUI panels from Dear ImGui over the 3D view, and the log
// window open; and a segment of the built-in level opened in the workspace with one of its
// tiles selected. The pictures are kept as runner_editor.png and runner_editor_segment.png
// under the temp folder for a look by eye.
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/PlacedTileStandIn.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGTileInstance.h"
#include "game/track/LevelDataSource.h"
#include "tests/render/EditorShotFixture.h"

namespace {

using EditorRender = EditorShotFixture;

}  // namespace

TEST_F(EditorRender, ASelectedTileShowsItsGridUnderThePanels) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());

    {
        PlacedTileStandIn tile("Straight Run");
        tile._AddToScene(nullptr, {0, 0, 0});
        editor->workspaceTiles.push_back(&tile);
        editor->SetSelectedHeirarchyObject(&tile);
        engine::Log::warning("Tile/Segment file doesn't exist");
        Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Open();
        Frames(40);

        engine::Image shot;
        ASSERT_NO_FATAL_FAILURE(Shoot("runner_editor.png", &shot));
        auto at = [&](glm::vec2 topLeft) { return shot.at(int(topLeft.x), int(topLeft.y)); };
        auto bright = [](glm::u8vec4 p) { return int(p.r) + int(p.g) + int(p.b); };

        // A grid line across the road near the tile's middle: light over the dark asphalt.
        EXPECT_EQ(engine::DebugLinePass::get().lineCount(), 54u);
        const float z = -19.995f + 13 * 1.5f;
        const glm::vec3 s = editor->mainCamera->worldToScreenPoint({0.7f, 0.01f, z});
        ASSERT_GT(s.z, 0);
        bool line = false;
        for (int dy = -2; dy <= 2 && !line; ++dy) line = bright(at({s.x, 800 - s.y + float(dy)})) > 3 * 150;
        EXPECT_TRUE(line) << "no light grid line where the tile's middle line falls";
        // The toolbox column and the hierarchy are the GUI's dark panels, not the backdrop.
        EXPECT_LT(bright(at({40, 760})), 3 * 40);
        EXPECT_LT(bright(at({1200, 700})), 3 * 40);
        EXPECT_GT(renderer().stats().drawCalls, 3);
        editor->UnselectAllObjects();
    }
}

TEST_F(EditorRender, ABuiltInSegmentOpenInTheWorkspace) {
    // The built-in level as the editor's two files, read when its scene starts.
    UseLevelFolder("editor-render-");
    for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                  std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
        auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
        ASSERT_TRUE(text) << text.error();
        std::ofstream(folder / std::string(file), std::ios::binary) << *text;
    }
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    ASSERT_GE(editor->catalogue->masterSegments.size(), 10u);

    SGSegmentInstance* segment = editor->catalogue->masterSegments[9].get();
    ASSERT_GE(segment->Tiles().size(), 2u);
    editor->AddToWorkspace(segment);
    segment->_Expanded = true;
    Frames(1);
    editor->SetSelectedHeirarchyObject(segment->Tiles()[1].get());
    Frames(40);

    ASSERT_NO_FATAL_FAILURE(Shoot("runner_editor_segment.png"));
    EXPECT_EQ(engine::DebugLinePass::get().lineCount(), 54u) << "the selected tile's grid";
    EXPECT_GT(renderer().stats().drawCalls, 20) << "the segment's tile models";
}
