#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/ui/TopBar.h"
#include "game/ui/UIBurstParticles.h"
#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"
#include "game/screens/DailyRewardCalendar.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {
class MenuDailyRewardTest : public StoreScreenTest {};
}  // namespace

TEST_F(MenuDailyRewardTest, DueClaimKeepsTheScreenUntilTakenThenItCloses) {
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    ASSERT_EQ(StackNames(), "MenuMain2 MenuDailyReward") << "the main menu opens a due reward by itself";
    EXPECT_EQ(TextAt(daily, "Card/Days/Day0/DayText"), "Today");
    EXPECT_EQ(TextAt(daily, "Card/Days/Day6/DayText"), "Day 7");
    EXPECT_FALSE(Showing(daily, "Card/Close"));
    Back();
    EXPECT_EQ(Top(), daily) << "no leaving with a claim due";

    const int coins = PlayerData::Coins();
    Tap(daily, "Card/Claim");
    ASSERT_TRUE(Showing(daily, "ClaimPanel"));
    EXPECT_EQ(TextAt(daily, "ClaimPanel/Reward"), "500");
    EXPECT_EQ(PlayerData::Coins(), coins) << "nothing until the second button";
    Back();
    EXPECT_EQ(Top(), daily);

    Tap(daily, "ClaimPanel/Collect");
    EXPECT_EQ(PlayerData::Coins(), coins + 500);
    EXPECT_FALSE(Showing(daily, "ClaimPanel"));
    EXPECT_TRUE(Showing(daily, "Card/Days/Day0/Claimed"));
    EXPECT_EQ(TextAt(daily, "Card/Days/Day0/DayText"), "Today");
    EXPECT_FALSE(DailyRewardCalendar::ClaimDue()) << "the main menu's test agrees";
    Tap(daily, "Card/Close");
    EXPECT_EQ(Top(), menus().mainMenu2);

    GameClock::SetNow(DateTime(2026, 12, 30, 0, 0, 5));
    menus().DisplayDailyRewardMenu();
    EXPECT_EQ(TextAt(daily, "Card/Days/Day1/DayText"), "Today");
    EXPECT_TRUE(Showing(daily, "Card/Claim"));
}

// The rider's and the board's days show their own pictures, on the calendar, when claimed and
// on the main menu's daily button.
TEST_F(MenuDailyRewardTest, TheRiderAndBoardDaysShowTheirOwnPictures) {
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    auto pictureOf = [](IMenu* menu, const std::string& path) {
        auto* image = ScreenDriver::Control(menu, path)->getComponent<engine::ui::Image>();
        return image && image->sprite() ? image->sprite()->texture() : nullptr;
    };
    const auto& rider = CharacterData::GetDataForID(DailyRewardCalendar::CharacterRewardId);
    const auto& board = HoverboardData::GetDataForId(DailyRewardCalendar::BoardRewardId);
    ASSERT_TRUE(engine::ui::Sprite::load(rider.charSprite));
    ASSERT_TRUE(engine::ui::Sprite::load(board.charSprite));
    EXPECT_EQ(pictureOf(daily, "Card/Days/Day2/Icon"), (*engine::ui::Sprite::load(rider.charSprite))->texture());
    EXPECT_EQ(TextAt(daily, "Card/Days/Day2/Icon/Glyph"), "") << "a picture, not an initial";
    EXPECT_EQ(pictureOf(daily, "Card/Days/Day6/Icon"), (*engine::ui::Sprite::load(board.charSprite))->texture());
    EXPECT_NE(pictureOf(daily, "Card/Days/Day0/Icon"), pictureOf(daily, "Card/Days/Day2/Icon")) << "coins keep their own";
    // The main menu's daily button points at the rider of the first days.
    EXPECT_EQ(pictureOf(menus().mainMenu2, "Normal/DailyReward/Icon"), (*engine::ui::Sprite::load(rider.charSprite))->texture());
    EXPECT_EQ(TextAt(menus().mainMenu2, "Normal/DailyReward/Icon/Glyph"), "");

    // Claimed on day 3: the claim panel shows the rider's picture too.
    engine::PlayerPrefs::setInt(DailyRewardCalendar::DayKey, 2);
    Tap(daily, "Card/Claim");
    EXPECT_EQ(TextAt(daily, "ClaimPanel/Reward"), rider.name);
    EXPECT_EQ(pictureOf(daily, "ClaimPanel/Icon"), (*engine::ui::Sprite::load(rider.charSprite))->texture());
}

