/*
 * Supplies the default behaviour of hierarchy objects, the drawing that subclasses share, and the
 * cell behind Ref. Selection and rename presses are queued in SGMain instead of being acted on
 * while the GUI is drawn; queued selection work finds the object again through a Ref and does
 * nothing once it is gone.
 */
#include "game/editor/SGBaseInstance.h"

#include <imgui.h>

#include "game/editor/SGDialogRequests.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGTextBuffer.h"
#include "game/editor/SGUtility.h"

// The cell is a separate allocation that every Ref shares, so it can outlive the object and still
// be read.
SGBaseInstance::SGBaseInstance() : m_Alive(std::make_shared<SGBaseInstance*>(this)) {}

// The cell is emptied before the controller is told, so a Ref read during ForgetObject is already
// null. The subclass part is gone by now: virtual calls on the object reach only the versions in
// this class.
SGBaseInstance::~SGBaseInstance() {
    *m_Alive = nullptr;
    if (SGMain::instance) SGMain::instance->ForgetObject(this);
}

void SGBaseInstance::_DrawGUIInHierarchy(int) {}
void SGBaseInstance::_DrawExpandedGUI(int) {}
bool SGBaseInstance::_DrawInspectorWindow() { return false; }
void SGBaseInstance::_OnScreenSizeChanged() {}

void SGBaseInstance::_DrawInspectorHeader(const std::string& title) {
    const glm::vec2 gui = SGMain::ScreenSizeInGuiUnits();
    const float x = gui.x - SGSettings::HierarchyWidth - SGSettings::InspectorWidth;
    const float y = gui.y - SGSettings::InspectorHeight;
    SGUtility::BeginArea("##InspectorHeader", {{x, y}, {SGSettings::InspectorWidth, SGSettings::WindowHeaderHeight}});
    SGUtility::Label(title, SGSettings::LabelSelectedStyle());
    ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - SGUtility::GuiToPixels(24));
    if (ImGui::Button("_", ImVec2(SGUtility::GuiToPixels(24), 0))) {
        SGMain::QueueGUIOperation([r = ref()] {
            if (SGBaseInstance* self = r.get(); self && SGMain::instance) SGMain::instance->UnselectObjectIfSelected(self);
        });
    }
    SGUtility::EndArea();
}

void SGBaseInstance::_DrawInspectorNameRow(const std::string& name, int polys, bool isTile) {
    SGUtility::Label(name);
    // One buffer serves every call, so `count` holds only until the next Clear; it is used up
    // before this function returns.
    static SGTextBuffer line;
    const std::string& count = line.Clear().Add("Polys: ").Add(polys).str();
    SGUtility::SameLineIfRoom(SGUtility::TextWidth(count));
    SGUtility::Label(count);
    SGUtility::SameLineIfRoom(SGUtility::ButtonWidth("Rename"));
    // The button is greyed while no rename hook is set. The queued action tests the hook again,
    // because it runs later.
    ImGui::BeginDisabled(!SGDialogRequests::OpenRename);
    if (ImGui::Button("Rename")) {
        // The name is captured by value: the caller's string may be gone when the queue runs.
        SGMain::QueueGUIOperation([name, isTile] {
            if (SGDialogRequests::OpenRename) SGDialogRequests::OpenRename(name, isTile);
        });
    }
    ImGui::EndDisabled();
}

void SGBaseInstance::_DrawHierarchyRow(int level, const std::string& label, bool expandButton) {
    // The object's address is the id scope, which keeps the "+" buttons and equal labels of
    // different rows apart.
    ImGui::PushID(this);
    ImGui::Dummy(ImVec2(SGUtility::GuiToPixels(float(level * SGSettings::HeirarchyTabSize)), 1));
    ImGui::SameLine();
    if (expandButton) {
        const float button = SGUtility::GuiToPixels(20);
        if (ImGui::Button(_Expanded ? "-" : "+", ImVec2(button, button))) _Expanded = !_Expanded;
        ImGui::SameLine();
    }
    if (_Selected) {
        SGUtility::Label(label, SGSettings::LabelSelectedStyle());
    } else {
        SGUtility::Label(label);
    }
    // Refers to the last item drawn, so it must directly follow the label.
    SGUtility::CheckLastGUIObjectMouseDown([this] { _OnClickedInHeirarchy(); });
    ImGui::PopID();
}

std::string SGBaseInstance::_GetHeirarchyName() { return "Heirarchy Object"; }
void SGBaseInstance::_UpdateGUIWidgets() {}

void SGBaseInstance::_OnClickedInHeirarchy() {
    SGMain::QueueGUIOperation([r = ref()] {
        if (SGBaseInstance* self = r.get(); self && SGMain::instance) SGMain::instance->SetSelectedHeirarchyObject(self);
    });
}

void SGBaseInstance::_OnGainedFocusInHeirarchy() { _OnScreenSizeChanged(); }
void SGBaseInstance::_OnLostFocusInHeirarchy() {}
void SGBaseInstance::_AddToScene(engine::Transform*, const glm::vec3&) {}
void SGBaseInstance::_SetPosition(const glm::vec3&) {}
void SGBaseInstance::_RemoveFromScene() {}
void SGBaseInstance::_RefreshPositions() {}
glm::vec3 SGBaseInstance::_GetWorldPosition() { return glm::vec3(0); }
void SGBaseInstance::_OnPostRender() {}
engine::Transform* SGBaseInstance::GetCurrentTransform() { return nullptr; }
void SGBaseInstance::RemoveChild(SGBaseInstance*) {}
int SGBaseInstance::_GetPolyCountIncludingChildren() { return _PolyCount; }
void SGBaseInstance::Duplicate(SGCoinSetData*) {}
void SGBaseInstance::Duplicate(SGCoinCurveData*) {}
void SGBaseInstance::_Refresh() {}
void SGBaseInstance::_Update(float) {}
void SGBaseInstance::_SetDirty() {}

bool SGBaseInstance::_IsSelectedInHierarchy() const {
    return SGMain::instance && SGMain::instance->IsObjectSelected(this);
}
