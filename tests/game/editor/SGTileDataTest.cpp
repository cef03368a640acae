// Tiles and their elements: what the views hear, and how element objects of a document
// are read (the defaults, the absorbed failures and the ones that end a load).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EditorDataFixture.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGTileData.h"
#include "game/editor/SGTileInstance.h"

namespace {

// Several observers write to one journal, each entry prefixed with the observer's name, so a test
// can compare the order across views as well as the events. Elements without a handler here, such
// as powerups, leave no entry.
struct TileEvents : SGTileData::Observer {
    // Not owned. It has to be set before the first event arrives, since the handlers use it
    // unchecked, and the vector must outlive the subscription.
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void OnObstacleCreated(const SGObstacleData::Ref&) override { journal->push_back(name + ":obstacle+"); }
    void OnObstacleRemoved(const SGObstacleData::Ref&) override { journal->push_back(name + ":obstacle-"); }
    void OnCoinSetCreated(const SGCoinSetData::Ref&) override { journal->push_back(name + ":set+"); }
    void OnTileTypeChanged(enCellType) override { journal->push_back(name + ":type"); }
};

// Keeps the arguments of each position event but just counts speed events, which is enough to show
// that a setter stayed silent.
struct ObstacleEvents : SGObstacleData::Observer {
    std::vector<std::pair<glm::vec3, glm::vec3>> positions;
    int speeds = 0;
    void OnPositionsChanged(const glm::vec3& start, const glm::vec3& end) override { positions.emplace_back(start, end); }
    void OnSpeedChanged(float) override { ++speeds; }
};

// A text that does not parse is reported as a failure together with the text, and the caller gets
// an empty document so that the test can carry on.
engine::JsonDocument Parse(const std::string& text) {
    auto doc = engine::JsonDocument::parse(text);
    EXPECT_TRUE(doc.ok()) << doc.error() << " in " << text;
    return doc ? *doc : engine::JsonDocument();
}

class SGTileDataTest : public EditorDataFixture {};

TEST_F(SGTileDataTest, EveryViewOfATileHearsElementsMadeAndRemovedInOrder) {
    std::vector<std::string> journal;
    TileEvents a;
    a.journal = &journal;
    a.name = "a";
    // Copied before either is subscribed; the copy shares the journal pointer and differs in its
    // name alone.
    TileEvents b = a;
    b.name = "b";
    SGTileData tile;
    tile.SubscribedTiles.Subscribe(&a);
    tile.SubscribedTiles.Subscribe(&b);
    // Clears the mark so that the check further down reflects the calls made in between.
    tile.SetIsDirty(false);

    const SGObstacleData::Ref bus = tile.CreateNewObstacle();
    tile.CreateNewCoinSet();
    tile.RemoveObstacle(bus);
    // Each event reaches all views, in the order they subscribed, before the next event starts:
    // both hear of the obstacle before either hears of the coin set.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:obstacle+", "b:obstacle+", "a:set+", "b:set+", "a:obstacle-",
                                                 "b:obstacle-"}));
    EXPECT_TRUE(tile.Obstacles.empty());
    EXPECT_TRUE(tile.IsDirty());

    // Not the tile's: no list changes and no view hears of it, but the tile is marked.
    journal.clear();
    tile.SetIsDirty(false);
    tile.RemoveObstacle(std::make_shared<SGObstacleData>());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(tile.IsDirty());

    tile.SetIsDirty(false);
    // A new tile is already a StartTile, so this sets the value it has: no event and no dirty
    // mark. The change to Tunnel that follows produces both.
    tile.SetType(enCellType::StartTile);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(tile.IsDirty());
    tile.SetType(enCellType::Tunnel);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:type", "b:type"}));
    EXPECT_TRUE(tile.IsDirty());
}

TEST_F(SGTileDataTest, ADroppedViewHearsNothingMore) {
    SGTileData::Ref tile = std::make_shared<SGTileData>();
    {
        SGTileInstance view(tile);
        SGTileInstance other(tile);
        // Each view subscribes itself when constructed and unsubscribes when destroyed. The shared
        // pointer outside the block keeps the tile alive past both views, so the count can be
        // checked again afterwards.
        EXPECT_EQ(tile->SubscribedTiles.size(), 2u);
    }
    EXPECT_EQ(tile->SubscribedTiles.size(), 0u);
    tile->CreateNewPowerup();  // would call a freed view
}

