// The back key pressed while a rewarded advert is in front, on each screen that offers one
// for a reward of its own: the key is the advert's, the screen under it stays, and the advert
// watched to its end pays.
#include <functional>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/CharacterData.h"
#include "game/screens/MysteryCardLedger.h"
#include "game/screens/TreasureChain.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {

class RewardedAdvertBackKeyTest : public StoreScreenTest {};

}  // namespace

TEST_F(RewardedAdvertBackKeyTest, TheBackKeyDuringTheAdvertLeavesTheScreenAndTheAdvertPays) {
    struct Case {
        const char* name;
        std::function<IMenu*()> open;  // sets the reward up and opens its screen
        const char* watch;
        std::function<bool()> paid;
    } cases[] = {
        {"shop mystery card",
         [] {
             MysteryCardLedger::TakeFreeCard();  // today's free card taken: the advert's card is offered
             MysteryCardLedger::Redeem(CardRewards::RewardType::coins200);
             menus().DisplayShopMenu();
             return static_cast<IMenu*>(menus().shopMenu);
         },
         "Header/VideoCard", [] { return Top() == menus().mysteryCarMenu && MysteryCardLedger::CardsOwed() == 1; }},
        {"rider select",
         [] {
             PlayerData::SetOnboardingSeenCharSelect(true);
             menus().DisplayCharacterSelect();
             return static_cast<IMenu*>(menus().characterSelectMenu);
         },
         "Detail/Advert/Watch", [] { return CharacterData::GetDataForID(2).VideoProgress() == 1; }},
        {"treasure chain",
         [] {
             engine::PlayerPrefs::setInt(TreasureChain::IndexKey, 2);  // the step an advert opens
             menus().DisplayTreasureChainMenu();
             return static_cast<IMenu*>(menus().treasureChainMenu);
         },
         "Card/Chain/Item0/Watch",
         [] { return TreasureChain::CurrentStepOpened() && Showing(menus().treasureChainMenu, "Claim"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        UseInstantServices(1.0);  // the advert stays in front for a second
        LoadMenus();
        NMenuManager::CreateAdverts();
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().IsReady(); }, 120));
        IMenu* screen = c.open();
        ASSERT_EQ(Top(), screen);
        if (screen == menus().characterSelectMenu) Tap(screen, "List/Viewport/Content/RiderDex");
        Tap(screen, c.watch);
        ASSERT_TRUE(ScreenDriver::FramesUntil([] { return PluginInterface::KTAdMobManager::Rewarded().AdvertOpen(); }, 60));
        Back();
        driver.Press(engine::KeyCode::P);
        EXPECT_EQ(Top(), screen) << "the back key reached the screen under the advert";
        EXPECT_TRUE(ScreenDriver::FramesUntil(c.paid, 240)) << "the watched advert paid nothing";
    }
}
