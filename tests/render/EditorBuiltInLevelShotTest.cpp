// The level editor drawn for real (Xvfb in CI) on the built-in level: the hand-placed coins of
// a shipped tile on the street with one selected and its inspector, and a shipped segment's
// inspector. Kept as runner_editor_coins.png and runner_editor_segment.png under the temp
// folder for a look by eye.
#include <fstream>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/editor/SGCoinInstance.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGTileInstance.h"
#include "tests/render/EditorShotFixture.h"

namespace {

class EditorBuiltInLevelShot : public EditorShotFixture {
protected:
    void SetUp() override {
        EditorShotFixture::SetUp();
        if (IsSkipped()) return;
        SGCoinSettings::Reset();
        UseLevelFolder("editor-built-in-shot-");
        for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                      std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
            auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
            ASSERT_TRUE(text);
            std::ofstream(folder / std::string(file), std::ios::binary) << *text;
        }
        ASSERT_NO_FATAL_FAILURE(OpenEditor());
        street = editor->catalogue->GetSegmentByName("Warm-up Street");
        ASSERT_NE(street, nullptr);
        editor->AddToWorkspace(street);
        Frames(2);
    }
    void TearDown() override {
        EditorShotFixture::TearDown();
        SGCoinSettings::Reset();
    }
    // A gold coin's colour near a screen point (from the bottom left, as the camera gives it).
    static bool GoldNear(const engine::Image& shot, const glm::vec3& screen) {
        for (int dx = -4; dx <= 4; ++dx)
            for (int dy = -4; dy <= 4; ++dy) {
                const auto p = shot.at(int(screen.x) + dx, int(800 - screen.y) + dy);
                if (p.r > 170 && p.g > 120 && p.b < 90 && p.r > p.b + 100) return true;
            }
        return false;
    }

    SGSegmentInstance* street = nullptr;
};

}  // namespace

TEST_F(EditorBuiltInLevelShot, TheLooseCoinsOfAShippedTileStandOnTheStreet) {
    SGTileInstance* tile = street->Tiles()[0].get();
    ASSERT_EQ(tile->editorCoins.size(), 11u);
    street->_Expanded = true;
    tile->_Expanded = true;
    auto* coin = static_cast<SGCoinInstance*>(tile->editorCoins[5].view.get());
    editor->SetSelectedHeirarchyObject(coin);
    Frames(90);  // the camera settles on the coin

    engine::Image shot;
    ASSERT_NO_FATAL_FAILURE(Shoot("runner_editor_coins.png", &shot));
    int seen = 0;
    for (const auto& child : tile->editorCoins) {
        auto* view = static_cast<SGCoinInstance*>(child.view.get());
        const glm::vec3 screen = editor->mainCamera->worldToScreenPoint(view->CoinMesh(0)->transform().position());
        if (screen.z <= 0 || screen.x < 0 || screen.x >= 1280 - 240 || screen.y < 0 || screen.y >= 800) continue;
        if (GoldNear(shot, screen)) ++seen;
    }
    EXPECT_GE(seen, 3) << "the coins around the selected one do not show";
}

TEST_F(EditorBuiltInLevelShot, AShippedSegmentsInspector) {
    ASSERT_EQ(editor->selectedHierarchyObjects.size(), 1u);
    Frames(30);
    engine::Image shot;
    ASSERT_NO_FATAL_FAILURE(Shoot("runner_editor_segment.png", &shot));
    EXPECT_EQ(street->locationDropDownIndex, int(SegmentSpawnLoc::City));
    // The poly warning's red lines would stand under the info lines; no shipped segment is over.
    EXPECT_FALSE(editor->polyWarning);
    int red = 0;
    for (int y = 150; y < 800; ++y)
        for (int x = 83; x < 683; ++x) {
            const auto p = shot.at(x, y);
            if (p.r > 230 && p.g < 40 && p.b < 40) ++red;
        }
    EXPECT_EQ(red, 0);
}
