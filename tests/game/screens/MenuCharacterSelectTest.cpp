#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/CharacterShop.h"
#include "game/ui/UIMeshRenderer.h"
#include "tests/game/screens/StoreScreenTest.h"

namespace {
class MenuCharacterSelectTest : public StoreScreenTest {
protected:
    // Character select with its onboarding and first-exit detour already behind the player.
    MenuCharacterSelect* OpenSeen() {
        PlayerData::SetOnboardingSeenCharSelect(true);
        PlayerData::SetOnboardingSeenTreasureChain(true);
        LoadMenus();
        menus().DisplayCharacterSelect();
        return menus().characterSelectMenu;
    }
    static const std::string kList;

    // Where the screen draws the preview's stand, in screen pixels: the spinner's origin as the
    // canvas draws a vertex there.
    static glm::vec2 DrawnStand(const MenuCharacterSelect* screen) {
        auto* view = ScreenDriver::Control(screen, "Preview")->getComponentInChildren<UIMeshRenderer>();
        if (!view || view->uiMeshObjects.empty() || !screen->characterObject) return glm::vec2(NAN);
        const engine::Transform& root = view->sourceObject()->transform();
        const glm::vec3 model = glm::inverse(root.rotation()) * (screen->characterObject->transform().parent()->position() - root.position());
        return glm::vec2(view->uiMeshObjects[0]->transform().localToWorldMatrix() * glm::vec4(model * view->scale, 1.0f));
    }
};
const std::string MenuCharacterSelectTest::kList = "List/Viewport/Content/";
}  // namespace

TEST_F(MenuCharacterSelectTest, RowsLookedAtShowTheirOfferAndTheirModel) {
    MenuCharacterSelect* screen = OpenSeen();
    ASSERT_EQ(Top(), screen);
    ASSERT_NE(screen->characterObject, nullptr) << "the selected rider stands in the preview";

    Tap(screen, kList + "RiderMara");
    EXPECT_EQ(TextAt(screen, "Detail/Name"), "Mara");
    EXPECT_TRUE(Showing(screen, "Detail/Buy"));
    EXPECT_FALSE(Showing(screen, "Detail/Equip"));
    EXPECT_EQ(TextAt(screen, "Detail/Buy/Price"), "5,000");
    Tap(screen, kList + "RiderSol");
    EXPECT_TRUE(Showing(screen, "Detail/DailyReward"));
    EXPECT_EQ(TextAt(screen, "Detail/DailyReward/Label"), "Day 3 Reward");
    EXPECT_FALSE(Showing(screen, "Detail/Buy"));
    Tap(screen, kList + "RiderDex");
    EXPECT_TRUE(Showing(screen, "Detail/Advert"));
    EXPECT_EQ(TextAt(screen, "Detail/Advert/Progress"), "0/3");
    EXPECT_EQ(PlayerData::CharacterSelected(), 0) << "looking selects nothing";

    Tap(screen, "Tabs/Boards");
    EXPECT_TRUE(screen->boardsSelected);
    EXPECT_FALSE(Showing(screen, kList + "RiderMara"));
    Tap(screen, kList + "BoardAurora");
    EXPECT_EQ(TextAt(screen, "Detail/DailyReward/Label"), "Day 7 Reward");
}

