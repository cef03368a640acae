/*
 * Checks the table that maps a rank level to a badge sprite, first with a hand-made list, then
 * with the shipped data, then with texts that must be refused. The component fills its map only
 * when the first frame starts it, so a frame has to run between creating it and looking up a
 * badge. A separate test loads the letter and portrait textures.
 */
#include <set>

#include "engine/core/GameObject.h"
#include "game/foundation/TextureResource.h"
#include "game/profile/MissionBadges.h"
#include "game/profile/ProgressionTest.h"

namespace {

struct MissionBadgesTest : ProgressionTest {
    void TearDown() override {
        // The instance is static and would otherwise carry over into the next test.
        MissionBadges::Reset();
        ProgressionTest::TearDown();
    }
};

TEST_F(MissionBadgesTest, LevelsMapToBadgesOnceStarted) {
    // Level 2 is listed twice on purpose, and "soon" is the fallback for levels without a badge.
    auto* badges = engine::GameObject::create("Badges")->addComponent<MissionBadges>(
        std::vector<MissionBadges::Badge>{{{1, 2}, "b1"}, {{3}, "b2"}, {{2}, "dup"}}, "soon");
    EXPECT_EQ(MissionBadges::Instance, badges);
    EXPECT_EQ(badges->GetBadgeAtLevel(1), "soon") << "before start the map is empty";
    frames(1);
    EXPECT_EQ(badges->GetBadgeAtLevel(1), "b1");
    EXPECT_EQ(badges->GetBadgeAtLevel(2), "b1");  // the first listing wins
    EXPECT_TRUE(log.contains("level 2 is listed by both b1 and dup"));
    EXPECT_EQ(badges->GetBadgeAtLevel(3), "b2");
    EXPECT_EQ(badges->GetBadgeAtLevel(4), "soon");
}

TEST_F(MissionBadgesTest, ShippedBadgesCoverEveryRankTheSetsReachAndTheirTexturesExist) {
    auto* badges = engine::GameObject::create("Badges")->addComponent<MissionBadges>();
    frames(1);
    ASSERT_FALSE(badges->AllBadges.empty());
    // The panel shows rank + 1 and rank + 2; the rank ends at 29.
    for (int level = 1; level <= 31; ++level) {
        const std::string& sprite = badges->GetBadgeAtLevel(level);
        auto tex = TextureResource::Load(sprite);
        EXPECT_TRUE(tex.ok()) << "level " << level << ": " << tex.error();
        // Levels 1 to 30 need a badge of their own. Level 31, which is 29 + 2, may show the
        // fallback, but its texture must still load.
        if (level <= 30) {
            EXPECT_NE(sprite, badges->moreComingSoon) << level;
        }
    }
    EXPECT_FALSE(log.contains("listed by both"));
}

TEST_F(MissionBadgesTest, BadBadgeFilesNameTheProblem) {
    // In the last text 1.5 is a valid JSON number but not a whole level, so the error has to point
    // at that badge by its index.
    for (auto [text, expect] : {std::pair{"{}", "version"}, std::pair{R"({"version":1})", "moreComingSoon"},
                                std::pair{R"({"version":1,"moreComingSoon":"s","badges":[{"sprite":"a","levels":[1.5]}]})",
                                          "badges[0]"}}) {
        auto r = MissionBadges::ParseBadges(text, "badges.json");
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().find("badges.json"), std::string::npos);
        EXPECT_NE(r.error().find(expect), std::string::npos) << r.error();
    }
}

TEST(ProgressionArt, EveryLetterAndPortraitTextureLoads) {
    for (char c = 'a'; c <= 'z'; ++c) {
        auto tex = TextureResource::Load(std::string("Letters/") + c);
        ASSERT_TRUE(tex.ok()) << tex.error();
        EXPECT_EQ((*tex)->width(), 128);
    }
    auto rivals = LeaderboardController::LoadRivals(LeaderboardController::DefaultRivalsPath);
    ASSERT_TRUE(rivals.ok());
    for (const auto& p : rivals->portraits) EXPECT_TRUE(TextureResource::Load(p).ok()) << p;
}

}  // namespace
