/*
 * Gives the level editor its key checks, outlined text, layout on top of ImGui, and the
 * preparation of models for picking. Window rectangles and the mouse are handled in GUI units,
 * which SGMain::guiScaleVector turns into pixels. Making a model clickable takes two passes over
 * its children in a fixed order: mesh colliders first, then selectors on the objects that have a
 * collider.
 */
#include "game/editor/SGUtility.h"

#include <limits>

#include <algorithm>
#include <vector>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSelectableObject.h"

using engine::Input;
using engine::KeyCode;

int SGUtility::DrawCalls = 0;

bool SGUtility::ShiftHeld() { return Input::getKey(KeyCode::LeftShift) || Input::getKey(KeyCode::RightShift); }

bool SGUtility::CommandControlHeld() {
    return Input::getKey(KeyCode::LeftControl) || Input::getKey(KeyCode::RightControl) ||
           Input::getKey(KeyCode::LeftCommand) || Input::getKey(KeyCode::RightCommand);
}

// Steps are speed times dt, so the pace doesn't depend on the frame rate, and opposite keys cancel
// out. D is ignored while Control or Command is held; the other keys move regardless.
glm::vec3 SGUtility::MovedByKeys(glm::vec3 p, float dt) {
    const bool command = CommandControlHeld();
    if (Input::getKey(KeyCode::W)) p.z += SGSettings::ObjectMoveSpeedZ * dt;
    if (Input::getKey(KeyCode::S)) p.z -= SGSettings::ObjectMoveSpeedZ * dt;
    if (Input::getKey(KeyCode::A)) p.x -= SGSettings::ObjectMoveSpeedX * dt;
    if (Input::getKey(KeyCode::D) && !command) p.x += SGSettings::ObjectMoveSpeedX * dt;
    if (Input::getKey(KeyCode::R)) p.y += SGSettings::ObjectMoveSpeedY * dt;
    if (Input::getKey(KeyCode::F)) p.y -= SGSettings::ObjectMoveSpeedY * dt;
    return p;
}

// Both pick the neighbouring lane from the sign of x alone. With a LaneWidth of 3, x = 3 goes left
// to 0 but right to 3 again, as the outer lane is the end, and x = 0 goes to -3 or 3.
float SGUtility::LaneLeft(float x) { return x > 0 ? 0.0f : -SGSettings::LaneWidth; }
float SGUtility::LaneRight(float x) { return x < 0 ? 0.0f : SGSettings::LaneWidth; }

namespace {
ImU32 colourU32(const ImVec4& c) { return ImGui::ColorConvertFloat4ToU32(c); }

ImVec4 currentTextColour() { return ImGui::GetStyleColorVec4(ImGuiCol_Text); }
}  // namespace

void SGUtility::Label(const std::string& text) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The outline takes its alpha from the current text colour, so it fades with the text. It has
    // to be drawn first, or it would cover the text.
    const ImU32 black = colourU32(ImVec4(0, 0, 0, currentTextColour().w));
    static constexpr float kOffsets[4][2] = {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    for (const auto& o : kOffsets) draw->AddText(ImVec2(at.x + o[0], at.y + o[1]), black, begin, end);
    draw->AddText(at, colourU32(currentTextColour()), begin, end);
    // The layout space of a label, so rows line up and the click test has a rectangle.
    ImGui::Dummy(size);
}

void SGUtility::Label(const std::string& text, const SGSettings::GuiStyle& style) {
    // The font must be in place before the text is measured. Push and pop share one condition to
    // keep ImGui's font stack balanced.
    if (style.font) ImGui::PushFont(style.font);
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const char* begin = text.c_str();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec4 c(style.textColor.r, style.textColor.g, style.textColor.b, style.textColor.a);
    draw->AddText(ImVec2(at.x + 1, at.y + 1), colourU32(ImVec4(0, 0, 0, c.w)), begin, end);
    draw->AddText(at, colourU32(c), begin, end);
    ImGui::Dummy(size);
    if (style.font) ImGui::PopFont();
}

// The true argument leaves out whatever follows "##", as the button itself does. A label 60 pixels
// wide with a FramePadding.x of 4 gives 68.
float SGUtility::ButtonWidth(const char* label) {
    return ImGui::CalcTextSize(label, nullptr, true).x + ImGui::GetStyle().FramePadding.x * 2;
}

float SGUtility::TextWidth(const std::string& text) { return ImGui::CalcTextSize(text.c_str(), text.c_str() + text.size()).x; }

// Call it between two items, with the width of the second. If the first ends at 200, a gap of 8
// and a width of 90 reach 298, which stays on the line when the right edge is 300. A negative
// spacing means the style's own, here and in SameLine.
void SGUtility::SameLineIfRoom(float width, float spacing) {
    const float gap = spacing < 0 ? ImGui::GetStyle().ItemSpacing.x : spacing;
    const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (ImGui::GetItemRectMax().x + gap + width <= right) ImGui::SameLine(0, spacing);
}

bool SGUtility::LabelledCombo(const char* label, const char* id, int& index, std::span<const char* const> names) {
    Label(label);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(GuiToPixels(100));
    return ImGui::Combo(id, &index, names.data(), int(names.size()));
}

engine::ui::Rect SGUtility::Add(const engine::ui::Rect& rect, glm::vec2 offset) {
    return {rect.min + offset, rect.size};
}

