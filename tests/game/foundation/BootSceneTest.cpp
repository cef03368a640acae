/*
 * Starts the game's boot scene and checks, frame by frame, what it waits for before the main scene
 * becomes active: remote values, the consent status, a pause for adverts and the background load.
 * boot() advances one frame at a time and records the loading bar and three flags. The tests then
 * use first() to find the frame where something began and compare frame numbers. Consent answers
 * and service settings have to be in place before boot() is called. The overlay holds a consent
 * form open, so a test decides when the wait for it ends.
 */
#include <fstream>
#include <mutex>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/foundation/BootScene.h"
#include "game/foundation/LoadGame.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "platform/core/ServiceOverlay.h"
#include "support/ServicesTest.h"
#include "support/TestDataFolder.h"

using namespace PluginInterface;

namespace {
// A consent form that stays up until the test answers it.
class HeldOverlay final : public platform::ServiceOverlay {
public:
    // Adverts report success at once, so in these tests only the consent form can hold things up.
    void presentAdvert(platform::AdvertKind, double, std::function<void(bool)> done) override { done(true); }
    void presentConsentForm(std::function<void(bool)> done) override {
        std::lock_guard lock(mutex_);
        pending_ = std::move(done);
    }
    bool showing() {
        std::lock_guard lock(mutex_);
        // A stored callback means that the form is up; there is no separate flag to keep in step
        // with it.
        return static_cast<bool>(pending_);
    }
    void answer() {
        std::function<void(bool)> done;
        {
            // The callback is moved out under the lock and called after it is released. If it came
            // back into this object while the lock was held, it would deadlock, as std::mutex
            // cannot be locked twice by one thread. The swap also empties pending_, so a second
            // answer does nothing.
            std::lock_guard lock(mutex_);
            done.swap(pending_);
        }
        if (done) done(true);
    }

private:
    std::mutex mutex_;
    std::function<void(bool)> pending_;
};

// State right after one frame. Once the loader object is gone, `bar` repeats the last value seen
// and `loading` reads as true.
struct Frame {
    float bar;
    bool advertsCreated;
    bool loading;
    bool mainActive;
};

class BootSceneTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform::ServiceOverlay::install(&overlay);
        BootScene::Register();
        // "main" gets one marker object here, so its activation can be seen without building the
        // real game scene.
        engine::SceneManager::registerScene("main", [] { engine::GameObject::create("MainMarker"); });
    }
    void TearDown() override {
        NorvashRemoteConfig::Reset();
        ServicesTest::TearDown();
    }
    void answeredBefore() {
        // Stores an earlier "yes" in the file, which the stream closes at the end of this line. It
        // must be there before the boot scene looks for an answer.
        std::ofstream(engine::DataFolder::path() / "consent.json") << R"({"version":1,"answered":true,"personalised":true})";
    }
    void settings(bool consentRequired, double fetchDelay) {
        auto s = instantSettings();
        s.consent.required = consentRequired;
        s.analytics.fetchDelaySeconds = fetchDelay;
        platform::PlatformSettings::set(s);
    }
    // Boots and records each frame until "main" is active (or the limit).
    std::vector<Frame> boot(int limit = 900) {
        engine::SceneManager::loadScene("boot");
        std::vector<Frame> out;
        for (int i = 0; i < limit; ++i) {
            pump(1);
            LoadGame* loader = nullptr;
            if (auto* o = engine::GameObject::find("Loader")) loader = o->getComponent<LoadGame>();
            const bool mainActive = engine::SceneManager::activeSceneName() == "main";
            // Without a loader the bar comes from the frame before, so the loader has to exist
            // after the first pump; the list is still empty then.
            out.push_back({loader ? loader->clipRect : out.back().bar,
                           KTAdMobManager::CreationStatus() != KTAdMobCreationStatus::NotCreated,
                           loader ? loader->loadOperation != nullptr : true, mainActive});
            if (mainActive) break;
        }
        return out;
    }
    // Gives the index of the first matching frame, or -1 if there is none. The condition is a
    // plain function pointer, so the lambdas passed in cannot capture variables.
    static int first(const std::vector<Frame>& f, bool (*pred)(const Frame&)) {
        for (size_t i = 0; i < f.size(); ++i)
            if (pred(f[i])) return static_cast<int>(i);
        return -1;
    }
    // The bar may stand still but not fall, apart from rounding, and the boot scene fills no more
    // than half of it. Frame 0 has no predecessor, so the loop starts at 1.
    static void expectBarRules(const std::vector<Frame>& f) {
        for (size_t i = 1; i < f.size(); ++i) {
            EXPECT_GE(f[i].bar, f[i - 1].bar - 1e-6f) << "frame " << i;
            EXPECT_LE(f[i].bar, 0.5f) << "frame " << i;
        }
    }
    HeldOverlay overlay;
};
}  // namespace

