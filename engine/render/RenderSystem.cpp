/*
 * Runs a frame from start to finish: lighting and beginFrame, one view per live camera, the
 * overlays, endFrame, the screenshot and then the present. Inside a view, mesh renderers are
 * filtered by mesh, layer and frustum before they are drawn, and the passes follow in their order.
 * Passes, cameras and the window are held as raw pointers, so a pass must be removed before it is
 * destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPass.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

using Planes = std::array<glm::vec4, 6>;

// Clip-space planes of a view-projection matrix, pointing inwards.
Planes frustumPlanes(const glm::mat4& m) {
    // glm stores columns, so row i has to be gathered across all four. For a point p, dot(r3 + r0,
    // p) is w + x in clip space, which is negative beyond the left edge; the other planes follow
    // the same pattern.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    return {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
}

// Tells whether the box lies wholly behind one plane. The answer errs towards drawing: a box near
// a corner of the frustum can be outside and still pass. The planes need no normalising, because
// both sides of the comparison scale with n.
bool outside(const Planes& planes, const Aabb& box) {
    glm::vec3 c = box.center(), e = box.extents();
    for (const glm::vec4& p : planes) {
        glm::vec3 n(p);
        float reach = glm::dot(e, glm::abs(n));
        // With n (1, 0, 0), w 5 and an extent of 1, a centre at x = -7 gives -2 < -1 and is
        // culled, while x = -5.5 gives -0.5 and is kept.
        if (glm::dot(n, c) + p.w < -reach) return true;
    }
    return false;
}

const Material& defaultMaterial() {
    static const Material m;
    return m;
}

}  // namespace

RenderSystem::RenderSystem(Renderer& renderer, Window* window) : renderer_(renderer), window_(window) {}

// The pass goes in front of the first entry with a larger order, so passes with equal orders run
// in the order they were added. Removing it first is what turns a second add into a move.
void RenderSystem::addPass(RenderPass* pass, int order) {
    removePass(pass);
    auto at = std::find_if(passes_.begin(), passes_.end(), [&](const PassEntry& e) { return e.order > order; });
    passes_.insert(at, {pass, order});
}

void RenderSystem::removePass(RenderPass* pass) {
    passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [&](const PassEntry& e) { return e.pass == pass; }),
                  passes_.end());
}

void RenderSystem::requestScreenshot(std::filesystem::path file) { screenshot_ = std::move(file); }

void RenderSystem::render() {
    int width = Screen::width(), height = Screen::height();
    if (window_) {
        glm::ivec2 size = window_->drawableSize();
        width = size.x;
        height = size.y;
    }
    renderer_.setLighting(RenderSettings::lighting());
    renderer_.beginFrame(width, height);
    // Summed over the frame's cameras, so a renderer culled by two of them counts twice.
    culled_ = 0;

    // A copy: a pass may ask for the cameras (or add one) while we walk them.
    cameras_.assign(Camera::allCameras().begin(), Camera::allCameras().end());
    bool drewWindow = false;
    for (Camera* camera : cameras_) {
        if (camera->gameObject().isDestroyed()) continue;
        RenderView view;
        view.view = camera->worldToCameraMatrix();
        view.projection = camera->projectionMatrix();
        view.eye = camera->transform().position();
        view.viewport = camera->viewportRect;
        view.clearColor = camera->clearFlags == CameraClear::Color;
        view.clearDepth = camera->clearFlags != CameraClear::Nothing;
        view.background = camera->backgroundColor;
        view.target = camera->targetTexture;
        // A camera without a target texture draws to the window; one is enough to make the black
        // fallback view below unnecessary.
        drewWindow |= !camera->targetTexture;

        // Including the view matrix puts the planes in world space, where worldBounds() is given.
        const Planes planes = frustumPlanes(view.projection * view.view);
        renderer_.beginView(view);
        for (MeshRenderer* r : MeshRenderer::active()) {
            const GameObject& o = r->gameObject();
            if (!r->mesh() || o.isDestroyed()) continue;
            // Bit n of the mask admits layer n: a mask of 5 lets layers 0 and 2 through.
            if (!(camera->cullingMask & (1u << uint32_t(o.layer())))) continue;
            if (outside(planes, r->worldBounds())) {
                ++culled_;
                continue;
            }
            renderer_.draw(*r->mesh(), r->material() ? *r->material() : defaultMaterial(),
                           r->transform().localToWorldMatrix());
        }
        for (const PassEntry& p : passes_) p.pass->drawInView(renderer_, view, *camera);
        renderer_.endView();
    }
    if (!drewWindow) {
        // No camera on the window: show black rather than whatever the buffer held.
        RenderView empty;
        renderer_.beginView(empty);
        renderer_.endView();
    }
    for (const PassEntry& p : passes_) p.pass->drawOverlay(renderer_, width, height);
    renderer_.endFrame();

    // The request is cleared whether or not the write worked, so a failure is logged once and not
    // retried on the next frame.
    if (!screenshot_.empty()) {
        auto pixels = renderer_.readPixels();
        screenshotStatus_ = pixels ? pixels->writePng(screenshot_) : Status::failure(pixels.error());
        if (!screenshotStatus_) Log::error("RenderSystem: screenshot " + screenshot_.string() + ": " + screenshotStatus_.error());
        else Log::info("RenderSystem: wrote screenshot " + screenshot_.string());
        screenshot_.clear();
    }
    if (window_) window_->present();
}

}  // namespace engine
