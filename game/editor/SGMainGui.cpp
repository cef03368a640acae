// SGMain's GUI pass: info lines, toolbox, hierarchy, the inspector of a single selection,
// the floating windows and the quit question. Rectangles are in GUI units (SGUtility).
#include <charconv>
#include <cmath>
#include <string>

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "game/editor/BaseWindow.h"
#include "game/editor/CreateSegmentDialog.h"
#include "game/editor/CreateTileDialog.h"
#include "game/editor/DebugLogWindow.h"
#include "game/editor/GlobalCoinSettingsWindow.h"
#include "game/editor/SegmentExplorerWindow.h"
#include "game/editor/TileExplorerWindow.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"
#include "game/foundation/CurrentCompileTime.h"
#include "game/foundation/GameCulture.h"
#include "game/profile/NorvashRemoteConfig.h"

namespace {

// "N2"-style text appended to `out`: fixed decimals, thousands grouped, whatever the
// machine's locale. Appending into kept room: the info lines cost no allocation a frame.
void appendFixed(std::string& out, double value, int decimals) {
    // Supports one or two decimals; any other count is treated as three.
    const long long scale = decimals == 1 ? 10 : decimals == 2 ? 100 : 1000;
    // Rounds once and then works in whole numbers: 1234.567 with two decimals becomes 123457,
    // which prints as 1,234.57.
    const long long n = std::llround(std::abs(value) * double(scale));
    // The digits come from the absolute value, so the sign is written separately. The test on n
    // keeps -0.001 from printing as -0.00.
    if (value < 0 && n != 0) out += '-';
    // Enough for the 19 digits of the largest long long.
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n / scale);
    const int count = int(end - digits);
    for (int i = 0; i < count; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: 1234 gets one
        // before the 2, while 123 gets none.
        if (i > 0 && (count - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    out += '.';
    long long fraction = n % scale;
    // Goes through the places one by one so that leading zeros survive: 1.05 leaves a fraction of
    // 5, written as 0 and then 5.
    for (long long place = scale / 10; place > 0; place /= 10) {
        out += char('0' + fraction / place);
        fraction %= place;
    }
}

// A GUI scale the designer typed: a plain positive decimal. A group separator would read
// "1,5" as 15 and zero would divide the whole layout by nothing, so both are refused.
bool parseGuiScale(const std::string& text, float& scale) {
    if (text.find(',') != std::string::npos) return false;
    auto parsed = GameCulture::ParseFloat(text);
    // The negated comparison is also true for NaN, which a test for zero or less would let
    // through. The scale is written only on success.
    if (!parsed || !(*parsed > 0) || !std::isfinite(*parsed)) return false;
    scale = *parsed;
    return true;
}

void space(float units) { ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(units))); }

}  // namespace

