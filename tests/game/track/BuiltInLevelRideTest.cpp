// The shipped level data ridden by the stand-in rider through the real track builder: the
// scheduler keeps finding segments, the tutorial hands over to the city, and transitions
// and glider starts come up as their timers say.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "TrackFixture.h"

namespace {

// Rides the shipped level files one frame at a time and judges them by which segment names turn up
// on the track. UseShippedLevel has to run before BuildScene, so that the scene is built on the
// copied files. After StartNewGame the tests step single frames and let Collect gather names into
// a set, since cells may come and go during the ride. LevelDataComplained then searches the
// captured log for loader errors.
class BuiltInLevelRideTest : public TrackFixture {
protected:
    // The game's own level files in place of a test's.
    void UseShippedLevel() {
        WriteLevel("", "");
        const std::filesystem::path from = std::filesystem::path(build_info::kResourceDir) / "JSON/LevelData";
        const std::filesystem::path to = engine::Resources::root() / "JSON/LevelData";
        // Overwriting is needed because files of the same names may already stand there. copy_file
        // creates no directories, so JSON/LevelData must exist under the test's resource root by
        // now.
        for (const char* name : {"ServerData_tiles.json", "ServerData_segments.json"})
            std::filesystem::copy_file(from / name, to / name, std::filesystem::copy_options::overwrite_existing);
        // Cleared only after the copy, so that text cached under these names earlier is not used
        // in place of the new files.
        engine::Resources::clearCache();
    }
    // Names of the segments whose tiles stand on the track now.
    void Collect(std::set<std::string>& seen) {
        for (const auto& cell : cells()) {
            // Cells without a definition or with an unnamed segment are passed over, and a segment
            // that stays for many frames still counts once.
            if (cell->tileDefinition && !cell->tileDefinition->Segment.empty()) seen.insert(cell->tileDefinition->Segment);
        }
    }
    bool LevelDataComplained() const {
        for (const auto& line : log.lines()) {
            // Warnings and plain messages that mention a loader do not count.
            if (line.level != engine::LogLevel::Error) continue;
            for (const char* who : {"HXSegmentManager", "KTTileLoader", "KTSegmentLoader", "Level data"}) {
                if (line.text.find(who) != std::string::npos) return true;
            }
        }
        return false;
    }
};

TEST_F(BuiltInLevelRideTest, ThreeMinutesOfCityBringTransitionsAndAGliderStart) {
    UseShippedLevel();
    BuildScene();
    velmor->StartNewGame();
    std::set<std::string> seen;
    for (int f = 0; f < 60 * 180; ++f) {
        frames(1);
        Collect(seen);
    }
    EXPECT_FALSE(LevelDataComplained());
    EXPECT_GE(seen.size(), 8u) << "a varied street";
    const bool transition =
        seen.count("Bridge Crossing") || seen.count("Broken Bridge Crossing") || seen.count("Road Bridge");
    EXPECT_TRUE(transition) << "no transition in three minutes";
    const bool gliderStart = seen.count("Mega Ramp") || seen.count("Mega Ramp After Hill");
    EXPECT_TRUE(gliderStart) << "no glider start in three minutes";
}

TEST_F(BuiltInLevelRideTest, TheTutorialRunsOnceAndHandsOverToTheCity) {
    PlayerData::SetCompletedTutorial(false);
    UseShippedLevel();
    BuildScene();
    velmor->StartNewGame();
    ASSERT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Tutorial);
    std::set<std::string> seen;
    // Stops at the handover or after 5400 frames, so the check below tells which of the two ended
    // the ride.
    for (int f = 0; f < 60 * 90 && GameData::CurrentSubTheme != enCellSubTheme::City; ++f) {
        frames(1);
        Collect(seen);
    }
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::City);
    EXPECT_TRUE(seen.count("Tutorial"));
    for (int f = 0; f < 60 * 20; ++f) {
        frames(1);
        Collect(seen);
    }
    // "Tutorial" is one of the names, so at least two others must have appeared.
    EXPECT_GE(seen.size(), 3u) << "city segments follow the tutorial";
    // Counted from the cells standing now, because the set still remembers the tutorial from the
    // first part of the ride.
    int tutorialCellsAhead = 0;
    for (const auto& cell : cells()) {
        if (cell->tileDefinition && cell->tileDefinition->Segment == "Tutorial") ++tutorialCellsAhead;
    }
    EXPECT_EQ(tutorialCellsAhead, 0) << "the tutorial is not drawn a second time";
    EXPECT_FALSE(LevelDataComplained());
}

}  // namespace
