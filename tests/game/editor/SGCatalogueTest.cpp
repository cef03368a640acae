// The catalogue and its two files: the built-in level through a load and a save, saves
// that fail halfway, loads that fail, names, deleting and the test-play check.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>

#include "EditorDataFixture.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGJSONParsing.h"

namespace {

// Positions are compared in the text form the editor writes, so a difference that this form drops
// does not show up.
std::string V(const glm::vec3& v) { return SGJSONParsing::Vec3ToJSON(v); }

// Everything the game takes from a tiles and a segments document, as one text.
std::string WhatTheGamePlays(KTTileLoader& tiles, const std::string& tilesText, const std::string& segmentsText) {
    // A document that does not load gives a short sentence in place of the listing, so the
    // caller's comparison shows which of the two failed.
    std::ostringstream out;
    if (!tiles.LoadDocument(tilesText, "tiles")) return "tiles did not load";
    if (!KTSegmentLoader::LoadDocument(segmentsText, "segments", false)) return "segments did not load";
    // Sorting by name makes the text independent of the order in which the loader's dictionary
    // hands out its tiles.
    std::map<std::string, const KTTile*> sorted;
    for (const auto& [name, tile] : tiles.dict) sorted[name] = tile.get();
    for (const auto& [name, tile] : sorted) {
        out << name << " " << int(tile->Type) << "\n coins";
        for (const glm::vec3& c : tile->CoinLocations) out << " " << V(c);
        for (const KTCoinCurveDefinition& c : tile->CoinCurves)
            out << "\n arc " << int(c.JumpType) << V(c.Position) << c.MinCoins << "-" << c.MaxCoins << c.FromCenter;
        for (const KTPowerupDefinition& p : tile->Powerups)
            out << "\n pickup " << int(p.Type) << V(p.Position) << p.Chance << p.UseGlobalChance;
        for (const HXObstacleDefinition& o : tile->Obstacles) {
            out << "\n obstacle " << int(o.Type) << " wrap " << int(o.NodeWrapMode) << " " << o.MovementSpeed << " "
                << o.RotationSpeed << " " << o.MovementActivationDistance << " " << o.RotationActivationDistance << " "
                << int(o.animationToPlay) << int(o.hitSoundToPlay) << int(o.idleSoundToPlay) << " nodes";
            for (const glm::vec3& n : o.PositionNodes) out << V(n);
            out << " turns";
            for (const glm::vec3& n : o.RotationNodes) out << V(n);
            out << " coins";
            for (const glm::vec3& n : o.CoinLocations) out << V(n);
        }
        out << "\n";
    }
    // The lists are written in a fixed order, each with its own heading even when empty, so a
    // segment that moves to another list changes the text.
    for (const auto* list : {&HXSegmentManager::CitySegments, &HXSegmentManager::ParkSegments,
                             &HXSegmentManager::BoostSegments, &HXSegmentManager::GliderSegments,
                             &HXSegmentManager::GliderSegments2, &HXSegmentManager::FromParkTransitionSegments,
                             &HXSegmentManager::FromCityTransitionSegments, &HXSegmentManager::MegaRampSegments,
                             &HXSegmentManager::TutorialSegments}) {
        out << "list\n";
        for (const auto& segment : *list) {
            // One line per segment: name, minimum and maximum spawn distance, waiting time, then
            // its tiles in order. A new segment "Main" holding "Corner" reads " Main 0 0 0:
            // Corner".
            out << " " << segment->Name << " " << segment->MinSpawnDistance << " " << segment->MaxSpawnDistance << " "
                << segment->TimeUntilNextAllowed << ":";
            for (const auto& tile : segment->Definitions) out << " " << tile->Name;
            out << "\n";
        }
    }
    return out.str();
}

// Each test starts with an empty folder and a cleared game state from the fixture, and makes its
// own catalogues. A second catalogue in the same test plays the part of a restarted editor, since
// the files are all it shares with the first, apart from the static coin settings.
class SGCatalogueTest : public EditorDataFixture {
protected:
    // A small saved level: one tile in one segment.
    void SaveSmallLevel(SGCatalogue& catalogue) {
        // The tile must exist before the segment can take it by name. A failed ASSERT here leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(catalogue.CreateNewTile("Corner"));
        auto segment = catalogue.CreateNewSegment("Main");
        ASSERT_TRUE(segment);
        (*segment)->AddTileToSegment(std::make_unique<SGTileInstance>(catalogue.GetTileByName("Corner")), false);
        // The creating calls have already written files, but at that time the segment held no
        // tile; this save puts the finished pair on disk.
        ASSERT_TRUE(catalogue.Save());
    }
};

TEST_F(SGCatalogueTest, BuiltInLevelComesBackAsTheGamePlaysItAndSavesAreStable) {
    PutBuiltInLevel();
    const std::string builtInTiles = Read(tilesFile());
    const std::string builtInSegments = Read(segmentsFile());
    SGCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load());
    EXPECT_EQ(catalogue.masterTiles.size(), 100u);
    EXPECT_EQ(catalogue.masterSegments.size(), 40u);
    // The fixture put the coin settings back to their start values, and the built-in level must
    // agree with them without a message.
    EXPECT_FALSE(log.contains("other coin settings"));
    ASSERT_TRUE(catalogue.Save());
    const std::string savedTiles = Read(tilesFile());
    const std::string savedSegments = Read(segmentsFile());

