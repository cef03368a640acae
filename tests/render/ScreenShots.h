#pragma once
// The game drawn for real (Xvfb in CI): a window, the GL renderer and a render system with the
// passes a picture needs, in the Engine while this lives, so each test starts and ends without
// one. Each picture is kept in the temp folder for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiRenderer.h"
#include "tests/support/ScreenDriver.h"

// The pictures open a real window: without a display the test is skipped.
#define SKIP_WITHOUT_DISPLAY() \
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run"

// The window's size and what is drawn over the scene's cameras; the screens' own set-up by
// default.
struct ShotSetup {
    int width = 540;
    int height = 960;
    bool canvas = true;
    bool particles = true;
    bool editor = false;    // the level editor's debug lines and Dear ImGui
    bool attached = true;   // false: drawn only between attach() and detach(), or by DrawCanvas()
};

class ScreenShots {
public:
    explicit ScreenShots(const char* title, ShotSetup setup = {});
    ~ScreenShots();
    ScreenShots(const ScreenShots&) = delete;
    ScreenShots& operator=(const ScreenShots&) = delete;

    bool ok() const { return system_ && error_.empty(); }
    const std::string& error() const { return error_; }

    // The render system in the Engine, drawing every frame, and out of it again.
    void attach();
    void detach();

    // The next frame's picture, written to the temp folder under `name` and read back.
    engine::Image Shoot(const char* name);
    // The canvas alone drawn straight over `background`, without a frame of the Engine.
    engine::Image DrawCanvas(glm::vec4 background);

    engine::Window& window() { return **window_; }
    engine::GlRenderer& renderer() { return **renderer_; }
    engine::ui::UiRenderer& canvas() { return ui_; }

    // Drawing in software is slow: waits go by in tenths of a second.
    static void Advance(float seconds);

    // The colour drawn at a point of a control (fractions of its rect, from its lower left).
    static glm::ivec3 ColourAt(const engine::Image& shot, const IMenu* menu, const std::string& path, glm::vec2 at);
    // The pixel at a canvas point (the canvas 960 high, its centre at the picture's, y up).
    static glm::u8vec4 AtCanvas(const engine::Image& shot, glm::vec2 canvas);

    static bool Near(glm::ivec3 c, int hex);
    // Each channel of `actual` within `tolerance` of `expected` (0 to 1), the two named if not.
    static ::testing::AssertionResult Close(glm::u8vec4 actual, glm::vec3 expected, int tolerance);

private:
    engine::Result<std::unique_ptr<engine::Window>> window_;
    engine::Result<std::unique_ptr<engine::GlRenderer>> renderer_;
    engine::ui::UiRenderer ui_;
    std::optional<engine::RenderSystem> system_;
    std::string error_;
};
