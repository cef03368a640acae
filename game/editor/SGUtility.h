#pragma once
// The level editor's static helpers: the modifier-key tests every shortcut uses and the
// move and lane-step keys of the element views, readable text over the 3D view (outlined and
// shadowed labels), the drop-downs over level enumerations, the click test on the control
// just laid out, the layout areas of the panels in GUI units, and what every view runs on a
// mesh it has just loaded (mesh colliders, pickers, triangle count, collider bounds).
//
// GUI units: a 1280 x 800 screen at a GUI scale of 1; SGMain::guiScaleVector turns them into
// pixels. Every panel rectangle of the editor is given in them.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/Rect.h"
#include "game/editor/SGSettings.h"
#include "game/track/LevelEnumName.h"

namespace engine {
class GameObject;
}
class SGBaseInstance;

class SGUtility {
public:
    // Reset to 0 at the start of every GUI pass; each float field takes the next number as
    // its unique name.
    static int DrawCalls;

    static bool ShiftHeld();
    // Left or Right Control or Command.
    static bool CommandControlHeld();
    // p moved by the keys held this frame: W/S along z, A/D across (D only without Command
    // or Control, which make it duplicate), R/F up and down. dt: seconds.
    static glm::vec3 MovedByKeys(glm::vec3 p, float dt);
    // One lane step of a bracket key: left stops at the left lane, right at the right one.
    static float LaneLeft(float x);
    static float LaneRight(float x);

    // The text in the current colour with a one-pixel black outline.
    static void Label(const std::string& text);
    // The text in the style's face and colour with a black shadow down and to the right.
    static void Label(const std::string& text, const SGSettings::GuiStyle& style);
    // The same size, centred on rect's centre plus offset.
    static engine::ui::Rect Add(const engine::ui::Rect& rect, glm::vec2 offset);
    // The label and, beside it, a drop-down over names; true when the designer picks an
    // entry, which index then holds.
    // Buttons and labels sized from their text: a control goes on the current row only when
    // it fits in what is left of the panel's width, else it starts the next row, so none is
    // cut off at the panel's edge.
    static float ButtonWidth(const char* label);
    static float TextWidth(const std::string& text);
    // spacing: pixels before the control when it stays on the row (the style's by default).
    static void SameLineIfRoom(float width, float spacing = -1.0f);
    static bool LabelledCombo(const char* label, const char* id, int& index, std::span<const char* const> names);
    // A level enumeration's names in its table's order, for LabelledCombo: an entry's index
    // is its place in the table.
    template <typename E, std::size_t N>
    static std::array<const char*, N> EnumLabels(const std::array<LevelEnumName<E>, N>& table) {
        std::array<const char*, N> out{};
        for (std::size_t i = 0; i < N; ++i) out[i] = table[i].name.data();
        return out;
    }
    // When the mouse is over the control laid out last: the action once for each of the
    // left, right and middle buttons that went down this frame.
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& action);

    // How a fixed panel looks: a box whose contents fit it, a box that scrolls them, or text
    // straight over the 3D view that takes no clicks.
    enum class Area { Box, ScrollingBox, Plain };
    // A fixed panel at rect (GUI units). Its contents are laid out from the top; EndArea
    // closes it. Returns whether ImGui shows it (always pair with EndArea).
    static bool BeginArea(const char* id, const engine::ui::Rect& rect, Area look = Area::Box);
    static void EndArea();
    static float GuiToPixels(float units);
    // Where every inspector stands: beside the hierarchy, below the header, in GUI units.
    static engine::ui::Rect InspectorRect();
    // A count typed as a number: truncated towards zero, held within int so a huge entry
    // cannot overflow the conversion.
    static int TruncatedCount(float value);
    // The mouse in GUI units, origin at the top left.
    static glm::vec2 MouseInGuiUnits();

    // A mesh collider on every object below (and at) `object` that draws a mesh and has none.
    static void ApplyMeshCollidersToGameObject(engine::GameObject* object);
    // A picker for `editorObject` on every collider below (and at) `object` that has none.
    static void ApplyMouseSelectorsToGameObject(engine::GameObject* object, SGBaseInstance* editorObject);
    // Triangles of every mesh below (and at) `object`; 0 for none (logged when null).
    static int CalculateObjectTriangleCount(engine::GameObject* object);
    // World box around every collider below (and at) `object`, grown from the origin (so it
    // always holds it); both corners zero when there is none (logged when null).
    static void CalculateColliderBounds(engine::GameObject* object, glm::vec3& min, glm::vec3& max);

    static void Reset() { DrawCalls = 0; }
};