    // The built-in files are compared by what the game reads from them, because the editor may lay
    // out the same level as different JSON. Byte equality is asked only between the editor's own
    // saves, further down.
    const std::string expected = WhatTheGamePlays(GameTiles(), builtInTiles, builtInSegments);
    // A known tile name proves that the listing is real: two identical "did not load" sentences
    // would also compare equal.
    EXPECT_NE(expected.find("Street Coffee Break"), std::string::npos) << expected.substr(0, 200);
    EXPECT_EQ(WhatTheGamePlays(GameTiles(), savedTiles, savedSegments), expected);

    ASSERT_TRUE(catalogue.Save());
    EXPECT_EQ(Read(tilesFile()), savedTiles);
    EXPECT_EQ(Read(segmentsFile()), savedSegments);
    // A fresh catalogue knows only what the files say, so equal bytes here show that a save
    // depends on nothing left in memory by the first one.
    SGCatalogue again;
    ASSERT_TRUE(again.Load());
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(Read(tilesFile()), savedTiles);
    EXPECT_EQ(Read(segmentsFile()), savedSegments);
}

// Tiles and segments whose names are already in the catalogue are not added again, so the counts
// stay at 100 and 40 rather than doubling.
TEST_F(SGCatalogueTest, LoadingTwiceAddsNothingTheSecondTime) {
    PutBuiltInLevel();
    SGCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load());
    ASSERT_TRUE(catalogue.Load());
    EXPECT_EQ(catalogue.masterTiles.size(), 100u);
    EXPECT_EQ(catalogue.masterSegments.size(), 40u);
}

TEST_F(SGCatalogueTest, AFailingSecondWriteLeavesTheOldPair) {
    SGCatalogue catalogue;
    SaveSmallLevel(catalogue);
    const std::string oldTiles = Read(tilesFile());
    const std::string oldSegments = Read(segmentsFile());

    // One change for each file: the type belongs to the tiles, the new name to the segments. If
    // either file were replaced alone, one of the two comparisons below would notice.
    catalogue.masterTiles[0]->SetType(enCellType::Tunnel);
    // Renaming a segment changes only memory, unlike renaming a tile, which saves at once. The old
    // texts are therefore still on disk when Save is called.
    catalogue.OnRename("Main", "Renamed", false);
    // The tiles file cannot be written: something else holds its temporary name.
    std::filesystem::create_directory(folder / "ServerData_Tiles.json.tmp");
    auto status = catalogue.Save();
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find("ServerData_Tiles.json.tmp"), std::string::npos) << status.error();
    EXPECT_EQ(Read(tilesFile()), oldTiles);
    EXPECT_EQ(Read(segmentsFile()), oldSegments);
    // A failed save must also clean up after the segments file, whose temporary and backup files
    // would otherwise stay in the folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "ServerData_Segments.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "ServerData_Segments.json.bak"));
    EXPECT_TRUE(log.contains("cannot write"));

    // With the obstacle gone, the same catalogue saves without a reload. The failed attempt
    // neither dropped the two changes nor made later saves be refused.
    std::filesystem::remove(folder / "ServerData_Tiles.json.tmp");
    ASSERT_TRUE(catalogue.Save());
    EXPECT_NE(Read(segmentsFile()).find("\"Renamed\""), std::string::npos);
    EXPECT_NE(Read(tilesFile()).find("\"Tunnel\""), std::string::npos);
}

