/*
 * Tests cameras and the render system on top of them, using a renderer that only counts. The first
 * tests convert points between screen and world and check how the main camera is chosen. The later
 * ones run whole frames and read the draw counts, the culling count or a log of pass calls.
 * Cameras are created through the fixture's camera() helper and found by the engine itself, so
 * Engine::reset() before and after each test keeps one test's cameras out of the next.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class Cameras : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Screen::reset();
    }
    void TearDown() override { Engine::reset(); }

    // The new object is not freed here; it stays in the engine until it is destroyed or the engine
    // is reset.
    Camera* camera(const char* name, glm::vec3 position, float depth = 0) {
        GameObject* o = GameObject::create(name);
        o->transform().setPosition(position);
        Camera* c = o->addComponent<Camera>();
        c->depth = depth;
        return c;
    }
};

void expectNear(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << "axis " << i;
}

}  // namespace

TEST_F(Cameras, ScreenAndWorldPointsRoundTrip) {
    Camera* c = camera("cam", {1, 2, -5});
    c->transform().setEulerAngles({15, 20, 0});
    for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, 1, 10), glm::vec3(-2, 4, 2)}) {
        // The z of a screen point is the depth in front of the camera. Without it the way back
        // could give only a ray, not the original point.
        glm::vec3 screen = c->worldToScreenPoint(world);
        expectNear(c->screenToWorldPoint(screen), world);
    }
    // The screen's centre at depth 2 lies 2 units along the camera's forward.
    glm::vec3 centre = c->screenToWorldPoint({Screen::width() / 2.0f, Screen::height() / 2.0f, 2});
    expectNear(centre, c->transform().position() + c->transform().forward() * 2.0f);
    // Up on the screen is up in the world for an unrolled camera; right is right.
    Camera* flat = camera("flat", {0, 0, 0});
    EXPECT_GT(flat->worldToScreenPoint({0, 1, 5}).y, Screen::height() / 2.0f);
    EXPECT_GT(flat->worldToScreenPoint({1, 0, 5}).x, Screen::width() / 2.0f);
    EXPECT_NEAR(flat->worldToScreenPoint({0, 0, 5}).z, 5.0f, 1e-4f);
}

TEST_F(Cameras, OrthographicPointsAndRays) {
    Camera* c = camera("ortho", {0, 10, 0});
    c->orthographic = true;
    c->orthographicSize = 4;
    c->transform().setEulerAngles({90, 0, 0});  // looking straight down
    // orthographicSize is half the view's height. Pitched 90 degrees down, the camera's up is +z,
    // so the top edge lies 4 units along z, and depth 10 from height 10 lands on y = 0.
    glm::vec3 top = c->screenToWorldPoint({Screen::width() / 2.0f, float(Screen::height()), 10});
    expectNear(top, {0, 0, 4});
    Ray r = c->screenPointToRay({Screen::width() / 2.0f, Screen::height() / 2.0f});
    expectNear(r.direction, {0, -1, 0});
}

TEST_F(Cameras, MainCameraIsTheTaggedOneElseTheFirstOnTheWindow) {
    Camera* ui = camera("ui", {0, 0, 0}, 5);
    Camera* offscreen = camera("preview", {0, 0, 0}, -10);
    offscreen->targetTexture = std::make_shared<Texture>();
    // The preview camera has the lower depth but draws to a texture, so it does not count as a
    // window camera.
    EXPECT_EQ(Camera::main(), ui);
    Camera* tagged = camera("main", {0, 0, 0}, 1);
    tagged->gameObject().setTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), tagged);
    tagged->setEnabled(false);
    EXPECT_EQ(Camera::main(), ui);
    // The disabled tagged camera is not listed, which leaves the preview and the ui camera.
    ASSERT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras()[0], offscreen);  // lowest depth first
    GameObject::destroyImmediate(&ui->gameObject());
    // Only the preview camera is left, and a camera with a target texture is never the fallback.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(Cameras, RenderSystemCullsByFrustumLayerAndInactiveObjects) {
    NullRenderer renderer;
    RenderSystem system(renderer);
    Engine::get().addSystem(&system, RenderSystem::kOrder);
    camera("cam", {0, 1, -10});
    auto box = MeshPrimitives::box();
    auto place = [&](glm::vec3 p, int layer) {
        GameObject* o = GameObject::create("box");
        o->transform().setPosition(p);
        o->setLayer(layer);
        o->addComponent<MeshRenderer>(box, nullptr);
        return o;
    };
    place({0, 0, 0}, 0);
    place({0, 0, -20}, 0);   // behind the camera
    place({200, 0, 0}, 0);   // far off to the side
    place({0, 0, 5}, 3);
    // Clears bit 3, so every layer but layer 3 is drawn.
    Camera::main()->cullingMask = ~(1u << 3);
    GameObject* inactive = place({0, 0, 2}, 0);
    inactive->setActive(false);

    Engine::get().step(1 / 60.0f);
    EXPECT_EQ(renderer.stats().drawCalls, 1);
    // Only the two boxes outside the frustum count as culled; the masked box and the inactive one
    // are skipped without being counted.
    EXPECT_EQ(system.culledLastFrame(), 2);
    EXPECT_EQ(renderer.stats().views, 1);

    Camera::main()->cullingMask = ~0u;
    inactive->setActive(true);
    Engine::get().step(1 / 60.0f);
    // The boxes at z 0, 5 and 2 are drawn. The count covers this frame alone, or it would be 4
    // with the earlier draw.
    EXPECT_EQ(renderer.stats().drawCalls, 3);

    system.requestScreenshot("/tmp/never-written.png");
    Engine::get().step(1 / 60.0f);
    EXPECT_FALSE(system.screenshotStatus()) << "headless has no pixels: the screenshot must fail";
    EXPECT_FALSE(system.screenshotPending());
    // The system is a local that the engine knows by pointer, so it must be taken out before it
    // goes out of scope.
    Engine::get().removeSystem(&system);
}

TEST_F(Cameras, PassesDrawInEveryViewAndOverlayOnceInOrder) {
    // Writes each call to a shared log, which must be set before the first render. Only drawInView
    // draws, so overlays add nothing to the draw count.
    struct Pass : RenderPass {
        std::vector<std::string>* log;
        std::string name;
        std::shared_ptr<Mesh> mesh = MeshPrimitives::quad();
        Material material;
        void drawInView(Renderer& r, const RenderView&, const Camera& c) override {
            log->push_back(name + " in " + c.gameObject().name());
            r.draw(*mesh, material, glm::mat4(1));
        }
        void drawOverlay(Renderer&, int width, int height) override {
            log->push_back(name + " overlay " + std::to_string(width) + "x" + std::to_string(height));
        }
    };
    std::vector<std::string> log;
    Pass ui, particles;
    ui.log = particles.log = &log;
    ui.name = "ui";
    particles.name = "particles";
    NullRenderer renderer;
    RenderSystem system(renderer);
    // Added in the opposite order to the one expected, so the log shows that the order number
    // decides: 0 before 10.
    system.addPass(&ui, 10);
    system.addPass(&particles, 0);
    camera("far", {0, 0, 0}, 1);
    camera("near", {0, 0, 0}, 0);
    system.render();
    EXPECT_EQ(log, (std::vector<std::string>{"particles in near", "ui in near", "particles in far", "ui in far",
                                             "particles overlay 540x960", "ui overlay 540x960"}));
    // Two passes in two views make four draws.
    EXPECT_EQ(renderer.stats().drawCalls, 4);
    system.removePass(&ui);
    log.clear();
    system.render();
    // What remains is particles in each of the two views and one particles overlay.
    EXPECT_EQ(log.size(), 3u);
}