void SGMain::onGui() {
    if (isInTestingMode) return;
    // Comes before any drawing, because the font scale below and the areas' sizes depend on it.
    CalculateGUIScale();
    // ImGui scales text uniformly; the height's factor keeps rows inside their panels.
    ImGui::GetIO().FontGlobalScale = guiScaleVector.y;
    SGUtility::DrawCalls = 0;
    if (ConsumeOpenLogsRequest()) Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Open();

    const glm::vec2 gui = ScreenSizeInGuiUnits();
    if (SGUtility::BeginArea("##Info", {{83, 0}, {600, gui.y}}, SGUtility::Area::Plain)) {
        // A member string reused for every line. Each assign overwrites the text but keeps the
        // room, so a line must be drawn before the next one is built.
        std::string& line = infoLine_;
        line.assign(EditorName).append(" - ").append(OwnerText);
        SGUtility::Label(line);
        line.assign("Build: ").append(CurrentCompileTime::Time);
        SGUtility::Label(line);
        space(40);
        line.assign("Cam Zoom: ");
        appendFixed(line, cameraZoom, 2);
        line.append("   /   Cam Height: ");
        appendFixed(line, cameraHeight, 2);
        SGUtility::Label(line);
        line.assign("Grid Size: ");
        appendFixed(line, SGSettings::Gridstep(), 1);
        SGUtility::Label(line);
        line.assign("Testing Speeds: Min[");
        appendFixed(line, NorvashRemoteConfig::MinSpeed(), 3);
        line.append("] / Current[");
        appendFixed(line, testingSpeed, 3);
        line.append("] / Max[");
        appendFixed(line, NorvashRemoteConfig::MaxSpeed(), 3);
        line.append("]");
        SGUtility::Label(line);
        space(40);
        space(40);
        DrawPolyCountWarning();
    }
    SGUtility::EndArea();

    // The flag is only ever raised here, never cleared. UpdateCamera reads it to keep the wheel
    // from zooming while the mouse is over a panel.
    if (DrawToolbox()) hasInteractedWithGUILastFrame = true;
    if (DrawHierarchy()) hasInteractedWithGUILastFrame = true;
    // Checked after the hierarchy is drawn. With several objects selected, or none, there is no
    // inspector.
    if (selectedHierarchyObjects.size() == 1) DrawInspectorWindow(selectedHierarchyObjects[0]);
    Segwright::BaseWindow::DrawAllWindows();
    // Called every frame, but draws nothing until something has raised the question's wanted flag.
    DrawQuestion(quitQuestion_, QuitQuestionTitle, "There are unsaved changes. Quit without saving them?", "Quit",
                 "Keep Editing", [] { engine::Engine::get().quit(); });
    DrawQuestion(loadQuestion_, LoadQuestionTitle,
                 "There are unsaved changes. Loading keeps every tile and segment here as it is, with your edits,\n"
                 "and adds what only the saved files hold: what you deleted or renamed since the last save comes back.",
                 "Load", "Keep Editing", [] {
                     // Runs later from the queue, when a test play may have cleared the instance,
                     // hence the check.
                     if (SGMain::instance) SGMain::instance->Load();
                 });
    DrawLevelProblems();
}

bool SGMain::DrawToolbox() {
    const glm::vec2 gui = ScreenSizeInGuiUnits();
    const engine::ui::Rect area{{0, 0}, {float(SGSettings::ToolboxWidth), gui.y}};
    // A narrow column: tight padding so "Coin Sett." and "Segments" fit their buttons.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(3, 6));
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(1, 3));
    const bool shown = SGUtility::BeginArea("##Toolbox", area);
    ImGui::PopStyleVar(2);
    if (shown) {
        const float w = ImGui::GetContentRegionAvail().x;
        if (ImGui::Button("New Seg.", ImVec2(w, 0))) Segwright::BaseWindow::GetWindow<Segwright::CreateSegmentDialog>()->Open();
        if (ImGui::Button("New Tile", ImVec2(w, 0))) {
            auto* dialog = Segwright::BaseWindow::GetWindow<Segwright::CreateTileDialog>();
            // Clears any segment set by an earlier use of the dialog, so that a tile made from the
            // toolbox is not added to it.
            dialog->SegmentToAddTo = {};
            dialog->Open();
        }
        space(24);
        if (ImGui::Button("Save", ImVec2(w, 0))) Save();
        // Goes through RequestLoad so that unsaved edits bring up the question first.
        if (ImGui::Button("Load", ImVec2(w, 0))) RequestLoad();
        space(24);
        if (ImGui::Button("Coin Sett.", ImVec2(w, 0)))
            Segwright::BaseWindow::GetWindow<Segwright::GlobalCoinSettingsWindow>()->Open();
        space(24);
        if (ImGui::Button("Segments", ImVec2(w, 0))) Segwright::BaseWindow::GetWindow<Segwright::SegmentExplorerWindow>()->Open();
        if (ImGui::Button("Tiles", ImVec2(w, 0))) Segwright::BaseWindow::GetWindow<Segwright::TileExplorerWindow>()->Open();
        space(24);
        // StartTest destroys the windows and changes the scene, which must not happen while this
        // pass is still drawing them, so it is queued.
        if (ImGui::Button("Test", ImVec2(w, 0))) QueueGUIOperation([] {
            if (SGMain::instance) SGMain::instance->StartTest();
        });
        space(24);
        SGUtility::Label("=========");
        SGUtility::Label("GUI Scale:");
        ImGui::SetNextItemWidth(w);
        // Typing edits a separate string, so the layout does not change size under the user's
        // hands; guiScaleFloat changes only on Apply.
        ImGui::InputText("##GuiScale", &delayedGuiSizeString);
        // The Apply button exists only while the text is a valid scale: 1.5 shows it, 0 or 1,5
        // hides it.
        if (float scale = 0; parseGuiScale(delayedGuiSizeString, scale)) {
            if (ImGui::Button("Apply", ImVec2(w, 0))) {
                guiScaleFloat = scale;
                CalculateGUIScale();
                OnScreenSizeChanged();
            }
        }
        SGUtility::Label("=========");
        space(24);
        if (ImGui::Button("Logs", ImVec2(w, 0))) Segwright::BaseWindow::GetWindow<Segwright::DebugLogWindow>()->Open();
    }
    SGUtility::EndArea();
    // True whenever the mouse is over the column, clicked or not; onGui turns this into the
    // interaction flag.
    return area.contains(SGUtility::MouseInGuiUnits());
}

