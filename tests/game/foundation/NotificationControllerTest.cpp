// Local notifications around focus changes, on the simulated notification service with the
// game clock put on chosen times: the schedule and its time boundaries, the mystery-card
// condition, nothing while an advert has the screen, the cancel on return, and the one
// permission retry. Then the banner adjusters against a shown and hidden banner.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTNotificationsManager.h"
#include "game/foundation/AdAdjuster.h"
#include "game/foundation/BannerLabelAdjuster.h"
#include "game/foundation/NotificationController.h"
#include "game/profile/GameClock.h"
#include "platform/notifications/NotificationService.h"
#include "support/ServicesTest.h"

using PluginInterface::KTAdMobManager;
using PluginInterface::KTNotificationsManager;
using Scheduled = platform::NotificationService::Scheduled;

namespace {
// Each test puts the game clock and stored values in place, then drives the controller only
// through focus changes and reads the simulated service's list. The controller and the clock hold
// static state, so both are reset around each test, inside the base fixture's own set-up and
// tear-down.
class NotificationControllerTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        NotificationController::Reset();
        GameClock::Reset();
    }
    void TearDown() override {
        NotificationController::Reset();
        GameClock::Reset();
        ServicesTest::TearDown();
    }
    // Notifications granted (a phone that needs no prompt), the controller in the scene.
    void start(int apiLevel = 30) {
        // The settings are put in place before the component is created, so it starts under them.
        // Level 30 is below 33, where Android began asking for the notification permission at run
        // time.
        auto s = instantSettings();
        s.notifications.apiLevel = apiLevel;
        platform::PlatformSettings::set(s);
        engine::GameObject::create("NotificationController")->addComponent<NotificationController>();
        pump(1);
    }
    void leave() {
        // The frame after the focus change lets anything the controller leaves for its next step
        // happen before the test looks. comeBack() does the same.
        engine::Engine::get().notifyFocus(false);
        pump(1);
    }
    void comeBack() {
        engine::Engine::get().notifyFocus(true);
        pump(1);
    }
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const Scheduled& s : platform::NotificationService::scheduled()) out.push_back(s.id);
        return out;
    }
    static const Scheduled* find(int id) {
        // The returned pointer points into this list, so the list must outlive the call. The next
        // find() refills it, so a pointer is good only until then; the tests read a field at once.
        // An unknown id gives null, which is why the ids are asserted first.
        static std::vector<Scheduled> all;
        all = platform::NotificationService::scheduled();
        for (const Scheduled& s : all)
            if (s.id == id) return &s;
        return nullptr;
    }
    // The bridge counts seconds from the machine's clock; the game clock is put elsewhere.
    static int64_t secondsFromMachineNow(const DateTime& when) {
        // If the game clock is an hour ahead of the machine, a notice due 30 s after the game's
        // now is 3630 s away. The division drops part seconds, and the result is negative for a
        // moment the machine has already passed.
        return (when - DateTime::Now()).Ticks() / TimeSpan::TicksPerSecond;
    }
    void openInterstitial(const char* permissionAnswer = "granted") {
        auto s = instantSettings();
        // Thirty seconds on screen keep the advert open across the focus changes that follow.
        s.ads.showSeconds = 30;
        s.notifications.answer = permissionAnswer;
        // This replaces the whole settings object, so the permission answer has to be passed in
        // again and would otherwise be lost.
        platform::PlatformSettings::set(s);
        KTAdMobManager::Create({});
        // The advert has to finish loading before Show(); IsReady() is asserted so that a slow
        // load is not mistaken for a fault in the controller.
        pump(200);
        ASSERT_TRUE(KTAdMobManager::Interstitial().IsReady());
        KTAdMobManager::Interstitial().Show();
        pump(2);
        ASSERT_TRUE(KTAdMobManager::Interstitial().IsOpen());
    }
};
}  // namespace

