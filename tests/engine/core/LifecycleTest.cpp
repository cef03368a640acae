/*
 * Pins the order of component callbacks by running real frames and comparing a call log with the
 * exact list expected. Small components append a label to the shared gCalls, and comparing the
 * whole vector also catches calls that should not have come. Callbacks fire inside calls such as
 * addComponent and setActive as well as inside frames(), so the order of the set-up lines in a
 * test is part of what it checks. Other tests cover copying, the frame clock and saved
 * preferences.
 */
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
std::vector<std::string> gCalls;

// The tag goes before each hook's name, so recorders on different objects can be told apart in one
// log, as in "a.update" and "late.update".
struct Recorder : ComponentT<Recorder> {
    explicit Recorder(std::string t = "r") : tag(std::move(t)) {}
    std::string tag;
    void awake() override { gCalls.push_back(tag + ".awake"); }
    void onEnable() override { gCalls.push_back(tag + ".enable"); }
    void start() override { gCalls.push_back(tag + ".start"); }
    void update() override { gCalls.push_back(tag + ".update"); }
    void lateUpdate() override { gCalls.push_back(tag + ".late"); }
    void onDisable() override { gCalls.push_back(tag + ".disable"); }
    void onDestroy() override { gCalls.push_back(tag + ".destroy"); }
};

// Makes a second recorded object during its first update.
struct Spawner : ComponentT<Spawner> {
    bool spawned = false;
    void update() override {
        gCalls.push_back("s.update");
        if (spawned) return;
        spawned = true;
        // Awake and enable run inside this addComponent, in the middle of the update pass; start,
        // update and late update wait for the next frame.
        GameObject::create("late")->addComponent<Recorder>("late");
    }
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a global that outlives a test, so it is emptied here, after the base set-up,
        // and starts with the test's own calls.
        gCalls.clear();
    }
};
}  // namespace

