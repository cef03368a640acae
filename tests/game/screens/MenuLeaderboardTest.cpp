// The weekly league screens in the game scene the runner builds, on a fixed clock, and the
// end-of-week payment killed at each of its writes.
#include <sstream>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/profile/CharacterData.h"
#include "engine/ui/ScrollRect.h"
#include "game/profile/LeaderboardController.h"
#include "game/screens/MenuLeaderboard.h"
#include "game/screens/MenuLeaderboardEnd.h"
#include "game/ui/UIBurstParticles.h"
#include "support/KillBetweenWrites.h"
#include "tests/game/screens/StoreScreenTest.h"
#include "tests/game/screens/StoreTest.h"

namespace {

using LC = LeaderboardController;

struct Rival {
    const char* name;
    int score;
    bool inRunOnly = false;
};

class MenuLeaderboardTest : public StoreScreenTest {
protected:
    // The main menu up with these rivals, in this order, and the week's best.
    void LoadLeague(std::vector<Rival> rivals, int best) {
        LoadMenus();
        std::vector<LC::Data>& list = LC::instance->dataList;
        list.clear();
        for (const Rival& r : rivals) list.push_back({r.name, r.score, r.score, r.inRunOnly});
        for (size_t i = 0; i < list.size(); ++i) list[i].SetCurrentScore(rivals[i].score);
        LC::SetWeekBestScore(best);
    }
    MenuLeaderboard* Open() {
        menus().DisplayLeaderboardMenu();
        ScreenDriver::Frames(1);
        return menus().leaderboardMenu;
    }
    // The names on the shown rows of a tier, top down.
    static std::string Tier(const char* tier) {
        engine::GameObject* box = ScreenDriver::Control(menus().leaderboardMenu, std::string("Scroll/Viewport/Content/") + tier);
        std::string names;
        if (!box) return "<no " + std::string(tier) + ">";
        for (size_t i = 0; i < box->transform().childCount(); ++i) {
            engine::GameObject& row = box->transform().child(i)->gameObject();
            engine::Transform* name = row.transform().find("Name");
            if (!row.activeInHierarchy() || !name) continue;
            names += (names.empty() ? "" : " ") + name->gameObject().getComponent<engine::ui::Text>()->text();
        }
        return names;
    }
    static std::string Tiers() {
        return std::string("champion: ") + Tier("Champion") + " | gold: " + Tier("Gold") + " | silver: " + Tier("Silver") +
               " | bronze: " + Tier("Bronze");
    }
};

}  // namespace

TEST_F(MenuLeaderboardTest, RivalsAndThePlayerFallIntoTiersInListOrder) {
    const struct {
        const char* what;
        std::vector<Rival> rivals;
        int best;
        const char* tiers;
    } cases[] = {
        {"best equal to the champion's score", {{"Ace", 900000}, {"Bo", 300000}}, 900000,
         "champion: You | gold: Ace | silver: Bo | bronze: "},
        {"the champion's score below gold lists it one tier lower", {{"Ace", 500000}, {"Bo", 300000}}, 500000,
         "champion: You | gold:  | silver: Ace Bo | bronze: "},
        {"a best one point below gold heads silver", {{"Ace", 2000000}, {"Bo", 900000}, {"Cy", 500000}}, 882990,
         "champion: Ace | gold: Bo | silver: You Cy | bronze: "},
        {"each rival steps down one tier only",
         {{"Ace", 2000000}, {"Bo", 900000}, {"Cy", 100000}, {"Di", 50000}}, 10,
         "champion: Ace | gold: Bo | silver: Cy | bronze: Di You"},
        {"a rival of the run alone has no row", {{"Ace", 2000000}, {"Ghost", 950000, true}, {"Bo", 900000}}, 920000,
         "champion: Ace | gold: You Bo | silver:  | bronze: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLeague(c.rivals, c.best);
        Open();
        EXPECT_EQ(Tiers(), c.tiers);
        // Shown again, the list is built anew, not added to.
        menus().leaderboardMenu->Show();
        EXPECT_EQ(Tiers(), c.tiers);
    }
}

// Each header is kept last in its tier so it draws over the top of the first row, yet is laid
// out at the top; the player's row sits right behind the rivals that outscore it, and is put
// back there over the frames after the show, shown again too.
TEST_F(MenuLeaderboardTest, HeadersDrawLastOverTheirTierAndThePlayersRowKeepsItsPlace) {
    LoadLeague({{"Ace", 2000000}, {"Bo", 1500000}, {"Cy", 950000}, {"Di", 900000}, {"Ed", 300000}}, 920000);
    MenuLeaderboard* screen = Open();
    const auto container = [screen](const char* tier) {
        return &ScreenDriver::Control(screen, std::string("Scroll/Viewport/Content/") + tier)->transform();
    };
    const auto top = [](engine::Transform& t) { return -t.gameObject().getComponent<engine::ui::RectTransform>()->anchoredPosition().y; };
    engine::Transform& player = screen->playerItem->transform();
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        ASSERT_EQ(Tiers(), "champion: Ace | gold: Bo Cy You Di | silver: Ed | bronze: ");
        for (const char* tier : {"Champion", "Gold", "Silver", "Bronze"}) {
            SCOPED_TRACE(tier);
            engine::Transform* box = container(tier);
            engine::Transform& header = *box->child(box->childCount() - 1);
            EXPECT_EQ(header.gameObject().name(), std::string(tier) + "Header");
            EXPECT_EQ(top(header), 0.0f);
            for (size_t i = 0; i + 1 < box->childCount(); ++i) {
                engine::Transform& row = *box->child(i);
                if (!row.gameObject().activeSelf()) continue;
                EXPECT_GT(top(row), 0.0f);
                EXPECT_LT(top(row), header.gameObject().getComponent<engine::ui::RectTransform>()->sizeDelta().y)
                    << "the first row starts under the header's lower edge";
                break;
            }
        }
        // The template, then Bo and Cy: the player's row third, just above Di's.
        EXPECT_EQ(player.siblingIndex(), 3);
        EXPECT_LT(top(*container("Gold")->child(2)), top(player));
        EXPECT_LT(top(player), top(*container("Gold")->child(4)));

        // Pushed out of place in the first frame, the row is back within three.
        player.setAsLastSibling();
        ScreenDriver::Frames(4);
        EXPECT_EQ(player.siblingIndex(), 3);
        EXPECT_EQ(Tiers(), "champion: Ace | gold: Bo Cy You Di | silver: Ed | bronze: ");
        screen->Show();
    }
}

