/*
 * Checks how KTTileLoader reads a JSON tile list into dict, its map from tile name to tile. The
 * tests hand text to LoadDocument through the fixture's tiles component, then look at the parsed
 * tile, the error text or the log; one test goes through the static Load, which finds a document
 * by name. Tables of bad tiles put a good tile in front, so the message has to give index 1. A
 * good load replaces dict and a failed one leaves it alone, which matters wherever a test loads
 * more than once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelDataFixture.h"

namespace {

class KTTileLoaderTest : public LevelDataFixture {
protected:
    // Loads a document of one tile and returns that tile from dict. The reference is to a tile the
    // list owns, and the next load replaces the list, so finish with one result before calling
    // again. After a failed load, or with a count other than one, the caller gets the empty tile.
    const KTTile& LoadOne(const std::string& tileJson) {
        engine::Status status = tiles->LoadDocument(TilesDoc(tileJson), "test_tiles");
        // EXPECT and not ASSERT, because a fatal ASSERT returns without a value and so compiles in
        // void functions only.
        EXPECT_TRUE(status.ok()) << status.error();
        // Static, so the returned reference stays valid after the call ends.
        static const KTTile empty;
        if (!status.ok() || tiles->dict.size() != 1) return empty;
        return *tiles->dict.begin()->second;
    }
};

TEST_F(KTTileLoaderTest, AbsentArraysAndKeysReadTheirDefaults) {
    const KTTile& bare = LoadOne(R"({"Name":"Bare","Type":"Run"})");
    EXPECT_EQ(bare.Name, "Bare");
    EXPECT_EQ(bare.Type, enCellType::Run);
    EXPECT_TRUE(bare.CoinLocations.empty());
    EXPECT_TRUE(bare.CoinCurves.empty());
    EXPECT_TRUE(bare.Powerups.empty());
    EXPECT_TRUE(bare.Obstacles.empty());
    EXPECT_TRUE(bare.CameraEffect.empty());

    // Type "1" is a member's number as text and means Run. The two blank coin spots are dropped,
    // not read as 0,0,0, so one of three remains.
    const KTTile& tile = LoadOne(R"({"Name":"Defaults","Type":"1","CameraEffect":"Shake",
        "CoinLocations":["1.5,0,10","",""],
        "CoinCurveData":[{"JumpType":"SPRING"}],
        "Powerups":[{"type":"Magnet"}],
        "Obstacles":[{"type":"TAXI","locationNodes":["0,0,5"],"activationDistance":0,
                      "rotationActivationDistance":0,"wrapMode":"","speed":0}]})");
    EXPECT_EQ(tile.Type, enCellType::Run);
    EXPECT_TRUE(tile.CameraEffect.empty());  // editor only
    ASSERT_EQ(tile.CoinLocations.size(), 1u);
    EXPECT_EQ(tile.CoinLocations[0], glm::vec3(1.5f, 0.0f, 10.0f));

    ASSERT_EQ(tile.CoinCurves.size(), 1u);
    const KTCoinCurveDefinition& arc = tile.CoinCurves[0];
    EXPECT_EQ(arc.JumpType, CoinCurveJumpType::SPRING);
    EXPECT_EQ(arc.Position, glm::vec3(0.0f));
    // An arc that gives no counts gets 6 to 10 coins.
    EXPECT_EQ(arc.MinCoins, 6);
    EXPECT_EQ(arc.MaxCoins, 10);
    EXPECT_FALSE(arc.FromCenter);

    ASSERT_EQ(tile.Powerups.size(), 1u);
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::Magnet);
    // An absent chance is 100, not 0, so leaving it out does not switch the power-up off.
    EXPECT_FLOAT_EQ(tile.Powerups[0].Chance, 100.0f);
    EXPECT_TRUE(tile.Powerups[0].UseGlobalChance);
    EXPECT_EQ(tile.Powerups[0].Position, glm::vec3(0.0f));

    ASSERT_EQ(tile.Obstacles.size(), 1u);
    const HXObstacleDefinition& taxi = tile.Obstacles[0];
    EXPECT_EQ(taxi.Type, HXObstacleType::TAXI);
    // wrapMode was empty text, which reads as Once instead of raising the error an unknown name
    // gets.
    EXPECT_EQ(taxi.NodeWrapMode, WrapMode::Once);
    // An absent rotationSpeed is 1. Text that is no number gives 0 instead, as the next test
    // shows.
    EXPECT_FLOAT_EQ(taxi.RotationSpeed, 1.0f);
    EXPECT_EQ(taxi.animationToPlay, HXObstacleDefinition::AnimationType::DEFAULT);
    EXPECT_EQ(taxi.hitSoundToPlay, HXObstacleDefinition::HitSound::DEFAULT);
    EXPECT_EQ(taxi.idleSoundToPlay, HXObstacleDefinition::IdleSound::DEFAULT);
    EXPECT_TRUE(taxi.RotationNodes.empty());
}

// One tile mixes the forms: MinCoins is a bare 6 and MaxCoins a quoted "12", FromCenter is a bare
// true and UseGlobalChance the text "false".
TEST_F(KTTileLoaderTest, QuotedAndBareValuesReadAlike) {
    const std::string a = R"({"Name":"A","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","MinCoins":6,"MaxCoins":"12","FromCenter":true,"Position":"0,1,2"}],
        "Powerups":[{"type":"7","chance":"25.5","UseGlobalChance":"false","location":"1.5, 0.5, -3"}],
        "Obstacles":[{"type":"BUS_MINI","animation":"HIT_JUMP","hitSound":"HIT_BUS","idleSound":"2",
                      "locationNodes":["-1.5,0,0","1.5,0,0","0,0,0"],"rotationNodes":["0,90,0"],
                      "CoinLocations":["0,2,0"],"activationDistance":"60","rotationActivationDistance":40.5,
                      "wrapMode":"PingPong","speed":"3","rotationSpeed":"abc"}]})";
    const KTTile& tile = LoadOne(a);
    ASSERT_EQ(tile.CoinCurves.size(), 1u);
    EXPECT_EQ(tile.CoinCurves[0].MinCoins, 6);
    EXPECT_EQ(tile.CoinCurves[0].MaxCoins, 12);
    EXPECT_TRUE(tile.CoinCurves[0].FromCenter);
    EXPECT_EQ(tile.CoinCurves[0].Position, glm::vec3(0, 1, 2));
    ASSERT_EQ(tile.Powerups.size(), 1u);
    // Enum fields take the member's number as text as well as its name: "7" is DoubleJump here,
    // and the idle sound "2" below is BUS_MOVING.
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::DoubleJump);
    EXPECT_FLOAT_EQ(tile.Powerups[0].Chance, 25.5f);
    EXPECT_FALSE(tile.Powerups[0].UseGlobalChance);
    // The text was "1.5, 0.5, -3", so blanks after the commas do no harm.
    EXPECT_EQ(tile.Powerups[0].Position, glm::vec3(1.5f, 0.5f, -3.0f));
    ASSERT_EQ(tile.Obstacles.size(), 1u);
    const HXObstacleDefinition& bus = tile.Obstacles[0];
    EXPECT_EQ(bus.animationToPlay, HXObstacleDefinition::AnimationType::HIT_JUMP);
    EXPECT_EQ(bus.hitSoundToPlay, HXObstacleDefinition::HitSound::HIT_BUS);
    EXPECT_EQ(bus.idleSoundToPlay, HXObstacleDefinition::IdleSound::BUS_MOVING);
    EXPECT_EQ(bus.PositionNodes.size(), 3u);
    EXPECT_EQ(bus.RotationNodes.size(), 1u);
    EXPECT_EQ(bus.CoinLocations.size(), 1u);
    EXPECT_FLOAT_EQ(bus.MovementActivationDistance, 60.0f);
    EXPECT_FLOAT_EQ(bus.RotationActivationDistance, 40.5f);
    EXPECT_EQ(bus.NodeWrapMode, WrapMode::PingPong);
    EXPECT_FLOAT_EQ(bus.MovementSpeed, 3.0f);
    EXPECT_FLOAT_EQ(bus.RotationSpeed, 0.0f);  // text that is no number reads as 0
}

// Each bad tile is rejected with a message naming the file, the tile (index and name) and
// the field, so a designer can find it.
TEST_F(KTTileLoaderTest, BadTilesAreRejectedNamingFileTileAndField) {
    // Valid movement fields, so that a case fails for its own fault. The distance of 50 also
    // switches movement on, without which the wrap mode that cannot move would be accepted. The
    // text has no leading comma; a case writes that itself.
    const std::string mover = R"("activationDistance":50,"rotationActivationDistance":0,"speed":2)";
    struct Case {
        const char* label;
        std::string tile;
        std::vector<std::string> fragments;
    };
    // Indexes have to follow the bad entry: "0,0,0" and then "1,x,2" gives element 1. Flags refuse
    // both "yes" and "1", and enum names match by exact case. Whether a wrap mode is wrong depends
    // on other fields: ClampForever is refused with two position nodes and a distance of 50, Loop
    // with two rotation nodes and a rotation distance of 30.
    const std::vector<Case> cases = {
        {"type absent", R"({"Name":"T"})", {"\"Type\" is missing"}},
        {"type case", R"({"Name":"T","Type":"run"})", {"\"Type\"", "\"run\"", "enCellType"}},
        {"type beyond the last member", R"({"Name":"T","Type":"29"})", {"\"Type\"", "\"29\""}},
        {"coin spot short", R"({"Name":"T","Type":"Run","CoinLocations":["1,2"]})", {"\"CoinLocations\" element 0", "three parts"}},
        {"coin spot not a number", R"({"Name":"T","Type":"Run","CoinLocations":["0,0,0","1,x,2"]})", {"\"CoinLocations\" element 1", "\"x\""}},
        {"arc without jump type", R"({"Name":"T","Type":"Run","CoinCurveData":[{"MinCoins":"6"}]})", {"coin arc 0", "\"JumpType\" is missing"}},
        {"arc count not whole", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"SPRING","MinCoins":"6.5"}]})", {"coin arc 0", "\"MinCoins\"", "6.5"}},
        {"arc flag", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"SPRING","FromCenter":"yes"}]})", {"\"FromCenter\"", "\"yes\""}},
        {"power-up type", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Shield"}]})", {"power-up 0", "\"type\"", "\"Shield\""}},
        {"power-up chance", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Magnet","chance":"lots"}]})", {"\"chance\"", "not a number"}},
        {"power-up flag", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Magnet","UseGlobalChance":"1"}]})", {"\"UseGlobalChance\""}},
        {"obstacle type absent", R"({"Name":"T","Type":"Run","Obstacles":[{"locationNodes":["0,0,0"],)" + mover + "}]}", {"obstacle 0", "\"type\" is missing"}},
        {"obstacle kind without a model", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"45","locationNodes":["0,0,0"],)" + mover + "}]}", {"obstacle 0", "\"type\"", "\"45\""}},
        {"obstacle animation", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","animation":"WOBBLE","locationNodes":["0,0,0"],)" + mover + "}]}", {"\"animation\"", "\"WOBBLE\""}},
        {"obstacle hit sound", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","hitSound":"BANG","locationNodes":["0,0,0"],)" + mover + "}]}", {"\"hitSound\""}},
        {"obstacle idle sound", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","idleSound":"HUM","locationNodes":["0,0,0"],)" + mover + "}]}", {"\"idleSound\""}},
        {"activation absent", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","locationNodes":["0,0,0"],"rotationActivationDistance":0,"speed":1}]})", {"\"activationDistance\" is missing"}},
        {"rotation activation absent", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","locationNodes":["0,0,0"],"activationDistance":0,"speed":1}]})", {"\"rotationActivationDistance\" is missing"}},
        {"speed not a number", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","locationNodes":["0,0,0"],"activationDistance":0,"rotationActivationDistance":0,"speed":"fast"}]})", {"\"speed\"", "\"fast\""}},
        {"wrap mode unknown", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","wrapMode":"Bounce","locationNodes":["0,0,0"],)" + mover + "}]}", {"\"wrapMode\"", "\"Bounce\""}},
        {"node short", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","locationNodes":["0,0"],)" + mover + "}]}", {"\"locationNodes\" element 0"}},
        {"no position node", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS",)" + mover + "}]}", {"obstacle 0", "\"locationNodes\"", "at least one"}},
        {"wrap mode that can't move", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"TAXI","wrapMode":"ClampForever","locationNodes":["0,0,0","0,0,10"],)" + mover + "}]}", {"\"wrapMode\"", "ClampForever", "cannot move"}},
        {"wrap mode that can't turn", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"TAXI","wrapMode":"Loop","locationNodes":["0,0,0","0,0,10"],"rotationNodes":["0,0,0","0,90,0"],"activationDistance":50,"rotationActivationDistance":30,"speed":2}]})", {"\"wrapMode\"", "Loop", "cannot turn"}},
        {"coin spots not a list", R"({"Name":"T","Type":"Run","CoinLocations":"0,0,0"})", {"\"CoinLocations\" is not an array"}},
        {"obstacles not a list", R"({"Name":"T","Type":"Run","Obstacles":{"type":"BUS"}})", {"\"Obstacles\" is not an array"}},
        {"element not an object", R"({"Name":"T","Type":"Run","Obstacles":["BUS"]})", {"\"Obstacles\"", "obstacle 0 is not an object"}},
    };
    for (const Case& c : cases) {
        // Fine is valid and takes index 0, so a message that gave a fixed index of 0 would not
        // pass.
        const std::string doc = TilesDoc(R"({"Name":"Fine","Type":"Run"},)" + c.tile);
        engine::Status status = tiles->LoadDocument(doc, "dir/tiles.json");
        ASSERT_FALSE(status.ok()) << c.label;
        const std::string& message = status.error();
        EXPECT_NE(message.find("dir/tiles.json"), std::string::npos) << c.label << ": " << message;
        EXPECT_NE(message.find("tile 1 \"T\""), std::string::npos) << c.label << ": " << message;
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.label << ": " << message << " lacks " << fragment;
        // The same text goes to the log as to the caller.
        EXPECT_TRUE(log.contains(message)) << c.label;
    }
}

// Numbers beyond the bounds of the format (FORMAT.md beside the level files) stop the load
// by name: such values crashed the collision library, overflowed the arc's coin count or
// stalled the scene start on millions of things.
TEST_F(KTTileLoaderTest, NumbersBeyondTheFormatsBoundsAreRejectedByField) {
    // Zeros lie within the bounds, so these fields add no fault of their own to a case.
    const std::string still = R"("activationDistance":0,"rotationActivationDistance":0,"speed":0)";
    // Wraps the given fields in a tile with one BUS obstacle. Cases about the speed or a distance
    // write out the three movement fields instead of adding still, or a key would appear twice.
    const auto obstacle = [&](const std::string& fields) {
        return R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS",)" + fields + "}]}";
    };
    // Joins n copies with commas between them and none at the end, as JSON requires. Cases mostly
    // ask for one more than a limit, such as 33 nodes where 32 are allowed.
    const auto many = [](const std::string& element, int n) {
        std::string list;
        for (int i = 0; i < n; ++i) list += (i ? "," : "") + element;
        return list;
    };
    struct Case {
        const char* label;
        std::string tile;
        std::vector<std::string> fragments;
    };
    // The extreme values are well-formed, and 2147483647 even fits a 32-bit int, so the range
    // check has to stop them and not the parser. Coin spots are also limited as a sum: 400 on the
    // tile and 101 on its obstacle are each below 500 but make 501.
    const std::vector<Case> cases = {
        {"coin spot far away", R"({"Name":"T","Type":"Run","CoinLocations":["0,0,1e30"]})", {"\"CoinLocations\" element 0", "z", "outside -1000 to 1000"}},
        {"coin spot far below", R"({"Name":"T","Type":"Run","CoinLocations":["0,-5000,0"]})", {"y", "-5000"}},
        {"arc start", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"STANDARD","Position":"2000,0,0"}]})", {"coin arc 0", "\"Position\"", "x"}},
        {"arc coins huge", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"STANDARD","MaxCoins":"2147483647"}]})", {"\"MaxCoins\"", "outside 0 to 100"}},
        {"arc coins negative", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"STANDARD","MinCoins":-2147483648}]})", {"\"MinCoins\"", "outside 0 to 100"}},
        {"power-up slot", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Magnet","location":"0,0,-1e9"}]})", {"power-up 0", "\"location\""}},
        {"chance over 100", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Magnet","chance":"250"}]})", {"\"chance\"", "outside 0 to 100"}},
        {"chance negative", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Magnet","chance":-1}]})", {"\"chance\""}},
        {"node far away", obstacle(R"("locationNodes":["0,0,0","0,0,1e38"],)" + still), {"obstacle 0", "\"locationNodes\" element 1"}},
        {"rotation node", obstacle(R"("locationNodes":["0,0,0"],"rotationNodes":["0,99999,0"],)" + still), {"\"rotationNodes\" element 0", "outside -720 to 720"}},
        {"speed", obstacle(R"("locationNodes":["0,0,0"],"activationDistance":0,"rotationActivationDistance":0,"speed":1e6)"), {"\"speed\"", "outside 0 to 200"}},
        {"speed backwards", obstacle(R"("locationNodes":["0,0,0"],"activationDistance":0,"rotationActivationDistance":0,"speed":-3)"), {"\"speed\""}},
        {"activation distance", obstacle(R"("locationNodes":["0,0,0"],"activationDistance":-5,"rotationActivationDistance":0,"speed":0)"), {"\"activationDistance\"", "outside 0 to 1000"}},
        {"rotation activation", obstacle(R"("locationNodes":["0,0,0"],"activationDistance":0,"rotationActivationDistance":5000,"speed":0)"), {"\"rotationActivationDistance\""}},
        {"rotation speed", obstacle(R"("locationNodes":["0,0,0"],"rotationSpeed":"1e7",)" + still), {"\"rotationSpeed\"", "outside -3600 to 3600"}},
        {"too many coin spots", R"({"Name":"T","Type":"Run","CoinLocations":[)" + many("\"0,0,0\"", 501) + "]}", {"\"CoinLocations\"", "501 entries", "at most 500"}},
        {"too many coins with the obstacles'", R"({"Name":"T","Type":"Run","CoinLocations":[)" + many("\"0,0,0\"", 400) +
             R"(],"Obstacles":[{"type":"BUS","locationNodes":["0,0,0"],"CoinLocations":[)" + many("\"0,1,0\"", 101) + "]," + still + "}]}",
         {"501 coin spots on the tile and its obstacles"}},
        {"too many arcs", R"({"Name":"T","Type":"Run","CoinCurveData":[)" + many(R"({"JumpType":"RAMP"})", 17) + "]}", {"\"CoinCurveData\"", "at most 16"}},
        {"too many power-ups", R"({"Name":"T","Type":"Run","Powerups":[)" + many(R"({"type":"Magnet"})", 17) + "]}", {"\"Powerups\"", "at most 16"}},
        {"too many obstacles", R"({"Name":"T","Type":"Run","Obstacles":[)" + many(R"({"type":"BUS","locationNodes":["0,0,0"],)" + still + "}", 33) + "]}",
         {"\"Obstacles\"", "at most 32"}},
        {"too many nodes", obstacle(R"("locationNodes":[)" + many("\"0,0,0\"", 33) + "]," + still), {"\"locationNodes\"", "at most 32"}},
    };
    for (const Case& c : cases) {
        engine::Status status = tiles->LoadDocument(TilesDoc(R"({"Name":"Fine","Type":"Run"},)" + c.tile), "dir/tiles.json");
        ASSERT_FALSE(status.ok()) << c.label;
        const std::string& message = status.error();
        EXPECT_NE(message.find("dir/tiles.json: tile 1 \"T\""), std::string::npos) << c.label << ": " << message;
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.label << ": " << message << " lacks " << fragment;
    }

    // The bounds themselves are allowed.
    const KTTile& edge = LoadOne(R"({"Name":"Edge","Type":"Run","CoinLocations":["-1000,1000,0"],
        "CoinCurveData":[{"JumpType":"SPRING","MinCoins":0,"MaxCoins":100}],
        "Powerups":[{"type":"Magnet","chance":"0"},{"type":"Magnet","chance":"100"}],
        "Obstacles":[{"type":"BUS","locationNodes":["0,0,0"],"rotationNodes":["-720,720,0"],"activationDistance":1000,
                      "rotationActivationDistance":0,"speed":200,"rotationSpeed":-3600}]})");
    // This tile sits on the limits: coordinates at -1000 and 1000, arc coins and chance at 0 and
    // 100, angles at -720 and 720, speed at 200. A check that also refused the limit itself would
    // fail inside LoadOne, which reports the error text.
    EXPECT_EQ(edge.CoinCurves.size(), 1u);
    // at() throws on an empty list, so if LoadOne fell back to the empty tile this ends as a test
    // failure instead of a read past the end.
    EXPECT_FLOAT_EQ(edge.Obstacles.at(0).MovementSpeed, 200.0f);
}

// An array or object where one value belongs read as absent before, so a "Type" written as
// a list became the default type without a word.
TEST_F(KTTileLoaderTest, AFieldOfTheWrongJsonTypeIsAnErrorNamingIt) {
    const std::string still = R"("activationDistance":0,"rotationActivationDistance":0,"speed":0)";
    struct Case {
        const char* label;
        std::string tile;
        std::string fragment;
    };
    // The JSON type counts even where the value is lenient. An empty list as wrapMode is an error
    // although empty text is allowed, and an object as rotationSpeed is one although unreadable
    // text gives 0.
    const std::vector<Case> cases = {
        {"type as a list", R"({"Name":"T","Type":["Run"]})", "\"Type\" is an array"},
        {"arc count as a list", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","MinCoins":[6]}]})", "\"MinCoins\" is an array"},
        {"arc flag as an object", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","FromCenter":{}}]})", "\"FromCenter\" is an object"},
        {"arc position as a list", R"({"Name":"T","Type":"Run","CoinCurveData":[{"JumpType":"RAMP","Position":[0,0,0]}]})", "\"Position\" is an array"},
        {"chance as an object", R"({"Name":"T","Type":"Run","Powerups":[{"type":"Magnet","chance":{"v":5}}]})", "\"chance\" is an object"},
        {"power-up type as a list", R"({"Name":"T","Type":"Run","Powerups":[{"type":["Magnet"]}]})", "\"type\" is an array"},
        {"speed as a list", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","locationNodes":["0,0,0"],"activationDistance":0,"rotationActivationDistance":0,"speed":[1]}]})", "\"speed\" is an array"},
        {"wrap mode as a list", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","wrapMode":[],"locationNodes":["0,0,0"],)" + still + "}]}", "\"wrapMode\" is an array"},
        {"rotation speed as an object", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","rotationSpeed":{},"locationNodes":["0,0,0"],)" + still + "}]}", "\"rotationSpeed\" is an object"},
        {"animation as a list", R"({"Name":"T","Type":"Run","Obstacles":[{"type":"BUS","animation":["HIT_JUMP"],"locationNodes":["0,0,0"],)" + still + "}]}", "\"animation\" is an array"},
    };
    for (const Case& c : cases) {
        engine::Status status = tiles->LoadDocument(TilesDoc(R"({"Name":"Fine","Type":"Run"},)" + c.tile), "dir/tiles.json");
        ASSERT_FALSE(status.ok()) << c.label;
        EXPECT_NE(status.error().find("dir/tiles.json: tile 1 \"T\""), std::string::npos) << c.label << ": " << status.error();
        EXPECT_NE(status.error().find(c.fragment), std::string::npos) << c.label << ": " << status.error();
    }
    // An object gives no name to quote, so the message has the index alone, followed by the field.
    engine::Status name = tiles->LoadDocument(TilesDoc(R"({"Name":{"first":"A"},"Type":"Run"})"), "dir/tiles.json");
    ASSERT_FALSE(name.ok());
    EXPECT_NE(name.error().find("tile 0: \"Name\" is an object"), std::string::npos) << name.error();
}

// A tiles document of the wrong shape loaded as an empty list before, and the segments
// file then took the blame for every tile it named.
TEST_F(KTTileLoaderTest, ADocumentOfTheWrongShapeIsAnErrorNamingIt) {
    struct Case {
        const char* label;
        // The whole document as the loader gets it; TilesDoc is not used because the outer shape
        // is what is being tested.
        std::string text;
        std::string fragment;
    };
    // A quoted string on its own is valid JSON, so it passes the parser and has to be caught by
    // its shape. A missing list, an empty one and one of the wrong type get three different
    // messages.
    const std::vector<Case> cases = {
        {"top level a list", R"([{"Name":"A","Type":"Run"}])", "not an object"},
        {"top level a string", R"("Tiles")", "not an object"},
        {"no list", R"({"Version":1,"Segments":[]})", "has no \"Tiles\" list"},
        {"list empty", R"({"Version":1,"Tiles":[]})", "holds no tiles"},
        {"list an object", R"({"Tiles":{"A":{"Type":"Run"}}})", "\"Tiles\" is not an array"},
    };
    for (const Case& c : cases) {
        engine::Status status = tiles->LoadDocument(c.text, "lvl/ServerData_Tiles.json");
        ASSERT_FALSE(status.ok()) << c.label;
        // Stricter than find: a match is possible at position 0 and nowhere else, so the file name
        // has to open the message.
        EXPECT_EQ(status.error().rfind("lvl/ServerData_Tiles.json: ", 0), 0u) << c.label << ": " << status.error();
        EXPECT_NE(status.error().find(c.fragment), std::string::npos) << c.label << ": " << status.error();
    }
}

// A type without a road model does not stop the load; the tile gets a warning. Gap gives its type
// as "7" and is reported as AreaTransition, so the warning has the member's name even where the
// document has a number.
TEST_F(KTTileLoaderTest, ATypeWithoutARoadModelIsWarnedByTile) {
    ASSERT_TRUE(tiles->LoadDocument(TilesDoc(R"({"Name":"Road","Type":"Run"},{"Name":"Pipe","Type":"Half_Pipe"},{"Name":"Gap","Type":"7"})"),
                                    "dir/tiles.json").ok());
    EXPECT_TRUE(log.contains("dir/tiles.json: tile 1 \"Pipe\": type Half_Pipe has no road model"));
    EXPECT_TRUE(log.contains("dir/tiles.json: tile 2 \"Gap\": type AreaTransition has no road model"));
    EXPECT_FALSE(log.contains("\"Road\": type"));
}

// Default has a single node, and ClampForever has two but a distance of 0. Loop would be refused
// for turning, but its rotation distance is 0, and moving in a loop is accepted. Clamp differs:
// both of its distances are above 0 and both lists have two nodes, and it passes because it reads
// as Once.
TEST_F(KTTileLoaderTest, WrapModesThatNeverRunAreAccepted) {
    // Without two nodes, or with the activation distance at 0, the wrap mode is never used.
    const KTTile& tile = LoadOne(R"({"Name":"Still","Type":"Run","Obstacles":[
        {"type":"BUS","wrapMode":"Default","locationNodes":["0,0,0"],"activationDistance":50,"rotationActivationDistance":50,"speed":1},
        {"type":"BUS","wrapMode":"ClampForever","locationNodes":["0,0,0","0,0,9"],"activationDistance":0,"rotationActivationDistance":0,"speed":1},
        {"type":"BUS","wrapMode":"Clamp","locationNodes":["0,0,0","0,0,9"],"rotationNodes":["0,0,0","0,90,0"],"activationDistance":5,"rotationActivationDistance":5,"speed":1},
        {"type":"BUS","wrapMode":"Loop","locationNodes":["0,0,0","0,0,9"],"rotationNodes":["0,0,0","0,90,0"],"activationDistance":5,"rotationActivationDistance":0,"speed":1}]})");
    ASSERT_EQ(tile.Obstacles.size(), 4u);
    EXPECT_EQ(tile.Obstacles[2].NodeWrapMode, WrapMode::Once);
}

// Twin stands at 0 and 2 with Other between them, so comparing neighbours would not find the
// repeat. The load fails instead of letting the later tile win, and the message has to give both
// indexes.
TEST_F(KTTileLoaderTest, DuplicateNameNamesBothTiles) {
    engine::Status status = tiles->LoadDocument(
        TilesDoc(R"({"Name":"Twin","Type":"Run"},{"Name":"Other","Type":"Run"},{"Name":"Twin","Type":"Hill_Down"})"), "t");
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find("tile 2 \"Twin\""), std::string::npos) << status.error();
    EXPECT_NE(status.error().find("\"Name\""), std::string::npos) << status.error();
    EXPECT_NE(status.error().find("tile 0"), std::string::npos) << status.error();
}

TEST_F(KTTileLoaderTest, AFailedLoadKeepsTheOldListAndAReloadReplacesIt) {
    ASSERT_TRUE(tiles->LoadDocument(TilesDoc(R"({"Name":"A","Type":"Run"},{"Name":"B","Type":"Run"})"), "t").ok());
    // Holding a Ref keeps this tile alive after a reload drops it from dict, so its type can still
    // be read at the end of the test.
    const KTTile::Ref a = tiles->dict.at("A");

    // Bad halfway through: the good tiles before the fault must not leak in.
    EXPECT_FALSE(tiles->LoadDocument(TilesDoc(R"({"Name":"C","Type":"Run"},{"Name":"D","Type":"nope"})"), "t").ok());
    EXPECT_EQ(tiles->dict.size(), 2u);
    // This compares the objects, not their contents: a failed load must not even rebuild the list
    // with equal tiles.
    EXPECT_EQ(tiles->dict.at("A"), a);
    EXPECT_EQ(tiles->dict.count("C"), 0u);

    // The text after Name has no closing quote, so this fails in the JSON parser, before there is
    // a tile to name.
    EXPECT_FALSE(tiles->LoadDocument("{\"Tiles\":[{\"Name\":\"Unclosed}]}", "broken.json").ok());
    EXPECT_EQ(tiles->dict.size(), 2u);
    EXPECT_TRUE(log.contains("broken.json")) << "parse errors name the file";
    // This one parses, but Tiles is an object, so the failure comes at a later stage and must keep
    // dict as well.
    EXPECT_FALSE(tiles->LoadDocument("{\"Tiles\":{\"Name\":\"A\"}}", "t").ok());
    EXPECT_EQ(tiles->dict.size(), 2u);

    // Loading again is a fresh catalogue, not "name already present".
    ASSERT_TRUE(tiles->LoadDocument(TilesDoc(R"({"Name":"A","Type":"Hill_Down"})"), "t").ok());
    ASSERT_EQ(tiles->dict.size(), 1u);
    EXPECT_EQ(tiles->dict.at("A")->Type, enCellType::Hill_Down);
    EXPECT_EQ(a->Type, enCellType::Run) << "tiles already handed out are not changed by a reload";
}

TEST_F(KTTileLoaderTest, StaticLoadNeedsTheSceneComponent) {
    // The root is set first because Load looks for its documents beneath it. RUNNER_TEST_DATA_DIR
    // has to be a string literal, since it is joined with "/track" at compile time.
    engine::Resources::setRoot(RUNNER_TEST_DATA_DIR "/track");
    ASSERT_TRUE(KTTileLoader::Load("ServerData_tiles").ok());
    EXPECT_EQ(KTTileLoader::tileList()->size(), 2u);
    EXPECT_FALSE(KTTileLoader::Load("NoSuchDocument").ok());
    // The caller passes the bare name; the logged path shows the folders that Load puts in front
    // of it.
    EXPECT_TRUE(log.contains("JSON/LevelData/NoSuchDocument"));

    // The same name loaded well above, so once the object is gone the missing component is what
    // makes Load fail. tileList() is null from here on, which its callers have to expect.
    engine::GameObject::destroyImmediate(&tiles->gameObject());
    EXPECT_EQ(KTTileLoader::tileList(), nullptr);
    EXPECT_FALSE(KTTileLoader::Load("ServerData_tiles").ok());
}

// This needs no fixture, as nothing is parsed. StraightEmpty is static, so Reset runs first and
// the checks see what it sets up, not what an earlier test left.
TEST(KTTileStraightEmpty, IsAPlainRunTile) {
    KTTile::Reset();
    // Fatal, because the lines below dereference it.
    ASSERT_TRUE(KTTile::StraightEmpty);
    EXPECT_EQ(KTTile::StraightEmpty->Name, "Straight empty");
    EXPECT_EQ(KTTile::StraightEmpty->Type, enCellType::Run);
    EXPECT_TRUE(KTTile::StraightEmpty->CoinLocations.empty());
    EXPECT_TRUE(KTTile::StraightEmpty->Obstacles.empty());
}

}  // namespace
