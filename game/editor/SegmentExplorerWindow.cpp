/*
 * Draws the catalogue's segments as a filtered list and turns button presses into work queued on
 * SGMain. The selection is a bare pointer that outlives a frame, so each frame and each queued
 * operation first looks it up by address in the catalogue. Deleting takes two steps: the first
 * button only raises a question, and its answer queues the removal.
 */
#include "game/editor/SegmentExplorerWindow.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "game/editor/SGCatalogue.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"
#include "game/editor/TileExplorerWindow.h"

namespace Segwright {

SegmentExplorerWindow::SegmentExplorerWindow() {
    windowName = "Segment Explorer";
    windowRect = {{float(SGSettings::ToolboxWidth), SGMain::ScreenSizeInGuiUnits().y - 400}, {270, 400}};
}

void SegmentExplorerWindow::Open() {
    // Recomputed at each opening because the screen may have been resized; a screen 800 units high
    // puts the top of this 400-unit window at 400, so it rests on the bottom edge.
    windowRect.min.y = SGMain::ScreenSizeInGuiUnits().y - 400;
    selectedSegment = nullptr;
    confirmingDelete = false;
    BaseWindow::Open();
}

// Compares addresses without dereferencing the argument, so a pointer to a segment that no longer
// exists may be passed. Null, or no SGMain, gives false.
bool SegmentExplorerWindow::Listed(const SGSegmentInstance* segment) const {
    if (!segment || !SGMain::instance) return false;
    for (const auto& s : SGMain::instance->catalogue->masterSegments)
        if (s.get() == segment) return true;
    return false;
}

void SegmentExplorerWindow::OnDeleteResponse() {
    // Copied before the member is cleared, so the window ends with nothing selected even when the
    // segment has already left the catalogue.
    SGSegmentInstance* segment = selectedSegment;
    selectedSegment = nullptr;
    confirmingDelete = false;
    if (Listed(segment)) SGMain::instance->DeleteSegment(segment);
}

void SegmentExplorerWindow::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    if (!SGMain::instance) return;
    if (!Listed(selectedSegment)) selectedSegment = nullptr;
    SGUtility::Label("Search:");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(SGUtility::GuiToPixels(200));
    ImGui::InputText("##Search", &searchTerm);
    const float buttons = ImGui::GetFrameHeightWithSpacing() * 2;
    ImGui::BeginChild("##Segments", ImVec2(0, -buttons), true);
    for (const auto& segment : SGMain::instance->catalogue->masterSegments) {
        const std::string label = segment->_GetHeirarchyName();
        if (!TileExplorerWindow::Matches(label, searchTerm)) continue;
        // Each row has a checkbox with the same " Test" label and names can repeat, so the address
        // keeps the ImGui ids apart.
        ImGui::PushID(segment.get());
        bool test = segment->ShouldTest();
        if (ImGui::Checkbox(" Test", &test)) segment->SetShouldTest(test);
        ImGui::SameLine();
        const bool chosen = segment.get() == selectedSegment;
        if (ImGui::Selectable(label.c_str(), chosen)) {
            selectedSegment = segment.get();
            // Choosing a row withdraws a pending question, which was asked about the earlier
            // selection.
            confirmingDelete = false;
        }
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::BeginDisabled(!selectedSegment);
    if (confirmingDelete) {
        SGUtility::Label("Delete " + selectedSegment->_GetHeirarchyName() + "?");
        ImGui::SameLine();
        if (ImGui::Button("Yes")) SGMain::QueueGUIOperation([this] { OnDeleteResponse(); });
        ImGui::SameLine();
        if (ImGui::Button("No")) confirmingDelete = false;
    } else {
        if (ImGui::Button("Add To Workspace")) {
            SGSegmentInstance* segment = selectedSegment;
            // The pointer is captured at the click, so a later selection can't redirect the
            // operation; Listed is asked again because the segment may be gone by the time it
            // runs.
            SGMain::QueueGUIOperation([this, segment] {
                if (Listed(segment)) SGMain::instance->AddToWorkspace(segment);
            });
        }
        ImGui::SameLine();
        const SGSettings::GuiStyle red = SGSettings::ButtonRedStyle();
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(red.textColor.r * 0.7f, 0.1f, 0.1f, 1));
        if (ImGui::Button("Delete")) confirmingDelete = true;
        ImGui::PopStyleColor();
    }
    ImGui::EndDisabled();
}

}  // namespace Segwright