// Tests the rectangle of the item submitted last, so call it right after that item. The action
// runs once for each button that went down this frame.
void SGUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& action) {
    if (!ImGui::IsMouseHoveringRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), false)) return;
    for (int b = 0; b < 3; ++b)
        if (ImGui::IsMouseClicked(b) && action) action();
}

float SGUtility::GuiToPixels(float units) { return units * SGMain::guiScaleVector.y; }

// Undoes the scaling of BeginArea on each axis, so the result can be compared with the same
// unscaled rectangles.
glm::vec2 SGUtility::MouseInGuiUnits() {
    const ImVec2 m = ImGui::GetIO().MousePos;
    return {m.x / SGMain::guiScaleVector.x, m.y / SGMain::guiScaleVector.y};
}

// EndArea must follow whatever this returns; false only means that the content can be skipped.
// Position and size are forced each frame, so a new scale takes effect at once.
bool SGUtility::BeginArea(const char* id, const engine::ui::Rect& rect, Area look) {
    const glm::vec3& s = SGMain::guiScaleVector;
    ImGui::SetNextWindowPos(ImVec2(rect.min.x * s.x, rect.min.y * s.y), ImGuiCond_Always);
    ImGui::SetNextWindowSize(ImVec2(rect.size.x * s.x, rect.size.y * s.y), ImGuiCond_Always);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus;
    // A header is exactly as tall as its row: a scroll bar there would cover its buttons.
    if (look != Area::ScrollingBox) flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    // Info lines: text over the 3D view that neither hides it nor takes its clicks.
    if (look == Area::Plain) flags |= ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoInputs;
    return ImGui::Begin(id, nullptr, flags);
}

void SGUtility::EndArea() { ImGui::End(); }

void SGUtility::ApplyMeshCollidersToGameObject(engine::GameObject* object) {
    if (!object) {
        engine::Log::error("NullRef: ApplyMeshCollidersToGameObject");
        return;
    }
    std::vector<engine::MeshRenderer*> renderers;
    object->getComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* r : renderers) {
        // Objects that already have a mesh collider are passed over below, so a repeated call
        // doesn't give them a second one.
        if (!r->mesh() || r->mesh()->topology() != engine::Topology::Triangles) continue;
        engine::GameObject& owner = r->gameObject();
        if (owner.getComponent<engine::MeshCollider>()) continue;
        auto tree = engine::MeshCollider::shared(*r->mesh());
        if (!tree) {
            // The colliders made so far stay: the rest of the model is still pickable.
            engine::Log::error("Exception: ApplyMeshCollidersToGameObject: " + owner.name() + ": " + tree.error());
            continue;
        }
        owner.addComponent<engine::MeshCollider>()->setSharedMesh(*tree);
    }
}

void SGUtility::ApplyMouseSelectorsToGameObject(engine::GameObject* object, SGBaseInstance* editorObject) {
    if (!object) {
        engine::Log::error("NullRef: ApplyMouseSelectorsToGameObject");
        return;
    }
    std::vector<engine::Collider*> colliders;
    object->getComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders) {
        engine::GameObject& owner = c->gameObject();
        // An existing selector keeps its target, and an object with several colliders gets a
        // single selector.
        if (owner.getComponent<SGSelectableObject>()) continue;
        owner.addComponent<SGSelectableObject>()->SetSGObject(editorObject);
    }
}

int SGUtility::CalculateObjectTriangleCount(engine::GameObject* object) {
    if (!object) {
        engine::Log::error("NullRef: CalculateObjectTriangleCount");
        return 0;
    }
    std::vector<engine::MeshRenderer*> renderers;
    object->getComponentsInChildren(renderers, true);
    // Three indices make a triangle, so 36 indices count as 12. Each renderer adds its mesh, even
    // when two share one.
    int count = 0;
    for (engine::MeshRenderer* r : renderers)
        if (r->mesh() && r->mesh()->topology() == engine::Topology::Triangles) count += int(r->mesh()->indices().size() / 3);
    return count;
}

void SGUtility::CalculateColliderBounds(engine::GameObject* object, glm::vec3& min, glm::vec3& max) {
    min = max = glm::vec3(0);
    if (!object) {
        engine::Log::error("NullRef: CalculateColliderBounds");
        return;
    }
    std::vector<engine::Collider*> colliders;
    object->getComponentsInChildren(colliders, true);
    for (engine::Collider* c : colliders) {
        const engine::Aabb box = c->bounds();
        min = glm::min(min, box.min());
        max = glm::max(max, box.max());
    }
}

// The rectangle ends at the bottom of the screen, with HierarchyWidth left free on its right. With
// a screen height of 720, an InspectorHeight of 600 and a header of 20, it starts at 140 and is
// 580 high.
engine::ui::Rect SGUtility::InspectorRect() {
    const glm::vec2 gui = SGMain::ScreenSizeInGuiUnits();
    return {{gui.x - SGSettings::HierarchyWidth - SGSettings::InspectorWidth,
             gui.y - SGSettings::InspectorHeight + SGSettings::WindowHeaderHeight},
            {float(SGSettings::InspectorWidth), float(SGSettings::InspectorHeight - SGSettings::WindowHeaderHeight)}};
}

int SGUtility::TruncatedCount(float value) {
    // Converting a float outside the int range is undefined, so such values are clamped first. NaN
    // is unequal to itself and gives 0. 2147483520 is the largest float below 2^31, so everything
    // from there up becomes the int maximum. Otherwise the fraction is dropped: 3.9 gives 3 and
    // -3.9 gives -3.
    if (!(value == value)) return 0;
    if (value >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return int(value);
}
