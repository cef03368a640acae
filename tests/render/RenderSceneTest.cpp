// Draws known scenes into a real window (Xvfb in CI) and reads the pixels back. Expected
// colours are worked out from the same lighting formula the shader uses, so a black frame,
// a missing light, an upside-down texture or fog that does nothing all fail here.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Color.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

using namespace engine;

namespace {

class RenderScene : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display: run under xvfb-run";
        auto w = Window::create({.title = "render test", .width = 540, .height = 960, .resizable = false, .vsync = false});
        ASSERT_TRUE(w) << w.error();
        window = std::move(*w);
        auto r = GlRenderer::create();
        ASSERT_TRUE(r) << r.error();
        renderer = std::move(*r);
        size = window->drawableSize();
    }
    void TearDown() override {
        renderer.reset();
        window.reset();
    }

    // Camera 4 up and 10 back from the origin, pitched down to look at it.
    RenderView camera(glm::vec4 background) const {
        RenderView v;
        v.eye = {0, 4, -10};
        glm::quat pitch = glm::angleAxis(std::atan2(4.0f, 10.0f), glm::vec3(1, 0, 0));
        v.view = RenderView::viewFrom(v.eye, pitch);
        v.projection = RenderView::perspective(60, float(size.x) / float(size.y), 0.3f, 500);
        v.background = background;
        return v;
    }
    // Pixel (top-left origin, as Image::at) where a world point lands.
    glm::ivec2 project(const RenderView& v, glm::vec3 p) const {
        glm::vec4 clip = v.projection * v.view * glm::vec4(p, 1);
        glm::vec3 ndc = glm::vec3(clip) / clip.w;
        return {int((ndc.x * 0.5f + 0.5f) * float(size.x)), int((0.5f - ndc.y * 0.5f) * float(size.y))};
    }
    glm::vec3 litColor(glm::vec3 albedo, glm::vec3 normal) const {
        const SceneLighting& l = renderer->lighting();
        float d = std::max(glm::dot(glm::normalize(normal), -glm::normalize(l.lightDirection)), 0.0f);
        return albedo * (l.ambient + l.lightColor * d);
    }
    Image frame() {
        renderer->endFrame();
        auto image = renderer->readPixels();
        EXPECT_TRUE(image) << image.error();
        return image ? std::move(*image) : Image();
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<GlRenderer> renderer;
    glm::ivec2 size{0};
};

