/*
 * Turns the batcher's output into draws inside one orthographic view. Both public entry points end
 * in the private draw(), which rebuilds the batches, sets up the view and submits batch i with
 * material i from a pool kept between frames. Drawing order rests on renderQueue, not on depth.
 */
#include "engine/ui/UiRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine::ui {

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

void UiRenderer::draw(Renderer& renderer) { draw(renderer, float(Screen::width()), float(Screen::height())); }

void UiRenderer::drawOverlay(Renderer& renderer, int width, int height) { draw(renderer, float(width), float(height)); }

void UiRenderer::draw(Renderer& renderer, float w, float h) {
    batcher_.build();
    const auto& batches = batcher_.batches();
    if (batches.empty() || w <= 0 || h <= 0) return;

    RenderView view;
    // Centres the view on the screen so that one unit is one pixel: at 1280 by 720 the eye is at
    // (640, 360) and the half height is 360, which covers x 0 to 1280 and y 0 to 720.
    view.eye = {w * 0.5f, h * 0.5f, -100.0f};
    view.view = RenderView::viewFrom(view.eye, glm::quat(1, 0, 0, 0));
    view.projection = RenderView::orthographic(h * 0.5f, w / h, 1.0f, 1000.0f);
    view.clearColor = false;
    view.clearDepth = true;
    renderer.beginView(view);
    while (materials_.size() < batches.size()) materials_.push_back(std::make_unique<Material>());
    for (size_t i = 0; i < batches.size(); ++i) {
        const UiBatcher::Batch& b = batches[i];
        Material& m = *materials_[i];
        // The pool entry is overwritten with a copy, so the overrides below don't reach the
        // batch's own material and nothing is left from the last frame.
        m = b.material ? *b.material : Material();
        // Opaque materials would be drawn before every transparent batch, out of canvas order.
        if (m.blend == BlendMode::Opaque) m.blend = BlendMode::Alpha;
        if (!b.material) {
            m.name = "UI";
            m.color = glm::vec4(1.0f);
            m.shading = Shading::Unlit;
            m.blend = BlendMode::Alpha;
            m.texture = b.texture;
        }
        // A custom material keeps its own texture if it has one and otherwise takes the batch's.
        if (!m.texture) m.texture = b.texture;
        m.fog = false;
        m.depthTest = false;
        m.doubleSided = true;
        // The renderer orders transparent draws by queue first: the queue keeps canvas order.
        m.renderQueue = int(i);
        renderer.draw(*b.mesh, m, glm::mat4(1.0f));
    }
    renderer.endView();
}

}  // namespace engine::ui