TEST_F(SGTileDataTest, DuplicatesGoToTheEndAndKeepWhatTheGamePlays) {
    SGTileData tile;
    const SGObstacleData::Ref source = tile.CreateNewObstacle();
    source->SetRotationSpeed(30.0f);
    source->SetEndPosition({0.0f, 0.0f, -16.0f});
    source->WrapMode = "PingPong";
    source->ExtraLocationNodes.push_back({0.0f, 0.0f, 8.0f});
    source->CreateNewCoinSet();
    // A second obstacle stands after the source, so a copy inserted right behind the source would
    // not be the last element and the check on back() would fail.
    tile.CreateNewObstacle();

    const SGObstacleData::Ref copy = tile.DuplicateObstacle(*source);
    ASSERT_EQ(tile.Obstacles.size(), 3u);
    EXPECT_EQ(tile.Obstacles.back(), copy);
    EXPECT_EQ(copy->RotationSpeed(), 30.0f);
    EXPECT_EQ(copy->EndPosition(), glm::vec3(0.0f, 0.0f, -16.0f));
    EXPECT_EQ(copy->WrapMode, "PingPong");
    EXPECT_EQ(copy->ExtraLocationNodes.size(), 1u);
    // Coin sets are the exception: the source has one, but the copy starts without any.
    EXPECT_TRUE(copy->CoinSetData.empty());

    // This powerup belongs to no tile; duplicating needs just its data, and the returned copy is
    // the tile's own.
    SGPowerupData slot;
    slot.SetUseGlobalChance(true);
    EXPECT_TRUE(tile.DuplicatePowerup(slot)->UseGlobalChance());
}

TEST_F(SGTileDataTest, ObstacleSettersReportBothNodesAndIgnoreNoChange) {
    SGObstacleData obstacle;
    ObstacleEvents events;
    obstacle.SubscribedObstacles.Subscribe(&events);
    // A new obstacle already has speed 1, so this is no change. An obstacle read from a file
    // without a speed gets 0 instead, as the reading rules below show.
    obstacle.SetSpeed(1.0f);
    // NaN compares unequal to everything, itself included, so a plain "differs from the old value"
    // test would let it through.
    obstacle.SetSpeed(NAN);
    // Positions are compared with a tolerance: a millionth away from the initial end point counts
    // as unchanged and sends nothing.
    obstacle.SetEndPosition({0.0f, 0.0f, 0.000001f});
    EXPECT_EQ(events.speeds, 0);
    EXPECT_TRUE(events.positions.empty());
    obstacle.SetStartPosition({1.5f, 0.0f, 0.0f});
    obstacle.SetEndPosition({1.5f, 0.0f, 10.0f});
    ASSERT_EQ(events.positions.size(), 2u);
    EXPECT_EQ(events.positions[1].first, glm::vec3(1.5f, 0.0f, 0.0f));  // the unchanged start is sent too
    EXPECT_EQ(events.positions[1].second, glm::vec3(1.5f, 0.0f, 10.0f));
}

