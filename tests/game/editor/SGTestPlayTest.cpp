// Save, load and test play from the editor scene, pressed through its real toolbox: a
// scripted session that builds a segment, saves, plays it in the game scene and comes back,
// and the problems that keep a test play from starting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "EditorViewsFixture.h"
#include "engine/core/DataFolder.h"
#include "engine/core/SceneManager.h"
#include "support/TestDataFolder.h"
#include "tests/game/GameSceneFixture.h"

namespace {

using engine::KeyCode;

// The resets of everything a game scene leaves behind, as the game-scene tests use them.
struct GameSceneStatics : GameSceneFixture {
    using GameSceneFixture::ResetScene;
    using RiderFixture::ResetStatics;
};

// Tests on this class drive the toolbox as a user would, so a press of "Test" goes through the
// save, the level checks and the scene switch, and each test asserts at which of those stages it
// stopped.
class SGTestPlayTest : public EditorViewsFixture {
protected:
    void PressTest() { press("##Toolbox", "Test"); }
};

class SGTestPlaySessionTest : public SGTestPlayTest {
protected:
    // The order matters: the data folder is redirected and the game statics are cleared before the
    // base SetUp runs, so the editor starts with the temporary folder in force and nothing left
    // from an earlier game scene. The game scene is registered last, since the test play has to
    // find "main" by name.
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/editor-session-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dataFolder = pattern;
        engine::DataFolder::reset();
        engine::DataFolder::setOverride(dataFolder);
        GameSceneStatics::ResetScene();
        GameSceneStatics::ResetStatics();
        SGTestPlayTest::SetUp();
        GameSceneInventory::RegisterAll();  // "main" as the runner has it
    }
    // Undoes SetUp from the editor outwards. The data folder override is replaced before the
    // directory is removed, so the override does not point at a deleted path.
    void TearDown() override {
        SGTestPlayTest::TearDown();
        GameSceneStatics::ResetScene();
        GameSceneStatics::ResetStatics();
        restoreTestDataFolder();
        std::filesystem::remove_all(dataFolder);
    }
    std::filesystem::path dataFolder;
};