TEST_F(BootSceneTest, AdvertsAllowedPauseOneSecondThenLoadAndActivate) {
    answeredBefore();
    settings(true, 0);
    const auto f = boot();
    ASSERT_TRUE(f.back().mainActive);
    expectBarRules(f);
    // The bar rests at or below 0.1 while the remote values are awaited, so the first frame above
    // it marks the end of that wait.
    const int remoteDone = first(f, [](const Frame& x) { return x.bar > 0.1f; });
    ASSERT_GT(remoteDone, 0);
    EXPECT_LT(remoteDone, 10);                   // fetched values end the wait early
    EXPECT_TRUE(f[remoteDone].advertsCreated);   // created before the pause
    EXPECT_FALSE(f[remoteDone - 1].advertsCreated);
    // The pause's last frame shows 0.25; the frame after it ends the pause.
    const int pauseLast = first(f, [](const Frame& x) { return x.bar >= 0.25f; });
    EXPECT_NEAR(pauseLast + 1 - remoteDone, 60, 1);  // one second of 1/60 s frames
    const int load = first(f, [](const Frame& x) { return x.loading; });
    EXPECT_EQ(load, pauseLast + 2);  // the frame after the pause ended
    const int active = first(f, [](const Frame& x) { return x.mainActive; });
    // The load runs in the background for a fixed number of frames, and with no form in the way
    // the scene becomes active as soon as they are over.
    EXPECT_EQ(active, load + engine::SceneManager::kBackgroundLoadFrames);
    EXPECT_NE(engine::GameObject::find("MainMarker"), nullptr);
    EXPECT_EQ(engine::GameObject::find("Loader"), nullptr);
}

TEST_F(BootSceneTest, SlowRemoteValuesAreWaitedForFiveSecondsAtMost) {
    answeredBefore();
    settings(true, 60);  // the fetch never answers during the test
    const auto f = boot();
    ASSERT_TRUE(f.back().mainActive);
    const int remoteDone = first(f, [](const Frame& x) { return x.bar > 0.1f; });
    // Five seconds at 60 frames a second are 300 frames, counted from the one after the first,
    // which gives index 301 or close to it.
    EXPECT_NEAR(remoteDone, 301, 2);  // 5 s of frames after the first
    EXPECT_NEAR(f[remoteDone - 1].bar, 0.1f, 1e-3f);
}

TEST_F(BootSceneTest, DueConsentFormHoldsTheGameSceneUntilItIsAnswered) {
    settings(true, 0);
    // No answer was stored, so the form is due and boot() ends at its limit of 200 frames, not by
    // reaching "main".
    auto f = boot(200);
    EXPECT_FALSE(f.back().mainActive);
    EXPECT_TRUE(KTConsentManagement::ConsentFormShowing());
    EXPECT_TRUE(overlay.showing());
    EXPECT_FALSE(f.back().advertsCreated);  // nothing allowed yet
    // This is 0.475: the first quarter is done and the second stands at nine tenths, where it
    // stays while the form is up.
    EXPECT_NEAR(f.back().bar, 0.25f + 0.25f * 0.9f, 1e-4f);
    expectBarRules(f);
    overlay.answer();
    // The answer takes effect in later frames, so up to ten are allowed and the loop stops early
    // once "main" is active.
    for (int i = 0; i < 10 && engine::SceneManager::activeSceneName() != "main"; ++i) pump(1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "main");
    EXPECT_NE(KTAdMobManager::CreationStatus(), KTAdMobCreationStatus::NotCreated);  // by the dismissal
}

TEST_F(BootSceneTest, NoFormDueAndStatusFixedCreatesNoAdverts) {
    settings(false, 0);
    const auto f = boot();
    ASSERT_TRUE(f.back().mainActive);
    EXPECT_FALSE(f.back().advertsCreated);
    EXPECT_FALSE(overlay.showing());
    const int consentDone = first(f, [](const Frame& x) { return x.bar >= 0.25f; });
    const int remoteDone = first(f, [](const Frame& x) { return x.bar > 0.1f || x.bar >= 0.25f; });
    // A wait of three seconds would put about 180 frames between the two, far more than the five
    // allowed.
    EXPECT_LT(consentDone - remoteDone, 5);  // the status settled at once, no three-second wait
}

// A consent file of the wrong types kept the game in the boot scene on every start. Now a
// wrong-typed answer reads as no answer: the form is asked again and the game goes on.
TEST_F(BootSceneTest, AConsentFileOfTheWrongTypesAsksAgainAndBootsOn) {
    // In the first four texts `answered` is no boolean or the root is no object, so the form is
    // due again. In the last one `answered` is good and the wrong types beside it must not undo
    // it.
    const struct {
        const char* text;
        bool formAgain;
    } cases[] = {
        {R"({"version":1,"answered":"yes","personalised":true})", true},
        {R"({"version":1,"answered":1,"personalised":"no"})", true},
        {R"({"version":1,"answered":[true]})", true},
        {R"([{"answered":true}])", true},
        {R"({"version":1,"answered":true,"personalised":{},"notRequired":"x"})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The loop runs inside one test, so services and data folder are renewed by hand for each
        // text. The calls stay paired: the framework's own SetUp came before the first TearDown
        // here, and its TearDown follows the last SetUp.
        TearDown();
        SetUp();
        settings(true, 0);
        std::ofstream(engine::DataFolder::path() / "consent.json") << c.text;
        // With a form due the game cannot get past it, so 200 frames are enough to see it held;
        // otherwise the usual limit leaves room to reach "main".
        const auto f = boot(c.formAgain ? 200 : 900);
        if (c.formAgain) {
            ASSERT_FALSE(f.back().mainActive);
            ASSERT_TRUE(overlay.showing()) << "the form is asked again";
            overlay.answer();
            for (int i = 0; i < 10 && engine::SceneManager::activeSceneName() != "main"; ++i) pump(1);
        }
        EXPECT_EQ(engine::SceneManager::activeSceneName(), "main");
    }
}
