// The missions-complete screen a real end of run queues when the mission set is done, in the
// game scene the runner builds, tapped through the real input.
#include "game/profile/MissionSet.h"
#include "game/rider/GamePlayer.h"
#include "game/screens/MenuMissionsComplete.h"
#include "game/screens/MissionUI.h"
#include "game/screens/ScreenParts.h"
#include "tests/game/ui/RunFixture.h"

namespace {

class MenuMissionsCompleteTest : public RunFixture {
protected:
    static MenuMissionsComplete* screen() { return NMenuManager::Manager->missionCompleteMenu; }
    static glm::vec2 At(const char* path) { return ScreenParts::AnchoredPosition(ScreenDriver::Control(screen(), path)); }
    // A run ended by the rider with every mission of the set done and no new best.
    void EndRunWithTheSetDone() {
        StartRun();
        MissionSet& set = MissionSet::GetMissionSet();
        for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) m->SetProgress(m->goal);
        GameData::BestScore = INT_MAX;
        GamePlayer::instance->SendToDeathMenu();
        ScreenDriver::Frames(1);
    }
};

}  // namespace

// Continue waits for the renewal of the finished set; then the frame slides out to the left,
// the button downwards, and the end-of-run screen queued below shows.
TEST_F(MenuMissionsCompleteTest, ContinueWaitsForTheRenewalThenSlidesAwayToTheNextScreen) {
    const int setBefore = MissionSet::MissionSetIndex();
    EndRunWithTheSetDone();
    ASSERT_EQ(Top(), static_cast<IMenu*>(screen())) << StackNames();
    EXPECT_EQ(StackNames(), "MenuMain2 MenuDeath MenuMissionsComplete");
    ASSERT_NE(screen()->missionUi, nullptr);
    EXPECT_TRUE(screen()->missionUi->animating) << "the finished set renews as the screen shows";
    EXPECT_EQ(MissionSet::MissionSetIndex(), setBefore + 1);

    // Sliding in: the frame from the left, the button from below.
    Wait(IMenu::TweenPositionTime / 2);
    EXPECT_LT(At("MissionPanel").x, -100.0f);
    EXPECT_GT(At("MissionPanel").x, -700.0f);
    EXPECT_LT(At("Continue").y, -20.0f);
    Wait(IMenu::TweenPositionTime / 2 + 0.1f);
    EXPECT_EQ(At("MissionPanel"), glm::vec2(0));
    EXPECT_EQ(At("Continue"), glm::vec2(0));

    // In place but still renewing: neither the button nor the back key moves on.
    ASSERT_TRUE(screen()->missionUi->animating);
    Tap(screen(), "Continue");
    driver.Press(engine::KeyCode::Escape);
    Wait(IMenu::TweenPositionTime);
    EXPECT_EQ(Top(), static_cast<IMenu*>(screen()));
    EXPECT_EQ(At("Continue"), glm::vec2(0)) << "no slide-out started";

    ASSERT_TRUE(ScreenDriver::FramesUntil([] { return !screen()->missionUi->animating; }, 400));
    Tap(screen(), "Continue");
    Wait(IMenu::TweenPositionTime / 2);
    EXPECT_EQ(Top(), static_cast<IMenu*>(screen())) << "still sliding out";
    EXPECT_LT(At("MissionPanel").x, -100.0f);
    EXPECT_LT(At("Continue").y, -20.0f);
    Wait(IMenu::TweenPositionTime / 2 + 0.1f);
    EXPECT_EQ(Top(), menus().deathMenu);
    EXPECT_EQ(ShownNames(), "MenuDeath");
}

// The way the tests and the autoplay leave the result screens waits out the renewal.
TEST_F(MenuMissionsCompleteTest, TheScreenDriverTapsOnOnceTheRenewalEnds) {
    EndRunWithTheSetDone();
    ASSERT_EQ(Top(), static_cast<IMenu*>(screen()));
    ASSERT_TRUE(driver.ContinueResultScreen(screen())) << driver.LastError();
    EXPECT_EQ(Top(), menus().deathMenu);
}
