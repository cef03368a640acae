// The built-in level in the editor scene the runner builds, as a designer meets it: the
// segments' inspector, and the loose coins of a shipped tile found in the hierarchy, moved,
// copied, added, saved and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "EditorViewsFixture.h"
#include "engine/core/Resources.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGCoinInstance.h"
#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGTileInstance.h"

namespace {

using engine::KeyCode;

std::string V(const glm::vec3& v) { return SGJSONParsing::Vec3ToJSON(v); }
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SGBuiltInLevelTest : public EditorViewsFixture {
protected:
    void SetUp() override {
        kStandIns = false;
        EditorViewsFixture::SetUp();
        if (HasFatalFailure()) return;
        // The built-in level as the editor's files, read as "Load" reads them.
        for (auto [resource, file] : {std::pair{LevelDataSource::kTilesResource, LevelDataSource::kEditorTilesFile},
                                      std::pair{LevelDataSource::kSegmentsResource, LevelDataSource::kEditorSegmentsFile}}) {
            auto text = engine::Resources::loadText(std::string(LevelDataSource::kResourceFolder) + std::string(resource));
            ASSERT_TRUE(text);
            std::ofstream(folder / std::string(file), std::ios::binary) << *text;
        }
        ASSERT_TRUE(editor->Load());
        segment = editor->catalogue->GetSegmentByName("Warm-up Street");
        ASSERT_NE(segment, nullptr);
        editor->AddToWorkspace(segment);
        frames(2);
        street = segment->Tiles()[0].get();
        ASSERT_EQ(street->data->Name, "Street Coins Middle");
    }

    // Clicks down the hierarchy column, as a designer looking for the row would, until a
    // coin is selected.
    SGCoinInstance* ClickFirstCoinRow() {
        const float x = float(EditorScene::kWindowWidth - SGSettings::HierarchyWidth + 120);
        for (float y = float(SGSettings::WindowHeaderHeight) + 4; y < float(EditorScene::kWindowHeight); y += 6) {
            click({x, y});
            if (editor->selectedHierarchyObjects.size() != 1) continue;
            if (auto* coin = dynamic_cast<SGCoinInstance*>(editor->selectedHierarchyObjects[0])) return coin;
        }
        return nullptr;
    }
    SGCoinInstance* CoinView(size_t i) { return static_cast<SGCoinInstance*>(street->editorCoins.at(i).view.get()); }

    SGSegmentInstance* segment = nullptr;
    SGTileInstance* street = nullptr;
};

TEST_F(SGBuiltInLevelTest, EveryLooseCoinOfAShippedTileHasItsMeshOnTheTileAndCountsInThePolys) {
    ASSERT_EQ(street->editorCoins.size(), 11u);
    int coinPolys = 0;
    for (size_t i = 0; i < street->editorCoins.size(); ++i) {
        SGCoinInstance* coin = CoinView(i);
        ASSERT_NE(coin, nullptr) << "coin " << i << " has no view";
        ASSERT_EQ(coin->CoinMeshCount(), 1u);
        ASSERT_NE(coin->CoinMesh(0), nullptr);
        EXPECT_EQ(coin->CoinMesh(0)->transform().parent(), street->GetCurrentTransform());
        EXPECT_EQ(coin->CoinMesh(0)->transform().localPosition(), street->data->CoinData[i]->Position());
        EXPECT_GT(coin->_PolyCount, 0);
        coinPolys += coin->_PolyCount;
    }
    EXPECT_EQ(CoinView(0)->_GetHeirarchyName(), "Coin (0.0, 0.5, -15.0)");
    // Scenery, the two power-ups and the coins; the lines add up to the total.
    int lines = 0;
    for (const auto& [name, count] : street->polyCounts) lines += count;
    EXPECT_EQ(lines, street->_GetPolyCountIncludingChildren());
    const auto coins = std::find_if(street->polyCounts.begin(), street->polyCounts.end(),
                                    [](const auto& entry) { return entry.first == "Coins"; });
    ASSERT_NE(coins, street->polyCounts.end());
    EXPECT_EQ(coins->second, coinPolys);
    EXPECT_EQ(segment->GetPolysAtTileIndex(0), street->_GetPolyCountIncludingChildren());
}

TEST_F(SGBuiltInLevelTest, ADesignerMovesCopiesAndAddsCoinsAndTheFilesKeepThem) {
    segment->_Expanded = true;
    street->_Expanded = true;
    frames(1);
    SGCoinInstance* coin = ClickFirstCoinRow();
    ASSERT_NE(coin, nullptr) << "no coin row in the hierarchy";
    ASSERT_EQ(coin, CoinView(0));
    frames(2);
    ASSERT_NE(ImGui::FindWindowByName("##CoinInspector"), nullptr);
    EXPECT_TRUE(ImGui::FindWindowByName("##CoinInspector")->Active);

    // Half a second of D: half a lane to the right; then ] steps on to the right lane.
    hold(KeyCode::D, 30);
    EXPECT_NEAR(coin->Data->Position().x, 2.0f, 0.1f);
    tap(KeyCode::RightBracket);
    const glm::vec3 moved{1.5f, 0.5f, -15.0f};
    EXPECT_EQ(coin->Data->Position(), moved);
    EXPECT_EQ(coin->CoinMesh(0)->transform().localPosition(), moved);
    EXPECT_EQ(coin->_GetHeirarchyName(), "Coin (1.5, 0.5, -15.0)");
    EXPECT_TRUE(editor->HasUnsavedChanges());

    // Control D: a copy at the same place, in every view of the tile.
    script.keyDown(KeyCode::LeftControl, 0);
    tap(KeyCode::D);
    script.keyUp(KeyCode::LeftControl, 0);
    frames(1);
    ASSERT_EQ(street->data->CoinData.size(), 12u);
    EXPECT_EQ(street->data->CoinData[11]->Position(), moved);
    ASSERT_NE(CoinView(11), nullptr);
    EXPECT_EQ(CoinView(11)->CoinMesh(0)->transform().localPosition(), moved);

    // "+ Coin" in the tile's inspector.
    Select(street);
    press("##TileInspector", "+ Coin", {"+ Powerup", "+ Obstacle"});
    ASSERT_EQ(street->data->CoinData.size(), 13u);
    ASSERT_NE(CoinView(12), nullptr);
    ASSERT_NE(CoinView(12)->CoinMesh(0), nullptr);
    CoinView(12)->Data->SetPosition({-1.5f, 2.0f, 7.0f});

    press("##Toolbox", "Save");
    EXPECT_FALSE(editor->HasUnsavedChanges());
    const std::string tiles = Read(folder / "ServerData_Tiles.json");
    const std::string segments = Read(folder / "ServerData_Segments.json");

    SGCatalogue reloaded;
    reloaded.SetFolder(folder);
    ASSERT_TRUE(reloaded.Load());
    const auto& back = reloaded.GetTileByName("Street Coins Middle")->CoinData;
    ASSERT_EQ(back.size(), 13u);
    EXPECT_EQ(V(back[0]->Position()), V(moved));
    EXPECT_EQ(V(back[11]->Position()), V(moved));
    EXPECT_EQ(V(back[12]->Position()), V({-1.5f, 2.0f, 7.0f}));
    // The editor's own output is its own fixed point.
    ASSERT_TRUE(reloaded.Save());
    EXPECT_EQ(Read(folder / "ServerData_Tiles.json"), tiles);
    EXPECT_EQ(Read(folder / "ServerData_Segments.json"), segments);
}

TEST_F(SGBuiltInLevelTest, RemoveCoinFromTileTakesItOutOfEveryView) {
    editor->AddToWorkspace(street->data);  // a second view of the same tile
    frames(2);
    SGTileInstance& second = *editor->workspaceTileViews.back();
    ASSERT_EQ(second.editorCoins.size(), 11u);
    Select(CoinView(3));
    press("##CoinInspector", "Remove Coin from Tile");
    EXPECT_EQ(street->data->CoinData.size(), 10u);
    EXPECT_EQ(street->editorCoins.size(), 10u);
    EXPECT_EQ(second.editorCoins.size(), 10u);
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());
    EXPECT_TRUE(editor->HasUnsavedChanges());
}

