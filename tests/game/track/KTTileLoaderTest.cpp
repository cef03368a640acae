#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelDataFixture.h"

namespace {

class KTTileLoaderTest : public LevelDataFixture {
protected:
    const KTTile& LoadOne(const std::string& tileJson) {
        engine::Status status = tiles->LoadDocument(TilesDoc(tileJson), "test_tiles");
        EXPECT_TRUE(status.ok()) << status.error();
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
    EXPECT_EQ(arc.MinCoins, 6);
    EXPECT_EQ(arc.MaxCoins, 10);
    EXPECT_FALSE(arc.FromCenter);

    ASSERT_EQ(tile.Powerups.size(), 1u);
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::Magnet);
    EXPECT_FLOAT_EQ(tile.Powerups[0].Chance, 100.0f);
    EXPECT_TRUE(tile.Powerups[0].UseGlobalChance);
    EXPECT_EQ(tile.Powerups[0].Position, glm::vec3(0.0f));

    ASSERT_EQ(tile.Obstacles.size(), 1u);
    const HXObstacleDefinition& taxi = tile.Obstacles[0];
    EXPECT_EQ(taxi.Type, HXObstacleType::TAXI);
    EXPECT_EQ(taxi.NodeWrapMode, WrapMode::Once);
    EXPECT_FLOAT_EQ(taxi.RotationSpeed, 1.0f);
    EXPECT_EQ(taxi.animationToPlay, HXObstacleDefinition::AnimationType::DEFAULT);
    EXPECT_EQ(taxi.hitSoundToPlay, HXObstacleDefinition::HitSound::DEFAULT);
    EXPECT_EQ(taxi.idleSoundToPlay, HXObstacleDefinition::IdleSound::DEFAULT);
    EXPECT_TRUE(taxi.RotationNodes.empty());
}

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
    EXPECT_EQ(tile.Powerups[0].Type, PowerUpType::DoubleJump);
    EXPECT_FLOAT_EQ(tile.Powerups[0].Chance, 25.5f);
    EXPECT_FALSE(tile.Powerups[0].UseGlobalChance);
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
    const std::string mover = R"("activationDistance":50,"rotationActivationDistance":0,"speed":2)";
    struct Case {
        const char* label;
        std::string tile;
        std::vector<std::string> fragments;
    };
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
        const std::string doc = TilesDoc(R"({"Name":"Fine","Type":"Run"},)" + c.tile);
        engine::Status status = tiles->LoadDocument(doc, "dir/tiles.json");
        ASSERT_FALSE(status.ok()) << c.label;
        const std::string& message = status.error();
        EXPECT_NE(message.find("dir/tiles.json"), std::string::npos) << c.label << ": " << message;
        EXPECT_NE(message.find("tile 1 \"T\""), std::string::npos) << c.label << ": " << message;
        for (const std::string& fragment : c.fragments)
            EXPECT_NE(message.find(fragment), std::string::npos) << c.label << ": " << message << " lacks " << fragment;
        EXPECT_TRUE(log.contains(message)) << c.label;
    }
}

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
    const KTTile::Ref a = tiles->dict.at("A");

    // Bad halfway through: the good tiles before the fault must not leak in.
    EXPECT_FALSE(tiles->LoadDocument(TilesDoc(R"({"Name":"C","Type":"Run"},{"Name":"D","Type":"nope"})"), "t").ok());
    EXPECT_EQ(tiles->dict.size(), 2u);
    EXPECT_EQ(tiles->dict.at("A"), a);
    EXPECT_EQ(tiles->dict.count("C"), 0u);

    EXPECT_FALSE(tiles->LoadDocument("{\"Tiles\":[{\"Name\":\"Unclosed}]}", "broken.json").ok());
    EXPECT_EQ(tiles->dict.size(), 2u);
    EXPECT_TRUE(log.contains("broken.json")) << "parse errors name the file";
    EXPECT_FALSE(tiles->LoadDocument("{\"Tiles\":{\"Name\":\"A\"}}", "t").ok());
    EXPECT_EQ(tiles->dict.size(), 2u);

    // Loading again is a fresh catalogue, not "name already present".
    ASSERT_TRUE(tiles->LoadDocument(TilesDoc(R"({"Name":"A","Type":"Hill_Down"})"), "t").ok());
    ASSERT_EQ(tiles->dict.size(), 1u);
    EXPECT_EQ(tiles->dict.at("A")->Type, enCellType::Hill_Down);
    EXPECT_EQ(a->Type, enCellType::Run) << "tiles already handed out are not changed by a reload";
}

TEST_F(KTTileLoaderTest, StaticLoadNeedsTheSceneComponent) {
    engine::Resources::setRoot(RUNNER_TEST_DATA_DIR "/track");
    ASSERT_TRUE(KTTileLoader::Load("ServerData_tiles").ok());
    EXPECT_EQ(KTTileLoader::tileList()->size(), 2u);
    EXPECT_FALSE(KTTileLoader::Load("NoSuchDocument").ok());
    EXPECT_TRUE(log.contains("JSON/LevelData/NoSuchDocument"));

    engine::GameObject::destroyImmediate(&tiles->gameObject());
    EXPECT_EQ(KTTileLoader::tileList(), nullptr);
    EXPECT_FALSE(KTTileLoader::Load("ServerData_tiles").ok());
}

TEST(KTTileStraightEmpty, IsAPlainRunTile) {
    KTTile::Reset();
    ASSERT_TRUE(KTTile::StraightEmpty);
    EXPECT_EQ(KTTile::StraightEmpty->Name, "Straight empty");
    EXPECT_EQ(KTTile::StraightEmpty->Type, enCellType::Run);
    EXPECT_TRUE(KTTile::StraightEmpty->CoinLocations.empty());
    EXPECT_TRUE(KTTile::StraightEmpty->Obstacles.empty());
}

}  // namespace