// Every rider has a league portrait of its own, and the player's row wears the chosen one's.
TEST_F(MenuLeaderboardTest, ThePlayersRowShowsTheChosenRidersPortrait) {
    LoadLeague({{"Ace", 2000000}, {"Bo", 300000}}, 1000);
    ASSERT_FALSE(CharacterData::characterDataList.empty());
    for (const CharacterData::Data& rider : CharacterData::characterDataList) {
        SCOPED_TRACE(rider.name);
        PlayerData::SetCharacterSelected(static_cast<int>(rider.characterId));
        MenuLeaderboard* screen = Open();
        auto* portrait = ScreenDriver::Control(screen, "Scroll/Viewport/Content/Bronze/Player/Portrait")->getComponent<engine::ui::Image>();
        ASSERT_NE(portrait, nullptr);
        ASSERT_NE(portrait->sprite(), nullptr);
        EXPECT_EQ(portrait->sprite()->name(), rider.leaderboardSprite);
        menus().PopMenu();
    }
}

TEST_F(MenuLeaderboardTest, TierButtonsOpenTheirRewardAndBackClosesItFirst) {
    LoadLeague({{"Ace", 1500000}, {"Bo", 300000}}, 1000);
    MenuLeaderboard* screen = Open();
    const struct {
        const char* tier;
        const char* title;
        const char* amount;
        const char* points;
    } cases[] = {
        {"Champion", "Champion Reward", "+10000", "1500001"},
        {"Gold", "Gold Reward", "+5000", "882991"},
        {"Silver", "Silver Reward", "+3000", "213976"},
        {"Bronze", "Bronze Reward", "+1000", "0"},
    };
    auto* scroll = ScreenDriver::Control(screen, "Scroll")->getComponent<engine::ui::ScrollRect>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        // Scrolled so the header is in view, as the player would drag the list.
        if (std::string(c.tier) == "Bronze") scroll->setVerticalNormalizedPosition(0.0f);
        ScreenDriver::Frames(1);
        Tap(screen, std::string("Scroll/Viewport/Content/") + c.tier + "/" + c.tier + "Header/Info");
        ASSERT_TRUE(Showing(screen, "RewardPopup"));
        EXPECT_EQ(TextAt(screen, "RewardPopup/Title"), c.title);
        EXPECT_EQ(TextAt(screen, "RewardPopup/Amount"), c.amount);
        EXPECT_EQ(TextAt(screen, "RewardPopup/Points"),
                  std::string("<color=\"yellow\">") + c.points + "</color> Points to Qualify");
        Tap(screen, "RewardPopup/Close");
        EXPECT_FALSE(Showing(screen, "RewardPopup"));
    }
    Tap(screen, "Scroll/Viewport/Content/Bronze/BronzeHeader/Info");
    Back();
    EXPECT_FALSE(Showing(screen, "RewardPopup"));
    EXPECT_EQ(Top(), screen) << "the first back closes the popup only";
    Back();
    EXPECT_EQ(Top(), menus().mainMenu2);
}

