// The debug-line pass: drawers are asked inside the main camera's view only, and lines
// offered at any other time go nowhere.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugLineDrawer.h"
#include "engine/render/DebugLinePass.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// Offers two lines and counts how often it is asked, so a second request in a frame shows up in
// the counter.
struct TwoLines : DebugLineDrawer {
    int asked = 0;
    void drawLines(DebugLinePass& lines) override {
        ++asked;
        lines.line({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
        lines.line({0, 0, 0}, {0, 1, 0}, {0, 1, 0, 1});
    }
};
}  // namespace

class DebugLinePassTest : public EngineTest {
protected:
    // The pass is reached through a shared get(), so it is reset after each test, before the base
    // class finishes its own teardown.
    void TearDown() override {
        DebugLinePass::reset();
        EngineTest::TearDown();
    }
};

TEST_F(DebugLinePassTest, DrawersAreAskedOncePerFrameInTheMainCamerasViewOnly) {
    NullRenderer renderer;
    RenderSystem system(renderer);
    system.addPass(&DebugLinePass::get(), DebugLinePass::kOrder);
    Engine::get().addSystem(&system, RenderSystem::kOrder);
    GameObject* main = GameObject::create("Main Camera");
    main->setTag(Camera::kMainCameraTag);
    main->addComponent<Camera>();
    // A second camera on the window, without the main tag. If its view asked the drawers too, the
    // counter would reach 2.
    GameObject::create("Minimap")->addComponent<Camera>()->depth = 5;

    TwoLines drawer;
    DebugLinePass::get().addDrawer(&drawer);
    // Adding the same drawer twice must register it once; otherwise one frame would ask twice and
    // collect four lines.
    DebugLinePass::get().addDrawer(&drawer);
    frames(1);
    EXPECT_EQ(drawer.asked, 1);
    ASSERT_EQ(DebugLinePass::get().lineCount(), 2u);
    EXPECT_EQ(DebugLinePass::get().lineEnd(1), glm::vec3(0, 1, 0));
    EXPECT_EQ(renderer.stats().drawCalls, 1) << "every line of the frame goes in one draw";

    DebugLinePass::get().line({0, 0, 0}, {5, 5, 5}, {1, 1, 1, 1});  // outside any view: dropped
    DebugLinePass::get().removeDrawer(&drawer);
    frames(1);
    // Zero shows two things: the two lines of the previous frame were cleared, and the line
    // offered between frames was not kept for this one.
    EXPECT_EQ(DebugLinePass::get().lineCount(), 0u);
    Engine::get().removeSystem(&system);
}
