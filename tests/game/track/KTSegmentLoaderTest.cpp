/*
 * Checks how KTSegmentLoader::LoadDocument turns JSON text into the static segment lists of
 * HXSegmentManager. The fixture loads two tiles first, because segments refer to tiles by name. A
 * test then builds a document, loads it with the test-play flag off or on, and looks at the lists,
 * the returned status or the log. The lists are shared static state that a good load replaces, so
 * results must be read before the next load; a failed load has to leave them as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelDataFixture.h"

namespace {

using Lists = std::vector<const HXSegmentManager::SegmentList*>;

class KTSegmentLoaderTest : public LevelDataFixture {
protected:
    // ASSERT_TRUE is fatal here, and GoogleTest skips the test body after a fatal failure in
    // SetUp, so a broken tile load does not show up as a string of segment errors.
    void SetUp() override {
        LevelDataFixture::SetUp();
        ASSERT_TRUE(tiles->LoadDocument(TilesDoc(R"({"Name":"Road","Type":"Run"},{"Name":"Hill","Type":"Hill_Down"})"),
                                        "tiles").ok());
    }
    // Returns pointers to the static lists, not copies, so a call made after a load sees what that
    // load put there. The order fixes the indexes in the routing cases: moving GliderSegments
    // would change what 3 means.
    static Lists AllLists() {
        using M = HXSegmentManager;
        return {&M::CitySegments,   &M::ParkSegments,
                &M::BoostSegments,  &M::GliderSegments,
                &M::GliderSegments2, &M::FromParkTransitionSegments,
                &M::FromCityTransitionSegments, &M::MegaRampSegments,
                &M::TutorialSegments};
    }
    // Names of the lists holding a segment called `name`, in declaration order.
    static std::vector<size_t> ListsHolding(const std::string& name) {
        // Holds indexes into AllLists(), in rising order. A segment listed twice in one list adds
        // its index twice, so comparing with the expected vector also catches a double entry.
        std::vector<size_t> found;
        const Lists lists = AllLists();
        for (size_t i = 0; i < lists.size(); ++i) {
            for (const auto& segment : *lists[i]) {
                if (segment->Name == name) found.push_back(i);
            }
        }
        return found;
    }
};

TEST_F(KTSegmentLoaderTest, LocationsRouteToTheirLists) {
    // Indices into AllLists(): City 0, Park 1, Boost 2, Glider 3, Glider2 4, FromPark 5,
    // FromCity 6, MegaRamp 7, Tutorial 8.
    struct Case {
        const char* location;
        std::vector<size_t> lists;
    };
    // A location may be a name or a number as text: "0" lands where Anywhere does, in lists 0 and
    // 1, and "11" where Tutorial does. Empty text counts as Anywhere too. GliderOrBoost and
    // TransitionGeneric also fill two lists.
    const std::vector<Case> cases = {
        {"", {0, 1}},           {"Anywhere", {0, 1}},   {"0", {0, 1}},
        {"City", {0}},          {"Park", {1}},          {"Glider", {3}},
        {"Glider2", {4}},       {"Boost", {2}},         {"GliderOrBoost", {2, 3}},
        {"TransitionFromCity", {6}}, {"TransitionFromPark", {5}}, {"TransitionGeneric", {5, 6}},
        {"GliderStart", {7}},   {"Tutorial", {8}},      {"11", {8}},
    };
    std::string doc;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (i) doc += ",";
        doc += Segment("S" + std::to_string(i), cases[i].location, "\"Road\"");
    }
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(SegmentsDoc(doc), "segs", false).ok());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(ListsHolding("S" + std::to_string(i)), cases[i].lists) << "location \"" << cases[i].location << "\"";
    // An Anywhere segment is one object in both lists, so a lock-out covers both.
    EXPECT_EQ(HXSegmentManager::CitySegments[0], HXSegmentManager::ParkSegments[0]);
}

// Numbers are given both quoted ("0.5") and bare (0.6), and both must come out as floats.
// ShouldTest is set as well, but the test-play flag is off.
TEST_F(KTSegmentLoaderTest, FieldsAndSharedTiles) {
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(
                    SegmentsDoc(R"({"Name":"Loop","ShouldTest":"True","EditorDev":"True","MaxPolyCount":5000,"location":"City",
                        "Tiles":["Road","Hill","","Road"],"MinSpawnDistance":"0.5","MaxSpawnDistance":0.6,"TimeUntilNextAllowed":"5"})"),
                    "segs", false)
                    .ok());
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    const auto& segment = *HXSegmentManager::CitySegments[0];
    EXPECT_EQ(segment.Name, "Loop");
    ASSERT_EQ(segment.Definitions.size(), 3u);  // the empty name is no element
    // With the empty name dropped, the two uses of Road are elements 0 and 2. They are equal as
    // pointers: a segment refers to the tile in the catalogue and holds no copy of it.
    EXPECT_EQ(segment.Definitions[0], segment.Definitions[2]);
    EXPECT_EQ(segment.Definitions[0], KTTileLoader::tileList()->at("Road"));
    EXPECT_EQ(segment.Definitions[1]->Type, enCellType::Hill_Down);
    EXPECT_FLOAT_EQ(segment.MinSpawnDistance, 0.5f);
    EXPECT_FLOAT_EQ(segment.MaxSpawnDistance, 0.6f);
    EXPECT_FLOAT_EQ(segment.TimeUntilNextAllowed, 5.0f);
    EXPECT_TRUE(segment.CanUseSegment);
}

// In each bad document the good segment First comes before the bad one, so a loader that filled
// the lists while reading would leave First behind in GliderSegments.
TEST_F(KTSegmentLoaderTest, BadSegmentsAreRejectedAndTheListsKept) {
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(SegmentsDoc(Segment("Good", "City", "\"Road\"")), "segs", false).ok());
    // Set by hand as a marker: failed loads must leave it true, and the good load at the end must
    // turn it false.
    HXSegmentManager::HasSortedLists = true;
    // A copy by value, which later loads cannot change. Its elements point at the segments, so
    // equality means the very same objects are still listed.
    const auto before = HXSegmentManager::CitySegments;

    struct Case {
        const char* label;
        std::string segment;
        std::vector<std::string> fragments;
    };
    // Elements count from 0, so Rood after Road is element 1. "12" is refused although "11" is
    // Tutorial, and "city" is refused because names match by exact case.
    const std::vector<Case> cases = {
        {"unknown tile", Segment("Bad", "City", R"("Road","Rood")"), {"\"Tiles\" element 1", "\"Rood\""}},
        {"location by name", Segment("Bad", "Nowhere", "\"Road\""), {"\"location\"", "\"Nowhere\""}},
        {"location out of range", Segment("Bad", "12", "\"Road\""), {"\"location\"", "\"12\""}},
        {"location case", Segment("Bad", "city", "\"Road\""), {"\"location\"", "\"city\""}},
        {"tiles not a list", R"({"Name":"Bad","Tiles":"Road","MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})", {"\"Tiles\" is not an array"}},
        {"min absent", R"({"Name":"Bad","Tiles":["Road"],"MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})", {"\"MinSpawnDistance\" is missing"}},
        {"max not a number", R"({"Name":"Bad","Tiles":["Road"],"MinSpawnDistance":"0","MaxSpawnDistance":"far","TimeUntilNextAllowed":"0"})", {"\"MaxSpawnDistance\"", "\"far\""}},
        {"lock-out absent", R"({"Name":"Bad","Tiles":["Road"],"MinSpawnDistance":"0","MaxSpawnDistance":"0"})", {"\"TimeUntilNextAllowed\" is missing"}},
    };
    for (const Case& c : cases) {
        engine::Status status =
            KTSegmentLoader::LoadDocument(SegmentsDoc(Segment("First", "Glider", "\"Road\"") + "," + c.segment), "a/segs.json", false);
        ASSERT_FALSE(status.ok()) << c.label;
        const std::string& message = status.error();
        EXPECT_NE(message.find("a/segs.json: segment 1 \"Bad\""), std::string::npos) << c.label << ": " << message;
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.label << ": " << message << " lacks " << fragment;
        EXPECT_TRUE(log.contains(message));
        EXPECT_EQ(HXSegmentManager::CitySegments, before) << c.label;
        EXPECT_TRUE(HXSegmentManager::GliderSegments.empty()) << c.label << ": nothing of a failed load is kept";
        EXPECT_TRUE(HXSegmentManager::HasSortedLists) << c.label;
    }

    ASSERT_TRUE(KTSegmentLoader::LoadDocument(SegmentsDoc(Segment("Next", "City", "\"Hill\"")), "segs", false).ok());
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u) << "a second load replaces, never appends";
    EXPECT_EQ(HXSegmentManager::CitySegments[0]->Name, "Next");
    EXPECT_FALSE(HXSegmentManager::HasSortedLists) << "new lists must be bucketed again";
}

// What used to slip through: a segment of no tiles froze the track, numbers without bounds
// and values of the wrong JSON type read as absent.
TEST_F(KTSegmentLoaderTest, SegmentsBeyondTheFormatAreRejectedByField) {
    // The tiles, min, max and lock texts are pasted in as raw JSON, so a case can pass quoted
    // text, a bare number, or a wrong type such as [0] or {}.
    const auto segment = [](const std::string& tiles, const std::string& min, const std::string& max, const std::string& lock) {
        return R"({"Name":"Bad","location":"City","Tiles":[)" + tiles + R"(],"MinSpawnDistance":)" + min +
               R"(,"MaxSpawnDistance":)" + max + R"(,"TimeUntilNextAllowed":)" + lock + "}";
    };
    std::string sixtyFive;
    for (int i = 0; i < 65; ++i) sixtyFive += (i ? ",\"Road\"" : "\"Road\"");
    struct Case {
        const char* label;
        std::string segment;
        std::vector<std::string> fragments;
    };
    // -1 and 1e30 are well-formed numbers, so the range check has to stop them, not the number
    // parsing. 65 tiles is one over the limit of 64, and 86400 is beyond the lock-out's 3600.
    const std::vector<Case> cases = {
        {"too many tiles", segment(sixtyFive, "0", "0", "0"), {"\"Tiles\"", "65 tiles", "at most 64"}},
        {"window below zero", segment("\"Road\"", "\"-1\"", "0", "0"), {"\"MinSpawnDistance\"", "outside 0 to 10"}},
        {"window huge", segment("\"Road\"", "0", "\"1e30\"", "0"), {"\"MaxSpawnDistance\"", "outside 0 to 10"}},
        {"lock-out negative", segment("\"Road\"", "0", "0", "\"-5\""), {"\"TimeUntilNextAllowed\"", "outside 0 to 3600"}},
        {"lock-out a day", segment("\"Road\"", "0", "0", "86400"), {"\"TimeUntilNextAllowed\""}},
        {"min as a list", segment("\"Road\"", "[0]", "0", "0"), {"\"MinSpawnDistance\" is an array"}},
        {"lock-out as an object", segment("\"Road\"", "0", "0", "{}"), {"\"TimeUntilNextAllowed\" is an object"}},
        {"location as a list", R"({"Name":"Bad","location":["City"],"Tiles":["Road"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})", {"\"location\" is an array"}},
        {"test flag as an object", R"({"Name":"Bad","ShouldTest":{},"Tiles":["Road"],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})", {"\"ShouldTest\" is an object"}},
        {"unknown tile names where it looked", segment(R"("Rood")", "0", "0", "0"), {"no tile is named \"Rood\" in tiles"}},
    };
    for (const Case& c : cases) {
        engine::Status status = KTSegmentLoader::LoadDocument(SegmentsDoc(Segment("First", "City", "\"Road\"") + "," + c.segment), "a/segs.json", false);
        ASSERT_FALSE(status.ok()) << c.label;
        EXPECT_NE(status.error().find("a/segs.json: segment 1 \"Bad\""), std::string::npos) << c.label << ": " << status.error();
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(status.error().find(fragment), std::string::npos) << c.label << ": " << status.error() << " lacks " << fragment;
    }
    // A Name of the wrong type gives no text to quote, so the message goes from the index straight
    // to the field.
    engine::Status name = KTSegmentLoader::LoadDocument(SegmentsDoc(R"({"Name":["A"],"Tiles":["Road"]})"), "a/segs.json", false);
    ASSERT_FALSE(name.ok());
    EXPECT_NE(name.error().find("a/segs.json: segment 0: \"Name\" is an array"), std::string::npos) << name.error();
}

// A segment without tiles can never be played; the editor saves a new one before it holds
// a tile. It is left out with a warning naming it, and the rest of the level plays.
TEST_F(KTSegmentLoaderTest, SegmentsWithoutTilesAreLeftOutByNameAndTheRestLoads) {
    const std::string empty = R"({"Name":"Empty","location":"City","Tiles":[],"MinSpawnDistance":"0","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"})";
    // The location and distance are bad and two more fields are absent, yet the load succeeds:
    // having no tiles gets the segment left out before those can stop it.
    const std::string absent = R"({"Name":"Absent","location":"Nowhere","MinSpawnDistance":"x"})";
    const std::string blanks = R"({"Name":"Blanks","Tiles":["",""]})";
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(
        SegmentsDoc(empty + "," + Segment("Fine", "City", "\"Road\"") + "," + absent + "," + blanks), "a/segs.json", false));
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    EXPECT_EQ(HXSegmentManager::CitySegments[0]->Name, "Fine");
    // Indexes are positions in the document, so the warnings name 0, 2 and 3, with Fine at 1.
    EXPECT_TRUE(log.contains("a/segs.json: segment 0 \"Empty\": \"Tiles\" names no tiles, so the segment is left out"));
    EXPECT_TRUE(log.contains("a/segs.json: segment 2 \"Absent\": \"Tiles\" names no tiles"));
    EXPECT_TRUE(log.contains("a/segs.json: segment 3 \"Blanks\": \"Tiles\" names no tiles"));

    // With nothing left to play the level is refused.
    engine::Status none = KTSegmentLoader::LoadDocument(SegmentsDoc(empty), "a/segs.json", false);
    ASSERT_FALSE(none);
    EXPECT_NE(none.error().find("no segment of \"Segments\" names a tile"), std::string::npos) << none.error();
}

TEST_F(KTSegmentLoaderTest, ADocumentOfTheWrongShapeIsAnErrorNamingIt) {
    struct Case {
        const char* label;
        std::string text;
        std::string fragment;
    };
    const std::vector<Case> cases = {
        {"top level a list", "[" + Segment("A", "City", "\"Road\"") + "]", "not an object"},
        {"top level a number", "12", "not an object"},
        {"no list", R"({"Version":1,"Tiles":[]})", "has no \"Segments\" list"},
        {"list empty", R"({"Segments":[]})", "holds no segments"},
        {"list a string", R"({"Segments":"Warm-up"})", "\"Segments\" is not an array"},
    };
    for (const Case& c : cases) {
        engine::Status status = KTSegmentLoader::LoadDocument(c.text, "lvl/segs.json", false);
        ASSERT_FALSE(status.ok()) << c.label;
        // rfind with position 0 can match at the very start and nowhere else, so a result of 0
        // means the message begins with the file name.
        EXPECT_EQ(status.error().rfind("lvl/segs.json: ", 0), 0u) << c.label << ": " << status.error();
        EXPECT_NE(status.error().find(c.fragment), std::string::npos) << c.label << ": " << status.error();
    }
}

TEST_F(KTSegmentLoaderTest, ASegmentNoSpawnSpeedCanDrawIsWarnedByName) {
    const std::string doc = SegmentsDoc(
        Segment("Fine", "City", "\"Road\"") + "," +
        R"({"Name":"Too Fast","Tiles":["Road"],"MinSpawnDistance":"0.9","MaxSpawnDistance":"0","TimeUntilNextAllowed":"0"},)"
        R"({"Name":"Too Slow","Tiles":["Road"],"MinSpawnDistance":"0","MaxSpawnDistance":"0.4","TimeUntilNextAllowed":"0"},)"
        R"({"Name":"Inside Out","Tiles":["Road"],"MinSpawnDistance":"0.7","MaxSpawnDistance":"0.6","TimeUntilNextAllowed":"0"},)"
        R"({"Name":"Top Only","Tiles":["Road"],"MinSpawnDistance":"0.8","MaxSpawnDistance":"0.8","TimeUntilNextAllowed":"0"})");
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(doc, "a/segs.json", false).ok());
    for (const char* name : {"segment 1 \"Too Fast\"", "segment 2 \"Too Slow\"", "segment 3 \"Inside Out\""})
        EXPECT_TRUE(log.contains(std::string("a/segs.json: ") + name + ": no spawn speed")) << name;
    EXPECT_FALSE(log.contains("\"Fine\": no spawn speed"));
    EXPECT_FALSE(log.contains("\"Top Only\": no spawn speed"));
}

TEST_F(KTSegmentLoaderTest, ShouldTestSegmentsPlayAloneInATestPlay) {
    // "True" and "true" both set the flag; "yes" does not, and is no error either. Lesson is
    // therefore unmarked and must vanish in a test play, as Plain and Ramp do.
    const std::string doc = SegmentsDoc(Segment("Marked", "City", "\"Road\"", R"("ShouldTest":"True")") + "," +
                                        Segment("Plain", "City", "\"Road\"") + "," +
                                        Segment("Lesson", "Tutorial", "\"Road\"", R"("ShouldTest":"yes")") + "," +
                                        Segment("Bridge", "TransitionGeneric", "\"Road\"", R"("ShouldTest":"true")") + "," +
                                        Segment("Ramp", "GliderStart", "\"Road\""));
    // Outside a test play the flag means nothing.
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(doc, "segs", false).ok());
    EXPECT_EQ(HXSegmentManager::CitySegments.size(), 2u);
    EXPECT_EQ(HXSegmentManager::TutorialSegments.size(), 1u);

    // The same text with the flag on: Marked stays in the city list, and Bridge in both transition
    // lists.
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(doc, "segs", true).ok());
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    EXPECT_EQ(HXSegmentManager::CitySegments[0]->Name, "Marked");
    EXPECT_TRUE(HXSegmentManager::TutorialSegments.empty());
    EXPECT_TRUE(HXSegmentManager::MegaRampSegments.empty());
    EXPECT_EQ(HXSegmentManager::FromCityTransitionSegments.size(), 1u);
    EXPECT_EQ(HXSegmentManager::FromParkTransitionSegments.size(), 1u);

    // Only a marked transition: nothing ordinary to ride, so the normal lists are used.
    const std::string transitionOnly = SegmentsDoc(Segment("Plain", "City", "\"Road\"") + "," +
                                                   Segment("Bridge", "TransitionFromCity", "\"Road\"", R"("ShouldTest":"True")"));
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(transitionOnly, "segs", true).ok());
    ASSERT_EQ(HXSegmentManager::CitySegments.size(), 1u);
    // Plain is back although it is unmarked: the fallback drops the filter, and Bridge is listed
    // beside it as in a normal load.
    EXPECT_EQ(HXSegmentManager::CitySegments[0]->Name, "Plain");
    EXPECT_EQ(HXSegmentManager::FromCityTransitionSegments.size(), 1u);
}

TEST_F(KTSegmentLoaderTest, SegmentsNeedTheTileList) {
    // The component goes with its object before the next line runs. The document itself is valid,
    // so the missing tile list is the one reason left to fail.
    engine::GameObject::destroyImmediate(&tiles->gameObject());
    engine::Status status = KTSegmentLoader::LoadDocument(SegmentsDoc(Segment("S", "City", "\"Road\"")), "segs", false);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find("tile"), std::string::npos);
}

}  // namespace