TEST_F(NotificationControllerTest, LeavingSchedulesTheFourAndTheDailyOneAtTheNextNoon) {
    start();
    struct Case {
        DateTime now;
        DateTime daily;
    };
    // A minute before noon still means today, noon itself already means tomorrow, a late evening
    // on 31 December rolls over into the new year, and midnight belongs to the day it starts.
    const Case cases[] = {
        {DateTime(2026, 12, 26, 11, 59, 0), DateTime(2026, 12, 26, 12, 0, 0)},
        {DateTime(2026, 12, 26, 12, 0, 0), DateTime(2026, 12, 27, 12, 0, 0)},
        {DateTime(2026, 12, 31, 23, 30, 0), DateTime(2027, 1, 1, 12, 0, 0)},
        {DateTime(2026, 12, 26, 0, 0, 0), DateTime(2026, 12, 26, 12, 0, 0)},
    };
    for (const Case& c : cases) {
        GameClock::SetNow(c.now);
        leave();
        ASSERT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));
        // Two seconds of slack cover the machine clock being read once by the bridge and again
        // here, and the part second dropped on conversion.
        EXPECT_NEAR(double(find(0)->secondsFromNow), double(secondsFromMachineNow(c.now + TimeSpan::FromSeconds(30))), 2);
        EXPECT_NEAR(double(find(1)->secondsFromNow), double(secondsFromMachineNow(c.now + TimeSpan::FromMinutes(2))), 2);
        EXPECT_NEAR(double(find(2)->secondsFromNow), double(secondsFromMachineNow(c.now + TimeSpan::FromHours(2))), 2);
        EXPECT_NEAR(double(find(3)->secondsFromNow), double(secondsFromMachineNow(c.daily)), 2);
        EXPECT_DOUBLE_EQ(find(3)->repeatDays, 1.0);
        EXPECT_EQ(find(3)->channel, "Default");
        // Each pass ends with a return, so the next one starts from an empty list and would show a
        // notice left over or scheduled twice.
        comeBack();
        EXPECT_TRUE(ids().empty()) << "coming back cancels all four, the daily one too";
    }
    GameClock::SetNow(DateTime(2026, 12, 26, 9, 0, 0));
    leave();
    EXPECT_EQ(find(0)->title, "Free Mystery Card!");
    EXPECT_EQ(find(1)->text, "Your rival just hit 1 million points! Think you\u2019ve got what it takes to beat them?");
    EXPECT_EQ(find(2)->title, "\U0001F4E2 Super Boost Activated!");
    EXPECT_EQ(find(3)->title, "\U0001F3C3\u200D\u2642\uFE0FMidday flash challenge \U0001F3C3\u200D\u2642\uFE0F");
}

TEST_F(NotificationControllerTest, TheMysteryCardOneOnlyWhenNotClaimedToday) {
    start();
    GameClock::SetNow(DateTime(2026, 12, 26, 18, 0, 0));
    // The claim is stored as midnight while the clock stands at 18:00, so the comparison has to be
    // by calendar day. Only id 0 depends on it; the other three are scheduled regardless.
    engine::PlayerPrefs::setString(NotificationController::MysteryLastDateTimeKey,
                                   GameClock::TicksText(DateTime(2026, 12, 26)));
    leave();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3}));
    comeBack();
    // A claim dated the day before no longer counts, although it is less than two days old.
    engine::PlayerPrefs::setString(NotificationController::MysteryLastDateTimeKey,
                                   GameClock::TicksText(DateTime(2026, 12, 25)));
    leave();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));
    comeBack();
    engine::PlayerPrefs::setString(NotificationController::MysteryLastDateTimeKey, "yesterday");
    leave();
    EXPECT_EQ(ids(), (std::vector<int>{0, 1, 2, 3}));  // a damaged date never hides the reminder
}

TEST_F(NotificationControllerTest, NothingIsScheduledWhileAnAdvertHasTheScreen) {
    start();
    // The flag covers a single absence: coming back clears it, so the next leave() schedules all
    // four again.
    NotificationController::GoneForRewarded = true;
    leave();
    EXPECT_TRUE(ids().empty());
    comeBack();
    EXPECT_FALSE(NotificationController::GoneForRewarded);
    leave();
    EXPECT_EQ(ids().size(), 4u);
    comeBack();

    // GoneForRewarded is false by now, so the open interstitial alone has to hold the schedule
    // back.
    openInterstitial();
    leave();
    EXPECT_TRUE(ids().empty());
}

