// Draws a canvas into a real window (Xvfb in CI) and reads the pixels back: a panel with an
// image filled to one half, a rich-text label and a button must land where their rects say,
// in the palette's colours, blended over the frame below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModelView.h"
#include "engine/ui/UiSystem.h"
#include "tests/render/ScreenShots.h"

using namespace engine;

namespace {

// Gives each test a fresh Engine and UI system and a 640 by 960 window whose render system stays
// out of the Engine. A test therefore either draws the canvas alone through draw(), or adds a
// render system of its own and steps the Engine. At that height one canvas unit is one pixel,
// provided the drawable has the size asked for.
class UiCanvasRender : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
        // The resets come before the window and the UI system are set up, so nothing left by an
        // earlier test is carried into this one.
        Engine::reset();
        ui::UiSystem::reset();
        shots.emplace("ui render test", ShotSetup{.width = 640, .particles = false, .attached = false});
        ASSERT_TRUE(shots->ok()) << shots->error();
        ui::UiSystem::install();
    }
    void TearDown() override {
        // The Engine is reset while the window and renderer still exist. The ScreenShots
        // destructor then calls the Engine again to remove its system, though it was never added
        // here.
        Engine::reset();
        ui::UiSystem::reset();
        shots.reset();
        Screen::reset();
    }

    // The anchors are left at their defaults, and the tests count on positions being offsets from
    // the parent's centre. With the panel at {0, 0}, a child's position is then also the canvas
    // point to probe.
    ui::RectTransform* rect(GameObject* parent, const char* name, glm::vec2 pos, glm::vec2 size) {
        auto* go = GameObject::create(name, &parent->transform());
        auto* rt = go->addComponent<ui::RectTransform>();
        rt->setSizeDelta(size);
        rt->setAnchoredPosition(pos);
        return rt;
    }

    Image draw() {
        // Steps the Engine once so that changes to the objects are taken up before the canvas is
        // drawn. The step itself puts nothing in the picture, as the fixture's render system is
        // not attached.
        Engine::get().step(1.0f / 60.0f);
        return shots->DrawCanvas({0, 0, 0, 1});
    }

    // Optional so that a skipped test opens no window and TearDown() can choose the moment it
    // closes.
    std::optional<ScreenShots> shots;
};

::testing::AssertionResult near(glm::u8vec4 actual, glm::vec3 expected, int tolerance = 4) {
    return ScreenShots::Close(actual, expected, tolerance);
}
glm::u8vec4 at(const Image& image, glm::vec2 canvas) { return ScreenShots::AtCanvas(image, canvas); }

