// The tile and segment views in the editor scene: models by cell type, the segment's
// layout, views of one tile staying in step, poly counts and the inspectors' buttons and
// fields pressed and typed into through the real input.
#include <gtest/gtest.h>

#include "EditorViewsFixture.h"
#include "engine/core/Resources.h"
#include "game/editor/TileExplorerWindow.h"

namespace {

using engine::KeyCode;

class SGTileInstanceTest : public EditorViewsFixture {
protected:
    static glm::vec3 LocalOf(SGTileInstance& view) { return view.Model()->transform().localPosition(); }
};

TEST_F(SGTileInstanceTest, ModelsByCellTypeAndHillDrops) {
    EXPECT_STREQ(SGTileInstance::ModelPath(enCellType::StartTile), SGTileInstance::ModelPath(enCellType::AreaTransition));
    EXPECT_STREQ(SGTileInstance::ModelPath(enCellType::Tunnel), "Env/NewYork/Tunnel/Trixel_Tile_Tunnel_1");
    EXPECT_STREQ(SGTileInstance::ModelPath(enCellType(99)), "Env/Start/Trixel_Tile_Start");

    SGSegmentInstance* segment =
        SegmentWith("Drop", {{"A", enCellType::Run}, {"B", enCellType::Hill_Down}, {"C", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    ASSERT_EQ(segment->Tiles().size(), 3u);
    // The types were set after the views stood: each view followed its tile's new model.
    EXPECT_EQ(LocalOf(*segment->Tiles()[0]), glm::vec3(0, 0, 0));
    EXPECT_EQ(LocalOf(*segment->Tiles()[1]), glm::vec3(0, 0, 39.99f));
    EXPECT_EQ(LocalOf(*segment->Tiles()[2]), glm::vec3(0, -10, 79.98f));
    EXPECT_GT(segment->Tiles()[0]->_PolyCount, 0);
    EXPECT_NE(segment->Tiles()[1]->_PolyCount, segment->Tiles()[0]->_PolyCount);  // the hill's own model

    // Moving the first tile up changes nothing; the location popup keeps every slot.
    segment->MoveTileUpList(segment->Tiles()[0].get());
    EXPECT_EQ(segment->Tiles()[0]->data->Name, "A");
    segment->SetSegmentLocation(SegmentSpawnLoc::Park);
    EXPECT_EQ(LocalOf(*segment->Tiles()[2]), glm::vec3(0, -10, 79.98f));
    segment->MoveTileDownList(segment->Tiles()[1].get());
    EXPECT_EQ(segment->Tiles()[2]->data->Name, "B");
    EXPECT_EQ(LocalOf(*segment->Tiles()[2]), glm::vec3(0, 0, 79.98f));
}

TEST_F(SGTileInstanceTest, ViewsOfOneTileStayInStepAndOnlyTheShiftedPressSelectsTheNewElement) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    editor->AddToWorkspace(editor->catalogue->GetTileByName("Corner"));  // selects the new view
    frames(2);
    ASSERT_EQ(editor->workspaceTileViews.size(), 1u);
    SGTileInstance& shown = *editor->workspaceTileViews[0];
    SGTileInstance& inSegment = *segment->Tiles()[0];
    // A tile made inside a segment is saved before the segment holds it.
    EXPECT_TRUE(editor->HasUnsavedChanges());

    script.keyDown(KeyCode::LeftShift, 0);
    press("##TileInspector", "+ Obstacle", {"+ Powerup"});
    script.keyUp(KeyCode::LeftShift, 0);
    frames(2);
    ASSERT_EQ(shown.editorObstacles.size(), 1u);
    ASSERT_EQ(inSegment.editorObstacles.size(), 1u);
    EXPECT_TRUE(shown.editorObstacles[0].view->_Selected);
    EXPECT_FALSE(inSegment.editorObstacles[0].view->_Selected);
    EXPECT_TRUE(shown._Expanded);
    // Each view put its own child under its own model, at the obstacle's start.
    auto* child = static_cast<ElementStandIn*>(inSegment.editorObstacles[0].view.get());
    EXPECT_EQ(child->placedUnder, &inSegment.Model()->transform());
    EXPECT_EQ(child->placedAt, glm::vec3(0.0f));
    EXPECT_EQ(editor->catalogue->GetTileByName("Corner")->Obstacles.size(), 1u);
    EXPECT_TRUE(editor->HasUnsavedChanges());
    press("##Toolbox", "Save");
    EXPECT_FALSE(editor->HasUnsavedChanges());
    EXPECT_NE(std::filesystem::file_size(folder / "ServerData_Tiles.json"), 0u);
}

TEST_F(SGTileInstanceTest, PolyTotalGrowsAtOnceTheCoinsLineWithTheNextPlacing) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    SGTileInstance& view = *segment->Tiles()[0];
    const int scenery = view._PolyCount;
    view.data->CreateNewObstacle()->SetObsType(HXObstacleType::TAXI);
    view._AddToScene(segment->RenderParent() ? &segment->RenderParent()->transform() : nullptr, view.Position());
    view.data->CreateNewCoinSet();
    EXPECT_EQ(view._GetPolyCountIncludingChildren(), scenery + kObstaclePolys + kCoinSetPolys);
    const std::vector<std::pair<std::string, int>> before{{"Scenery", scenery}, {"TAXI", kObstaclePolys}};
    EXPECT_EQ(view.polyCounts, before);

    view.data->SetType(enCellType::Bridge);  // placed again
    ASSERT_EQ(view.polyCounts.size(), 3u);
    EXPECT_EQ(view.polyCounts[1], (std::pair<std::string, int>{"Coins", kCoinSetPolys}));
    EXPECT_EQ(segment->GetMaxPolys(6), view._GetPolyCountIncludingChildren());
}

TEST_F(SGTileInstanceTest, SegmentPolyWindowsAndItsHierarchyName) {
    SGSegmentInstance segment;
    EXPECT_EQ(segment.GetMaxPolys(6), 0);
    for (int polys : {1000, 2000}) {
        SGTileInstance* view =
            segment.AddTileToSegment(std::make_unique<SGTileInstance>(std::make_shared<SGTileData>()), false);
        view->_PolyCount = polys;
    }
    EXPECT_EQ(segment.GetMaxPolys(6), 3000);
    EXPECT_EQ(segment.GetMaxPolys(1), 2000);
    EXPECT_EQ(segment.GetPolysAtTileIndex(5), 0);
    segment.SetName("Run");
    segment.SetIsEditorDevVersion(true);
    EXPECT_EQ(segment._GetHeirarchyName(), "Run [DEV]");
}

TEST_F(SGTileInstanceTest, SpawnFieldsTakeOnlyNumbersOfZeroOrMore) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    frames(2);  // selected by its creation
    ASSERT_TRUE(segment->_Selected);
    const struct {
        const char* typed;
        float stored;
    } cases[] = {{"-1", 0.0f}, {"1,5", 0.0f}, {"abc", 0.0f}, {"0.6", 0.6f}};
    for (const auto& c : cases) {
        const glm::vec2 field = findWidget("##SegmentInspector", "##MinSpawn", ImGui::FindWindowByName("##SegmentInspector")->Pos.x + 110);
        click(field);
        for (int i = 0; i < 6; ++i) tap(KeyCode::Backspace);
        script.text(c.typed);
        frames(3);
        tap(KeyCode::Return);
        frames(2);
        EXPECT_EQ(segment->MinSpawn(), c.stored) << c.typed;
    }
}

TEST_F(SGTileInstanceTest, RemovingAViewFromTheWorkspaceLeavesTheCatalogueAndSegments) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    editor->AddToWorkspace(editor->catalogue->GetTileByName("Corner"));
    frames(2);
    press("##TileInspector", "Remove Tile From Workspace");
    frames(2);
    EXPECT_TRUE(editor->workspaceTileViews.empty());
    EXPECT_TRUE(editor->workspaceTiles.empty());
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());
    EXPECT_EQ(segment->Tiles().size(), 1u);
    EXPECT_EQ(editor->catalogue->GetTileByName("Corner")->SubscribedTiles.size(), 1u);
}

