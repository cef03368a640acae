// The two documents as the editor writes them, byte for byte, and the game's loaders
// reading them back.
#include <gtest/gtest.h>

#include <string>

#include "EditorDataFixture.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SGJSONParsing.h"

namespace {

// Pins down the text the editor writes for segments and tiles, then feeds the same text to the
// game's loaders. The number tests cover the formatting and parsing helpers by themselves, so a
// wrong digit can be traced there before looking at whole documents. SmallCatalogue builds the
// shared input for both the golden comparison and the loader test; a change to it therefore has to
// be matched in the expected strings and in the loaded values.
class SGLevelDataWriterTest : public EditorDataFixture {};

TEST(SGJSONParsingTest, NumberForms) {
    // Up to seven significant digits are kept, which hides float noise: 39.99f is really about
    // 39.990002. Exponents start below 0.0001 and above seven whole digits, so 12345678 is rounded
    // to 1.234568E+07. Negative zero and NaN both become a plain 0, as JSON has no form for NaN.
    const std::pair<float, const char*> general[] = {
        {0.5f, "0.5"},       {10.0f, "10"},     {39.99f, "39.99"},       {0.4f, "0.4"},
        {0.00001f, "1E-05"}, {0.0001f, "0.0001"}, {12345678.0f, "1.234568E+07"}, {1234567.0f, "1234567"},
        {-0.0f, "0"},        {-2.5f, "-2.5"},   {NAN, "0"},
    };
    for (const auto& [value, text] : general) EXPECT_EQ(SGJSONParsing::FloatText(value), text) << value;
    // A value that rounds to zero loses its minus sign, so -0.001 gives 0.00. 2.675f gives 2.67
    // because the nearest float lies slightly below 2.675.
    const std::pair<float, const char*> twoDecimals[] = {
        {0.5f, "0.50"}, {-3.0f, "-3.00"}, {1000.0f, "1000.00"}, {-0.001f, "0.00"}, {2.675f, "2.67"},
    };
    for (const auto& [value, text] : twoDecimals) EXPECT_EQ(SGJSONParsing::TwoDecimals(value), text) << value;
    EXPECT_EQ(SGJSONParsing::Vec3ToJSON({1.5f, 0.5f, -3.0f}), "\"1.50,0.50,-3.00\"");
}

TEST(SGJSONParsingTest, NumberFieldsTakeOnlyAPointAsDecimalSeparator) {
    // The whole text has to be a number, apart from spaces around it; "1,5" is refused rather than
    // read as 1. An empty optional keeps a refused text apart from a real 0. 1e40 is well formed
    // but too large for a float.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1.5", 1.5f}, {" 2 ", 2.0f}, {"-0.25", -0.25f}, {"+3", 3.0f}, {"1,5", std::nullopt},
        {"", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e40", std::nullopt}, {"1.5x", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(SGJSONParsing::ParseNumberField(text), value) << text;
}

TEST_F(SGLevelDataWriterTest, EmptyCatalogueIsFramedExactly) {
    SGCatalogue catalogue;
    EXPECT_EQ(catalogue.SegmentsDocument(), R"({"Version":1,"Level":"default","Segments":[]})");
    EXPECT_EQ(catalogue.TilesDocument(), R"({"Version":1,"Tiles":[]})");
}

// One of every element kind, names that need escaping, and each number form.
SGCatalogue SmallCatalogue() {
    SGCatalogue catalogue;
    auto corner = std::make_shared<SGTileData>();
    // The quotes and the backslash need escaping wherever the name is written, both in the tile
    // itself and in the segments that refer to it.
    corner->Name = R"(Bus "Stop" \ Corner)";
    corner->SetType(enCellType::Hill_Down);
    corner->CameraEffect = "Tab\there";

    const SGPowerupData::Ref magnet = corner->CreateNewPowerup();
    magnet->SetPowType(PowerUpType::Magnet);
    magnet->SetSpawnChance(12.5f);
    magnet->SetPosition({1.5f, 0.5f, -3.0f});

    const SGObstacleData::Ref taxi = corner->CreateNewObstacle();
    taxi->SetObsType(HXObstacleType::TAXI);
    taxi->SetStartPosition({0.0f, 0.0f, 16.0f});
    taxi->SetEndPosition({0.0f, 0.0f, -16.0f});
    taxi->SetEndRotation({0.0f, 90.0f, 0.0f});
    taxi->SetSpeed(20.0f);
    taxi->SetActivationDistance(39.99f);
    // Small enough to be written with an exponent, as 1E-05, so the loader has to accept that
    // form.
    taxi->SetRotationActivationDistance(0.00001f);
    taxi->SetHitSound(HXObstacleDefinition::HitSound::HIT_BUS);
    taxi->SetIdleSound(HXObstacleDefinition::IdleSound::BUS_MOVING);
    taxi->CreateNewCoinSet();

    const SGCoinSetData::Ref single = corner->CreateNewCoinSet();
    single->SetCurved(true);
    single->SetPosition({1.5f, 0.5f, 0.0f});
    // Leaves 4 - 3 = 1 coin, which stands at the set's own position although the set is curved.
    single->SetCoinNumOffset(-3);
    // Read from JSON because the setter would replace an offset that leaves no coin by 0. The set
    // adds no coin locations, yet its own entry must still be written. With no Position in the
    // text it sits at 0,0,0, whereas a newly created set starts at a height of 0.5.
    auto empty = engine::JsonDocument::parse(R"({"CoinNumOffset":"-9"})");
    corner->CoinSetData.push_back(*SGCoinSetData::FromJSON(empty->root()));
    const SGCoinSetData::Ref wide = corner->CreateNewCoinSet();
    wide->SetXOffset(1.5f);
    // Lengthens the set from 8 to 12, so its four coins are 4 apart in z and 0.5 apart in x.
    wide->SetZOffset(4.0f);

    // The curve is written only under CoinCurveData; its coins don't appear among the tile's
    // CoinLocations.
    const SGCoinCurveData::Ref arc = corner->CreateNewCoinCurve();
    arc->SetJumpType(CoinCurveJumpType::SPRING);
    arc->SetFromCenter(true);
    arc->SetPosition({0.0f, 0.5f, 10.0f});
    // A loose coin is listed after those of the coin sets, whatever the order of creation.
    corner->CreateNewCoin()->SetPosition({-1.5f, 0.5f, 18.0f});

    auto plain = std::make_shared<SGTileData>();
    plain->Name = "Plain";
    catalogue.masterTiles = {corner, plain};

    auto main = std::make_unique<SGSegmentInstance>();
    main->SetName(R"(Main \ Street)");
    main->SetShouldTest(true);
    main->SetMaxPolyCount(1234);
    main->SetSegmentLocation(SegmentSpawnLoc::Park);
    main->SetMinSpawn(0.4f);
    main->SetMaxSpawn(0.8f);
    // Uses the same tile twice, so the segment must list its name twice and in this order.
    for (const SGTileData::Ref& tile : {corner, plain, corner})
        main->AddTileToSegment(std::make_unique<SGTileInstance>(tile), false);
    // Leaves the location and the minimum distance unset, so the document shows their defaults,
    // Anywhere and 0.
    auto spare = std::make_unique<SGSegmentInstance>();
    spare->SetName("Dev");
    spare->AddTileToSegment(std::make_unique<SGTileInstance>(plain), false);
    spare->SetIsEditorDevVersion(true);
    spare->SetMaxSpawn(0.55f);
    catalogue.masterSegments.push_back(std::move(main));
    catalogue.masterSegments.push_back(std::move(spare));
    return catalogue;
}

TEST_F(SGLevelDataWriterTest, GoldenDocumentsOfASmallCatalogue) {
    const SGCatalogue catalogue = SmallCatalogue();
    // Raw strings, so each backslash stands in the document itself. The quoting is part of the
    // format: truth values are written as "True" or "False" in quotes, and some numbers are quoted
    // while others, such as MaxPolyCount, are bare.
    const std::string segments =
        R"({"Version":1,"Level":"default","Segments":[)"
        R"({"Name":"Main \\ Street","ShouldTest":"True","EditorDev":"False","MaxPolyCount":1234,"location":"Park",)"
        R"("Tiles":["Bus \"Stop\" \\ Corner","Plain","Bus \"Stop\" \\ Corner"],)"
        R"("MinSpawnDistance":"0.4","MaxSpawnDistance":"0.8","TimeUntilNextAllowed":"0"},)"
        R"({"Name":"Dev","ShouldTest":"False","EditorDev":"True","MaxPolyCount":0,"location":"Anywhere","Tiles":["Plain"],)"
        R"("MinSpawnDistance":"0","MaxSpawnDistance":"0.55","TimeUntilNextAllowed":"0"}]})";
    // Coin locations are repeated as finished positions beside the sets they come from. The
    // obstacle's default set is 8 long with three gaps, giving z = 0, 2.67, 5.33 and 8.
    const std::string tiles =
        R"({"Version":1,"Tiles":[)"
        R"({"Name":"Bus \"Stop\" \\ Corner","Type":"Hill_Down",)"
        R"("Powerups":[{"type":"Magnet","chance":"12.5","location":"1.50,0.50,-3.00","UseGlobalChance":"False"}],)"
        R"("Obstacles":[{"type":"TAXI","locationNodes":["0.00,0.00,16.00","0.00,0.00,-16.00"],)"
        R"("rotationNodes":["0.00,0.00,0.00","0.00,90.00,0.00"],)"
        R"("CoinLocations":["0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00"],)"
        R"("CoinSetData":[{"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"0"}],)"
        R"("scale":1,"activationDistance":39.99,"rotationActivationDistance":1E-05,"wrapMode":"","speed":20,"rotationSpeed":1,)"
        R"("animation":"HIT_LARGE","hitSound":"HIT_BUS","idleSound":"BUS_MOVING"}],)"
        R"("CoinLocations":["1.50,0.50,0.00","0.00,0.50,0.00","0.50,0.50,4.00","1.00,0.50,8.00","1.50,0.50,12.00",)"
        R"("-1.50,0.50,18.00"],)"
        R"("CoinSetData":[{"Position":"1.50,0.50,0.00","Curved":"True","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"-3"},)"
        R"({"Position":"0.00,0.00,0.00","Curved":"False","XOffset":"0.00","YOffset":"0.00","ZOffset":"0.00","CoinNumOffset":"-9"},)"
        R"({"Position":"0.00,0.50,0.00","Curved":"False","XOffset":"1.50","YOffset":"0.00","ZOffset":"4.00","CoinNumOffset":"0"}],)"
        R"("CoinCurveData":[{"Position":"0.00,0.50,10.00","CurrentSpeed":"0.4","MinCoins":"6","MaxCoins":"12","JumpType":"SPRING","FromCenter":"True"}],)"
        R"("CameraEffect":"Tab\u0009here"},)"
        R"({"Name":"Plain","Type":"StartTile","Powerups":[],"Obstacles":[],"CoinLocations":[],"CoinSetData":[],)"
        R"("CoinCurveData":[],"CameraEffect":""}]})";
    EXPECT_EQ(catalogue.SegmentsDocument(), segments);
    EXPECT_EQ(catalogue.TilesDocument(), tiles);
}

