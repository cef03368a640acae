/*
 * Opens a window with a GL renderer and a render system for tests, and turns what is drawn into
 * images whose pixels can be checked. The constructor adds the chosen passes and, if asked, puts
 * the system in the Engine. Shoot() relies on that, as it takes its picture from a frame the
 * Engine runs, while DrawCanvas() drives the renderer directly. The sampling helpers turn points
 * with y up into image rows counted from the top.
 */
#include "tests/render/ScreenShots.h"

#include <cstdio>
#include <filesystem>

#include "engine/gui/GuiPass.h"
#include "engine/gui/GuiSystem.h"
#include "engine/particles/ParticlePass.h"
#include "engine/render/DebugLinePass.h"
#include "engine/ui/RectTransform.h"

ScreenShots::ScreenShots(const char* title, ShotSetup setup)
    : window_(engine::Window::create(
          {.title = title, .width = setup.width, .height = setup.height, .resizable = false, .vsync = false})),
      renderer_(engine::GlRenderer::create()) {
    // Both early returns leave system_ empty, so ok() is false and the destructor has nothing to
    // detach.
    if (!window_) {
        error_ = window_.error();
        return;
    }
    if (!renderer_) {
        error_ = renderer_.error();
        return;
    }
    system_.emplace(**renderer_, window_->get());
    if (setup.canvas) system_->addPass(&ui_);
    if (setup.particles) system_->addPass(&engine::ParticlePass::get(), engine::ParticlePass::kOrder);
    if (setup.editor) {
        system_->addPass(&engine::DebugLinePass::get(), engine::DebugLinePass::kOrder);
        system_->addPass(&engine::gui::GuiPass::get(), engine::gui::GuiPass::kOrder);
    }
    if (setup.attached) attach();
    // This comes after the attaching, so on failure system_ is set and it is error_ alone that
    // makes ok() false.
    if (setup.editor && !engine::gui::GuiSystem::get().attachOpenGl()) error_ = "Dear ImGui could not draw with OpenGL";
}

ScreenShots::~ScreenShots() {
    // The Engine was given the address of system_, so it is taken out before the members are
    // destroyed.
    if (system_) detach();
}

void ScreenShots::attach() { engine::Engine::get().addSystem(&*system_, engine::RenderSystem::kOrder); }

void ScreenShots::detach() { engine::Engine::get().removeSystem(&*system_); }

engine::Image ScreenShots::Shoot(const char* name) {
    const auto file = std::filesystem::temp_directory_path() / name;
    // The request goes in before the frame that fulfils it; the status and the file are read after
    // that frame.
    system_->requestScreenshot(file);
    ScreenDriver::Frames(1);
    EXPECT_TRUE(system_->screenshotStatus()) << system_->screenshotStatus().error();
    std::printf("screenshot: %s\n", file.c_str());
    auto shot = engine::Image::loadPng(file);
    EXPECT_TRUE(shot) << shot.error();
    return shot ? std::move(*shot) : engine::Image();
}

engine::Image ScreenShots::DrawCanvas(glm::vec4 background) {
    engine::GlRenderer& gl = renderer();
    const glm::ivec2 size = window().drawableSize();
    gl.beginFrame(size.x, size.y);
    engine::RenderView clear;
    clear.background = background;
    gl.beginView(clear);
    gl.endView();
    ui_.draw(gl);
    gl.endFrame();
    auto image = gl.readPixels();
    EXPECT_TRUE(image) << image.error();
    return image ? std::move(*image) : engine::Image();
}

void ScreenShots::Advance(float seconds) {
    // A part step counts as a whole one: 0.25 seconds runs three steps, 0.3 in all.
    for (float t = 0; t < seconds; t += 0.1f) engine::Engine::get().step(0.1f);
}

glm::ivec3 ScreenShots::ColourAt(const engine::Image& shot, const IMenu* menu, const std::string& path, glm::vec2 at) {
    engine::GameObject* part = ScreenDriver::Control(menu, path);
    if (!part) return glm::ivec3(-1);
    const engine::ui::Rect r = engine::ui::RectTransform::of(*part)->worldRect();
    const glm::vec2 p = r.min + r.size * at;
    const glm::u8vec4 c = shot.at(int(p.x), shot.height() - 1 - int(p.y));
    return glm::ivec3(c.r, c.g, c.b);
}

glm::u8vec4 ScreenShots::AtCanvas(const engine::Image& shot, glm::vec2 canvas) {
    // In a 640 by 960 picture s is 1, so canvas point (0, -200) is pixel (320, 280) from the lower
    // left and is read from row 960 - 1 - 280 = 679.
    const float s = float(shot.height()) / 960.0f;
    const glm::vec2 px = glm::vec2(shot.width(), shot.height()) * 0.5f + canvas * s;
    return shot.at(int(px.x), shot.height() - 1 - int(px.y));
}

bool ScreenShots::Near(glm::ivec3 c, int hex) {
    const glm::ivec3 want((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF);
    // The three differences share one limit: 7 off in each channel adds up to 21 and passes, 8 in
    // each makes 24 and fails.
    return std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 24;
}

::testing::AssertionResult ScreenShots::Close(glm::u8vec4 actual, glm::vec3 expected, int tolerance) {
    // Clamped first, so a colour computed above 1 is compared as 255, the most a pixel can hold.
    // Alpha is not compared.
    const glm::ivec3 want = glm::ivec3(glm::round(glm::clamp(expected, 0.0f, 1.0f) * 255.0f));
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(actual[i]) - want[i]) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                                 << int(actual.b) << ") expected (" << want.r << ", " << want.g << ", "
                                                 << want.b << ")";
    return ::testing::AssertionSuccess();
}
