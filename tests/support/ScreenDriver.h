#pragma once
// Plays the game's screens as a finger would: finds a control by its path in the screen's
// template, taps it by putting a finger down and up over the middle of its rect through the
// engine's real input (ScriptedInput -> InputSystem -> UiSystem -> the button), presses keys,
// and steps frames. Tests and the autoplay use the same driver.
//
// Using it from a screen test (tests/game/ui/MenuFixture.h sets it up on the game scene the
// runner builds):
//   driver.Tap(menus()->pauseMenu, "Card/Resume"); // path below the screen's Panel
//   driver.Press(engine::KeyCode::Escape);         // the back key
//   EXPECT_EQ(menus()->Top(), menus()->playMenu);
// Tap fails (returns false, with the reason in LastError) when the control is missing,
// hidden, off the screen or covered by something else that would take the finger: a screen
// test that taps an invisible button fails the way a player's tap would.
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
class GameObject;
}
class IMenu;

class ScreenDriver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    ScreenDriver() : input_(&ownInput_) {}
    // Taps through an input source that others script too (the autoplay's steering), so one
    // input system builds each frame's touches.
    explicit ScreenDriver(engine::ScriptedInput& shared) : input_(&shared) {}
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    // The length of the frames the driver steps (the autoplay's --fps).
    static inline float frameSeconds = kFrameSeconds;

    // Puts the driver's input in the engine, with the UI's frame step; again after every
    // Engine::reset (which drops all systems).
    void Install();
    void Uninstall();

    // Registers the game's scenes as the runner does, loads `scene` and runs `frames` frames.
    static void LoadGameScene(const char* scene = "main", int frames = 2);

    // Down in the next frame, up in the one after, then `settleFrames` more frames.
    bool Tap(const IMenu* menu, const std::string& path, int settleFrames = 1);
    bool TapObject(engine::GameObject& control, int settleFrames = 1);
    // A finger put down on the middle of the control (a scroll view) and moved by `delta`
    // screen pixels over `moveFrames` frames, then lifted, then `settleFrames` more frames.
    bool Drag(const IMenu* menu, const std::string& path, glm::vec2 delta, int moveFrames = 10, int settleFrames = 30);
    // As Drag, but the finger stays down where the move ends until Lift, which lifts it and
    // then runs `settleFrames` more frames.
    bool DragAndHold(const IMenu* menu, const std::string& path, glm::vec2 delta, int moveFrames = 10);
    void Lift(int settleFrames = 1);
    void Press(engine::KeyCode key, int settleFrames = 1);
    static void Frames(int n);
    // Frames until `done` answers true or `limit` frames have passed; true when it did.
    template <typename F>
    static bool FramesUntil(F&& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // Taps on from a result screen queued over the end-of-run screen as a player does: the
    // high score's close, or the missions-complete continue once its slide and its renewal of
    // the finished set are over. Steps until the screen has slid away; false (LastError) when
    // its button never takes the tap. Not the mystery card, which is played, not tapped on.
    bool ContinueResultScreen(const IMenu* menu);

    // The object at the path below the screen's panel, or nullptr.
    static engine::GameObject* Control(const IMenu* menu, const std::string& path);
    const std::string& LastError() const { return lastError_; }

private:
    engine::ScriptedInput ownInput_;
    engine::ScriptedInput* input_;
    engine::InputSystem system_{input_};
    int64_t nextFinger_ = 1;
    int64_t heldFinger_ = 0;
    glm::vec2 heldAt_{0.0f};
    std::string lastError_;
};