// The list is as long as the thumbnails of the tab on show, four to a row, so a drag reaches
// the last one, whole inside the list.
TEST_F(MenuCharacterSelectTest, TheListGrowsToItsThumbnailsAndScrollsToTheLast) {
    MenuCharacterSelect* screen = OpenSeen();
    struct Case {
        const char* tab;
        const char* last;
        size_t thumbnails;
    };
    for (const Case& c : {Case{"Tabs/Characters", "RiderSol", CharacterData::characterDataList.size()},
                          Case{"Tabs/Boards", "BoardAurora", HoverboardData::dataList.size()}}) {
        SCOPED_TRACE(c.tab);
        Tap(screen, c.tab);
        ScreenDriver::Frames(1);
        auto* content = engine::ui::RectTransform::of(*ScreenDriver::Control(screen, "List/Viewport/Content"));
        ASSERT_NE(content, nullptr);
        const float rows = float((c.thumbnails + 3) / 4);
        EXPECT_FLOAT_EQ(content->rect().height(), 8.0f + rows * 120.0f + (rows - 1.0f) * 16.0f + 8.0f);
        EXPECT_FLOAT_EQ(engine::ui::RectTransform::of(*ScreenDriver::Control(screen, kList + c.last))->rect().width(), 120.0f);
        ASSERT_TRUE(driver.Drag(screen, "List", glm::vec2(0.0f, 400.0f))) << driver.LastError();
        const engine::ui::Rect view = engine::ui::RectTransform::of(*ScreenDriver::Control(screen, "List/Viewport"))->worldRect();
        const engine::ui::Rect last = engine::ui::RectTransform::of(*ScreenDriver::Control(screen, kList + c.last))->worldRect();
        EXPECT_GE(last.min.y, view.min.y - 0.5f) << "the last row comes wholly into the list";
        EXPECT_LE(last.max().y, view.max().y + 0.5f);
        Tap(screen, kList + c.last);
        EXPECT_EQ(TextAt(screen, "Detail/Name"), std::string(c.last).substr(5));
    }
}

// A rider just picked says hello twice, then idles for as long as it is looked at; it does not
// turn on the spot as the boards do.
TEST_F(MenuCharacterSelectTest, EveryPickedRiderPlaysItsHelloTwiceThenItsIdleLoop) {
    MenuCharacterSelect* screen = OpenSeen();
    for (const char* rider : {"RiderKit", "RiderJuno", "RiderDex", "RiderMara", "RiderOtto", "RiderPip", "RiderRook",
                              "RiderSol"}) {
        SCOPED_TRACE(rider);
        Tap(screen, kList + rider);
        ASSERT_NE(screen->characterObject, nullptr);
        auto* anim = screen->characterObject->getComponent<engine::Animation>();
        ASSERT_NE(anim, nullptr);
        engine::Transform* spinner = screen->characterObject->transform().parent();
        const glm::quat facing = spinner->localRotation();
        EXPECT_TRUE(anim->isPlaying("Character_Select"));
        Wait(1.9f);
        EXPECT_TRUE(anim->isPlaying("Character_Select")) << "the first hello is two seconds long";
        Wait(0.3f);
        EXPECT_TRUE(anim->isPlaying("Character_Select")) << "and plays twice";
        Wait(2.1f);
        EXPECT_TRUE(anim->isPlaying("Long_Idle_Loop"));
        Wait(8.0f);
        EXPECT_TRUE(anim->isPlaying("Long_Idle_Loop")) << "the idle loops on";
        EXPECT_EQ(spinner->localRotation(), facing) << "a rider with its select clips does not turn";
    }
}

// Boards turn on the spot in the preview, as do riders whose model has no select clips.
// The tab of the list on show is lit, whichever was tapped last, and again on a later visit.
TEST_F(MenuCharacterSelectTest, TheTabOfTheListOnShowIsLit) {
    MenuCharacterSelect* screen = OpenSeen();
    auto colourOf = [&](const char* tab) {
        return ScreenDriver::Control(screen, tab)->getComponent<engine::ui::Image>()->color();
    };
    const glm::vec4 lit{1.0f, 0.745f, 0.043f, 1.0f};
    struct Case {
        const char* tap;
        const char* litTab;
        const char* plainTab;
    } cases[] = {{nullptr, "Tabs/Characters", "Tabs/Boards"},
                 {"Tabs/Boards", "Tabs/Boards", "Tabs/Characters"},
                 {"Tabs/Characters", "Tabs/Characters", "Tabs/Boards"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap ? c.tap : "on opening");
        if (c.tap) Tap(screen, c.tap);
        EXPECT_EQ(colourOf(c.litTab), lit);
        EXPECT_NE(colourOf(c.plainTab), lit);
    }
}

TEST_F(MenuCharacterSelectTest, PreviewModelTurns) {
    MenuCharacterSelect* screen = OpenSeen();
    Tap(screen, "Tabs/Boards");
    ASSERT_NE(screen->characterObject, nullptr);
    engine::Transform* spinner = screen->characterObject->transform().parent();
    const glm::quat before = spinner->localRotation();
    ScreenDriver::Frames(30);
    const float turned = glm::degrees(glm::angle(glm::inverse(before) * spinner->localRotation()));
    EXPECT_NEAR(turned, 30.0f, 2.0f) << "a degree a frame";
}

