// Touch input: swipes by direction and threshold (world distance for the default recogniser,
// scaled pixels for the other), taps and double taps, UI-taken touches, the mouse as a finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/DrawingSettings.h"
#include "game/profile/GameData.h"
#include "game/rider/InputManager.h"

using engine::GameObject;
using Dir = Swipe::SwipeDirection;

namespace {

class TouchInput : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::reset();
        engine::Input::reset();
        engine::Screen::reset();
        engine::ui::UiSystem::reset();
        DrawingSettings::Reset();
        GameData::Reset();
        InputManager::Reset();
        engine::Engine::get().addSystem(&system, engine::InputSystem::kOrder);
    }
    void TearDown() override {
        engine::Engine::reset();
        engine::Input::reset();
        engine::Screen::reset();
        engine::ui::UiSystem::reset();
        DrawingSettings::Reset();
        InputManager::Reset();
    }

    // The run's camera (field of view 45) and the input component, on a screen of this size.
    void Build(int width, int height, bool method1 = false) {
        engine::Screen::setSize(width, height);
        DrawingSettings::DetectDimensions();
        GameObject* cam = GameObject::create("Main Camera");
        cam->setTag(engine::Camera::kMainCameraTag);
        cam->addComponent<engine::Camera>()->fieldOfView = 45.0f;
        input = GameObject::create("Input")->addComponent<InputManager>();
        input->useSwipeMethod1 = method1;
        input->TouchSwipe.Add([this](InputManager& sender, Dir d) {
            EXPECT_EQ(&sender, input);
            events.push_back(std::string("swipe ") + Name(d));
        });
        input->TouchTap.Add([this](InputManager&, const engine::Touch&) { events.push_back("tap"); });
        input->TouchDoubleTap.Add([this](InputManager&, const engine::Touch&) { events.push_back("double"); });
        step();  // start
    }
    static const char* Name(Dir d) {
        switch (d) {
            case Dir::Up: return "Up";
            case Dir::Down: return "Down";
            case Dir::Left: return "Left";
            case Dir::Right: return "Right";
            case Dir::None: return "None";
        }
        return "?";
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            GameData::deltaTime = 1.0f / 60.0f;
            engine::Engine::get().step(1.0f / 60.0f);
        }
    }
    // A drag of `by` pixels over three frames from the middle of the screen; returns the
    // events raised while the finger was down and, separately, those of the lift frame.
    std::pair<std::vector<std::string>, std::vector<std::string>> Drag(glm::vec2 by) {
        events.clear();
        const glm::vec2 from(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
        const int lift = script.drag(1, from, from + by, 3);
        step(lift);
        auto down = events;
        events.clear();
        step(1);
        auto up = events;
        events.clear();
        step(30);  // far apart from the next gesture
        return {down, up};
    }
    void Tap(int inFrames = 0) {
        const glm::vec2 p(200, 300);
        script.fingerDown(1, p, inFrames);
        script.fingerUp(1, p, inFrames + 1);
    }

    engine::ScriptedInput script;
    engine::InputSystem system{&script};
    InputManager* input = nullptr;
    std::vector<std::string> events;
};

