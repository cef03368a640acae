/*
 * Checks where the tile and segment loaders take their data from: the built-in files in normal
 * play, or the editor's files in a streaming folder during a test play. Each test writes small
 * JSON files to a temporary folder, runs both loaders and then looks at the loaded lists, the log
 * and the message shown to the designer. A bad editor file must bring back the built-in tiles and
 * segments together, never a mix. The last test covers the clean-up of half-finished saves before
 * the editor files are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "LevelDataFixture.h"

namespace {

namespace fs = std::filesystem;

class TestPlaySourceTest : public LevelDataFixture {
protected:
    // The base set-up runs first, then the resource root and streaming folder are pointed at this
    // test's own data, which has to happen before a loader is called.
    void SetUp() override {
        LevelDataFixture::SetUp();
        engine::Resources::setRoot(RUNNER_TEST_DATA_DIR "/track");
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder. Leftovers under the same name are removed before the folder is made.
        folder = fs::temp_directory_path() / ("track_streaming_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        LevelDataSource::SetStreamingAssetsFolder(folder);
        // The lambda captures nothing, so the message goes into a static string. That string
        // outlives a single test and is therefore cleared here.
        LevelDataSource::ShowProblem = [](std::string_view message) { shown = std::string(message); };
        shown.clear();
    }
    void TearDown() override {
        fs::remove_all(folder);
        LevelDataFixture::TearDown();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // loader can read it at once. An existing file is overwritten.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // Tiles go first because segments refer to tiles by name. Both loaders run even if the first
    // fails, since the results are stored before they are combined.
    bool LoadBoth() {
        const bool tilesOk = KTTileLoader::Load("ServerData_tiles").ok();
        const bool segmentsOk = KTSegmentLoader::Load("ServerData_segments").ok();
        return tilesOk && segmentsOk;
    }

    fs::path folder;
    static inline std::string shown;
};

TEST_F(TestPlaySourceTest, BuiltInDataOutsideATestPlay) {
    // A valid editor file lies ready, but testing mode is not switched on here, so it must be left
    // alone.
    Write("ServerData_Tiles.json", TilesDoc(R"({"Name":"Editor road","Type":"Run"})"));
    ASSERT_TRUE(LoadBoth());
    EXPECT_EQ(KTTileLoader::tileList()->count("Fixture straight"), 1u);
    EXPECT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    EXPECT_FALSE(tiles->LoadedEditorFile);
    EXPECT_TRUE(log.contains("KTTileLoader: read JSON/LevelData/ServerData_tiles (version 1, 2 tiles)"));
    EXPECT_TRUE(log.contains("KTSegmentLoader: read JSON/LevelData/ServerData_segments (version 1, 2 segments)"));
}

TEST_F(TestPlaySourceTest, ATestPlayReadsTheEditorFilesWithTheirOwnSpelling) {
    SGMain::isInTestingMode = true;
    Write("ServerData_Tiles.json", TilesDoc(R"({"Name":"Editor road","Type":"Run"})"));
    // Both segments are City segments, but only the one marked ShouldTest may reach the list,
    // hence the size of 1 below.
    Write("ServerData_Segments.json",
          SegmentsDoc(Segment("Editor city", "City", "\"Editor road\"", R"("ShouldTest":"True")") + "," +
                      Segment("Other", "City", "\"Editor road\"")));
    // The built-in spellings in that folder must not be picked up instead.
    Write("ServerData_tiles", TilesDoc(R"({"Name":"Wrong","Type":"Run"})"));
    ASSERT_TRUE(LoadBoth());
    EXPECT_TRUE(tiles->LoadedEditorFile);
    EXPECT_EQ(KTTileLoader::tileList()->count("Editor road"), 1u);
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    EXPECT_EQ(HXSegmentManager::CitySegments[0]->Name, "Editor city");
    EXPECT_TRUE(shown.empty());
}

TEST_F(TestPlaySourceTest, ABadEditorFileFallsBackToTheBuiltInData) {
    SGMain::isInTestingMode = true;
    struct Case {
        const char* label;
        std::string tiles;     // "" = no file
        std::string segments;  // "" = no file
        std::string expect;
    };
    const std::string goodTiles = TilesDoc(R"({"Name":"Editor road","Type":"Run"})");
    const Case cases[] = {
        {"no files", "", "", "ServerData_Tiles.json"},
        {"tiles broken", TilesDoc(R"({"Name":"Editor road","Type":"Runway"})"), "", "\"Runway\""},
        {"segments name a missing tile", goodTiles, SegmentsDoc(Segment("S", "City", "\"Nope\"")), "\"Nope\""},
        {"segments missing", goodTiles, "", "ServerData_Segments.json"},
    };
    for (const Case& c : cases) {
        // Removing a file that is not there is no error, so the first case passes through here
        // too. Without this step a case would inherit the files of the one before.
        fs::remove(folder / "ServerData_Tiles.json");
        fs::remove(folder / "ServerData_Segments.json");
        if (!c.tiles.empty()) Write("ServerData_Tiles.json", c.tiles);
        if (!c.segments.empty()) Write("ServerData_Segments.json", c.segments);
        shown.clear();
        log.clear();

        // The load succeeds although the editor data is bad, because the built-in data takes its
        // place.
        ASSERT_TRUE(LoadBoth()) << c.label;
        EXPECT_EQ(KTTileLoader::tileList()->count("Fixture straight"), 1u) << c.label;
        // This matters most in the cases with good tiles and bad segments: the editor tiles have
        // already loaded by then and must be replaced as well.
        EXPECT_EQ(KTTileLoader::tileList()->count("Editor road"), 0u) << c.label;
        ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u) << c.label;
        EXPECT_EQ(HXSegmentManager::CitySegments[0]->Name, "Fixture city") << c.label;
        EXPECT_NE(shown.find(c.expect), std::string::npos) << c.label << ": " << shown;
        EXPECT_NE(shown.find("built-in"), std::string::npos) << c.label;
        EXPECT_NE(LevelDataSource::TestPlayProblem.find(c.expect), std::string::npos) << c.label;
        EXPECT_TRUE(log.contains(c.expect)) << c.label;

        // A headless run asked to play these files has no designer to tell: the load fails
        // with the loader's message instead of riding the built-in level.
        LevelDataSource::TestPlayFallsBack = false;
        shown.clear();
        const engine::Status tilesLoaded = KTTileLoader::Load("ServerData_tiles");
        // If the tiles fail, their status is passed on, so the check below sees the first error
        // whichever file caused it. In the last two cases the tiles load and the error comes from
        // the segments.
        const engine::Status segmentsLoaded = tilesLoaded ? KTSegmentLoader::Load("ServerData_segments") : tilesLoaded;
        ASSERT_FALSE(segmentsLoaded) << c.label;
        EXPECT_NE(segmentsLoaded.error().find(c.expect), std::string::npos) << c.label << ": " << segmentsLoaded.error();
        EXPECT_TRUE(shown.empty()) << c.label;
        // The flag is static, and the next case expects the fallback again.
        LevelDataSource::TestPlayFallsBack = true;
    }
    // A later good test play forgets the old problem.
    Write("ServerData_Tiles.json", goodTiles);
    Write("ServerData_Segments.json", SegmentsDoc(Segment("S", "City", "\"Editor road\"")));
    ASSERT_TRUE(LoadBoth());
    EXPECT_TRUE(LevelDataSource::TestPlayProblem.empty());
}

// An earlier build's save kept the old segments file as ".bak" until both renames were
// done; a kill left the pair mixed or temporary files behind. The next read settles them.
TEST_F(TestPlaySourceTest, AnEarlierBuildsInterruptedSaveIsSettledBeforeReading) {
    // A segments temporary file means the first rename never happened, so the old pair stays and
    // the leftovers go. A backup without it means the new segments are in place, so the tiles must
    // become new too. The backup alone does not decide: the first two rows both have one.
    const struct {
        const char* what;
        bool segmentsTemp, bak, tilesTemp;
        const char* segments;  // what ServerData_Segments.json holds
        const char* tiles;     // what ServerData_Tiles.json holds afterwards
    } cases[] = {
        {"before the first rename", true, true, true, "old", "old"},
        {"between the renames", false, true, true, "new", "new"},
        {"after both renames", false, true, false, "new", "new"},
        {"a temporary file alone", true, false, false, "old", "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write("ServerData_Segments.json", c.segments);
        // The tiles file starts out new only if its rename was already done, that is, no temporary
        // file is left. In "between the renames" it starts as "old" and settling must turn it into
        // "new".
        Write("ServerData_Tiles.json", c.tiles == std::string("new") && !c.tilesTemp ? "new" : "old");
        if (c.segmentsTemp) Write("ServerData_Segments.json.tmp", "new");
        if (c.bak) Write("ServerData_Segments.json.bak", "old");
        if (c.tilesTemp) Write("ServerData_Tiles.json.tmp", "new");
        ASSERT_TRUE(LevelDataSource::SettleEditorFiles(folder));
        auto segments = LevelDataSource::EditorFile("ServerData_Segments.json");
        auto tiles = LevelDataSource::EditorFile("ServerData_Tiles.json");
        ASSERT_TRUE(segments && tiles);
        // Settling leaves the segments file as it was in each row; only the tiles may change.
        EXPECT_EQ(segments->text, c.segments);
        EXPECT_EQ(tiles->text, c.tiles);
        // Exactly the two real files may remain, so a forgotten .tmp or .bak makes the count 3 or
        // more.
        size_t files = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
        EXPECT_EQ(files, 2u);
    }
}

}  // namespace
