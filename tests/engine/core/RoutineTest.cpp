/*
 * Runs small routines on a bare component and checks when their steps happen and what ends them.
 * The routines push the current frame number into one shared list, gSteps, so a test can compare a
 * run with a list of numbers. The fixture clears that list and makes a new host; a test then
 * starts routines on it and moves time on with frames().
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
struct Host : ComponentT<Host> {};

// Records the frame number at each step of a routine.
std::vector<uint64_t> gSteps;
void mark() { gSteps.push_back(Time::frameCount()); }

Routine waitsSeconds(float s) {
    mark();
    co_await WaitSeconds{s};
    mark();
}
Routine waitsFrames(int n) {
    mark();
    co_await WaitFrames{n};
    mark();
}
Routine waitsNext() {
    mark();
    co_await NextFrame{};
    mark();
    co_await NextFrame{};
    mark();
}
Routine waitsReal(float s) {
    mark();
    co_await WaitRealSeconds{s};
    mark();
}
Routine child() {
    mark();
    co_await NextFrame{};
    mark();
}
// The child's last step, the parent's next one and the start of the second child share a frame.
// Started in frame 0 this gives 0 (child), 1 (child), 1 (parent), 1 (second child), 2 (child), 2
// (parent).
Routine parent() {
    co_await child();
    mark();
    co_await child();
    mark();
}
// Has no end of its own, so it counts as running until something stops it.
Routine forever() {
    for (;;) co_await NextFrame{};
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gSteps.clear();
        host = GameObject::create("host")->addComponent<Host>();
    }
    Host* host = nullptr;
};
}  // namespace

// Frame numbers of each step when started before frame 1 with 0.1 s frames.
TEST_F(RoutineTest, WaitsResumeInTheFirstFrameThatReachesThem) {
    struct Case {
        const char* name;
        Routine (*make)();
        std::vector<uint64_t> steps;
    };
    const Case cases[] = {
        {"0.3 s", [] { return waitsSeconds(0.3f); }, {0, 3}},
        {"0.25 s", [] { return waitsSeconds(0.25f); }, {0, 3}},
        {"0 s still waits a frame", [] { return waitsSeconds(0.0f); }, {0, 1}},
        {"2 frames", [] { return waitsFrames(2); }, {0, 2}},
        {"next frame twice", [] { return waitsNext(); }, {0, 1, 2}},
        {"sub-routines", [] { return parent(); }, {0, 1, 1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected lists start at frame 0, so the engine starts over for each case and needs a
        // new host. For 0.25 s the clock reads 0.1, 0.2, 0.3, and frame 3 is the first to reach
        // the wait.
        Engine::reset();
        gSteps.clear();
        host = GameObject::create("host")->addComponent<Host>();
        host->startRoutine(c.make());
        frames(5, 0.1f);
        EXPECT_EQ(gSteps, c.steps);
    }
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    // At half speed a 0.1 s frame adds 0.05 s, so the 0.2 s wait ends in frame 4. The real wait
    // starts in frame 1 and needs two frames, so it ends in frame 3.
    Time::setTimeScale(0.5f);
    host->startRoutine(waitsSeconds(0.2f));
    auto* other = GameObject::create("other")->addComponent<Host>();
    frames(1, 0.1f);
    other->startRoutine(waitsReal(0.2f));  // started in frame 1
    frames(5, 0.1f);
    EXPECT_EQ(gSteps, (std::vector<uint64_t>{0, 1, 3, 4}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedFromTheNextFrame) {
    bool ready = true;
    // The flag is passed as a parameter because a coroutine keeps its parameters in its own frame.
    // A capture would live in the temporary lambda, which is gone after this statement.
    host->startRoutine([](bool& r) -> Routine {
        WaitUntil isReady{[&r] { return r; }};
        co_await isReady;
        mark();
    }(ready));
    frames(1);
    EXPECT_EQ(gSteps, std::vector<uint64_t>{1});
}

TEST_F(RoutineTest, StopRulesEndRoutinesAndFreeThem) {
    RoutineHandle h = host->startRoutine(forever());
    EXPECT_TRUE(host->isRoutineRunning(h));
    host->stopRoutine(h);
    EXPECT_FALSE(host->isRoutineRunning(h));

    h = host->startRoutine(forever());
    host->startRoutine(forever());
    host->stopAllRoutines();
    EXPECT_EQ(Engine::get().routines().runningCount(), 0u);

    h = host->startRoutine(forever());
    host->setEnabled(false);  // a disabled component keeps its routines
    EXPECT_TRUE(host->isRoutineRunning(h));
    host->setEnabled(true);
    host->gameObject().setActive(false);  // a deactivated object's routines end
    EXPECT_FALSE(host->isRoutineRunning(h));
    EXPECT_FALSE(host->startRoutine(forever()).valid());

    host->gameObject().setActive(true);
    h = host->startRoutine(forever());
    frames(1);
    GameObject::destroy(&host->gameObject());  // outside a frame: freed at once
    // The host went with its object, so the engine's routines are asked instead of the host.
    EXPECT_FALSE(Engine::get().routines().isRunning(h));
}

TEST_F(RoutineTest, RoutineCanStopItselfAndDestroyItsHost) {
    host->startRoutine([](Host* self) -> Routine {
        co_await NextFrame{};
        mark();
        GameObject::destroy(&self->gameObject());
        co_await NextFrame{};
        mark();  // never reached: the host is gone
    }(host));
    frames(3);
    EXPECT_EQ(gSteps, std::vector<uint64_t>{1});
    EXPECT_EQ(Engine::get().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnded) {
    CaptureSink sink;
    Log::addSink(&sink);
    host->startRoutine([]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("bad step");
    }());
    frames(2);
    // The sink is a local, so it must leave the log before the test returns.
    Log::removeSink(&sink);
    EXPECT_TRUE(sink.contains("bad step"));
    EXPECT_EQ(Engine::get().routines().runningCount(), 0u);
}