::testing::AssertionResult near(glm::u8vec4 actual, glm::vec3 expected, int tolerance = 6) {
    glm::ivec3 want = glm::ivec3(glm::round(glm::clamp(expected, 0.0f, 1.0f) * 255.0f));
    for (int i = 0; i < 3; ++i) {
        if (std::abs(int(actual[i]) - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                                 << int(actual.b) << ") expected (" << want.r << ", " << want.g
                                                 << ", " << want.b << ")";
    }
    return ::testing::AssertionSuccess();
}

glm::mat4 at(glm::vec3 position, glm::vec3 scale = glm::vec3(1)) {
    return glm::scale(glm::translate(glm::mat4(1), position), scale);
}

}  // namespace

TEST_F(RenderScene, LitBoxesOnAPlaneAFoggedBoxAndSky) {
    const glm::vec3 sky = glm::vec3(Color::hex("#6FB7E9"));
    const glm::vec3 road = glm::vec3(Color::hex("#3B3F46"));
    const glm::vec3 red = glm::vec3(Color::hex("#D7263D"));
    const glm::vec3 blue = glm::vec3(Color::hex("#1B6CA8"));

    SceneLighting lighting;
    lighting.fog = true;
    lighting.fogStart = 20;
    lighting.fogEnd = 40;
    renderer->setLighting(lighting);

    auto box = MeshPrimitives::box();
    auto plane = MeshPrimitives::plane(40, 80);
    Material roadMat(glm::vec4(road, 1));
    Material redMat(glm::vec4(red, 1)), blueMat(glm::vec4(blue, 1));
    Material farMat(glm::vec4(red, 1));

    RenderView view = camera(glm::vec4(sky, 1));
    renderer->beginFrame(size.x, size.y);
    renderer->beginView(view);
    renderer->draw(*plane, roadMat, at({0, 0, 20}));
    renderer->draw(*box, redMat, at({-1.5f, 0.5f, 0}));
    renderer->draw(*box, blueMat, at({1.5f, 0.5f, 0}));
    // Straight ahead at eye height, its front face 30 units away: halfway through the fog.
    glm::vec3 farFront = view.eye + glm::vec3(0, 0, 30);
    renderer->draw(*box, farMat, at(farFront + glm::vec3(0, 0, 1.5f), glm::vec3(3)));
    renderer->endView();
    Image image = frame();
    ASSERT_EQ(image.width(), size.x);

    EXPECT_EQ(renderer->stats().drawCalls, 4);
    EXPECT_EQ(renderer->stats().triangles, 12u * 3 + 2);

    // Front faces (normal -z) of the near boxes, lit by the sun and ambient.
    EXPECT_TRUE(near(image.at(project(view, {-1.5f, 0.5f, -0.5f}).x, project(view, {-1.5f, 0.5f, -0.5f}).y),
                     litColor(red, {0, 0, -1})));
    glm::ivec2 bluePx = project(view, {1.5f, 0.5f, -0.5f});
    EXPECT_TRUE(near(image.at(bluePx.x, bluePx.y), litColor(blue, {0, 0, -1})));
    // The top of the red box faces the light more than its front: it must come out brighter.
    glm::ivec2 topPx = project(view, {-1.5f, 1.0f, 0.1f});
    EXPECT_TRUE(near(image.at(topPx.x, topPx.y), litColor(red, {0, 1, 0})));
    EXPECT_GT(image.at(topPx.x, topPx.y).r, image.at(bluePx.x, bluePx.y).r);

    // Road between the boxes, near the camera: no fog yet (about 11 units away).
    glm::ivec2 roadPx = project(view, {0, 0, 0});
    EXPECT_TRUE(near(image.at(roadPx.x, roadPx.y), litColor(road, {0, 1, 0})));

    // The far box: half its lit colour, half the fog colour.
    glm::ivec2 farPx = project(view, farFront);
    glm::vec3 fogged = glm::mix(lighting.fogColor, litColor(red, {0, 0, -1}), 0.5f);
    EXPECT_TRUE(near(image.at(farPx.x, farPx.y), fogged, 10));

    // Top rows: nothing drawn there, the clear colour shows.
    EXPECT_TRUE(near(image.at(size.x / 2, 2), sky));
}

TEST_F(RenderScene, TexturedQuadIsUprightAndAlphaBlends) {
    // 2 x 2 texture: top-left red, top-right green, bottom-left blue, bottom-right white.
    Image pixels(2, 2);
    pixels.set(0, 0, {255, 0, 0, 255});
    pixels.set(1, 0, {0, 255, 0, 255});
    pixels.set(0, 1, {0, 0, 255, 255});
    pixels.set(1, 1, {255, 255, 255, 255});
    auto texture = Texture::fromImage(pixels, "quadrants");
    texture->setFilter(TextureFilter::Nearest);

    Material textured(glm::vec4(1), Shading::Unlit);
    textured.texture = texture;
    Material glass(glm::vec4(1, 1, 1, 0.5f), Shading::Unlit);
    glass.blend = BlendMode::Alpha;

    auto quad = MeshPrimitives::quad(4, 4);
    RenderView view = camera({0, 0, 0, 1});
    // Straight-on camera for this one, so quadrants map plainly to the screen.
    view.eye = {0, 0, -6};
    view.view = RenderView::viewFrom(view.eye, glm::quat(1, 0, 0, 0));
    renderer->beginFrame(size.x, size.y);
    renderer->beginView(view);
    // Drawn before the quad it covers: the renderer must still blend it after the opaque one.
    renderer->draw(*quad, glass, at({0, -2.2f, -1}, glm::vec3(0.5f)));
    renderer->draw(*quad, textured, at({0, 0, 0}));
    renderer->endView();
    Image image = frame();

    auto px = [&](glm::vec3 p) { glm::ivec2 s = project(view, p); return image.at(s.x, s.y); };
    EXPECT_TRUE(near(px({-1, 1, 0}), {1, 0, 0}));
    EXPECT_TRUE(near(px({1, 1, 0}), {0, 1, 0}));
    EXPECT_TRUE(near(px({-1, -1, 0}), {0, 0, 1}));
    EXPECT_TRUE(near(px({1, -0.5f, 0}), {1, 1, 1}));
    // Half-white glass: over the blue quadrant, and below the textured quad over the black clear.
    EXPECT_TRUE(near(px({-0.5f, -1.5f, -1}), {0.5f, 0.5f, 1}));
    EXPECT_TRUE(near(px({0, -2.6f, -1}), {0.5f, 0.5f, 0.5f}));
}

TEST_F(RenderScene, RenderTargetKeepsItsOwnPixelsAndWindowIsUntouched) {
    auto target = std::make_shared<Texture>("ui model");
    target->makeRenderTarget(64, 64);
    auto box = MeshPrimitives::box();
    Material green(glm::vec4(0, 1, 0, 1), Shading::Unlit);

    renderer->beginFrame(size.x, size.y);
    RenderView offscreen = camera({1, 0, 1, 1});
    offscreen.target = target;
    offscreen.projection = RenderView::perspective(60, 1, 0.3f, 100);
    renderer->beginView(offscreen);
    renderer->draw(*box, green, at({0, 0, 0}));
    renderer->endView();

    // Show the target on a quad in the window.
    Material shown(glm::vec4(1), Shading::Unlit);
    shown.texture = target;
    RenderView main = camera({0, 0, 0, 1});
    main.eye = {0, 0, -6};
    main.view = RenderView::viewFrom(main.eye, glm::quat(1, 0, 0, 0));
    renderer->beginView(main);
    auto quad = MeshPrimitives::quad(4, 4);
    renderer->draw(*quad, shown, at({0, 0, 0}));
    renderer->endView();
    Image image = frame();

    glm::ivec2 centre = project(main, {0, 0, 0});
    glm::ivec2 corner = project(main, {-1.9f, 1.9f, 0});
    EXPECT_TRUE(near(image.at(centre.x, centre.y), {0, 1, 0}));     // the box, through the target
    EXPECT_TRUE(near(image.at(corner.x, corner.y), {1, 0, 1}));     // the target's clear colour
    EXPECT_TRUE(near(image.at(5, 5), {0, 0, 0}));                   // the window's own clear colour
}

TEST_F(RenderScene, SurfaceShaderAlsoBuildsAsGlslEs300) {
    if (!epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) GTEST_SKIP() << "driver cannot compile GLSL ES here";
    auto es = GlRenderer::create(ShaderDialect::Es300);
    EXPECT_TRUE(es) << es.error();
}

TEST_F(RenderScene, WindowSetsScreenSize) {
    EXPECT_EQ(Screen::width(), size.x);
    EXPECT_EQ(Screen::height(), size.y);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST_F(RenderScene, DebugLinesDrawInTheirColourWithoutLightOrFog) {
    SceneLighting lighting;
    lighting.fog = true;
    lighting.fogStart = 0;
    lighting.fogEnd = 1;  // everything would be fog colour if lines were fogged
    renderer->setLighting(lighting);
    Mesh lines("debug", Topology::Lines);
    Vertex a, b;
    a.position = {-3, 0, 0};
    b.position = {3, 0, 0};
    lines.set({a, b}, {0, 1});
    Material green = Material::line({0, 1, 0, 1});

    RenderView view = camera({0, 0, 0, 1});
    view.eye = {0, 0, -6};
    view.view = RenderView::viewFrom(view.eye, glm::quat(1, 0, 0, 0));
    renderer->beginFrame(size.x, size.y);
    renderer->beginView(view);
    renderer->draw(lines, green, glm::mat4(1));
    renderer->endView();
    Image image = frame();

    glm::ivec2 mid = project(view, {0, 0, 0});
    bool found = false;
    for (int dy = -1; dy <= 1; ++dy) found |= image.at(mid.x, mid.y + dy) == glm::u8vec4(0, 255, 0, 255);
    EXPECT_TRUE(found) << "no green line pixel around the screen centre";
    EXPECT_EQ(image.at(mid.x, mid.y - 20), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(renderer->stats().triangles, 0u);
}
