#include "game/editor/BaseWindow.h"

#include <imgui.h>

#include "game/editor/SGMain.h"

namespace Segwright {

std::vector<std::unique_ptr<BaseWindow>>& BaseWindow::windows() {
    static std::vector<std::unique_ptr<BaseWindow>> list;
    return list;
}

void BaseWindow::DrawAllWindows() {
    // By index: a window's contents may open another one.
    for (size_t i = 0; i < windows().size(); ++i) windows()[i]->OnGUI(int(i));
}

void BaseWindow::ReportResolutionChange() {
    for (size_t i = 0; i < windows().size(); ++i) windows()[i]->OnScreenSizeChanged();
}

void BaseWindow::ReportRefreshRequired() {
    for (size_t i = 0; i < windows().size(); ++i) windows()[i]->OnRequiresRefresh();
}

void BaseWindow::DestroyAllWindows() { windows().clear(); }

void BaseWindow::OnGUI(int index) {
    if (!isOpen) return;
    const glm::vec3& s = SGMain::guiScaleVector;
    if (placeOnNextDraw_) {
        ImGui::SetNextWindowPos(ImVec2(windowRect.min.x * s.x, windowRect.min.y * s.y), ImGuiCond_Always);
        ImGui::SetNextWindowSize(ImVec2(windowRect.size.x * s.x, windowRect.size.y * s.y), ImGuiCond_Always);
        placeOnNextDraw_ = false;
    }
    // The title shows; the part after "###" is the GUI's id, so a window keeps its place
    // whatever its title. Built again only when either changes.
    if (idIndex_ != index || idName_ != windowName) {
        id_ = windowName + "###SegwrightWindow" + std::to_string(index);
        idIndex_ = index;
        idName_ = windowName;
    }
    bool open = true;
    if (ImGui::Begin(id_.c_str(), &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings)) DrawWindow(index);
    // Dragged or resized by the designer: remembered in GUI units for the next Open.
    const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    windowRect = {{pos.x / s.x, pos.y / s.y}, {size.x / s.x, size.y / s.y}};
    ImGui::End();
    if (!open) Close();
}

void BaseWindow::DrawWindow(int) {}

void BaseWindow::Open() {
    isOpen = true;
    placeOnNextDraw_ = true;
    const glm::vec2 screen = SGMain::ScreenSizeInGuiUnits();
    glm::vec2& p = windowRect.min;
    const glm::vec2 size = windowRect.size;
    if (p.x < -size.x) p.x = 0;
    if (p.x >= screen.x - 10) p.x = screen.x - size.x;
    if (p.y < 0) p.y = 0;
    if (p.y >= screen.y - 10) p.y = screen.y - size.y;
}

void BaseWindow::PlaceCentred(glm::vec2 size) {
    const glm::vec2 screen = SGMain::ScreenSizeInGuiUnits();
    windowRect = {{screen.x * 0.5f - size.x * 0.5f, screen.y * 0.5f - size.y * 0.5f}, size};
}

void BaseWindow::Close() {
    // The window may be forgotten before the queue runs (a test play): find it again then.
    BaseWindow* self = this;
    SGMain::QueueGUIOperation([self] {
        for (const auto& w : windows())
            if (w.get() == self) w->isOpen = false;
    });
}

}  // namespace Segwright