// Each row is a tile text with either a check for the loaded tile or, when the check is null, a
// piece of text the error must contain. Unknown cell and jump types fall back to a default, while
// a bad obstacle type, malformed coordinates or a missing powerup location end the load.
TEST_F(SGTileDataTest, ElementReadingRules) {
    using Check = std::function<void(const SGTileData&)>;
    const struct {
        const char* tile;
        Check check;  // null: the tile must not load
        const char* error = "";
    } cases[] = {
        {R"({"Name":"t","Type":"run"})", [](const SGTileData& t) { EXPECT_EQ(t.Type(), enCellType::StartTile); }},
        {R"({"Name":"t","Type":"Hill_Down"})", [](const SGTileData& t) { EXPECT_EQ(t.Type(), enCellType::Hill_Down); }},
        {R"({"Name":"t","CoinCurveData":[{"JumpType":"spring"}]})",
         [](const SGTileData& t) { EXPECT_EQ(t.CoinCurveData[0]->JumpType(), CoinCurveJumpType::STANDARD); }},
        {R"({"Name":"t","CoinCurveData":[{"JumpType":"RAMP","MinCoins":"3"}]})",
         [](const SGTileData& t) {
             EXPECT_EQ(t.CoinCurveData[0]->JumpType(), CoinCurveJumpType::RAMP);
             // The number is given as a JSON string and is still read as 3.
             EXPECT_EQ(t.CoinCurveData[0]->MinCoins(), 3);
             EXPECT_EQ(t.CoinCurveData[0]->MaxCoins(), 10);  // absent: as the track reads it
         }},
        {R"({"Name":"t","Obstacles":[{"type":"bus"}]})", nullptr, "HXObstacleType"},
        {R"({"Name":"t","Obstacles":[{"type":"BUS","locationNodes":["1,2"]}]})", nullptr, "locationNodes"},
        {R"({"Name":"t","Obstacles":[{"type":"BUS","locationNodes":["1.5,0,4"]}]})",
         [](const SGTileData& t) {
             // A single location node serves as both start and end, so the obstacle stands still.
             // Saving then writes the node twice, with two decimals: "1.5,0,4" becomes
             // "1.50,0.00,4.00" two times.
             EXPECT_EQ(t.Obstacles[0]->StartPosition(), glm::vec3(1.5f, 0.0f, 4.0f));
             EXPECT_EQ(t.Obstacles[0]->EndPosition(), glm::vec3(1.5f, 0.0f, 4.0f));
             EXPECT_NE(t.Obstacles[0]->ConstructJSONString().find(
                           R"("locationNodes":["1.50,0.00,4.00","1.50,0.00,4.00"])"),
                       std::string::npos);
         }},
        {R"({"Name":"t","Obstacles":[{"type":"BUS","idleSound":"BUS_MOVING"}]})",
         [](const SGTileData& t) {
             // A missing hit sound used to cost the obstacle its idle sound too.
             EXPECT_EQ(t.Obstacles[0]->IdleSound(), HXObstacleDefinition::IdleSound::BUS_MOVING);
             EXPECT_EQ(t.Obstacles[0]->HitSound(), HXObstacleDefinition::HitSound::DEFAULT);
         }},
        {R"({"Name":"t","Obstacles":[{"type":"BUS"}]})",
         [](const SGTileData& t) {
             EXPECT_EQ(t.Obstacles[0]->Speed(), 0.0f);
             EXPECT_EQ(t.Obstacles[0]->RotationSpeed(), 1.0f);
             EXPECT_EQ(t.Obstacles[0]->AnimationOverride(), HXObstacleDefinition::AnimationType::DEFAULT);
         }},
        {R"({"Name":"t","Powerups":[{"type":"Magnet","location":"0,0,0"}]})",
         [](const SGTileData& t) {
             // With neither chance field in the file, the powerup uses the global chance and its
             // own chance reads as 100.
             EXPECT_TRUE(t.Powerups[0]->UseGlobalChance());
             EXPECT_EQ(t.Powerups[0]->SpawnChance(), 100.0f);
             EXPECT_EQ(t.Powerups[0]->PowType(), PowerUpType::Magnet);
         }},
        {R"({"Name":"t","Powerups":[{"type":"Magnet"}]})", nullptr, "location"},
        {R"({"Name":"t","CoinSetData":[{"CoinNumOffset":"2.5","Curved":"yes"}]})",
         [](const SGTileData& t) {
             // "2.5" is not a whole number; it gives 0, neither cut to 2 nor failing the tile.
             EXPECT_EQ(t.CoinSetData[0]->CoinNumOffset(), 0);
             EXPECT_TRUE(t.CoinSetData[0]->Curved());
         }},
        {R"({"Name":"t","CoinSetData":[{"Position":"a,b,c"}]})", nullptr, "coin set 0"},
    };
    for (const auto& c : cases) {
        // Adds the row's text to any failure inside this iteration, since the rows share the same
        // assertions.
        SCOPED_TRACE(c.tile);
        auto doc = Parse(c.tile);
        auto tile = SGTileData::CreateFromJSONNode(doc.root());
        // Loading must succeed exactly when the row has a check. A mismatch ends the test here,
        // before the code below reads an error or a tile that does not exist.
        ASSERT_EQ(tile.ok(), bool(c.check)) << (tile ? "" : tile.error());
        if (!c.check) {
            EXPECT_NE(tile.error().find(c.error), std::string::npos) << tile.error();
            continue;
        }
        // Reading fills in the fields, yet a tile fresh from a file must not count as changed.
        EXPECT_FALSE((*tile)->IsDirty());
        c.check(**tile);
    }
}

