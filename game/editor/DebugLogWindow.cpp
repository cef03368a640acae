/*
 * Draws SGMain's shared message list in a scrolling child window and colours each row by its log
 * type. Opening puts the window back against the bottom edge of the current screen.
 */
#include "game/editor/DebugLogWindow.h"

#include <imgui.h>

#include "game/editor/SGMain.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"

namespace Segwright {

DebugLogWindow::DebugLogWindow() {
    windowName = "Logs";
    windowRect = {{float(SGSettings::ToolboxWidth), SGMain::ScreenSizeInGuiUnits().y - WindowHeight},
                  {float(WindowWidth), float(WindowHeight)}};
}

void DebugLogWindow::Open() {
    // On a screen 800 units high the top edge lands at 800 - 400 = 400.
    windowRect.min.y = SGMain::ScreenSizeInGuiUnits().y - WindowHeight;
    BaseWindow::Open();
}

void DebugLogWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    ImGui::BeginChild("##LogScroll", ImVec2(0, 0), true);
    // Held to the end of the function: the row count given to the clipper must still be true when
    // the rows are read by index.
    std::lock_guard lock(SGMain::DebugLogsMutex());
    const auto& logs = SGMain::debugLogs;
    // Up to 5000 messages: only the rows in view are laid out.
    ImGuiListClipper clipper;
    clipper.Begin(int(logs.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const SGLog& log = logs[size_t(i)];
            ImVec4 colour(1, 1, 1, 1);
            if (log.LType == SGLog::LogType::Warning) colour = ImVec4(1, 0.92f, 0.016f, 1);
            if (log.LType == SGLog::LogType::Error || log.LType == SGLog::LogType::Exception) colour = ImVec4(1, 0, 0, 1);
            ImGui::PushStyleColor(ImGuiCol_Text, colour);
            SGUtility::Label(log.Message);
            ImGui::PopStyleColor();
        }
    }
    ImGui::EndChild();
}

}  // namespace Segwright