TEST_F(SGCatalogueTest, ABadFileLeavesTheCatalogueAndRefusesSaving) {
    // Each row breaks the pair in one way. The last column is the part of the message that leads
    // the designer to the file or to the entry, with entries counted from 0.
    const struct {
        const char* what;
        bool removeSegments;
        const char* tiles;  // null: the good file stays
        const char* names;  // in the message
    } cases[] = {
        {"missing segments file", true, nullptr, "ServerData_Segments.json is missing"},
        {"unreadable tiles", false, R"({"Version":1,"Tiles":[)", "ServerData_Tiles.json"},
        {"unknown obstacle", false, R"({"Tiles":[{"Name":"A","Obstacles":[{"type":"bus"}]}]})", "obstacle 0"},
        {"malformed position", false, R"({"Tiles":[{"Name":"A","Powerups":[{"location":"1,2"}]}]})", "power-up 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, not for each row, so the folder is emptied here to
        // keep one row's files out of the next.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        SGCatalogue catalogue;
        SaveSmallLevel(catalogue);
        catalogue.CreateNewTile("Unsaved");
        const std::string savedSegments = Read(segmentsFile());
        if (c.removeSegments) std::filesystem::remove(segmentsFile());
        if (c.tiles) Write(tilesFile(), c.tiles);
        const std::string tilesOnDisk = Read(tilesFile());

        auto status = catalogue.Load();
        ASSERT_FALSE(status);
        EXPECT_NE(status.error().find(c.names), std::string::npos) << status.error();
        // "Corner" and "Unsaved" are still there and nothing was added: the tile "A", which the
        // last two rows name before their broken entry, must not get in from a load that fails.
        EXPECT_EQ(catalogue.masterTiles.size(), 2u);
        EXPECT_EQ(catalogue.masterSegments.size(), 1u);
        EXPECT_TRUE(catalogue.SavingRefused());
        // While saving is refused, the files stay as the failed load found them, so a damaged file
        // can still be repaired by hand. New tiles can be made in memory meanwhile, and a missing
        // segments file is not created.
        EXPECT_FALSE(catalogue.Save());
        EXPECT_FALSE(catalogue.CreateNewTile("Another").value()->Name.empty());  // made, not saved
        EXPECT_EQ(Read(tilesFile()), tilesOnDisk);
        EXPECT_EQ(std::filesystem::exists(segmentsFile()), !c.removeSegments);

        // A good pair again lifts the refusal.
        Write(segmentsFile(), savedSegments);
        Write(tilesFile(), R"({"Version":1,"Tiles":[{"Name":"Corner","Type":"Run"}]})");
        ASSERT_TRUE(catalogue.Load());
        EXPECT_FALSE(catalogue.SavingRefused());
        // The three are "Corner", "Unsaved" and "Another". The "Corner" in the file meets one of
        // the same name and adds nothing.
        EXPECT_EQ(catalogue.masterTiles.size(), 3u);  // read on top: the catalogue's tiles stay
        EXPECT_TRUE(catalogue.Save());
    }
}

// Both files missing counts as a fresh start, while one missing out of the pair is an error, as in
// the first row of the test above.
TEST_F(SGCatalogueTest, NoFilesIsANewEditorThatMaySave) {
    SGCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load());
    EXPECT_TRUE(log.contains("Tile/Segment file doesn't exist"));
    EXPECT_TRUE(catalogue.masterTiles.empty());
    EXPECT_TRUE(catalogue.Save());
    EXPECT_EQ(Read(tilesFile()), R"({"Version":1,"Tiles":[]})");
}

TEST_F(SGCatalogueTest, NewCatalogueLiftsTheRefusal) {
    // This load fails and would block saving. Starting a new catalogue gives up the link to what
    // is on disk, so the save may then overwrite it.
    Write(tilesFile(), "{}");
    SGCatalogue catalogue;
    ASSERT_FALSE(catalogue.Load());
    catalogue.NewCatalogue();
    EXPECT_TRUE(catalogue.Save());
}