bool SGMain::DrawHierarchy() {
    const glm::vec2 gui = ScreenSizeInGuiUnits();
    // The column is fixed to the right edge, so its left side is worked out again from the screen
    // width each frame.
    const float x = gui.x - SGSettings::HierarchyWidth;
    if (SGUtility::BeginArea("##HierarchyHeader", {{x, 0}, {float(SGSettings::HierarchyWidth), float(SGSettings::WindowHeaderHeight)}}))
        SGUtility::Label("Workspace", SGSettings::LabelSelectedStyle());
    SGUtility::EndArea();

    const float top = SGSettings::WindowHeaderHeight;
    if (SGUtility::BeginArea("##Hierarchy", {{x, top}, {float(SGSettings::HierarchyWidth), gui.y - top}},
                             SGUtility::Area::ScrollingBox)) {
        if (workspaceSegments.empty() && workspaceTiles.empty()) {
            ImGui::PushTextWrapPos(0);
            ImGui::TextUnformatted("Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
            ImGui::PopTextWrapPos();
        } else {
            // By index: a row's click may queue changes, never make them, so the lists hold.
            for (size_t i = 0; i < workspaceSegments.size(); ++i) workspaceSegments[i]->_DrawGUIInHierarchy(0);
            for (size_t i = 0; i < workspaceTiles.size(); ++i) workspaceTiles[i]->_DrawGUIInHierarchy(0);
        }
        // ImGui reports the scroll position of the current window, so this has to be read before
        // EndArea.
        workspaceHierarchyScrollVector = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    }
    SGUtility::EndArea();
    // The rectangle spans the header and the list together, so the mouse counts as on the panel
    // over either.
    return engine::ui::Rect{{x, 0}, {float(SGSettings::HierarchyWidth), gui.y}}.contains(SGUtility::MouseInGuiUnits());
}

void SGMain::DrawInspectorWindow(SGBaseInstance* object) {
    if (object->_DrawInspectorWindow()) hasInteractedWithGUILastFrame = true;
}

void SGMain::DrawQuestion(Question& question, const char* title, const char* text, const char* yes, const char* no,
                          std::function<void()> onYes) {
    // The request can be made anywhere, but the popup has to be opened inside the GUI pass.
    // Clearing wanted makes that happen once per request.
    if (question.wanted) {
        ImGui::OpenPopup(title);
        question.wanted = false;
        question.shown = true;
    }
    if (!question.shown) return;
    const ImVec2 centre(float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.5f);
    ImGui::SetNextWindowPos(centre, ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    // False means the popup has been closed, so shown is reset and the question can be asked
    // again. EndPopup must not be called in this case.
    if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        question.shown = false;
        return;
    }
    ImGui::TextUnformatted(text);
    if (ImGui::Button(yes)) {
        ImGui::CloseCurrentPopup();
        question.shown = false;
        // The answer's action is queued, not run here, because quitting or loading in the middle
        // of the pass would change what is still being drawn.
        QueueGUIOperation(std::move(onYes));
    }
    ImGui::SameLine();
    if (ImGui::Button(no)) {
        ImGui::CloseCurrentPopup();
        // Declining only closes the popup; the edits and their unsaved mark stay.
        question.shown = false;
    }
    ImGui::EndPopup();
}