TEST_F(SGTestPlaySessionTest, BuildSaveTestPlayAndComeBack) {
    // What the create dialogs do: a segment in the workspace, two new tiles in it.
    SGSegmentInstance* segment = SegmentWith("Test Street", {{"Bus Stop", enCellType::Run}, {"Coins", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    // "Bus Stop" goes in a second time, so the segment holds three entries made from two tiles.
    // That is why the checks below expect 3 definitions but 2 tiles.
    editor->AddNewTileWithDataToSegment(editor->catalogue->GetTileByName("Bus Stop"), segment);  // the tile explorer
    frames(1);
    // The inspector buttons act on the selected tile, so each press needs its own Select first.
    Select(segment->Tiles()[0].get());
    press("##TileInspector", "+ Obstacle", {"+ Powerup"});
    Select(segment->Tiles()[1].get());
    press("##TileInspector", "+ Coin Set");
    ASSERT_EQ(editor->catalogue->GetTileByName("Bus Stop")->Obstacles.size(), 1u);
    ASSERT_EQ(editor->catalogue->GetTileByName("Coins")->CoinSetData.size(), 1u);
    // Start and end get the same point, and the x of 1.5 makes the value recognisable when the
    // game's first position node is compared with it after the switch.
    editor->catalogue->GetTileByName("Bus Stop")->Obstacles[0]->SetStartPosition({1.5f, 0.0f, 0.0f});
    editor->catalogue->GetTileByName("Bus Stop")->Obstacles[0]->SetEndPosition({1.5f, 0.0f, 0.0f});

    PressTest();
    frames(3);
    // The text after << is evaluated just when the assertion fails. This matters because it reads
    // the editor, which is gone once the switch to "main" has succeeded.
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "main") << (editor->levelProblems.empty() ? "" : editor->levelProblems[0]);
    EXPECT_TRUE(SGMain::isInTestingMode);
    EXPECT_EQ(SGMain::instance, nullptr);
    ASSERT_NE(KTTileLoader::m_Instance, nullptr);
    EXPECT_TRUE(KTTileLoader::m_Instance->LoadedEditorFile);
    EXPECT_TRUE(LevelDataSource::TestPlayProblem.empty()) << LevelDataSource::TestPlayProblem;
    const auto& tiles = KTTileLoader::m_Instance->dict;
    // The dictionary is keyed by tile name, so the repeated "Bus Stop" counts once here.
    ASSERT_EQ(tiles.size(), 2u);
    ASSERT_EQ(tiles.at("Bus Stop")->Obstacles.size(), 1u);
    EXPECT_EQ(tiles.at("Bus Stop")->Obstacles[0].PositionNodes[0], glm::vec3(1.5f, 0.0f, 0.0f));
    // The tile was given one coin set and no single coins; the game sees that set as four separate
    // coin positions.
    EXPECT_EQ(tiles.at("Coins")->CoinLocations.size(), 4u);
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    EXPECT_EQ(HXSegmentManager::CitySegments[0]->Definitions.size(), 3u);
    frames(30);

    // Shift goes down at 0, P is tapped at 1 and Shift is released at 3, so P falls while Shift is
    // held. The six frames that follow leave room for the whole script and the scene change.
    script.keyDown(KeyCode::LeftShift, 0);
    script.keyTap(KeyCode::P, 1);
    script.keyUp(KeyCode::LeftShift, 3);
    frames(6);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Editor");
    ASSERT_NE(SGMain::instance, nullptr);
    EXPECT_FALSE(SGMain::isInTestingMode);
    // The catalogue is taken through SGMain::instance, which was null during the test play and is
    // set again by the editor scene. What it holds now has been through the save and a load.
    const SGCatalogue& back = *SGMain::instance->catalogue;
    ASSERT_EQ(back.masterSegments.size(), 1u);
    EXPECT_EQ(back.masterSegments[0]->Tiles().size(), 3u);
    EXPECT_EQ(back.GetTileByName("Bus Stop")->Obstacles.size(), 1u);
    EXPECT_EQ(back.GetTileByName("Coins")->CoinSetData.size(), 1u);
    // A load that fails makes the editor refuse later saves, so this also shows that the files
    // written before the test play were read back without an error.
    EXPECT_FALSE(back.SavingRefused());
}

// The editor's own views open and selected while their data is deleted, loaded again and
// left for a test play: none may be left on freed data (the sanitizer build checks it).
class SGTestPlayRealViewsTest : public SGTestPlaySessionTest {
protected:
    // The switch is set before the base SetUp so that it is already in force while the editor is
    // built.
    void SetUp() override {
        kStandIns = false;
        SGTestPlaySessionTest::SetUp();
    }
};

TEST_F(SGTestPlayRealViewsTest, DeleteReloadAndTestPlayWithViewsOpen) {
    SGSegmentInstance* segment = SegmentWith("Street", {{"Stop", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    // This pointer is good until the reload below builds the views again; after that the test goes
    // through SGMain::instance.
    SGTileInstance* tile = segment->Tiles()[0].get();
    auto obstacle = tile->data->CreateNewObstacle();
    obstacle->CreateNewCoinSet();
    tile->data->CreateNewPowerup();
    tile->data->CreateNewCoinCurve();
    tile->data->CreateNewCoinSet();
    // No frame has run since the elements were made, so the view has to come from the create call
    // itself.
    ASSERT_TRUE(tile->editorObstacles[0].view);
    Select(tile->editorPowerups[0].view.get());
    tile->RemoveFromTile(tile->editorPowerups[0].view.get());  // deleted while selected
    frames(3);
    EXPECT_TRUE(tile->editorPowerups.empty());
    Select(tile->editorObstacles[0].view.get());
    hold(KeyCode::W, 3);
    editor->Save();
    frames(2);
    editor->Load();  // the catalogue and every view are built again
    frames(3);
    ASSERT_NE(SGMain::instance, nullptr);
    PressTest();
    frames(10);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "main");
    script.keyDown(KeyCode::LeftShift, 0);
    script.keyTap(KeyCode::P, 1);
    script.keyUp(KeyCode::LeftShift, 3);
    frames(6);
    ASSERT_EQ(engine::SceneManager::activeSceneName(), "Editor");
    // A row that outlived its scene while still subscribed would be called here, after its data
    // was freed.
    SGCoinSettings::SendCoinSettingsChanged();  // every coin row still listening is relaid
    frames(3);
    EXPECT_EQ(SGMain::instance->catalogue->GetTileByName("Stop")->Obstacles.size(), 1u);
}

// An empty segment is the problem used here. The press must leave the editor scene running, with
// the reason in a window that OK dismisses.
TEST_F(SGTestPlayTest, ProblemsAreShownInsteadOfSwitchingScenes) {
    editor->CreateNewSegmentInWorkspace("Bare");
    frames(1);
    PressTest();
    EXPECT_EQ(editor->levelProblemsTitle, "Cannot start the test");
    ASSERT_EQ(editor->levelProblems.size(), 1u);
    EXPECT_EQ(editor->levelProblems[0], "Segment \"Bare\" has no tiles");
    EXPECT_FALSE(SGMain::isInTestingMode);
    EXPECT_EQ(SGMain::instance, editor);
    ASSERT_NE(ImGui::FindWindowByName("Cannot start the test"), nullptr);
    // ImGui also finds windows that were drawn in earlier frames, so finding the name is not
    // enough; Active tells that the window is being shown now.
    EXPECT_TRUE(ImGui::FindWindowByName("Cannot start the test")->Active);
    press("Cannot start the test", "OK");
    EXPECT_TRUE(editor->levelProblems.empty());
}

TEST_F(SGTestPlayTest, TheGamesOwnLoadersCheckTheLevelBeforeTheTestPlay) {
    SGSegmentInstance* segment = SegmentWith("Fast", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    segment->SetMaxSpawn(20.0f);  // beyond any speed the scheduler has
    PressTest();
    ASSERT_EQ(editor->levelProblems.size(), 1u);
    // The message is searched for the name of the field, so its exact wording may change as long
    // as it still says which value is wrong.
    EXPECT_NE(editor->levelProblems[0].find("MaxSpawnDistance"), std::string::npos) << editor->levelProblems[0];
    EXPECT_FALSE(SGMain::isInTestingMode);
    EXPECT_TRUE(HXSegmentManager::CitySegments.empty());  // the check left the scheduler as it was
}

TEST_F(SGTestPlayTest, AFailedSaveStopsTheTestPlay) {
    SegmentWith("Main", {{"Corner", enCellType::Run}});
    // A directory now occupies the name of the temporary file, so that file cannot be opened for
    // writing and the save fails.
    std::filesystem::create_directory(folder / "ServerData_Tiles.json.tmp");
    PressTest();
    // The title tells the stages apart: "Save failed" here, against "Cannot start the test" for a
    // level with problems.
    EXPECT_EQ(editor->levelProblemsTitle, "Save failed");
    EXPECT_FALSE(SGMain::isInTestingMode);
    EXPECT_EQ(SGMain::instance, editor);
}

TEST_F(SGTestPlayTest, ABadFileOnLoadIsShownAndTheWorkspaceStays) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load is pressed. The lower-case "bus" is not an obstacle type and ends the load.
    std::ofstream(folder / "ServerData_Tiles.json") << "{\"Tiles\":[{\"Name\":\"X\",\"Obstacles\":[{\"type\":\"bus\"}]}]}";
    press("##Toolbox", "Load");
    press(SGMain::LoadQuestionTitle, "Load");  // the new tile is not saved
    EXPECT_EQ(editor->levelProblemsTitle, "Load failed");
    // The failed load must leave both the workspace and the catalogue as they were, not half
    // replaced.
    EXPECT_EQ(editor->workspaceSegments.size(), 1u);
    EXPECT_EQ(editor->catalogue->masterSegments.size(), 1u);
    press("Load failed", "OK");
    // After the failed load the catalogue does not reflect the file, so a save now would overwrite
    // content that was not read.
    press("##Toolbox", "Save");
    EXPECT_EQ(editor->levelProblemsTitle, "Save failed");
    EXPECT_NE(editor->levelProblems[0].find("Saving is refused"), std::string::npos);
}

// "Load" reads the files on top of the catalogue: the designer's unsaved edits stay, and
// with unsaved work it asks first, since what was deleted since the save comes back.
TEST_F(SGTestPlayTest, LoadAsksFirstAndKeepsTheUnsavedEditsItReadsOnTopOf) {
    SGSegmentInstance* segment = SegmentWith("Main", {{"Corner", enCellType::Run}});
    ASSERT_NE(segment, nullptr);
    editor->CreateNewSegment("Spare");
    press("##Toolbox", "Save");
    // Binary mode keeps the bytes as they are on disk, so the comparisons at the end are exact.
    auto read = [this](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::string tiles = read("ServerData_Tiles.json");
    const std::string segments = read("ServerData_Segments.json");

    SGTileInstance* corner = segment->Tiles()[0].get();
    Select(corner);
    press("##TileInspector", "+ Obstacle", {"+ Powerup"});
    press("##TileInspector", "+ Obstacle", {"+ Powerup"});
    ASSERT_EQ(corner->data->Obstacles.size(), 2u);
    // The second argument selects what is deleted: false for a segment, true for a tile. "Spare"
    // is in the saved files but no longer in memory, which the two loads below rely on.
    editor->OnDelete("Spare", false);

    press("##Toolbox", "Load");
    ASSERT_TRUE(editor->IsLoadQuestionOpen());
    press(SGMain::LoadQuestionTitle, "Keep Editing", {"Load"});
    EXPECT_FALSE(editor->IsLoadQuestionOpen());
    // Had "Keep Editing" loaded anything, the deleted segment would be back.
    EXPECT_EQ(editor->catalogue->GetSegmentByName("Spare"), nullptr);

    press("##Toolbox", "Load");
    press(SGMain::LoadQuestionTitle, "Load");
    frames(2);
    EXPECT_FALSE(editor->IsLoadQuestionOpen());
    // The pointer itself is compared: the load keeps the existing segment view and does not swap
    // in a new one, so `corner` is still usable below.
    EXPECT_EQ(editor->workspaceSegments, (std::vector<SGBaseInstance*>{segment}));
    // The saved file has no obstacles for this tile, so both must come from the unsaved edits.
    EXPECT_EQ(corner->data->Obstacles.size(), 2u);
    EXPECT_EQ(corner->editorObstacles.size(), 2u);
    EXPECT_EQ(editor->catalogue->masterTiles.size(), 1u);
    ASSERT_EQ(editor->catalogue->masterSegments.size(), 2u);  // "Spare" is back, "Main" once
    EXPECT_NE(editor->catalogue->GetSegmentByName("Spare"), nullptr);
    // Memory still differs from the files by the two obstacles, so loading must not clear the
    // unsaved state, nor write the files, as the next two checks show.
    EXPECT_TRUE(editor->HasUnsavedChanges());
    EXPECT_EQ(read("ServerData_Tiles.json"), tiles);
    EXPECT_EQ(read("ServerData_Segments.json"), segments);

    // With nothing unsaved it loads at once.
    press("##Toolbox", "Save");
    press("##Toolbox", "Load");
    EXPECT_FALSE(editor->IsLoadQuestionOpen());
    EXPECT_EQ(editor->catalogue->masterSegments.size(), 2u);
}

TEST_F(SGTestPlayTest, DeletingATileInUseIsRefusedOnScreenAndAnUnusedOneLeavesTheWorkspace) {
    SegmentWith("Main", {{"Corner", enCellType::Run}});
    editor->CreateNewTileInWorkspace("Spare");
    frames(1);
    // The segment holds "Corner", so the deletion is refused and the tile stays in the catalogue.
    // "Spare" is held by the workspace alone, which does not count as use.
    editor->OnDelete("Corner", true);
    EXPECT_EQ(editor->levelProblemsTitle, "Cannot delete the tile");
    EXPECT_NE(editor->catalogue->GetTileByName("Corner"), nullptr);
    editor->OnDelete("Spare", true);
    EXPECT_EQ(editor->catalogue->GetTileByName("Spare"), nullptr);
    EXPECT_TRUE(editor->workspaceTiles.empty());
}

}  // namespace