TEST_F(TouchInput, DefaultRecogniserDirectionsAndThresholdOnTwoScreenSizes) {
    // 0.1 world units at depth 2 with a 45-degree view: 6.04 % of the screen's height, so
    // 57.9 pixels on a 960-tall screen and 29.0 on a 480-tall one.
    struct Case {
        int height;
        glm::vec2 by;
        const char* want;  // the one event: a swipe while down, or a tap at the lift
    };
    const Case cases[] = {
        {960, {70, 0}, "swipe Right"},   {960, {-70, 0}, "swipe Left"}, {960, {0, 70}, "swipe Up"},
        {960, {0, -70}, "swipe Down"},   {960, {50, 50}, "swipe Up"},   // a tie is vertical
        {960, {-60, 59}, "swipe Left"},  {960, {59, 0}, "swipe Right"}, {960, {57, 0}, "tap"},
        {480, {30, 0}, "swipe Right"},   {480, {0, -30}, "swipe Down"}, {480, {28, 0}, "tap"},
    };
    for (const Case& c : cases) {
        SetUp();
        Build(c.height * 9 / 16, c.height);
        const auto [down, up] = Drag(c.by);
        const bool isSwipe = std::string(c.want) != "tap";
        SCOPED_TRACE(std::to_string(c.height) + " tall, drag " + std::to_string(c.by.x) + "," + std::to_string(c.by.y));
        EXPECT_EQ(down, isSwipe ? std::vector<std::string>{c.want} : std::vector<std::string>{});
        EXPECT_EQ(up, isSwipe ? std::vector<std::string>{} : std::vector<std::string>{"tap"});
        TearDown();
    }
}

TEST_F(TouchInput, TapsDoubleTapsAndTripleTaps) {
    Build(540, 960);
    // Two taps ending 0.2 s apart, then a third 0.2 s later: the second and third are doubles.
    Tap(0);
    Tap(12);
    Tap(24);
    step(40);
    EXPECT_EQ(events, (std::vector<std::string>{"tap", "tap", "double", "tap", "double"}));

    // Taps 0.4 s apart are two single taps.
    step(30);
    events.clear();
    Tap(0);
    Tap(24);
    step(40);
    EXPECT_EQ(events, (std::vector<std::string>{"tap", "tap"}));
}

TEST_F(TouchInput, FirstTapOfTheGameIsNeverADoubleTap) {
    engine::Screen::setSize(540, 960);
    input = GameObject::create("Input")->addComponent<InputManager>();
    input->TouchDoubleTap.Add([this](InputManager&, const engine::Touch&) { events.push_back("double"); });
    Tap(0);  // ends 2 frames into the game
    step(4);
    EXPECT_TRUE(events.empty());
}

TEST_F(TouchInput, TouchesTheUiTookAreNoGestures) {
    engine::ui::UiSystem::install();
    Build(640, 960);
    GameObject* canvasObject = GameObject::create("Canvas");
    canvasObject->addComponent<engine::ui::Canvas>();
    auto* panel = GameObject::create("Panel", &canvasObject->transform())->addComponent<engine::ui::RectTransform>();
    panel->setSizeDelta({640, 960});
    panel->gameObject().addComponent<engine::ui::Image>();
    step();

    auto [down, up] = Drag({0, 120});
    EXPECT_TRUE(down.empty());
    EXPECT_TRUE(up.empty());
    Tap(0);
    step(4);
    EXPECT_TRUE(events.empty());

    // Once the panel goes, the same swipe is the game's.
    panel->gameObject().setActive(false);
    step();
    std::tie(down, up) = Drag({0, 120});
    EXPECT_EQ(down, (std::vector<std::string>{"swipe Up"}));
}

TEST_F(TouchInput, MouseDragActsAsAFinger) {
    Build(540, 960);
    using T = engine::InputEvent::Type;
    auto mouse = [&](T type, glm::vec2 p, int frame) {
        engine::InputEvent e;
        e.type = type;
        e.position = p;
        e.button = engine::MouseButton::Left;
        script.at(frame, e);
    };
    mouse(T::MouseButtonDown, {270, 480}, 0);
    mouse(T::MouseMove, {200, 480}, 1);
    mouse(T::MouseButtonUp, {200, 480}, 2);
    step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"swipe Left"}));
}