// The list opens at its top, the champion first, and after a long look slides slowly down and
// back on its own; a drag by hand leaves it where the player put it for as long again, and the
// next visit opens at the top again.
TEST_F(MenuLeaderboardTest, TheListShowsItselfSlowlyFromTheTopAndWaitsForAHandDrag) {
    LoadMenus();
    MenuLeaderboard* screen = Open();
    auto* scroll = ScreenDriver::Control(screen, "Scroll")->getComponent<engine::ui::ScrollRect>();
    auto* content = engine::ui::RectTransform::of(*ScreenDriver::Control(screen, "Scroll/Viewport/Content"));
    const float hidden = content->rect().height() - scroll->viewport()->rect().height();
    ASSERT_GT(hidden, 200.0f) << "the shipped league is longer than its view";
    const auto down = [&] { return content->anchoredPosition().y; };  // how far the list is scrolled
    EXPECT_NEAR(down(), 0.0f, 0.5f) << "opens at the top";
    Wait(7.5f);
    EXPECT_NEAR(down(), 0.0f, 0.5f) << "a long look before the first move";
    Wait(1.5f);
    EXPECT_GT(down(), 20.0f);
    EXPECT_LT(down(), hidden * 0.5f - 20.0f) << "moving slowly, not jumping";
    Wait(2.0f);
    EXPECT_NEAR(down(), hidden * 0.5f, 0.5f) << "the first stop: half way down";

    ASSERT_TRUE(driver.Drag(screen, "Scroll", glm::vec2(0.0f, 60.0f), 30)) << driver.LastError();
    float left = -1.0f;
    // The list glides on a little after the finger lifts; it rests from then on.
    ASSERT_TRUE(ScreenDriver::FramesUntil([&] { return std::exchange(left, down()) == left; }, 300));
    EXPECT_GT(left, hidden * 0.5f + 20.0f) << "the drag moved it";
    Wait(7.0f);
    EXPECT_NEAR(down(), left, 0.5f) << "held where the player left it";
    Wait(3.5f);
    EXPECT_GT(down(), left + 20.0f) << "then on to the bottom";

    Back();
    ASSERT_EQ(Top(), menus().mainMenu2);
    Wait(12.0f);
    Open();
    EXPECT_NEAR(down(), 0.0f, 0.5f) << "the next visit opens at the top";
    Wait(7.5f);
    EXPECT_NEAR(down(), 0.0f, 0.5f) << "and waits again";
}

TEST_F(MenuLeaderboardTest, TheWeeksCountdownReadsTheTimeLeft) {
    LoadLeague({{"Ace", 1500000}}, 1000);
    const DateTime end = LC::StartDate().AddDays(7);
    const struct {
        TimeSpan left;
        const char* shown;
    } cases[] = {
        {TimeSpan(27, 0, 0), "1d 3h Left"},
        {TimeSpan(2, 5, 0), "2h 5m"},
        {TimeSpan(0, 59, 10), "59m 10s"},
        {TimeSpan(0, 0, 30), "Ending Soon!"},
    };
    MenuLeaderboard* screen = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        GameClock::SetNow(end - c.left);
        screen = Open();
        Wait(1.0f);
        EXPECT_EQ(TextAt(screen, "Header/Timer"), c.shown);
        EXPECT_EQ(TextAt(screen, "Header/Week"), "Week 1");
        menus().PopMenu();
    }
}