// One table pins the whole order: creation, enabling, the first frames, a mid-frame spawn,
// deactivation, reactivation and the deferred destroy.
TEST_F(LifecycleTest, OrderOfCallbacksAcrossFrames) {
    GameObject* a = GameObject::create("a");
    a->addComponent<Recorder>("a");
    a->addComponent<Spawner>();
    frames(1);
    frames(1);
    // Off and on again between two frames: each switch calls its hook at once, and the next frame
    // goes straight to update because start has already run.
    a->setActive(false);
    a->setActive(true);
    frames(1);
    GameObject::destroy(a);
    const std::vector<std::string> expected = {
        "a.awake", "a.enable",                                       // at addComponent
        "a.start", "a.update", "s.update", "late.awake", "late.enable", "a.late",  // frame 1
        "late.start", "a.update", "s.update", "late.update", "a.late", "late.late",  // frame 2
        "a.disable", "a.enable",                                     // no second awake or start
        "a.update", "s.update", "late.update", "a.late", "late.late",  // frame 3
        "a.disable", "a.destroy",                                    // outside a frame: at once
    };
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, DestroyDuringFrameIsDeferredToItsEnd) {
    GameObject* a = GameObject::create("a");
    a->addComponent<Recorder>("a");
    struct Killer : ComponentT<Killer> {
        GameObject* victim = nullptr;
        void update() override {
            GameObject::destroy(victim);
            // The victim can still be read after destroy() because, during a frame, that call only
            // marks it; the object is torn down when the frame ends.
            gCalls.push_back(victim->isDestroyed() ? "marked" : "alive");
        }
    };
    GameObject::create("k")->addComponent<Killer>()->victim = a;
    // Taken before the frame, as the pointer must not be used once the object is gone; looking the
    // id up is how the test asks whether it still exists.
    const uint64_t id = a->id();
    frames(1);
    EXPECT_EQ(GameObject::fromId(id), nullptr);
    // a updated before the killer ran; its late update is skipped once marked; destroy at the end.
    const std::vector<std::string> expected = {"a.awake", "a.enable", "a.start", "a.update", "marked",
                                               "a.disable", "a.destroy"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfWhenSwitchedOffIsTornDownOnce) {
    // An effect that goes with its particles: destroyed at once, its own switch-off asks again.
    struct SelfRemover : ComponentT<SelfRemover> {
        // Runs while destroyImmediate() is already tearing the object down, so this second request
        // arrives for an object on its way out.
        void onDisable() override { GameObject::destroy(&gameObject()); }
        void onDestroy() override { gCalls.push_back("gone"); }
    };
    GameObject* a = GameObject::create("a");
    GameObject::create("child", &a->transform());
    a->addComponent<SelfRemover>();
    const uint64_t id = a->id();
    GameObject::destroyImmediate(a);
    EXPECT_EQ(GameObject::fromId(id), nullptr);
    EXPECT_EQ(gCalls, std::vector<std::string>{"gone"});
    // One more frame, so that a destroy still queued for the freed object would come to light.
    frames(1);
}

TEST_F(LifecycleTest, InactiveObjectsNeverWakeAndChildrenFollowParents) {
    GameObject* parent = GameObject::create("parent");
    // Switched off before the child exists, so the child's component is added under an inactive
    // parent and its awake is held back, not just its updates.
    parent->setActive(false);
    GameObject* child = GameObject::create("child", &parent->transform());
    child->addComponent<Recorder>("c");
    frames(2);
    EXPECT_TRUE(gCalls.empty());
    // activeSelf() is the child's own flag, which stays on; activeInHierarchy() also needs its
    // ancestors to be active.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->setActive(true);
    frames(1);
    const std::vector<std::string> expected = {"c.awake", "c.enable", "c.start", "c.update", "c.late"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdatesButObjectStaysActive) {
    GameObject* a = GameObject::create("a");
    auto* r = a->addComponent<Recorder>();
    // Awake and enable have already run in addComponent, so disabling now holds back only start
    // and the updates. The first frame therefore adds nothing to the log, and start comes in the
    // second.
    r->setEnabled(false);
    frames(1);
    r->setEnabled(true);
    frames(1);
    const std::vector<std::string> expected = {"r.awake", "r.enable", "r.disable", "r.enable",
                                               "r.start", "r.update", "r.late"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndWakesAfterItIsBuilt) {
    struct FindsChild : ComponentT<FindsChild> {
        bool foundChild = false;
        // The prototype's own awake runs before its wheel is made and leaves this false. A true
        // value in the copy can thus only come from the copy's awake finding a child already in
        // place.
        void awake() override { foundChild = transform().find("wheel") != nullptr; }
    };
    GameObject* proto = GameObject::create("bus");
    proto->setLayer(13);
    proto->setTag("Wall");
    proto->addComponent<FindsChild>();
    GameObject* wheel = GameObject::create("wheel", &proto->transform());
    wheel->transform().setLocalPosition({1, 2, 3});
    wheel->addComponent<Recorder>("w");
    wheel->setActive(false);

    GameObject* copy = GameObject::instantiate(*proto);
    ASSERT_NE(copy, proto);
    EXPECT_EQ(copy->name(), "bus");
    EXPECT_EQ(copy->layer(), 13);
    EXPECT_TRUE(copy->compareTag("Wall"));
    EXPECT_TRUE(copy->getComponent<FindsChild>()->foundChild);
    Transform* w = copy->transform().find("wheel");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(w->gameObject().activeSelf());
    // The copy has a component of its own, not a shared one, and the next check shows that its
    // field values came along.
    EXPECT_NE(w->gameObject().getComponent<Recorder>(), wheel->getComponent<Recorder>());
    EXPECT_EQ(w->gameObject().getComponent<Recorder>()->tag, "w");
}

TEST_F(LifecycleTest, ExceptionInOneUpdateDoesNotStopTheFrame) {
    struct Thrower : ComponentT<Thrower> {
        void update() override { throw std::runtime_error("boom"); }
    };
    // Made before the recorder, so the exception is thrown ahead of a's update; a late update at
    // the end of the log shows that the remaining passes still ran.
    GameObject::create("t")->addComponent<Thrower>();
    GameObject::create("a")->addComponent<Recorder>("a");
    frames(1);
    EXPECT_EQ(gCalls.back(), "a.late");
}

TEST_F(LifecycleTest, FrameClockCapsLongFramesAndScalesTime) {
    frames(1, 5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumDeltaTime);
    Time::setTimeScale(0.5f);
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    // Time adds up the capped and scaled steps: the 5 second frame counts as 1/3, and 0.1 at half
    // speed as 0.05, about 0.383 in all.
    EXPECT_NEAR(Time::time(), 1.0 / 3.0 + 0.05, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2u);
}

TEST_F(LifecycleTest, FocusLossAndQuitReachComponentsAndSaveThePreferences) {
    struct Listener : ComponentT<Listener> {
        void onApplicationFocus(bool focus) override { gCalls.push_back(focus ? "focus" : "blur"); }
        void onApplicationQuit() override { gCalls.push_back("quit"); }
    };
    // The process id in the name keeps test runs going on at the same time off each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("lifecycle-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    ASSERT_TRUE(PlayerPrefs::open(file));
    GameObject::create("l")->addComponent<Listener>();
    PlayerPrefs::setInt("coins", 5);
    Engine::get().notifyFocus(false);
    Engine::get().notifyFocus(true);
    // Changed after both focus calls, so the 6 read back below must have been written by quit(); a
    // save at the loss of focus could only have held 5.
    PlayerPrefs::setInt("coins", 6);
    Engine::get().quit();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"blur", "focus", "quit"}));
    ASSERT_TRUE(PlayerPrefs::open(file));  // re-read from disk
    EXPECT_EQ(PlayerPrefs::getInt("coins"), 6);
    PlayerPrefs::reset();
    std::filesystem::remove(file);
}