TEST_F(SGLevelDataWriterTest, TheGamesLoadersReadTheSmallCatalogue) {
    const SGCatalogue catalogue = SmallCatalogue();
    KTTileLoader& loader = GameTiles();
    // The log is read only if loading fails, since gtest evaluates the streamed message just for a
    // failed assertion.
    ASSERT_TRUE(loader.LoadDocument(catalogue.TilesDocument(), "tiles")) << log.lines().back().text;
    // Looks the tile up by its plain name, which proves that the escaping was undone on reading.
    const auto found = loader.dict.find(R"(Bus "Stop" \ Corner)");
    ASSERT_NE(found, loader.dict.end());
    const KTTile& tile = *found->second;
    EXPECT_EQ(tile.Type, enCellType::Hill_Down);
    // One coin from the single set, none from the empty one, four from the wide one and the loose
    // coin. The obstacle's four are kept apart from these.
    EXPECT_EQ(tile.CoinLocations.size(), 6u);
    ASSERT_EQ(tile.Obstacles.size(), 1u);
    EXPECT_EQ(tile.Obstacles[0].Type, HXObstacleType::TAXI);
    // An exact comparison: the exponent form must bring back the very same float.
    EXPECT_EQ(tile.Obstacles[0].RotationActivationDistance, 0.00001f);
    EXPECT_EQ(tile.Obstacles[0].CoinLocations.size(), 4u);
    ASSERT_EQ(tile.Powerups.size(), 1u);
    EXPECT_EQ(tile.Powerups[0].Chance, 12.5f);
    EXPECT_FALSE(tile.Powerups[0].UseGlobalChance);
    ASSERT_EQ(tile.CoinCurves.size(), 1u);
    EXPECT_TRUE(tile.CoinCurves[0].FromCenter);
    EXPECT_EQ(tile.CoinCurves[0].MaxCoins, 12);

    // Must come after the tiles, because a segment holds only tile names and these are resolved to
    // loaded tiles.
    ASSERT_TRUE(KTSegmentLoader::LoadDocument(catalogue.SegmentsDocument(), "segments", false));
    ASSERT_EQ(HXSegmentManager::ParkSegments.size(), 2u);  // Anywhere is listed for the park too
    const auto& main = *HXSegmentManager::ParkSegments[0];
    EXPECT_EQ(main.Name, R"(Main \ Street)");
    ASSERT_EQ(main.Definitions.size(), 3u);
    // The repeated name leads to the same tile object, not to a second copy of it.
    EXPECT_EQ(main.Definitions[2], found->second);
    EXPECT_EQ(main.MaxSpawnDistance, 0.8f);
}

}  // namespace
