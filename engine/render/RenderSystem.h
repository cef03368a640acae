#pragma once
// Draws the frame after the late updates: every enabled camera in depth order, each with the
// mesh renderers its culling mask and frustum let through, then presents the window. Also
// writes a requested screenshot from the frame just drawn, before it is presented.
#include <filesystem>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Result.h"

namespace engine {

class Camera;
class RenderPass;
class Renderer;
class Window;

class RenderSystem : public EngineSystem {
public:
    static constexpr int kOrder = 1000;  // last: everything has moved

    // window may be null (headless, or tests that read pixels themselves).
    explicit RenderSystem(Renderer& renderer, Window* window = nullptr);
    void afterLateUpdate() override { render(); }
    void render();

    // Written at the end of the next drawn frame; the outcome is screenshotStatus().
    void requestScreenshot(std::filesystem::path file);
    bool screenshotPending() const { return !screenshot_.empty(); }
    const Status& screenshotStatus() const { return screenshotStatus_; }

    // Not owned; lower orders draw first. Adding a pass twice moves it.
    void addPass(RenderPass* pass, int order = 0);
    void removePass(RenderPass* pass);

    Renderer& renderer() { return renderer_; }
    // Renderers skipped by the frustum test in the last frame (all cameras).
    int culledLastFrame() const { return culled_; }

private:
    struct PassEntry {
        RenderPass* pass;
        int order;
    };
    Renderer& renderer_;
    Window* window_;
    std::vector<PassEntry> passes_;
    std::vector<Camera*> cameras_;
    std::filesystem::path screenshot_;
    Status screenshotStatus_ = Status::failure("no screenshot taken");
    int culled_ = 0;
};

}  // namespace engine
