/*
 * Hands ImGui's finished draw data to its OpenGL3 backend; the GUI system's flag is tested first,
 * because GetDrawData needs the ImGui context that attachOpenGl creates.
 */
#include "engine/gui/GuiPass.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>

#include "engine/gui/GuiSystem.h"

namespace engine::gui {

GuiPass& GuiPass::get() {
    static GuiPass instance;
    return instance;
}

void GuiPass::drawOverlay(Renderer& /*renderer*/, int /*width*/, int /*height*/) {
    if (!GuiSystem::get().drawsWithOpenGl()) return;
    if (ImDrawData* data = ImGui::GetDrawData(); data && data->Valid) ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace engine::gui
