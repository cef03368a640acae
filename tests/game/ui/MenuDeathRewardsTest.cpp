#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/CharacterData.h"
#include "game/profile/GameClock.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"
#include "game/screens/StoredDate.h"
#include "game/ui/MenuDeath.h"
#include "tests/game/ui/MenuFixture.h"

namespace {

using AfterRun = MenuDeath::AfterRun;

class MenuDeathRewardsTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameClock::SetNow(DateTime(2026, 12, 29, 10, 55, 0));
    }
    void TearDown() override {
        PluginInterface::KTFirebaseManager::Reset();
        MenuFixture::TearDown();
    }
    void LoadWithAdverts() {
        UseInstantServices();
        PlayerData::SetPlayedBefore(true);
        LoadMain();
        NMenuManager::CreateAdverts();
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
    }
    static std::string BoxTitle() { return KTMsgBox::instance ? KTMsgBox::instance->titleLabel->text() : ""; }
    static std::string BoxText() { return KTMsgBox::instance ? KTMsgBox::instance->mainTextLabel->text() : ""; }
    static MenuDeath* death() { return NMenuManager::Manager->deathMenu; }
};

// runs, time since start, the last advert's time, interstitial loaded, asked to rate before
// -> what the run's end does.
TEST_F(MenuDeathRewardsTest, ThePacingDecidesBetweenRateMeAnalyticsAndTheInterstitial) {
    struct Case {
        int runs;
        double uptime;
        float lastAd;
        bool ready, asked;
        AfterRun expected;
    };
    const Case cases[] = {
        {1, 40, 0, true, false, AfterRun::Interstitial},  // a new install's first run, 30 s in
        {1, 20, 0, true, false, AfterRun::Analytics},     // within 30 s of the start
        {3, 100, 75, true, false, AfterRun::Analytics},   // 25 s after the last advert
        {3, 100, 70, true, false, AfterRun::Interstitial},
        {0, 100, 0, true, false, AfterRun::Analytics},    // before the first run counted
        {3, 100, 0, false, false, AfterRun::Analytics},   // nothing loaded: skipped
        {3, 300, 0, true, false, AfterRun::RateMe},       // 5 minutes in, never asked
        {3, 299, 0, true, false, AfterRun::Interstitial},
        {3, 400, 0, true, true, AfterRun::Interstitial},  // asked once already
    };
    UseInstantServices();
    PlayerData::SetPlayedBefore(true);
    LoadMain();
    bool adverts = false;
    for (bool readyRows : {false, true}) {
        if (readyRows && !adverts) {
            NMenuManager::CreateAdverts();
            adverts = true;
        }
        for (const Case& c : cases) {
            if (c.ready != readyRows) continue;
            SCOPED_TRACE("runs " + std::to_string(c.runs) + " at " + std::to_string(c.uptime) + " s");
            // The interstitial is made a little after the other adverts.
            if (c.ready) { ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Interstitial().IsReady(); }, 300)); }
            PlayerData::SetRunsDone(c.runs);
            PlayerData::SetAskedToRate(c.asked);
            GameData::TimeSinceLastAd = c.lastAd;
            EXPECT_EQ(MenuDeath::DecideAfterRun(c.uptime), c.expected);
            EXPECT_TRUE(PlayerData::AskedToRate() || c.expected != AfterRun::RateMe);
            EXPECT_FLOAT_EQ(GameData::TimeSinceLastAd, c.expected == AfterRun::Interstitial ? static_cast<float>(c.uptime) : c.lastAd)
                << "only a shown interstitial moves the pacing";
            ScreenDriver::Frames(3);
        }
    }
}

// The first and the twentieth run log their distance (whole metres) and time (seconds with
// a fraction) as well as the run count; other runs only the count.
TEST_F(MenuDeathRewardsTest, TheFirstAndTwentiethRunsAreLoggedToAnalytics) {
    UseInstantServices();
    PlayerData::SetPlayedBefore(true);
    PlayerData::SetAskedToRate(true);
    LoadMain();
    PluginInterface::KTFirebaseManager::Create(NorvashRemoteConfig::Instance());
    std::filesystem::remove(engine::DataFolder::path() / "analytics.jsonl");
    GameData::DistanceThisRun = 1234;
    GameData::timeRunning = 56.5f;
    for (int runs : {1, 5, 20}) {
        PlayerData::SetRunsDone(runs);
        MenuDeath::DecideAfterRun(10.0);
    }
    ScreenDriver::Frames(3);
    std::ifstream in(engine::DataFolder::path() / "analytics.jsonl");
    std::vector<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        if (j["event"] == "DeviceInfo") continue;  // the service's own, at its set-up
        const auto& value = j["parameters"]["value"];
        seen.push_back(j["event"].get<std::string>() + "=" + value.dump() + (value.is_number_integer() ? " int" : " real"));
    }
    const std::vector<std::string> expected = {
        "Runs=1 int", "FirstRunDistance=1234 int", "FirstRunTime=56.5 real", "Runs=5 int",
        "Runs=20 int", "TwentiethRunDistance=1234 int", "TwentiethRunTime=56.5 real",
    };
    EXPECT_EQ(seen, expected);
}

