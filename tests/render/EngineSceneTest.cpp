// The whole path a game frame takes: objects with a Camera and MeshRenderers, one
// Engine::step with the render system, and the screenshot PNG it writes read back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "tests/render/ScreenShots.h"

using namespace engine;

TEST(EngineScene, CameraComponentDrawsRenderersAndScreenshotHasThePixels) {
    SKIP_WITHOUT_DISPLAY();
    Engine::reset();
    RenderSettings::reset();
    ScreenShots shots("engine scene", {.canvas = false, .particles = false});
    ASSERT_TRUE(shots.ok()) << shots.error();

    // Camera 10 back looking along +z; a yellow unlit box dead ahead and a second camera with
    // a higher depth that clears only depth and shows layer 5 only: its magenta box must
    // come out on top of the first camera's picture.
    GameObject* cam = GameObject::create("Main Camera");
    cam->setTag(Camera::kMainCameraTag);
    cam->transform().setPosition({0, 0, -10});
    Camera* main = cam->addComponent<Camera>();
    main->backgroundColor = Color::hex("#1D2D44");
    main->cullingMask = ~(1u << 5);

    GameObject* overlayCam = GameObject::create("Overlay");
    overlayCam->transform().setPosition({0, 0, -10});
    Camera* overlay = overlayCam->addComponent<Camera>();
    overlay->depth = 1;
    overlay->clearFlags = CameraClear::DepthOnly;
    overlay->cullingMask = 1u << 5;

    auto box = MeshPrimitives::box();
    auto yellow = std::make_shared<Material>(Color::hex("#F4B400"), Shading::Unlit);
    auto magenta = std::make_shared<Material>(glm::vec4(1, 0, 1, 1), Shading::Unlit);
    GameObject* a = GameObject::create("bus");
    a->transform().setLocalScale({4, 4, 1});
    a->addComponent<MeshRenderer>(box, yellow);
    GameObject* b = GameObject::create("marker");
    b->setLayer(5);
    b->transform().setPosition({0, 0, 20});  // far behind the bus: only the overlay shows it
    b->addComponent<MeshRenderer>(box, magenta);

    const Image shot = shots.Shoot("runner_engine_scene.png");
    ASSERT_GT(shot.width(), 0);
    std::filesystem::remove(std::filesystem::temp_directory_path() / "runner_engine_scene.png");

    auto pixelAt = [&](glm::vec3 world) {
        glm::vec3 s = main->worldToScreenPoint(world);
        return shot.at(int(s.x), shot.height() - 1 - int(s.y));
    };
    EXPECT_EQ(pixelAt({0, 0, 20}), glm::u8vec4(255, 0, 255, 255));      // overlay on top
    EXPECT_EQ(pixelAt({1.5f, 1.5f, -0.5f}), glm::u8vec4(0xF4, 0xB4, 0x00, 255));  // the bus
    EXPECT_EQ(shot.at(3, 3), glm::u8vec4(0x1D, 0x2D, 0x44, 255));        // background
    EXPECT_EQ(shots.renderer().stats().views, 2);
    EXPECT_EQ(shots.renderer().stats().drawCalls, 2);

    Engine::reset();
}