TEST_F(TouchInput, PixelRecogniserClassification) {
    Build(540, 960, true);
    struct Case {
        glm::vec2 p;
        Dir want;
    };
    const Case cases[] = {
        {{21, 5}, Dir::Right}, {{-21, 5}, Dir::Left}, {{20, 0}, Dir::None},  {{10, 10}, Dir::None},
        {{15, 21}, Dir::Up},   {{0, -25}, Dir::Down}, {{20.9f, 0}, Dir::None},  // whole pixels only
        {{-22, 22}, Dir::Up},  // a tie is vertical
    };
    for (const Case& c : cases)
        EXPECT_EQ(input->DetectSwipe(c.p), c.want) << c.p.x << "," << c.p.y;

    // The thresholds shrink with the screen's height below 960 and keep 20 above it.
    SetUp();
    Build(270, 480, true);
    EXPECT_FLOAT_EQ(input->MinXSwipeDelta, 15.0f);
    EXPECT_FLOAT_EQ(input->MinYSwipeDelta, 10.0f);
    SetUp();
    Build(1080, 1920, true);
    EXPECT_FLOAT_EQ(input->MinXSwipeDelta, 20.0f);
    EXPECT_FLOAT_EQ(input->MinYSwipeDelta, 20.0f);
}

TEST_F(TouchInput, PixelRecogniserSwipesOncePerTouchAndNeverTaps) {
    Build(540, 960, true);
    std::vector<std::string> raw;
    input->TouchBegin.Add([&](InputManager&, const engine::Touch&) { raw.push_back("begin"); });
    input->TouchMoved.Add([&](InputManager&, const engine::Touch&) { raw.push_back("moved"); });
    input->TouchEnded.Add([&](InputManager&, const engine::Touch&) { raw.push_back("ended"); });

    // 12 pixels a frame to the right: past 20 in the second move, one swipe for the touch.
    script.drag(1, {100, 100}, {160, 100}, 5);
    step(1 + 1);
    EXPECT_TRUE(events.empty());
    step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"swipe Right"}));
    step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"swipe Right"}));
    EXPECT_EQ(raw, (std::vector<std::string>{"begin", "moved", "moved", "moved", "moved", "moved", "ended"}));
    EXPECT_TRUE(input->Tracking());
    EXPECT_EQ(input->PositionTrack(), glm::vec2(0.0f));

    // A short move never passes a threshold while moving, nor at its lift; a tap is no tap.
    events.clear();
    script.drag(1, {100, 100}, {110, 105}, 2);
    Tap(10);
    step(30);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(input->GetSwipeData(), Dir::None);
    EXPECT_EQ(input->SwipeDataAvailable(), 0);
}

TEST_F(TouchInput, PixelRecogniserRepeatsADoubleTapWhileTheSecondTapIsHeld) {
    Build(540, 960, true);
    const glm::vec2 p(200, 300);
    script.fingerDown(1, p, 0);
    script.fingerUp(1, p, 1);
    script.fingerDown(1, p, 6);  // the platform counts it as the second tap
    step(7);
    EXPECT_EQ(events, (std::vector<std::string>{"double"}));
    EXPECT_TRUE(input->HasDoubleTapped());
    EXPECT_FALSE(input->HasDoubleTapped());
    // Held on: again each time the 0.5 s countdown runs out (30 frames), here twice more.
    step(70);
    EXPECT_EQ(events, (std::vector<std::string>{"double", "double", "double"}));
}

TEST_F(TouchInput, HandlersRunInOrderAndCanBeRemoved) {
    InputManager manager;
    std::string order;
    const auto a = manager.TouchSwipe.Add([&](InputManager&, Dir) { order += "a"; });
    manager.TouchSwipe.Add([&](InputManager&, Dir) { order += "b"; });
    manager.OnTouchSwipe(Dir::Up);
    manager.TouchSwipe.Remove(a);
    manager.TouchSwipe.Remove(a);  // twice is harmless
    manager.OnTouchSwipe(Dir::Up);
    EXPECT_EQ(order, "abb");
    EXPECT_TRUE(manager.TouchTap.Empty());
    manager.OnTouchTap(engine::Touch{});  // no subscriber: nothing happens
}

}  // namespace