// Every control of a panel lies inside it, each button as wide as its text, and the ones
// that do not fit beside the others start a row of their own.
TEST_F(SGTileInstanceTest, NoButtonRunsPastItsPanel) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Street Coins Weave Extended", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    // A floating window's GUI name is its title and an id of its own after "###".
    auto named = [](const std::string& title) -> std::string {
        for (ImGuiWindow* w : GImGui->Windows)
            if (std::string(w->Name).rfind(title + "###", 0) == 0) return w->Name;
        return title;
    };
    auto inside = [](const std::string& window) {
        ImGuiWindow* w = ImGui::FindWindowByName(window.c_str());
        if (!w) return ::testing::AssertionFailure() << "no window " << window;
        if (w->DC.CursorMaxPos.x > w->WorkRect.Max.x + 0.5f)
            return ::testing::AssertionFailure() << window << ": a control ends at x " << w->DC.CursorMaxPos.x
                                                 << ", its panel at " << w->WorkRect.Max.x;
        return ::testing::AssertionSuccess();
    };
    Select(segment->Tiles()[0].get());
    frames(2);
    EXPECT_TRUE(inside("##TileInspector"));
    Select(segment);
    frames(2);
    EXPECT_TRUE(inside("##SegmentInspector"));
    SGDialogRequests::OpenTileExplorer();
    frames(3);
    const std::string explorerWindow = named("Tile Explorer");
    EXPECT_TRUE(inside(explorerWindow));

    // "Delete" is whole, and pressing it deletes the selected, unused tile.
    editor->CreateNewTile("Spare");
    auto* explorer = Segwright::BaseWindow::GetWindow<Segwright::TileExplorerWindow>();
    explorer->selectedTile = editor->catalogue->GetTileByName("Spare");
    press(explorerWindow.c_str(), "Delete");
    EXPECT_EQ(editor->catalogue->GetTileByName("Spare"), nullptr);
}

}  // namespace