TEST_F(SGCatalogueTest, ReadingKeepsTheFirstOfTwoTilesAndSkipsUnknownTileNames) {
    // The second "A" is dropped, so the type stays Run and not Tunnel. In the segment, "Missing"
    // is left out and both uses of "A" remain, which makes two slots out of three names.
    Write(tilesFile(), R"({"Tiles":[{"Name":"A","Type":"Run"},{"Name":"A","Type":"Tunnel"}]})");
    Write(segmentsFile(),
          R"({"Segments":[{"Name":"S","Tiles":["A","Missing","A"],"location":"Nowhere","EditorDev":"True","TimeUntilNextAllowed":"20"}]})");
    SGCatalogue catalogue;
    ASSERT_TRUE(catalogue.Load());
    ASSERT_EQ(catalogue.masterTiles.size(), 1u);
    EXPECT_EQ(catalogue.masterTiles[0]->Type(), enCellType::Run);
    const SGSegmentInstance& segment = *catalogue.masterSegments[0];
    EXPECT_EQ(segment.Tiles().size(), 2u);
    // An unknown location falls back to Anywhere with a log message instead of failing the load.
    // The flag and the time below are given as strings and are still read as a bool and a number.
    EXPECT_EQ(segment.SegmentLocation(), SegmentSpawnLoc::Anywhere);
    EXPECT_TRUE(log.contains("Exception on le parsing: "));
    EXPECT_TRUE(segment.IsEditorDevVersion());
    EXPECT_EQ(segment.TimeUntilNextAllowed, 20.0f);
    // Skipping names and falling back to defaults while reading does not count as an edit, so
    // nothing is marked as changed.
    EXPECT_FALSE(segment.IsDirty());
    EXPECT_FALSE(catalogue.masterTiles[0]->IsDirty());
    EXPECT_TRUE(log.contains("\"Missing\""));
}