TEST_F(MenuCharacterSelectTest, GemBoardShortOpensTheGemPopupAndTheTabStaysAfterIt) {
    MenuCharacterSelect* screen = OpenSeen();
    PlayerData::SetGems(13);
    Tap(screen, "Tabs/Boards");
    Tap(screen, kList + "BoardNimbus");
    EXPECT_EQ(TextAt(screen, "Detail/Buy/Price"), "15");
    Tap(screen, "Detail/Buy");
    ASSERT_EQ(Top(), menus().notEnoughCoinsGemsMenu);
    EXPECT_FALSE(menus().notEnoughCoinsGemsMenu->needsCoins);
    EXPECT_EQ(menus().notEnoughCoinsGemsMenu->currencyNeeded, 2);
    Back();
    ASSERT_EQ(Top(), screen);
    EXPECT_TRUE(screen->boardsSelected);
    EXPECT_EQ(screen->prevBoardSelected, 4);
    EXPECT_EQ(TextAt(screen, "Detail/Name"), "Nimbus");

    PlayerData::SetGems(15);
    Tap(screen, "Detail/Buy");
    EXPECT_EQ(PlayerData::Gems(), 0);
    EXPECT_EQ(PlayerData::BikeSelected(), 4);
    EXPECT_EQ(PlayerData::GliderSelected(), 8) << "Nimbus's glider";
    EXPECT_EQ(TextAt(screen, "Detail/Equip/Label"), "Equipped");
    EXPECT_TRUE(Showing(screen, kList + "BoardNimbus/Equipped"));
}

TEST_F(MenuCharacterSelectTest, AdvertsWatchedUnlockTheRiderAtTheLast) {
    PlayerData::SetOnboardingSeenCharSelect(true);
    LoadMenusWithAdverts();
    menus().DisplayCharacterSelect();
    MenuCharacterSelect* screen = menus().characterSelectMenu;
    Tap(screen, kList + "RiderDex");
    for (int watched = 1; watched <= 3; ++watched) {
        Tap(screen, "Detail/Advert/Watch");
        ASSERT_TRUE(ScreenDriver::FramesUntil(
            [&] { return CharacterData::GetDataForID(2).VideoProgress() == watched || CharacterData::GetDataForID(2).IsUnlocked(); },
            240));
        ScreenDriver::Frames(2);
    }
    EXPECT_EQ(PlayerData::CharacterSelected(), 2);
    EXPECT_EQ(TextAt(screen, "Detail/Equip/Label"), "Equipped");
}

TEST_F(MenuCharacterSelectTest, FirstVisitOverlayHoldsTheBackKeyAndItsBuyTakesTheFirstRider) {
    LoadMenus();
    menus().DisplayCharacterSelect();
    MenuCharacterSelect* screen = menus().characterSelectMenu;
    ASSERT_TRUE(Showing(screen, "Tutorial"));
    EXPECT_TRUE(Showing(screen, "Tutorial/Boy"));
    EXPECT_FALSE(Showing(screen, "Tutorial/Buy"));
    Back();
    EXPECT_EQ(Top(), screen);
    Tap(screen, "Tutorial/Boy");
    Tap(screen, "Tutorial/Buy");
    EXPECT_FALSE(Showing(screen, "Tutorial"));
    EXPECT_TRUE(CharacterData::GetDataForID(0).IsUnlocked());
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);

    // The first way out leads to the treasure chain; once it has been seen, back to the menu.
    Tap(screen, "Close");
    ASSERT_EQ(Top(), menus().treasureChainMenu);
    Back();
    menus().DisplayCharacterSelect();
    EXPECT_FALSE(Showing(screen, "Tutorial")) << "the overlay shows once";
    Tap(screen, "Close");
    EXPECT_EQ(Top(), menus().mainMenu2);
    EXPECT_EQ(screen->characterObject, nullptr) << "the preview goes with the screen";
}