// The first six days share the box in three columns and two rows, in order and apart, over
// the week's prize; a wider box widens every cell, and the prize keeps its own strip.
TEST_F(MenuDailyRewardTest, TheDaysShareTheirBoxInAGridOverTheWeeksPrize) {
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    auto rectOf = [&](const std::string& path) {
        return engine::ui::RectTransform::of(*ScreenDriver::Control(daily, path));
    };
    engine::ui::RectTransform* box = rectOf("Card/Days");
    ASSERT_NE(box, nullptr);
    std::vector<engine::ui::Rect> days;
    for (int i = 0; i < 7; ++i) days.push_back(rectOf("Card/Days/Day" + std::to_string(i))->worldRect());
    const engine::ui::Rect whole = box->worldRect();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE("Day" + std::to_string(i + 1));
        EXPECT_TRUE(whole.contains(days[i].min) && whole.contains(days[i].max())) << "inside the box";
        for (int k = i + 1; k < 7; ++k) EXPECT_FALSE(days[i].overlaps(days[k])) << "apart from Day" << k + 1;
        if (i == 6) continue;
        const int col = i % 3, row = i / 3;
        EXPECT_NEAR(days[i].min.x, days[col].min.x, 0.5f) << "columns line up";
        EXPECT_NEAR(days[i].min.y, days[3 * row].min.y, 0.5f) << "rows line up";
        if (col > 0) { EXPECT_GT(days[i].min.x, days[i - 1].max().x) << "left to right"; }
        if (row > 0) { EXPECT_LT(days[i].max().y, days[i - 3].min.y) << "the second row below the first"; }
        EXPECT_GT(days[i].min.y, days[6].max().y) << "over the week's prize";
    }

    const float cell = rectOf("Card/Days/Day0")->rect().width();
    const float prize = rectOf("Card/Days/Day6")->rect().width();
    box->setSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, box->rect().width() + 90.0f);
    ScreenDriver::Frames(1);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(rectOf("Card/Days/Day" + std::to_string(i))->rect().width(), cell + 30.0f, 0.5f) << i;
    EXPECT_FLOAT_EQ(rectOf("Card/Days/Day6")->rect().width(), prize);
}

// The claim button calls for the tap: it swells and shrinks by itself, about its centre, and
// takes the tap at any size.
TEST_F(MenuDailyRewardTest, TheClaimButtonPulsesAndStillTakesTheTap) {
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    engine::GameObject* claim = ScreenDriver::Control(daily, "Card/Claim");
    ASSERT_NE(claim, nullptr);
    const glm::vec2 centre = engine::ui::RectTransform::of(*claim)->worldRect().center();
    float low = 10.0f, high = 0.0f;
    for (int i = 0; i < 90; ++i) {  // a swell and a shrink and more
        ScreenDriver::Frames(1);
        const glm::vec3 scale = claim->transform().localScale();
        EXPECT_FLOAT_EQ(scale.x, scale.y) << "never stretched";
        low = std::min(low, scale.x);
        high = std::max(high, scale.x);
        const glm::vec2 now = engine::ui::RectTransform::of(*claim)->worldRect().center();
        EXPECT_NEAR(now.x, centre.x, 0.5f);
        EXPECT_NEAR(now.y, centre.y, 0.5f);
    }
    EXPECT_NEAR(low, 0.94f, 0.01f);
    EXPECT_NEAR(high, 1.06f, 0.01f);
    Tap(daily, "Card/Claim");
    EXPECT_TRUE(Showing(daily, "ClaimPanel"));
}