TEST_F(SGCatalogueTest, NamesAreCheckedWhereTheyEnter) {
    SGCatalogue catalogue;
    ASSERT_TRUE(catalogue.CreateNewTile("Corner"));
    ASSERT_TRUE(catalogue.CreateNewSegment("Main"));
    const std::pair<const char*, bool> tileNames[] = {
        {"", false}, {"   ", false}, {"Tab\there", false}, {"Line\nbreak", false}, {"Corner", false},
        {R"(Quote " and \ back)", true}, {"Main", true},  // a segment's name is no tile's
    };
    for (const auto& [name, ok] : tileNames) {
        // CheckName has to come first: once CreateNewTile accepts a name, that name is taken and
        // the check would refuse it.
        EXPECT_EQ(catalogue.CheckName(name, true).ok(), ok) << name;
        EXPECT_EQ(catalogue.CreateNewTile(name).ok(), ok) << name;
    }
    EXPECT_FALSE(catalogue.CreateNewSegment("Main"));
    // The quoted name was taken by a tile in the loop above, so the rename collides with it.
    // Renaming something to the name it already has is allowed.
    EXPECT_FALSE(catalogue.OnRename("Corner", R"(Quote " and \ back)", true));
    EXPECT_FALSE(catalogue.OnRename("Main", "", false));
    EXPECT_TRUE(catalogue.OnRename("Main", "Main", false));

    // The escaped names come back as they were.
    SGCatalogue reloaded;
    // No Save is called in this test: creating the tiles wrote the files. The quote and the
    // backslashes must survive being escaped and read back.
    ASSERT_TRUE(reloaded.Load());
    EXPECT_TRUE(reloaded.GetTileByName(R"(Quote " and \ back)"));
}

TEST_F(SGCatalogueTest, RenamingATileSavesAtOnceAndMarksItsSegments) {
    SGCatalogue catalogue;
    SaveSmallLevel(catalogue);
    // Cleared first, so that only the rename can have set the mark checked below. The mark is
    // still there although the rename has already been saved.
    catalogue.masterSegments[0]->SetIsDirty(false);
    ASSERT_TRUE(catalogue.OnRename("Corner", "Bend", true));
    EXPECT_TRUE(catalogue.masterSegments[0]->IsDirty());
    // Segments refer to tiles by name, so both files must change together. A segments file still
    // saying "Corner" would lose that slot at the next load, since unknown names are skipped.
    EXPECT_NE(Read(segmentsFile()).find(R"("Tiles":["Bend"])"), std::string::npos);
    EXPECT_NE(Read(tilesFile()).find(R"("Name":"Bend")"), std::string::npos);
}

TEST_F(SGCatalogueTest, ATileInUseIsNotDeleted) {
    SGCatalogue catalogue;
    SaveSmallLevel(catalogue);
    // The same tile goes in a second time, so the refusal has to list both uses. Slots are counted
    // from 1 in the message.
    catalogue.masterSegments[0]->AddTileToSegment(std::make_unique<SGTileInstance>(catalogue.GetTileByName("Corner")),
                                                  false);
    auto status = catalogue.OnDelete("Corner", true);
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find("segment \"Main\" slot 1, segment \"Main\" slot 2"), std::string::npos) << status.error();
    EXPECT_TRUE(catalogue.GetTileByName("Corner"));

    // Deleting the segment removes the last uses of the tile, and the same delete that was refused
    // above now succeeds.
    catalogue.OnDelete("Main", false);
    EXPECT_TRUE(catalogue.masterSegments.empty());
    EXPECT_TRUE(catalogue.OnDelete("Corner", true));
    EXPECT_FALSE(catalogue.GetTileByName("Corner"));
}

TEST_F(SGCatalogueTest, TestPlayCheckListsWhatTheGameWouldNotPlayAsDesigned) {
    SGCatalogue catalogue;
    EXPECT_EQ(catalogue.CheckForTestPlay(), std::vector<std::string>{"There is no segment to play"});
    SaveSmallLevel(catalogue);
    EXPECT_TRUE(catalogue.CheckForTestPlay().empty());
    catalogue.CreateNewSegment("Bare");
    EXPECT_EQ(catalogue.CheckForTestPlay(), std::vector<std::string>{"Segment \"Bare\" has no tiles"});
    catalogue.OnDelete("Bare", false);
    SGSegmentInstance& segment = *catalogue.masterSegments[0];
    segment.SetMinSpawn(0.6f);  // no maximum: fine
    EXPECT_TRUE(catalogue.CheckForTestPlay().empty());
    // Now that a maximum is set, the minimum of 0.6 lies above it and is reported. With the
    // maximum unset, the same minimum passed.
    segment.SetMaxSpawn(0.5f);
    // A tile that left the catalogue behind the segment's back.
    segment.AddTileToSegment(std::make_unique<SGTileInstance>(std::make_shared<SGTileData>()), false);
    segment.Tiles().back()->data->Name = "Gone";
    const auto problems = catalogue.CheckForTestPlay();
    // The check goes on after its first finding and returns all of them, here the unknown tile in
    // slot 2 before the spawn range of the segment.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Segment \"Main\" slot 2: tile \"Gone\" is not in the catalogue");
    EXPECT_EQ(problems[1], "Segment \"Main\": Min Spawn 0.6 is above Max Spawn 0.5");
}

TEST_F(SGCatalogueTest, ANewSegmentWithoutTilesIsNamedBySaveAndTheGameStillLoadsTheLevel) {
    SGCatalogue catalogue;
    SaveSmallLevel(catalogue);
    // SaveSmallLevel created "Main" while it was still empty and so logged the same message about
    // it. Without clearing the log, the check that "Main" is not named would fail.
    log.clear();
    ASSERT_TRUE(catalogue.CreateNewSegment("Bare"));  // saved at once, before it holds a tile
    EXPECT_TRUE(log.contains("SGMain: segment \"Bare\" has no tiles: the game leaves it out until it holds one"));
    EXPECT_FALSE(log.contains("segment \"Main\" has no tiles"));
    const std::string played = WhatTheGamePlays(GameTiles(), Read(tilesFile()), Read(segmentsFile()));
    // "Main" is played with its one tile and zeros for the unset spawn values, while "Bare" is in
    // the file but does not reach the game's lists.
    EXPECT_NE(played.find(" Main 0 0 0: Corner"), std::string::npos) << played;
    EXPECT_EQ(played.find("Bare"), std::string::npos) << played;
}

TEST_F(SGCatalogueTest, CoinSettingsAreSavedBesideTheLevelAndReadBeforeIt) {
    SGCatalogue catalogue;
    ASSERT_TRUE(catalogue.CreateNewTile("Coins"));
    catalogue.masterTiles[0]->CreateNewCoinSet();
    // The coin set exists before the settings change, so the save has to write it with the new
    // number of five coins.
    ASSERT_TRUE(SGCoinSettings::Apply(0.8f, 12.0f, 5));
    ASSERT_TRUE(catalogue.Save());
    const std::string saved = Read(tilesFile());

    // Back to the start values, so the five checked below can only have come from the file.
    SGCoinSettings::Reset();  // a restart of the editor
    SGCatalogue reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(SGCoinSettings::CoinNumberPerSpawn, 5);
    // The settings must be read before the tiles: the set's coins are recognised by them, and
    // coins that match no set would end up in CoinData as loose ones.
    EXPECT_TRUE(reloaded.masterTiles[0]->CoinData.empty());  // all five are the set's
    ASSERT_TRUE(reloaded.Save());
    EXPECT_EQ(Read(tilesFile()), saved);
}

}  // namespace
