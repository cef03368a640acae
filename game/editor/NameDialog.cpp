/*
 * Checks the name on each edit and again on the button press, and runs Commit only while `problem`
 * is empty. Subclasses choose the kind of name through IsTile and the action through Commit.
 */
#include "game/editor/NameDialog.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "game/editor/SGCatalogue.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGUtility.h"

namespace Segwright {

NameDialog::NameDialog(const char* title, const char* button) : button_(button) {
    windowName = title;
    PlaceCentred({400, 150});
}

void NameDialog::Open() {
    PlaceCentred({400, 150});
    BaseWindow::Open();
}

void NameDialog::RunDuplicateCheck(const std::string& typed) {
    problem.clear();
    if (typed.find('"') != std::string::npos || typed.find('\\') != std::string::npos) {
        problem = "A name cannot hold quotes or backslashes.";
        return;
    }
    // With no catalogue there are no names to compare with, so only the character rule above
    // applies.
    if (!SGMain::instance || !SGMain::instance->catalogue) return;
    const SGCatalogue& catalogue = *SGMain::instance->catalogue;
    const bool taken = IsTile() ? bool(catalogue.GetTileByName(typed)) : catalogue.GetSegmentByName(typed) != nullptr;
    if (taken) {
        problem = "Name already in use.";
    } else if (engine::Status s = catalogue.CheckName(typed, IsTile()); !s) {
        problem = s.error();
    }
}

void NameDialog::DrawWindow(int index) {
    BaseWindow::DrawWindow(index);
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputText("##Name", &name)) RunDuplicateCheck(name);
    ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(20)));
    if (!problem.empty()) SGUtility::Label(problem);
    if (ImGui::Button(button_)) {
        // The catalogue may have changed since the last keystroke, so the earlier result is not
        // relied on.
        RunDuplicateCheck(name);
        if (problem.empty()) {
            Commit();
            Close();
        }
    }
}

}  // namespace Segwright