TEST_F(NotificationControllerTest, ADeniedPermissionIsAskedAgainOnceDuringAnInterstitial) {
    auto s = instantSettings();
    s.notifications.answer = "denied";
    platform::PlatformSettings::set(s);
    // The earlier refusal is stored before the controller exists, so it starts as on a phone where
    // the player has already said no. start() is not used because the settings here must answer
    // "denied".
    engine::PlayerPrefs::setInt("KTNotificationsPermission", int(KTNotificationsManager::PermissionStatus::Denied));
    engine::GameObject::create("NotificationController")->addComponent<NotificationController>();
    pump(1);

    leave();  // no interstitial: not asked
    EXPECT_FALSE(NotificationController::HasAttemptedAnotherPermissionRequest());
    comeBack();

    // Passing "denied" keeps the second request refused as well, so the stored status stays Denied
    // and nothing gets scheduled.
    openInterstitial("denied");
    leave();
    EXPECT_TRUE(NotificationController::HasAttemptedAnotherPermissionRequest());
    // The attempt is also written to the preferences, so it is remembered beyond this object's
    // life.
    EXPECT_EQ(engine::PlayerPrefs::getInt(NotificationController::PermissionRequestedAgainKey), 1);
    pump(2);
    EXPECT_EQ(KTNotificationsManager::StoredPermission(), KTNotificationsManager::PermissionStatus::Denied);
    EXPECT_TRUE(ids().empty());

    // The player would grant it now, but it was asked once already: never again.
    auto granting = instantSettings();
    // The new settings replace the old ones whole, so the advert's length is set again.
    granting.ads.showSeconds = 30;
    platform::PlatformSettings::set(granting);
    comeBack();
    // A retry is made only during an interstitial. If the advert had closed, the last check would
    // pass without showing that the stored attempt is what prevents a second request.
    ASSERT_TRUE(KTAdMobManager::Interstitial().IsOpen());
    leave();
    pump(2);
    EXPECT_EQ(KTNotificationsManager::StoredPermission(), KTNotificationsManager::PermissionStatus::Denied);
}

TEST_F(NotificationControllerTest, TheBannerLiftsTheRectAndTheLabelWhileItShows) {
    auto s = instantSettings();
    platform::PlatformSettings::set(s);
    KTAdMobManager::Create({});
    pump(200);

    engine::GameObject* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::GameObject* panel = engine::GameObject::create("Panel", &canvas->transform());
    auto* rect = panel->addComponent<engine::ui::RectTransform>();
    // With the anchors stretched over the parent, offsetMin is the distance from its lower left
    // corner, so y is the lift. The 12 in x is there to show that the adjuster leaves it alone.
    rect->setAnchors({0, 0}, {1, 1});
    rect->setOffsetMin({12, 0});
    rect->setOffsetMax({0, 0});
    auto* adjuster = panel->addComponent<AdAdjuster>();
    adjuster->rectHolder = rect;
    adjuster->usePaddedHeight = false;
    pump(1);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 0.0f);

    KTAdMobManager::Banner().Show();
    pump(5);
    ASSERT_TRUE(KTAdMobManager::Banner().IsBannerShowing());
    // The height is measured, not written as a number, because it depends on the banner and the
    // canvas scale; later checks compare with this value.
    const float lifted = rect->offsetMin().y;
    EXPECT_GT(lifted, 0.0f);
    EXPECT_FLOAT_EQ(rect->offsetMin().x, 12.0f);  // the left edge is kept
    EXPECT_FLOAT_EQ(adjuster->bannerHeight, lifted);

    KTAdMobManager::Banner().Hide();
    pump(1);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, 0.0f);
    KTAdMobManager::Banner().Show();
    pump(5);
    EXPECT_FLOAT_EQ(rect->offsetMin().y, lifted);  // the same measured height again

    engine::GameObject* labelObject = engine::GameObject::create("BannerLabel", &canvas->transform());
    auto* label = labelObject->addComponent<engine::ui::RectTransform>();
    // The position is set before the adjuster is added, so 40 is the base it raises from. No frame
    // is stepped before the check, so with a banner already showing the raise must happen as the
    // component is added.
    label->setAnchoredPosition({0, 40});
    auto* raise = labelObject->addComponent<BannerLabelAdjuster>();
    const float pixels = KTAdMobManager::Banner().GetRawHeight();
    ASSERT_GT(pixels, 0.0f);
    // The banner reports pixels while the label moves in canvas units: 100 pixels at a scale
    // factor of 2 would lift it by 50, to 90.
    const float units = pixels / canvas->getComponent<engine::ui::Canvas>()->scaleFactor();
    EXPECT_NEAR(label->anchoredPosition().y, 40 + units, 1e-3);
    // Switching the component off and on runs its enabling again, which must start from the base
    // of 40 and not from the raised position.
    raise->setEnabled(false);
    raise->setEnabled(true);
    EXPECT_NEAR(label->anchoredPosition().y, 40 + units, 1e-3);  // not raised twice
}
