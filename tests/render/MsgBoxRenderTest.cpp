// The message box drawn in a real window (Xvfb in CI): the shade dims the screen, the box
// shows its title, text and the buttons of its kind, where the layout puts them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/foundation/KTMsgBox.h"

using namespace engine;

namespace {

class MsgBoxRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        Engine::reset();
        KTMsgBox::Reset();
        ui::UiSystem::reset();
        auto w = Window::create({.title = "message box test", .width = 640, .height = 960, .resizable = false, .vsync = false});
        ASSERT_TRUE(w) << w.error();
        window = std::move(*w);
        auto r = GlRenderer::create();
        ASSERT_TRUE(r) << r.error();
        renderer = std::move(*r);
        ui::UiSystem::install();
    }
    void TearDown() override {
        Engine::reset();
        KTMsgBox::Reset();
        ui::UiSystem::reset();
        renderer.reset();
        window.reset();
        Screen::reset();
    }
    Image draw() {
        glm::ivec2 size = window->drawableSize();
        renderer->beginFrame(size.x, size.y);
        RenderView clear;
        clear.background = {1, 1, 1, 1};  // a white menu under the box
        renderer->beginView(clear);
        renderer->endView();
        ui.draw(*renderer);
        renderer->endFrame();
        auto image = renderer->readPixels();
        EXPECT_TRUE(image) << image.error();
        return image ? std::move(*image) : Image();
    }
    glm::u8vec4 at(const Image& image, glm::vec2 canvas) const {
        float s = float(window->drawableSize().y) / 960.0f;
        glm::vec2 px = glm::vec2(image.width(), image.height()) * 0.5f + canvas * s;
        return image.at(int(px.x), image.height() - 1 - int(px.y));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    ui::UiRenderer ui;
};

::testing::AssertionResult near(glm::u8vec4 actual, glm::vec3 expected, int tolerance = 5) {
    glm::ivec3 want = glm::ivec3(glm::round(glm::clamp(expected, 0.0f, 1.0f) * 255.0f));
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                                 << int(actual.b) << ") expected (" << want.r << ", " << want.g << ", "
                                                 << want.b << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(MsgBoxRender, AYesNoBoxDimsTheScreenAndShowsItsTwoButtons) {
    KTMsgBox::Build();
    KTMsgBox::Show("Rate this app", "Are you enjoying this app?", KTMsgBoxType::YesNoAD, nullptr, false);
    for (int i = 0; i < 30; ++i) Engine::get().step(1.0f / 60.0f);  // shown, then popped in over 0.3 s
    ASSERT_TRUE(KTMsgBox::IsShowingDialog());

    Image image = draw();
    ASSERT_FALSE(image.empty());
    if (const char* dump = std::getenv("UI_RENDER_DUMP")) (void)image.writePng(dump);

    const float shade = 1.0f - float(0xA0) / 255.0f;
    EXPECT_TRUE(near(at(image, {0, 420}), glm::vec3(shade))) << "the dimmed menu above the box";
    const glm::vec4 card = Color::hex("#1D2D44F0");
    EXPECT_TRUE(near(at(image, {-268, 100}), glm::vec3(card) * card.a + glm::vec3(shade) * (1 - card.a)))
        << "the box";
    EXPECT_TRUE(near(at(image, {-225, -162}), glm::vec3(Color::hex("#06D6A0")))) << "Yes";
    EXPECT_TRUE(near(at(image, {225, -162}), glm::vec3(Color::hex("#7E8FA6")))) << "No";
    EXPECT_TRUE(near(at(image, {-40, -140}), glm::vec3(Color::hex("#FFBE0B")))) << "the advert icon on Yes";
}
