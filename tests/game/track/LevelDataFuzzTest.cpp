// The shipped level documents, mutated the way a careless hand or another build would
// (values of another JSON type, numbers at the ends of the float and int ranges, keys
// dropped, lists blown up, the top level replaced): every load ends, every rejection names
// the file it rejects, and what loads can be played without a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildInfo.h"
#include "LevelDataFixture.h"
#include "TrackFixture.h"

namespace {

using nlohmann::json;

json Shipped(const char* name) {
    std::ifstream in(std::filesystem::path(build_info::kResourceDir) / "JSON/LevelData" / name);
    return json::parse(in);
}

void Collect(const json& node, const json::json_pointer& at, std::vector<json::json_pointer>& out) {
    out.push_back(at);
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) Collect(it.value(), at / it.key(), out);
    } else if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i) Collect(node[i], at / i, out);
    }
}

// One mutation of `doc`, chosen by `rng`; the same seed gives the same mutation.
void Mutate(json& doc, std::mt19937& rng) {
    std::vector<json::json_pointer> nodes;
    Collect(doc, json::json_pointer(), nodes);
    const auto pick = [&rng](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const json::json_pointer at = nodes[pick(nodes.size())];
    json& node = doc[at];
    static const std::vector<json> kOtherTypes = {json::array(), json::object(), 7, "x", nullptr, true,
                                                  json::array({"0,0,0"}), json::object({{"Name", "A"}})};
    static const std::vector<std::string> kNumbers = {"1e30",     "-1e30", "1e39",  "3.5e38", "2147483647",
                                                      "-2147483648", "4294967296", "99999999", "-1", "nan",
                                                      "inf", "1e-45", "1,5", "0x10", "-0"};
    static const std::vector<std::string> kVectors = {"0,1e30,0", "-1e30,0,0", "0,0,3e38", "1,2", "a,b,c",
                                                      "0,0,0,0", ",,", "nan,0,0", "0,-2147483648,0"};
    switch (pick(8)) {
        case 0:
            node = kOtherTypes[pick(kOtherTypes.size())];
            break;
        case 1:
        case 2: {
            const std::string& number = kNumbers[pick(kNumbers.size())];
            // Bare where JSON can write it, quoted otherwise: the documents allow both.
            if (pick(2) == 0 && json::accept(number)) node = json::parse(number);
            else node = number;
            break;
        }
        case 3:
            node = kVectors[pick(kVectors.size())];
            break;
        case 4:
            if (at.empty()) {
                node = json::array({node});
            } else {
                json& parent = doc[at.parent_pointer()];
                if (parent.is_object()) parent.erase(at.back());
                else parent.erase(parent.begin() + static_cast<long>(std::stoul(at.back())));
            }
            break;
        case 5:
            // A list copied to a thousand entries: bounded, but far past every limit.
            if (node.is_array() && !node.empty()) {
                const json first = node[0];
                while (node.size() < 1000) node.push_back(first);
            } else {
                node = json::array();
            }
            break;
        case 6:
            if (node.is_array()) node.clear();
            else if (node.is_object()) node = json::array({node});
            else node = "";
            break;
        default:
            if (node.is_string()) node = node.get<std::string>() + "x";
            else node = json::object();
            break;
    }
}

constexpr const char* kTilesOrigin = "fuzz/ServerData_Tiles.json";
constexpr const char* kSegmentsOrigin = "fuzz/ServerData_Segments.json";

class LevelDataFuzzTest : public LevelDataFixture {};

TEST_F(LevelDataFuzzTest, MutatedShippedDocumentsLoadOrAreRejectedNamingTheirFile) {
    const json shippedTiles = Shipped("ServerData_tiles.json");
    const json shippedSegments = Shipped("ServerData_segments.json");
    const std::string tilesText = shippedTiles.dump();
    const std::string segmentsText = shippedSegments.dump();
    int rejected = 0;
    for (int i = 0; i < 400; ++i) {
        std::mt19937 rng(static_cast<unsigned>(i));
        const bool mutateTiles = i % 2 == 0;
        json doc = mutateTiles ? shippedTiles : shippedSegments;
        Mutate(doc, rng);
        const std::string text = doc.dump();
        engine::Status tileLoad = tiles->LoadDocument(mutateTiles ? text : tilesText, kTilesOrigin);
        if (!tileLoad) {
            ASSERT_TRUE(mutateTiles) << "the shipped tiles must load: " << tileLoad.error();
            EXPECT_EQ(tileLoad.error().rfind(std::string(kTilesOrigin) + ": ", 0), 0u) << i << ": " << tileLoad.error();
            ++rejected;
            continue;
        }
        engine::Status segmentLoad = KTSegmentLoader::LoadDocument(mutateTiles ? segmentsText : text, kSegmentsOrigin, false);
        if (!segmentLoad) {
            // Shipped segments over mutated tiles may miss a tile: the message says where it looked.
            const std::string& message = segmentLoad.error();
            EXPECT_EQ(message.rfind(std::string(kSegmentsOrigin) + ": ", 0), 0u) << i << ": " << message;
            if (mutateTiles) {
                EXPECT_NE(message.find(kTilesOrigin), std::string::npos) << i << ": " << message;
            }
            ++rejected;
        }
    }
    // Most mutations break something; a fuzz that rejects nothing mutates nothing.
    EXPECT_GT(rejected, 100);
}

// What the loaders accept is played: the street is built from it and ridden for a while.
class LevelDataFuzzPlayTest : public TrackFixture {};

TEST_F(LevelDataFuzzPlayTest, AcceptedMutationsBuildAndRideWithoutACrash) {
    const json tiles = Shipped("ServerData_tiles.json");
    const json segments = Shipped("ServerData_segments.json");
    const std::filesystem::path folder = engine::Resources::root() / "JSON/LevelData";
    int played = 0;
    for (int i = 1000; i < 1200 && played < 12; ++i) {
        std::mt19937 rng(static_cast<unsigned>(i));
        json tileDoc = tiles;
        json segmentDoc = segments;
        Mutate(i % 2 ? segmentDoc : tileDoc, rng);
        ResetStatics();
        engine::Random::initState(1234);
        PlayerData::SetCompletedTutorial(true);
        PlayerData::SetPlayedBefore(true);
        std::ofstream(folder / "ServerData_tiles.json") << tileDoc.dump();
        std::ofstream(folder / "ServerData_segments.json") << segmentDoc.dump();
        engine::Resources::clearCache();
        MainScene::Build();
        frames(1);
        if (!LevelDataSource::LoadFailure.empty()) {
            EXPECT_NE(LevelDataSource::LoadFailure.find("JSON/LevelData/ServerData_"), std::string::npos)
                << i << ": " << LevelDataSource::LoadFailure;
            continue;
        }
        ASSERT_NE(csVelmor::Instance, nullptr);
        ASSERT_TRUE(csVelmor::Instance->StartedUp()) << i;
        csVelmor::Instance->StartNewGame();
        frames(240);
        ++played;
    }
    EXPECT_GE(played, 6) << "too few mutations were accepted to be played";
}

}  // namespace