namespace {
struct UpdateOnly : ComponentT<UpdateOnly> {
    std::string tag;
    void update() override { gCalls.push_back(tag + ".update"); }
};
struct UpdateAndLate : ComponentT<UpdateAndLate> {
    void update() override { gCalls.push_back("a.update"); }
    void lateUpdate() override { gCalls.push_back("a.late"); }
};
struct LateOnly : ComponentT<LateOnly> {
private:
    // Private here, yet still reached: access is checked against the type the call is made
    // through, not against the override.
    void lateUpdate() override { gCalls.push_back("b.late"); }
};
struct NoHooks : ComponentT<NoHooks> {};
struct AddsUpdate : NoHooks {
    // ComponentT is given NoHooks as its type, so this subclass supplies its own clone() to be
    // copied whole, with its added update.
    std::unique_ptr<Component> clone() const override { return std::make_unique<AddsUpdate>(*this); }
    void update() override { gCalls.push_back("d.update"); }
};
// Brings two objects back during its update: one made before it, one after.
struct Waker : ComponentT<Waker> {
    GameObject* older = nullptr;
    GameObject* younger = nullptr;
    void update() override {
        gCalls.push_back("w.update");
        // Does nothing in frame 1, while older is null, nor in frame 3, when it is already active;
        // the waking happens in frame 2 alone.
        if (!older || older->activeSelf()) return;
        older->setActive(true);
        younger->setActive(true);
    }
};
}  // namespace

// Whatever hooks a component has (a private one, one added by a subclass), each pass calls them
// in creation order; a component back to life during a pass is reached there only if the pass
// has not gone by it yet.
TEST_F(LifecycleTest, PassesKeepCreationOrderForEveryMixOfHooks) {
    GameObject* a = GameObject::create("a");
    a->setActive(false);
    a->addComponent<UpdateAndLate>();
    GameObject::create("b")->addComponent<LateOnly>();
    auto* waker = GameObject::create("w")->addComponent<Waker>();
    GameObject::create("d")->addComponent<AddsUpdate>();
    GameObject* e = GameObject::create("e");
    e->addComponent<UpdateOnly>()->tag = "e";
    GameObject::create("idle")->addComponent<NoHooks>();
    // Woken last but created first: its update still leads frame 1, because the order follows
    // creation, not activation.
    a->setActive(true);
    frames(1);
    a->setActive(false);
    e->setActive(false);
    waker->older = a;
    waker->younger = e;
    // In the first of these frames the walk has passed a when w wakes it, so a misses that update
    // but joins the late pass that follows. The younger e lies ahead of w and is updated in the
    // same pass.
    frames(2);
    const std::vector<std::string> expected = {
        "a.update", "w.update", "d.update", "e.update", "a.late", "b.late",  // frame 1
        "w.update", "d.update", "e.update", "a.late", "b.late",              // a wakes behind the walk
        "a.update", "w.update", "d.update", "e.update", "a.late", "b.late",  // frame 3
    };
    EXPECT_EQ(gCalls, expected);
}
