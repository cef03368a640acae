// The message box drawn in a real window (Xvfb in CI): the shade dims the screen, the box
// shows its title, text and the buttons of its kind, where the layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/KTMsgBox.h"
#include "tests/render/ScreenShots.h"

using namespace engine;

namespace {

class MsgBoxRender : public ::testing::Test {
protected:
    // The shared engine, box and UI state is cleared before the window opens, and the UI system is
    // installed only once the window is known to work. A skip or failed assertion leaves early,
    // yet TearDown still runs, so it must cope with an empty shots.
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        Engine::reset();
        KTMsgBox::Reset();
        ui::UiSystem::reset();
        shots.emplace("message box test", ShotSetup{.width = 640, .particles = false, .attached = false});
        ASSERT_TRUE(shots->ok()) << shots->error();
        ui::UiSystem::install();
    }
    // The scene, the box and the UI state are cleared while the window still exists; the window
    // goes after them.
    void TearDown() override {
        Engine::reset();
        KTMsgBox::Reset();
        ui::UiSystem::reset();
        shots.reset();
        Screen::reset();
    }
    Image draw() { return shots->DrawCanvas({1, 1, 1, 1}); }  // a white menu under the box

    // Optional so that the window is built in SetUp, after the display check, and dropped at a
    // chosen point in TearDown.
    std::optional<ScreenShots> shots;
};

::testing::AssertionResult near(glm::u8vec4 actual, glm::vec3 expected) { return ScreenShots::Close(actual, expected, 5); }
glm::u8vec4 at(const Image& image, glm::vec2 canvas) { return ScreenShots::AtCanvas(image, canvas); }

}  // namespace

TEST_F(MsgBoxRender, AYesNoBoxDimsTheScreenAndShowsItsTwoButtons) {
    KTMsgBox::Build();
    KTMsgBox::Show("Rate this app", "Are you enjoying this app?", KTMsgBoxType::YesNoAD, nullptr, false);
    // 30 steps of 1/60 s make 0.5 s, comfortably past the pop-in.
    for (int i = 0; i < 30; ++i) Engine::get().step(1.0f / 60.0f);  // shown, then popped in over 0.3 s
    ASSERT_TRUE(KTMsgBox::IsShowingDialog());

    Image image = draw();
    ASSERT_FALSE(image.empty());
    // Writes the picture to the path in UI_RENDER_DUMP when that is set; a failed write does not
    // fail the test.
    if (const char* dump = std::getenv("UI_RENDER_DUMP")) (void)image.writePng(dump);

    // Black at alpha 0xA0 (160) over the white background leaves 1 - 160/255, about 0.37, or 95 of
    // 255 in each channel.
    const float shade = 1.0f - float(0xA0) / 255.0f;
    EXPECT_TRUE(near(at(image, {0, 420}), glm::vec3(shade))) << "the dimmed menu above the box";
    // The card's alpha is 0xF0, about 0.94, so a little of the shade shows through: red is 29 *
    // 0.94 + 95 * 0.06, about 33, and the whole colour comes near 33, 48, 70.
    const glm::vec4 card = Color::hex("#1D2D44F0");
    EXPECT_TRUE(near(at(image, {-268, 100}), glm::vec3(card) * card.a + glm::vec3(shade) * (1 - card.a)))
        << "the box";
    EXPECT_TRUE(near(at(image, {-225, -162}), glm::vec3(Color::hex("#06D6A0")))) << "Yes";
    EXPECT_TRUE(near(at(image, {225, -162}), glm::vec3(Color::hex("#7E8FA6")))) << "No";
    EXPECT_TRUE(near(at(image, {-40, -140}), glm::vec3(Color::hex("#FFBE0B")))) << "the advert icon on Yes";
}