TEST_F(UiCanvasRender, PanelFilledMeterRichLabelAndButtonDrawTheExpectedPixels) {
    GameObject* root = GameObject::create("Canvas");
    root->addComponent<ui::Canvas>();
    const glm::vec4 panelColor = Color::hex("#1D2D44E6");  // panels at 90 %
    const glm::vec4 accent = Color::hex("#FFBE0B");
    const glm::vec4 negative = Color::hex("#EF476F");

    ui::RectTransform* panel = rect(root, "panel", {0, 0}, {560, 700});
    panel->gameObject().addComponent<ui::Image>()->setColor(panelColor);

    ui::RectTransform* meter = rect(&panel->gameObject(), "meter", {0, 250}, {400, 40});
    auto* fill = meter->gameObject().addComponent<ui::Image>();
    fill->setColor(accent);
    fill->setType(ui::Image::Type::Filled);
    fill->setFillMethod(ui::Image::FillMethod::Horizontal);
    // The meter spans x from -200 to 200, so half of it ends at 0: the probes at -199 and -100
    // must show the accent and the one at 100 the panel.
    fill->setFillAmount(0.5f);

    ui::RectTransform* label = rect(&panel->gameObject(), "label", {0, 100}, {500, 80});
    auto* text = label->gameObject().addComponent<ui::Text>();
    text->setFontSize(64);
    text->setAlignment(ui::TextAnchor::MiddleLeft);
    text->setText("<color=#06D6A0>GO</color> ON");

    ui::RectTransform* buttonRect = rect(&panel->gameObject(), "button", {0, -200}, {300, 100});
    buttonRect->gameObject().addComponent<ui::Image>()->setColor(negative);
    auto* button = buttonRect->gameObject().addComponent<ui::Button>();
    int clicks = 0;
    button->onClick.addListener([&] { ++clicks; });

    Image image = draw();
    ASSERT_FALSE(image.empty());
    if (const char* dump = std::getenv("UI_RENDER_DUMP")) (void)image.writePng(dump);
    // Over black the blend leaves just colour times alpha: red 0x1D is 29, and 29 * 230 / 255
    // gives about 26.
    glm::vec3 panelOverBlack = glm::vec3(panelColor) * panelColor.a;
    EXPECT_TRUE(near(at(image, {0, 0}), panelOverBlack)) << "panel centre";
    EXPECT_TRUE(near(at(image, {300, 0}), {0, 0, 0})) << "outside the panel";
    EXPECT_TRUE(near(at(image, {-100, 250}), glm::vec3(accent))) << "filled half of the meter";
    EXPECT_TRUE(near(at(image, {-199, 250}), glm::vec3(accent))) << "meter's left end";
    EXPECT_TRUE(near(at(image, {100, 250}), panelOverBlack)) << "empty half of the meter";
    EXPECT_TRUE(near(at(image, {0, -200}), glm::vec3(negative))) << "button";

    // The label: green letters left of the space, white ones right of it, as laid out.
    float split = text->layout().glyphs()[2].pen.x;  // the space between the two words
    // The colour tags make no glyphs, so index 2 is the space after G and O. Its pen position can
    // be compared with canvas x directly because the label is centred on x = 0.
    int green = 0, white = 0, stray = 0;
    // The ranges are the label's own rect, 500 by 80 around (0, 100), sampled at every second
    // unit.
    for (int x = -250; x < 250; x += 2)
        for (int y = 60; y < 140; y += 2) {
            glm::u8vec4 p = at(image, {x, y});
            // The gap between the two thresholds leaves out the blended edges of the letters, so
            // they count neither as a letter nor as stray.
            bool isGreen = p.g > 150 && p.r < 80;
            bool isWhite = p.r > 220 && p.g > 220 && p.b > 220;
            if (isGreen) {
                ++green;
                if (float(x) > split) ++stray;
            }
            if (isWhite) {
                ++white;
                if (float(x) < split) ++stray;
            }
        }
    EXPECT_GT(green, 40);
    EXPECT_GT(white, 40);
    EXPECT_EQ(stray, 0);

    // Pressing the button darkens it by the pressed tint; releasing over it clicks.
    const glm::ivec2 size = shots->window().drawableSize();
    // The event system takes window pixels, not canvas units: at 640 by 960 the button's centre is
    // (320, 280).
    glm::vec2 screenPoint = glm::vec2(size) * 0.5f + glm::vec2(0, -200) * (float(size.y) / 960.0f);
    ui::EventSystem::get().pointerDown(0, screenPoint);
    // Drawn again before the release, since the tint shows only while the pointer is held down.
    image = draw();
    EXPECT_TRUE(near(at(image, {0, -200}), glm::vec3(negative) * 0.78f, 5)) << "pressed button";
    ui::EventSystem::get().pointerUp(0, screenPoint);
    // Read with no step in between, so the click has to be raised within pointerUp() itself.
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiCanvasRender, AModelShownInTheUiComesThroughItsOwnCameraOverTheWorld) {
    // The frame as the runner draws it: cameras first, then the canvas as an overlay pass.
    RenderSystem system(shots->renderer(), nullptr);
    system.addPass(&shots->canvas());
    // Added by hand because the fixture's own system has no camera frame to offer while detached;
    // this one shares its renderer and canvas.
    Engine::get().addSystem(&system, RenderSystem::kOrder);

    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    Camera* main = cam->addComponent<Camera>();
    main->backgroundColor = Color::hex("#6FB7E9");
    // Clears just the model view's layer bit, so the world camera goes on drawing the other layers
    // it had.
    main->cullingMask &= ~(1u << ui::UiModelView::kDefaultLayer);

    // A red unlit box far from the street, in front of the world camera too: only the model
    // view's camera may show it.
    GameObject* model = GameObject::create("Box");
    model->transform().setPosition({0, 0, 30});
    model->addComponent<MeshRenderer>(MeshPrimitives::box(), std::make_shared<Material>(glm::vec4(1, 0, 0, 1), Shading::Unlit));

    GameObject* root = GameObject::create("Canvas");
    root->addComponent<ui::Canvas>();
    // The slot reaches from -150 to 150 both ways, so the probe at (140, 140) is just inside its
    // corner and the one at (0, 400) well outside.
    ui::RectTransform* slot = rect(root, "BoxView", {0, 0}, {300, 300});
    auto* view = slot->gameObject().addComponent<ui::UiModelView>();
    view->cameraLocalPosition = {0, 0, -3};
    view->cameraLocalEuler = {0, 0, 0};
    view->setModel(model);

    Engine::get().step(1.0f / 60.0f);
    Engine::get().step(1.0f / 60.0f);
    // Read straight from the renderer: draw() would begin a new frame and clear away what the
    // cameras drew.
    auto shot = shots->renderer().readPixels();
    ASSERT_TRUE(shot) << shot.error();
    if (const char* dump = std::getenv("UI_RENDER_DUMP")) (void)shot->writePng(dump);
    const glm::vec3 sky = glm::vec3(Color::hex("#6FB7E9"));
    EXPECT_TRUE(near(at(*shot, {0, 0}), {1, 0, 0})) << "the box in the view";
    EXPECT_TRUE(near(at(*shot, {140, 140}), sky)) << "the view's clear corner shows the world behind";
    EXPECT_TRUE(near(at(*shot, {0, 400}), sky)) << "the world camera does not draw the model's layer";
    EXPECT_EQ(shots->renderer().stats().views, 3);  // world, model view, canvas overlay

    // The Engine holds the address of this local, so it is removed before the test's scope ends.
    Engine::get().removeSystem(&system);
}

}  // namespace