TEST_F(MenuCharacterSelectTest, DailyRewardPointerOpensTheCalendar) {
    MenuCharacterSelect* screen = OpenSeen();
    Tap(screen, kList + "RiderSol");
    Tap(screen, "Detail/DailyReward");
    EXPECT_EQ(Top(), menus().dailyRewardMenu);
}

// The preview stands as a root of its own, which an engine reset or a scene unload may free
// before the screen: the screen must let go of it rather than reach into the freed model.
TEST_F(MenuCharacterSelectTest, APreviewFreedBeforeTheScreenIsLetGo) {
    MenuCharacterSelect* screen = OpenSeen();
    Tap(screen, "Tabs/Boards");
    engine::GameObject* preview = engine::GameObject::find("Character Preview");
    ASSERT_NE(preview, nullptr);
    engine::GameObject::destroyImmediate(preview);
    ScreenDriver::Frames(2);
    EXPECT_EQ(screen->characterObject, nullptr);
    Tap(screen, "Tabs/Characters");
    EXPECT_NE(screen->characterObject, nullptr) << "a new rider stands in the preview";
    Back();
    EXPECT_NE(Top(), screen);
}

// The rider or board in the preview follows a finger dragged sideways over it (half its way:
// a row of one is always past its end), glides on after the lift and settles back in the
// middle. A tap on it changes nothing; a drag on the list, or a drag over it on a popup in
// front of the screen, leaves it standing; the thumbnails and buttons take their taps.
TEST_F(MenuCharacterSelectTest, ThePreviewFollowsASidewaysDragAndSettlesBackInTheMiddle) {
    MenuCharacterSelect* screen = OpenSeen();
    for (const char* tab : {"Tabs/Characters", "Tabs/Boards"}) {
        SCOPED_TRACE(tab);
        Tap(screen, tab);
        Wait(0.3f);  // a new stand takes no drag in its first moments
        const glm::vec2 home = DrawnStand(screen);
        const engine::ui::Rect slot = engine::ui::RectTransform::of(*ScreenDriver::Control(screen, "Preview"))->worldRect();
        EXPECT_NEAR(home.x, slot.center().x, 1.0f) << "stands in the middle of the preview";
        for (float finger : {120.0f, -90.0f}) {
            SCOPED_TRACE(finger);
            ASSERT_TRUE(driver.DragAndHold(screen, "Preview", glm::vec2(finger, 0.0f), 20)) << driver.LastError();
            EXPECT_NEAR(DrawnStand(screen).x - home.x, finger * 0.5f, 4.0f) << "follows the finger";
            EXPECT_NEAR(DrawnStand(screen).y, home.y, 0.5f) << "sideways only";
            driver.Lift(0);
            Wait(1.5f);
            EXPECT_NEAR(DrawnStand(screen).x, home.x, 0.5f) << "back in the middle";
        }
    }
    Tap(screen, "Tabs/Characters");
    Wait(0.3f);
    const glm::vec2 home = DrawnStand(screen);
    engine::GameObject* rider = screen->characterObject;
    ASSERT_TRUE(driver.DragAndHold(screen, "Preview", glm::vec2(0.0f), 3));
    driver.Lift(10);
    EXPECT_EQ(screen->characterObject, rider) << "a tap on the preview picks nothing";
    EXPECT_NEAR(DrawnStand(screen).x, home.x, 0.01f);
    ASSERT_TRUE(driver.Drag(screen, "List", glm::vec2(150.0f, 60.0f), 10, 5)) << driver.LastError();
    EXPECT_NEAR(DrawnStand(screen).x, home.x, 0.01f) << "a drag on the list is the list's";

    Tap(screen, kList + "RiderMara");
    EXPECT_EQ(TextAt(screen, "Detail/Name"), "Mara");
    Tap(screen, "Detail/Buy");
    ASSERT_EQ(Top(), menus().notEnoughCoinsGemsMenu);
    Wait(0.5f);
    const glm::vec2 under = DrawnStand(screen);
    ASSERT_TRUE(driver.DragAndHold(screen, "Preview", glm::vec2(120.0f, 0.0f), 20));
    EXPECT_NEAR(DrawnStand(screen).x, under.x, 0.01f) << "the popup in front takes the finger";
    driver.Lift(1);
}