TEST_F(SGTileDataTest, CoinPositionsNoSetLaysOutAreKeptAsSingleCoins) {
    // The first four are the set's own; the fifth belongs to no set.
    auto doc = Parse(R"({"Name":"t","CoinSetData":[{"Position":"0,0.5,0"}],
        "CoinLocations":["0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00","1.50,0.50,-3.00"]})");
    auto tile = SGTileData::CreateFromJSONNode(doc.root());
    ASSERT_TRUE(tile.ok()) << tile.error();
    ASSERT_EQ((*tile)->CoinData.size(), 1u);
    // Four coins over a length of 8 stand 8 / 3 = 2.67 apart, which gives z 0, 2.67, 5.33 and 8
    // from the set's position. The coin at z -3 matches none of these and becomes a single coin.
    EXPECT_EQ((*tile)->CoinData[0]->Position(), glm::vec3(1.5f, 0.5f, -3.0f));
    EXPECT_FALSE(log.contains("other coin settings"));
    // Saving writes the set's coins first and the single coin after them, which gives back the
    // list that was read.
    EXPECT_NE((*tile)->ConstructJSONString().find(
                  R"("CoinLocations":["0.00,0.50,0.00","0.00,0.50,2.67","0.00,0.50,5.33","0.00,0.50,8.00","1.50,0.50,-3.00"])"),
              std::string::npos);
}

// A file written under other coin settings: which positions were a set's cannot be told,
// so every one is kept (as loose coins) and the log says so; none is ever dropped.
TEST_F(SGTileDataTest, UnderOtherCoinSettingsEveryCoinPositionOfTheFileIsKept) {
    // Written under 4 coins per set of length 8: the set's four, then two loose coins.
    const std::vector<std::string> written = {"0.00,0.50,0.00", "0.00,0.50,2.67", "0.00,0.50,5.33",
                                              "0.00,0.50,8.00", "1.50,0.50,-3.00", "-1.50,0.50,12.00"};
    std::string list;
    // Builds the inside of a JSON array: the first entry opens with a quote, later ones with a
    // comma and a quote.
    for (const std::string& p : written) list += (list.empty() ? "\"" : ",\"") + p + "\"";
    const std::string coinSet = R"([{"Position":"0,0.5,0"}])";
    const std::string tileText = R"({"Name":"t","CoinSetData":)" + coinSet + R"(,"CoinLocations":[)" + list + "]}";
    const std::string obstacleText =
        R"({"Name":"t","Obstacles":[{"type":"BUS","CoinSetData":)" + coinSet + R"(,"CoinLocations":[)" + list + "]}]}";
    const struct {
        float length;
        int perSet;
        size_t loose;  // coins kept outside the set
    } cases[] = {{8, 4, 2}, {8, 6, 6}, {8, 3, 6}, {12, 4, 6}};
    // Just the first row has the settings the file was written under, so its set accounts for four
    // of the six positions and two stay loose. The other rows change the count or the length, and
    // all six stay.
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length) + ", " + std::to_string(c.perSet) + " per set");
        // Each row starts from the same settings before its own are applied, so the rows do not
        // depend on their order.
        SGCoinSettings::Reset();
        ASSERT_TRUE(SGCoinSettings::Apply(SGCoinSettings::kStartHeightCurve, c.length, c.perSet));
        // Without this, a message logged for an earlier row could satisfy or break the check
        // below.
        log.clear();
        // The parsed document is a temporary that lives until the end of this statement, so its
        // root stays valid for the whole call.
        auto tile = SGTileData::CreateFromJSONNode(Parse(tileText).root());
        ASSERT_TRUE(tile.ok()) << tile.error();
        EXPECT_EQ((*tile)->CoinData.size(), c.loose);
        const bool differ = c.loose != 2;
        // Checked both ways: the message must appear when the settings differ and must be absent
        // when they match.
        EXPECT_EQ(log.contains("written under other coin settings; 6 that its coin sets do not lay out now are kept"), differ);
        const std::string saved = (*tile)->ConstructJSONString();
        // The quotes are part of the search text, so a position cannot match as the tail of
        // another, as 1.50 would inside -1.50.
        for (const std::string& p : written) EXPECT_NE(saved.find("\"" + p + "\""), std::string::npos) << p << " was lost";

        // The same positions under an obstacle: there the loose ones are kept in the obstacle's
        // LooseCoinLocations and not in the tile's CoinData, and saving the tile must write them
        // out again as well.
        auto onObstacle = SGTileData::CreateFromJSONNode(Parse(obstacleText).root());
        ASSERT_TRUE(onObstacle.ok()) << onObstacle.error();
        EXPECT_EQ((*onObstacle)->Obstacles[0]->LooseCoinLocations.size(), c.loose);
        const std::string obstacleSaved = (*onObstacle)->ConstructJSONString();
        for (const std::string& p : written) EXPECT_NE(obstacleSaved.find("\"" + p + "\""), std::string::npos) << p << " was lost";
    }
}

}  // namespace