TEST_F(SGBuiltInLevelTest, EverySegmentsInspectorShowsTheLocationItWasReadWith) {
    for (const auto& shipped : editor->catalogue->masterSegments) {
        EXPECT_EQ(shipped->locationDropDownIndex, int(shipped->SegmentLocation())) << shipped->Name();
    }
    // "Warm-up Street" is a City segment; its inspector is open and changes nothing by itself.
    ASSERT_EQ(editor->selectedHierarchyObjects, (std::vector<SGBaseInstance*>{segment}));
    EXPECT_EQ(segment->SegmentLocation(), SegmentSpawnLoc::City);
    frames(5);
    ASSERT_NE(ImGui::FindWindowByName("##SegmentInspector"), nullptr);
    EXPECT_TRUE(ImGui::FindWindowByName("##SegmentInspector")->Active);
    EXPECT_EQ(segment->SegmentLocation(), SegmentSpawnLoc::City);
    EXPECT_FALSE(editor->HasUnsavedChanges());
}

// The figure each shipped segment stores is the one the editor measures for it in the
// workspace, and none is over the budget: the poly warning lists nothing at the start.
TEST_F(SGBuiltInLevelTest, EveryShippedSegmentStoresItsMeasuredPolyFigureWithinTheBudget) {
    SGCatalogue asShipped;  // the figures as the files hold them, before any measure
    asShipped.SetFolder(folder);
    ASSERT_TRUE(asShipped.Load());
    std::string wrong;
    for (const auto& shipped : editor->catalogue->masterSegments) {
        const int stored = asShipped.GetSegmentByName(shipped->Name())->MaxPolyCount();
        editor->AddToWorkspace(shipped.get());
        const int measured = shipped->GetMaxPolys(SGSettings::NumTilesToCheckForLimits);
        EXPECT_LE(measured, SGSettings::PolyCountWarning) << shipped->Name();
        if (stored != measured)
            wrong += shipped->Name() + ": " + std::to_string(stored) + " stored, " + std::to_string(measured) + " measured\n";
        if (shipped.get() != segment) editor->RemoveFromWorkspace(shipped.get());
    }
    EXPECT_EQ(wrong, "");
    frames(3);
    EXPECT_FALSE(editor->polyWarning);
    EXPECT_FALSE(segment->IsDirty()) << "the workspace's measure changed the stored figure";
}

}  // namespace
