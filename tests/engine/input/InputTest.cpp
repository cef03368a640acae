/*
 * Plays scripted events through the input system and checks what Input shows in each frame. A test
 * queues events in the script with a delay in frames, where 0 means the next step, then calls
 * step() and reads the static Input state. Several tests rest on the same rule: a short-lived
 * state, such as a phase, a key press or typed text, must be visible for one whole frame and then
 * be gone. The fixture resets the engine, input and screen first, because their state is shared by
 * the whole program.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class InputFrames : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Input::reset();
        Screen::reset();
        Engine::get().addSystem(&system, InputSystem::kOrder);
    }
    void TearDown() override {
        // The engine was given the address of system, so it is reset here, while the fixture's
        // members still exist.
        Engine::reset();
        Input::reset();
    }
    // The fixed step lets tests count time in frames: 6 frames are 0.1 s.
    void step() { Engine::get().step(1.0f / 60.0f); }

    ScriptedInput script;
    InputSystem system{&script};
};

struct FocusListener : ComponentT<FocusListener> {
    // Must be set before a focus event arrives, as the handler writes through it unchecked.
    std::vector<bool>* seen = nullptr;
    void onApplicationFocus(bool hasFocus) override { seen->push_back(hasFocus); }
};

}  // namespace

TEST_F(InputFrames, DragGivesBeganMovedEndedWithDeltas) {
    // Three moves split the way into equal parts: (160 - 100) / 3 = 20 and (170 - 200) / 3 = -10.
    // With the press and the release that makes five frames, and the sixth has no touch left. The
    // script's finger 7 shows up as id 0.
    script.drag(7, {100, 200}, {160, 170}, 3);
    struct Want {
        TouchPhase phase;
        glm::vec2 position, delta;
    };
    const Want want[] = {
        {TouchPhase::Began, {100, 200}, {0, 0}},
        {TouchPhase::Moved, {120, 190}, {20, -10}},
        {TouchPhase::Moved, {140, 180}, {20, -10}},
        {TouchPhase::Moved, {160, 170}, {20, -10}},
        {TouchPhase::Ended, {160, 170}, {0, 0}},
    };
    for (const Want& w : want) {
        step();
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch& t = Input::touch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, w.phase);
        EXPECT_NEAR(t.position.x, w.position.x, 1e-3f);
        EXPECT_NEAR(t.position.y, w.position.y, 1e-3f);
        EXPECT_NEAR(t.deltaPosition.x, w.delta.x, 1e-3f);
        EXPECT_NEAR(t.deltaPosition.y, w.delta.y, 1e-3f);
    }
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, TouchDownAndUpInOneFrameStillShowsBothPhases) {
    script.fingerDown(1, {50, 50});
    script.fingerMove(1, {55, 50});
    script.fingerUp(1, {58, 50});
    // One step takes in all three events, yet shows the finger as Began where it went down. The
    // end is kept for the next frame, and its delta covers the whole way, 58 - 50 = 8, with the
    // move to 55 included.
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::touch(0).position, glm::vec2(50, 50));
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(8, 0));
    step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, StillFingerIsStationaryAndCountsTimeSinceItMoved) {
    script.fingerDown(1, {10, 10});
    script.fingerMove(1, {20, 10}, 1);
    step();
    step();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    step();
    step();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
    // The finger moved in the second step and stayed still in the third and fourth, which makes
    // two frames of 1/60 s.
    EXPECT_NEAR(Input::touch(0).deltaTime, 2.0f / 60.0f, 1e-4f);
}

// The id and the place in the list are separate: an id is reused as soon as it is free, while the
// list goes by age. Code that follows a finger must therefore look for its fingerId and not keep
// an index.
TEST_F(InputFrames, FingersGetLowestFreeIdsAndOldestComesFirst) {
    script.fingerDown(100, {1, 1});
    script.fingerDown(200, {2, 2}, 1);
    script.fingerUp(100, {1, 1}, 2);
    script.fingerDown(300, {3, 3}, 4);
    step();
    step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 0);
    EXPECT_EQ(Input::touch(1).fingerId, 1);
    step();  // 100 ends
    step();  // gone
    ASSERT_EQ(Input::touchCount(), 1);
    step();  // 300 begins and takes the free id 0, but 200 is older
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::touch(0).fingerId, 1);
    EXPECT_EQ(Input::touch(1).fingerId, 0);
    EXPECT_EQ(Input::touch(1).phase, TouchPhase::Began);
}

TEST_F(InputFrames, QuickTapsNearEachOtherCountUp) {
    // Tap, tap 0.1 s later at about the same place, then one far away, then one much later.
    script.fingerDown(1, {100, 100}, 0);
    script.fingerUp(1, {100, 100}, 1);
    // Frame 6 is 0.1 s after the first press and the place differs by (4, -2), so this counts as
    // tap 2.
    script.fingerDown(2, {104, 98}, 6);
    script.fingerUp(2, {104, 98}, 7);
    // Soon after the second tap but far away, so the count starts again at 1.
    script.fingerDown(3, {400, 600}, 9);
    script.fingerUp(3, {400, 600}, 10);
    // Same place as the third tap, but 51 frames or 0.85 s after its press, so the count is 1
    // again.
    script.fingerDown(4, {400, 600}, 60);
    std::vector<int> counts;
    // Runs 61 steps, because an event with delay 60 arrives in the 61st. Looking at Began alone
    // counts a tap once, however many frames it lasts.
    for (int i = 0; i <= 60; ++i) {
        step();
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began) counts.push_back(t.tapCount);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(InputFrames, KeyPressedAndReleasedInOneFrameIsSeenBothWays) {
    script.keyTap(KeyCode::Escape);
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    // The key counts as held for this one frame although it is already up again, so code that
    // looks just at getKey does not miss a quick tap.
    EXPECT_TRUE(Input::getKey(KeyCode::Escape));
    step();
    EXPECT_FALSE(Input::getKey(KeyCode::Escape));
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::getKeyUp(KeyCode::Escape));
}

TEST_F(InputFrames, HeldKeyIsDownOnceHeldThenUpOnce) {
    script.keyDown(KeyCode::LeftShift);
    script.keyDown(KeyCode::LeftShift, 1);  // a repeat must not press it again
    script.keyDown(KeyCode::P, 1);
    script.keyUp(KeyCode::LeftShift, 2);
    step();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::LeftShift));
    step();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(Input::shiftHeld());
    EXPECT_TRUE(Input::getKeyDown(KeyCode::P));
    step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftShift));
    // A key held since an earlier frame is no longer held in the frame that releases it, unlike a
    // key tapped within one frame.
    EXPECT_FALSE(Input::shiftHeld());
    EXPECT_TRUE(Input::getKey(KeyCode::P));
}

TEST_F(InputFrames, MouseLeftButtonActsAsOneFinger) {
    // Delays count from the moment of the call, so the press queued further down with 0 arrives in
    // the step after it and not in the first frame of the test.
    auto mouse = [&](InputEvent::Type type, glm::vec2 p, MouseButton b, int inFrames) {
        InputEvent e;
        e.type = type;
        e.position = p;
        e.button = b;
        script.at(inFrames, e);
    };
    mouse(InputEvent::Type::MouseButtonDown, {10, 20}, MouseButton::Left, 0);
    mouse(InputEvent::Type::MouseButtonDown, {10, 20}, MouseButton::Right, 0);
    mouse(InputEvent::Type::MouseMove, {30, 20}, MouseButton::Left, 1);
    mouse(InputEvent::Type::MouseButtonUp, {30, 20}, MouseButton::Left, 2);
    step();
    ASSERT_EQ(Input::touchCount(), 1);  // the right button is no finger
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::getMouseButtonDown(MouseButton::Right));
    step();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::touch(0).deltaPosition, glm::vec2(20, 0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 20));
    step();
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::getMouseButtonUp(MouseButton::Left));

    // With this off, the left button still works as a button but makes no touch.
    Input::setMouseActsAsFinger(false);
    mouse(InputEvent::Type::MouseButtonDown, {10, 20}, MouseButton::Left, 0);
    step();
    step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::getMouseButton(MouseButton::Left));
}

TEST_F(InputFrames, FocusLossCancelsFingersReleasesKeysAndTellsComponents) {
    std::vector<bool> seen;
    GameObject::create("listener")->addComponent<FocusListener>()->seen = &seen;
    script.fingerDown(1, {5, 5});
    script.keyDown(KeyCode::W);
    InputEvent lost;
    lost.type = InputEvent::Type::FocusLost;
    // The loss comes one step after the presses, so the finger and the key are already down when
    // focus goes.
    script.at(1, lost);
    InputEvent gained;
    gained.type = InputEvent::Type::FocusGained;
    script.at(2, gained);
    step();
    step();
    ASSERT_EQ(Input::touchCount(), 1);
    // The finger is shown as Cancelled for one frame, not Ended, so a script can tell a broken-off
    // touch from a real release. The next step has no touch.
    EXPECT_EQ(Input::touch(0).phase, TouchPhase::Cancelled);
    EXPECT_TRUE(Input::getKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::getKey(KeyCode::W));
    step();
    EXPECT_EQ(Input::touchCount(), 0);
    // One call for the loss and one for the return, in that order.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(InputFrames, WindowCloseQuitsAndResizeUpdatesScreen) {
    InputEvent resize;
    resize.type = InputEvent::Type::Resize;
    // A resize event carries the new width and height in its position. 1080 by 720 is wider than
    // tall, hence Landscape.
    resize.position = {1080, 720};
    script.at(0, resize);
    InputEvent quit;
    quit.type = InputEvent::Type::Quit;
    // Sent a frame later than the resize, so the flag can be seen both before and after. Closing
    // the window only raises a request; the step itself returns as usual.
    script.at(1, quit);
    step();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Landscape);
    EXPECT_FALSE(Engine::get().quitRequested());
    step();
    EXPECT_TRUE(Engine::get().quitRequested());
}

TEST_F(InputFrames, TypedTextLastsOneFrame) {
    // Two text events in one frame are joined in the order they were sent, and the next step
    // starts with an empty string.
    script.text("ab");
    script.text("c");
    step();
    EXPECT_EQ(Input::inputString(), "abc");
    step();
    EXPECT_EQ(Input::inputString(), "");
}