// Each advert for the unlock card is one step towards the first listed rider or board still
// locked; listed ids the catalogue does not have are passed over.
TEST_F(MenuDeathRewardsTest, UnlockAdvertsStepThroughTheListedItemsInOrder) {
    PlayerData::SetPlayedBefore(true);
    LoadMain();
    const CatalogueRow& volt = HoverboardData::GetDataForId(3);
    const CatalogueRow& mara = CharacterData::GetDataForID(3);
    const CatalogueRow& rook = CharacterData::GetDataForID(6);
    const CatalogueRow& ember = HoverboardData::GetDataForId(21);
    const std::vector<const CatalogueRow*> all = {&volt, &mara, &rook, &ember};
    struct Case {
        const char* name;
        std::vector<const CatalogueRow*> unlocked;
        const CatalogueRow* stepped;  // nullptr: nothing left
    };
    const Case cases[] = {
        {"nothing unlocked", {}, &volt},
        {"the first board owned", {&volt}, &mara},
        {"board 7 is not in the catalogue", {&volt, &mara}, &rook},
        {"the last one left", {&volt, &mara, &rook}, &ember},
        {"all owned", {&volt, &mara, &rook, &ember}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const CatalogueRow* row : all) {
            engine::PlayerPrefs::deleteKey(row->unlockKey);
            engine::PlayerPrefs::deleteKey(row->VideoKey());
        }
        for (const CatalogueRow* row : c.unlocked) row->Unlock();
        EXPECT_EQ(MenuDeath::AddUnlockStep(), c.stepped != nullptr);
        for (const CatalogueRow* row : all)
            EXPECT_EQ(row->VideoProgress(), row == c.stepped ? 1 : 0) << row->name;
        engine::GameObject* card = death()->SetUpCharBoardHolder();
        EXPECT_EQ(card != nullptr, c.stepped != nullptr);
        // The remote flag is off: the card keeps the item a mystery.
        if (c.stepped) {
            EXPECT_EQ(card->name(), c.stepped == &mara || c.stepped == &rook ? "MysteryChar" : "MysteryBoard");
        }
    }
}

// The advert that completes an item's count unlocks it in the same save, and says so.
TEST_F(MenuDeathRewardsTest, TheCompletingAdvertUnlocksTheItemInTheSameSave) {
    PlayerData::SetPlayedBefore(true);
    LoadMain();
    const auto& volt = HoverboardData::GetDataForId(3);
    for (int i = 1; i < volt.price; ++i) volt.AddVideoCount();
    ASSERT_FALSE(volt.IsUnlocked());
    ASSERT_TRUE(MenuDeath::AddUnlockStep());
    ScreenDriver::Frames(2);
    EXPECT_EQ(BoxTitle(), "NEW BOARD!") << "the box shows titles in capitals";
    EXPECT_EQ(BoxText(), "CONGRATULATIONS!!\n\nYou have unlocked Volt!");
    // What the disk holds, as the next launch reads it.
    engine::PlayerPrefs::reset();
    EXPECT_TRUE(volt.IsUnlocked());
    EXPECT_EQ(volt.VideoProgress(), volt.price);
    EXPECT_EQ(PlayerData::BikeSelected(), 3) << "an unlocked board is put on";
}

// Taking the free gems is kept by date: once today's are taken the gem card offers no more,
// even when nothing is left to unlock and the gem card is the one shown.
TEST_F(MenuDeathRewardsTest, TheFreeGemsAreTakenOnceADayEvenWithEverythingUnlocked) {
    for (const auto& item : MenuDeath::knownItemsArray) {
        if (item.isCharacter)
            CharacterData::GetDataForID(item.itemId).Unlock();
        else
            HoverboardData::GetDataForId(item.itemId).Unlock();
    }
    LoadWithAdverts();
    ASSERT_EQ(MenuDeath::FirstLockedItem(), nullptr);
    PlayerData::SetGems(0);
    death()->GemOnClick();
    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PlayerData::Gems() == MenuDeath::kFreeGems; }, 120));
    EXPECT_EQ(BoxTitle(), "CONGRATULATIONS");
    EXPECT_EQ(MenuDeath::LastGemCollection(), GameClock::Today());
    ScreenDriver::Frames(30);
    death()->GemOnClick();
    ScreenDriver::Frames(60);
    EXPECT_EQ(PlayerData::Gems(), MenuDeath::kFreeGems) << "the second claim of the day pays nothing";
    GameClock::Advance(TimeSpan::FromDays(1));
    death()->GemOnClick();
    EXPECT_TRUE(ScreenDriver::FramesUntil([] { return PlayerData::Gems() == 2 * MenuDeath::kFreeGems; }, 120)) << "tomorrow's are due";
}

// A stored date that is not a tick count reads as never: the gems are due, not refused.
TEST_F(MenuDeathRewardsTest, AnUnreadableGemDateReadsAsNeverTaken) {
    engine::PlayerPrefs::setString(MenuDeath::kLastGemCollectionKey, "29/12/2026");
    EXPECT_EQ(MenuDeath::LastGemCollection(), DateTime::MinValue());
    EXPECT_FALSE(MenuDeath::GemsTakenToday());
}

}  // namespace