// The week runs out with the screen open: the week turns, the screen rebuilds with the end
// popup, which pays last week's gold once as it shows; claiming closes it.
TEST_F(MenuLeaderboardTest, TheWeeksEndPaysItsTierOnce) {
    LoadLeague({{"Ace", 2000000}, {"Bo", 300000}}, 882991);
    GameClock::SetNow(LC::StartDate().AddDays(7) - TimeSpan(0, 0, 2));
    MenuLeaderboard* screen = Open();
    const int coins = PlayerData::Coins();
    GameClock::Advance(TimeSpan(0, 0, 3));
    MenuLeaderboardEnd* end = menus().leaderboardEndMenu;
    ASSERT_TRUE(ScreenDriver::FramesUntil([end] { return Top() == end; }, 180)) << "no end popup at the week's end";
    EXPECT_TRUE(screen->IsPanelShowing()) << "the popup lies over the league";
    EXPECT_EQ(TextAt(end, "ScoreHolder/Finished"), "You finished in Gold last week!");
    EXPECT_EQ(TextAt(end, "ScoreHolder/Score"), "882,991");
    EXPECT_EQ(PlayerData::Coins(), coins + 5000) << "paid as the popup shows";
    EXPECT_EQ(LC::OldWeekBestScore(), -1);
    EXPECT_EQ(Tier("Bronze"), "You") << "the new week's best is 0";

    Tap(end, "ScoreHolder/Continue");
    EXPECT_FALSE(Showing(end, "ClaimHolder/Claim")) << "the claim button waits for the page to grow";
    Wait(0.6f);
    EXPECT_EQ(TextAt(end, "ClaimHolder/Scaler/ClaimPrice"), "5,000");
    engine::GameObject* sparks = ScreenDriver::Control(end, "ClaimHolder/Scaler/Burst");
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->getComponent<UIBurstParticles>()->particleList.size(), 18u) << "the pay-out shows with a burst";
    Tap(end, "ClaimHolder/Claim");
    EXPECT_EQ(Top(), screen);
    EXPECT_EQ(PlayerData::Coins(), coins + 5000) << "the claim button does not pay again";
    menus().PopMenu();
    Open();
    EXPECT_EQ(Top(), screen) << "no result waits any more";
    EXPECT_EQ(PlayerData::Coins(), coins + 5000);
}

// Last week's coins fly from their price into the coin counter of the league's bar, which
// comes back as the popup closes; nothing flies while the popup hides the bar.
TEST_F(MenuLeaderboardTest, TheClaimedCoinsFlyToTheLeaguesTopBar) {
    LoadLeague({{"Ace", 2000000}}, 0);
    LC::SetOldWeekBestScore(300000);
    MenuLeaderboard* screen = Open();
    MenuLeaderboardEnd* end = menus().leaderboardEndMenu;
    ASSERT_EQ(Top(), end);
    EXPECT_FALSE(menus().topBar->panel->activeSelf()) << "the popup hides the bar";
    Tap(end, "ScoreHolder/Continue");
    Wait(0.6f);
    EXPECT_EQ(FollowTheCoins().flown, 0u) << "nothing flies before the claim";
    Tap(end, "ClaimHolder/Claim");
    EXPECT_EQ(Top(), screen);
    EXPECT_TRUE(menus().topBar->panel->activeSelf());
    const CoinFlight flight = FollowTheCoins();
    EXPECT_EQ(flight.flown, 12u);
    EXPECT_EQ(flight.reached, 12u) << "each reaches the counter";
    EXPECT_EQ(flight.from, PartAt(end, "ClaimHolder/Scaler/ClaimPrice"));
}

TEST_F(MenuLeaderboardTest, LastWeeksTierFromItsBest) {
    LoadLeague({{"Ace", 2000000}}, 0);
    LC::SetOldChampionBest(1200000);
    const struct {
        int old;
        const char* finished;
        int paid;
    } cases[] = {
        {1200000, "You finished as Champion last week!", 10000},
        {882991, "You finished in Gold last week!", 5000},
        {882990, "You finished in Silver last week!", 3000},
        {213976, "You finished in Silver last week!", 3000},
        {213975, "You finished in Bronze last week!", 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        LC::SetOldWeekBestScore(c.old);
        const int coins = PlayerData::Coins();
        Open();
        ASSERT_EQ(Top(), menus().leaderboardEndMenu);
        EXPECT_EQ(TextAt(menus().leaderboardEndMenu, "ScoreHolder/Finished"), c.finished);
        EXPECT_EQ(PlayerData::Coins(), coins + c.paid);
        Back();
        EXPECT_EQ(Top(), menus().leaderboardMenu);
        menus().PopMenu();
    }
}

namespace {

class LeagueKillTest : public StoreTest {};

}  // namespace

TEST_F(LeagueKillTest, AKillAtAnyWriteOfTheWeeksPaymentPaysOnceOrNotYet) {
    PlayerData::SetCoins(700);
    LC::SetOldChampionBest(2000000);
    LC::SetOldWeekBestScore(300000);
    saveAndRestart();
    const KillReport report = killBetweenWrites(
        file_, [this] { restart(); }, [] { MenuLeaderboardEnd::PayLastWeek(); },
        [] { return "coins=" + std::to_string(PlayerData::Coins()) + " waiting=" + std::to_string(LC::OldWeekBestScore()); });
    EXPECT_EQ(report.before, "coins=700 waiting=300000");
    EXPECT_EQ(report.after, "coins=3700 waiting=-1");
    EXPECT_FALSE(report.states.empty());
    for (const std::string& s : report.distinct()) EXPECT_TRUE(s == report.before || s == report.after) << s;
}
