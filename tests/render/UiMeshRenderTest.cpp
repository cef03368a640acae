// A rider on a hoverboard drawn inside the canvas, as the high-score screen and the character
// select show one: in a real window (Xvfb in CI), over a panel, under a label drawn after it,
// and no longer drawn by the world's camera. The PNG is kept in the temp folder
// (ui_mesh_rider.png) for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/rider/RiderTemplateTypes.h"
#include "game/track/MainScene.h"
#include "game/ui/UIMeshGraphic.h"
#include "game/ui/UIMeshRenderer.h"
#include "tests/render/ScreenShots.h"

using namespace engine;

namespace {

class UiMeshRender : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        Engine::reset();
        RenderSettings::reset();
        ui::UiSystem::reset();
        MainScene::RegisterTemplateTypes();
        RiderTemplateTypes::Register();
        shots.emplace("ui mesh", ShotSetup{.width = 640, .particles = false});
        ASSERT_TRUE(shots->ok()) << shots->error();
        ui::UiSystem::install();
    }
    void TearDown() override {
        Engine::reset();
        ui::UiSystem::reset();
        shots.reset();
        Screen::reset();
    }
    static glm::u8vec4 at(const Image& image, glm::vec2 canvas) { return ScreenShots::AtCanvas(image, canvas); }
    static bool near(glm::u8vec4 p, glm::vec4 c, int tolerance = 4) {
        for (int i = 0; i < 3; ++i)
            if (std::abs(int(p[i]) - int(c[i] * 255.0f + 0.5f)) > tolerance) return false;
        return true;
    }

    std::optional<ScreenShots> shots;
};

TEST_F(UiMeshRender, ARiderOnItsBoardStandsInItsSlotLayeredWithTheScreen) {
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    cam->transform().setPosition({0, 1.2f, -4});
    Camera* world = cam->addComponent<Camera>();
    const glm::vec4 sky = Color::hex("#6FB7E9");
    world->backgroundColor = sky;

    // The rider stands in front of the world's camera: only the canvas may show it.
    GameObject* rider = GameObject::instantiate(*Resources::loadTemplate("Riders/Kit"));
    rider->transform().setPosition({1.5f, 0, 0});  // seen in the right half of the window
    GameObject* board = GameObject::instantiate(*Resources::loadTemplate("Boards/Comet"), &rider->transform());
    board->transform().setLocalPosition({0, 0.3f, 0});
    Transform* rig = rider->transform().find("Rig");
    rig->setLocalPosition(rig->localPosition() + glm::vec3(0, 0.3f, 0));
    rider->getComponent<Animation>()->stop();
    ASSERT_TRUE(rider->getComponent<Animation>()->sample("Hb_Ride", 0.2f));

    GameObject* root = GameObject::create("Canvas");
    root->addComponent<ui::Canvas>();
    const glm::vec4 panel = Color::hex("#1D2D44");
    auto* left = ui::RectTransform::createChild(*root, "Panel", {0.5f, 0.5f}, {-160, 0}, {320, 960});
    left->gameObject().addComponent<ui::Image>()->setColor(panel);
    auto* slot = ui::RectTransform::createChild(left->gameObject(), "Slot", {0.5f, 0.5f}, {0, 0}, {300, 500});
    UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *rider);
    ASSERT_NE(view, nullptr);
    // A label strip drawn after the slot crosses the rider's legs.
    const glm::vec4 accent = Color::hex("#FFBE0B");
    auto* strip = ui::RectTransform::createChild(left->gameObject(), "Strip", {0.5f, 0.5f}, {0, -120}, {320, 40});
    strip->gameObject().addComponent<ui::Image>()->setColor(accent);

    Engine::get().step(1 / 60.0f);
    const Image shot = shots->Shoot("ui_mesh_rider.png");
    ASSERT_GT(shot.width(), 0);

    // The model covers much of the slot's middle column and none of the panel beside it.
    int model = 0, outside = 0;
    for (int y = -240; y < 240; y += 4)
        for (int x = -150; x < 150; x += 4) {
            if (y > -145 && y < -95) continue;  // the strip
            bool drawn = !near(at(shot, {-160 + x, y}), panel, 6);
            if (drawn) ++model;
        }
    for (int y = -470; y < 470; y += 8) {
        if (y > -145 && y < -95) continue;
        outside += !near(at(shot, {-315, y}), panel, 6);
        outside += !near(at(shot, {-5, y}), panel, 6);
    }
    EXPECT_GT(model, 800) << "the rider and board drawn in the slot";
    EXPECT_EQ(outside, 0) << "nothing drawn beside the slot";
    // The strip drawn after the model covers it.
    EXPECT_TRUE(near(at(shot, {-160, -120}), accent));
    EXPECT_TRUE(near(at(shot, {-200, -120}), accent));
    // The world's camera no longer draws the rider where it stands.
    for (float h : {0.3f, 0.6f, 0.9f}) {
        glm::vec3 p = world->worldToScreenPoint(rider->transform().position() + glm::vec3(0, h, 0));
        ASSERT_GT(p.x, 330) << "the probe must fall beside the panel";
        EXPECT_TRUE(near(shot.at(int(p.x), shot.height() - 1 - int(p.y)), sky)) << "sky where the rider stands, " << h;
    }
}

}  // namespace