// Coins paid fly from the prize to the top bar's coin counter, each reaching it; a prize of
// gems sends none.
TEST_F(MenuDailyRewardTest, TheCoinsPaidFlyToTheTopBarsCounter) {
    struct Case {
        const char* what;
        DateTime now;
        size_t coins;
    };
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    for (const Case& c : {Case{"the first day's coins", GameClock::Now(), 12u},
                          Case{"the second day's gems", DateTime(2026, 12, 30, 0, 0, 5), 0u}}) {
        SCOPED_TRACE(c.what);
        GameClock::SetNow(c.now);
        menus().DisplayDailyRewardMenu();
        Tap(daily, "Card/Claim");
        EXPECT_EQ(FollowTheCoins().flown, 0u) << "nothing flies before the pay";
        Tap(daily, "ClaimPanel/Collect");
        const CoinFlight flight = FollowTheCoins();
        ASSERT_EQ(flight.flown, c.coins);
        EXPECT_EQ(flight.reached, c.coins) << "each reaches the counter";
        if (c.coins) {
            EXPECT_EQ(flight.from, PartAt(daily, "ClaimPanel/Icon")) << "out of the prize's picture";
        }
        Tap(daily, "Card/Close");
    }
}

// The prize shows in the claim panel with a burst of sparks out of its picture.
TEST_F(MenuDailyRewardTest, TheClaimedPrizeShowsWithABurst) {
    LoadMenus(true);
    MenuDailyReward* daily = menus().dailyRewardMenu;
    engine::GameObject* holder = ScreenDriver::Control(daily, "ClaimPanel/Burst");
    ASSERT_NE(holder, nullptr);
    auto* burst = holder->getComponent<UIBurstParticles>();
    ASSERT_NE(burst, nullptr);
    EXPECT_TRUE(burst->particleList.empty());
    Tap(daily, "Card/Claim");
    Wait(0.1f);
    ASSERT_EQ(burst->particleList.size(), 18u);
    const glm::vec3 from = ScreenDriver::Control(daily, "ClaimPanel/Icon")->transform().position();
    float farthest = 0.0f;
    Wait(0.2f);  // the spread
    for (const UIBurstParticles::Particle& p : burst->particleList) {
        ASSERT_NE(p.particleObject, nullptr);
        EXPECT_TRUE(p.particleObject->gameObject().activeInHierarchy());
        farthest = std::max(farthest, glm::distance(p.particleObject->transform().position(), from));
    }
    EXPECT_GT(farthest, 40.0f) << "thrown out of the prize's picture";
    Tap(daily, "ClaimPanel/Collect");
    EXPECT_TRUE(burst->particleList.empty()) << "the panel goes, and its sparks with it";
}
// The claim panels of the daily reward and of the treasure chain dim the screen with a fade:
// clear as they open, darker on every frame, at their veil's own alpha in a quarter second,
// and clear again at their next opening.
TEST_F(MenuDailyRewardTest, TheClaimPanelsDimTheScreenWithAFade) {
    struct Case {
        const char* what;
        IMenu* (*open)();
        const char* take;
        const char* veil;
        const char* collect;
    };
    const Case cases[] = {
        {"the daily reward", [] { menus().DisplayDailyRewardMenu(); return static_cast<IMenu*>(menus().dailyRewardMenu); },
         "Card/Claim", "ClaimPanel", "ClaimPanel/Collect"},
        {"the treasure chain",
         [] { menus().DisplayTreasureChainMenu(); return static_cast<IMenu*>(menus().treasureChainMenu); },
         "Card/Chain/Item0/Free", "Claim", "Claim/Panel/Collect"},
    };
    LoadMenus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            GameClock::SetNow(GameClock::Now().AddDays(1));  // the next day's reward is due
            IMenu* screen = c.open();
            ASSERT_TRUE(driver.Tap(screen, c.take, 0)) << driver.LastError();
            auto* veil = ScreenDriver::Control(screen, c.veil)->getComponent<engine::ui::Image>();
            ASSERT_TRUE(veil && veil->gameObject().activeInHierarchy());
            float alpha = veil->color().a;
            EXPECT_LT(alpha, 0.1f) << "clear as it opens";
            for (int frame = 0; frame < 24; ++frame) {
                ScreenDriver::Frames(1);
                EXPECT_GE(veil->color().a, alpha) << "frame " << frame;
                alpha = veil->color().a;
            }
            EXPECT_NEAR(alpha, 0xAA / 255.0f, 0.01f) << "at the veil's own alpha";
            Tap(screen, c.collect);
            Wait(2.6f);  // the chain's claim flourish
            Back();
        }
    }
}
