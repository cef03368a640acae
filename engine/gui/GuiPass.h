#pragma once
// Draws ImGui's lists for the frame over everything else (after the UI canvas), when the GUI
// system draws with OpenGL. The app adds it once, next to the UI renderer.
#include "engine/render/RenderPass.h"

namespace engine::gui {

class GuiPass : public RenderPass {
public:
    static constexpr int kOrder = 2000;
    static GuiPass& get();
    void drawOverlay(Renderer& renderer, int width, int height) override;
};

}  // namespace engine::gui
