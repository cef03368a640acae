/*
 * Keeps an ordered list of tile views as one segment, lays them out in the scene under a single
 * root object, edits the segment's settings and writes it as JSON. A tile's index decides its
 * distance along z, and the hills before it decide its height, so code that changes the list calls
 * _RefreshPositions afterwards. Most inspector edits are queued through SGMain and run later on a
 * reference to the segment, not in the middle of drawing. The setters mark only the segment as
 * changed; _SetDirty also tells SGMain that there is unsaved work.
 */
#include "game/editor/SGSegmentInstance.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/editor/SGDialogRequests.h"
#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGTextBuffer.h"
#include "game/editor/SGUtility.h"

engine::ui::Rect SGSegmentInstance::m_InspectorWindowRect{{0, 0}, {float(SGSettings::InspectorWidth), 668}};

SGSegmentInstance::SGSegmentInstance() { _UpdateGUIWidgets(); }

SGSegmentInstance::~SGSegmentInstance() {
    // The views go first, while the segment they name as parent still stands.
    m_Tiles.clear();
    // With the list already empty, this only destroys the root object and clears its id.
    _RemoveFromScene();
}

// --- settings ---

void SGSegmentInstance::SetName(const std::string& value) {
    // A rename raises m_NameChanged and leaves m_IsDirty alone, so the two kinds of change can be
    // told apart. A root object already in the scene keeps the name it was created with.
    if (value == m_Name) return;
    m_Name = value;
    m_NameChanged = true;
}

void SGSegmentInstance::SetMinSpawn(float value) {
    // NaN is unequal to everything, so the comparison alone would let it through and into the
    // saved text.
    if (!std::isfinite(value) || value == m_MinSpawn) return;
    m_MinSpawn = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetMaxSpawn(float value) {
    if (!std::isfinite(value) || value == m_MaxSpawn) return;
    m_MaxSpawn = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetMaxPolyCount(int value) {
    if (value == m_MaxPolyCount) return;
    m_MaxPolyCount = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetShouldTest(bool value) {
    if (value == m_ShouldTest) return;
    m_ShouldTest = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetIsEditorDevVersion(bool value) {
    if (value == m_IsEditorDevVersion) return;
    m_IsEditorDevVersion = value;
    m_IsDirty = true;
}

void SGSegmentInstance::SetSegmentLocation(SegmentSpawnLoc value) {
    if (value == m_SegmentLocation) return;
    m_SegmentLocation = value;
    m_IsDirty = true;
    // Outside the scene only the setting changes. Inside it, the tiles are added again at height
    // 0, so _RefreshPositions has to follow to bring back the drops after hills.
    if (engine::GameObject* root = RenderParent()) {
        for (size_t i = 0; i < m_Tiles.size(); ++i) {
            m_Tiles[i]->currentParent = this;
            m_Tiles[i]->_AddToScene(&root->transform(), {0.0f, 0.0f, float(i) * TileSpacing});
        }
        _RefreshPositions();
    }
}

void SGSegmentInstance::_SetDirty() {
    m_IsDirty = true;
    // SGMain may not exist; the segment's own flag is set regardless.
    if (SGMain::instance) SGMain::instance->MarkUnsavedChanges();
}

// --- tile slots ---

size_t SGSegmentInstance::IndexOf(const SGTileInstance* view) const {
    // Returns the list's size when the view is not found, so callers must test the result before
    // using it as an index.
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        if (m_Tiles[i].get() == view) return i;
    }
    return m_Tiles.size();
}

// Takes ownership of the view; the returned pointer is good only while the tile stays in the list.
// The new tile goes last: as the third tile it lands at z = 2 * TileSpacing. Without a root object
// it is added with a null parent.
SGTileInstance* SGSegmentInstance::AddTileToSegment(std::unique_ptr<SGTileInstance> view, bool addToScene) {
    view->currentParent = this;
    m_Tiles.push_back(std::move(view));
    SGTileInstance* added = m_Tiles.back().get();
    if (addToScene) {
        engine::GameObject* root = RenderParent();
        added->_AddToScene(root ? &root->transform() : nullptr, {0.0f, 0.0f, float(m_Tiles.size() - 1) * TileSpacing});
    }
    _RefreshPositions();
    m_IsDirty = true;
    return added;
}

void SGSegmentInstance::MoveTileUpList(const SGTileInstance* view) {
    const size_t i = IndexOf(view);
    // The first tile and a view that is not in the list both stay out of the swap. Only the owning
    // pointers trade places, so addresses of the views held elsewhere remain valid.
    if (i < m_Tiles.size() && i > 0) std::swap(m_Tiles[i], m_Tiles[i - 1]);
    _RefreshPositions();
}

void SGSegmentInstance::MoveTileDownList(const SGTileInstance* view) {
    const size_t i = IndexOf(view);
    // Written as i + 1 < size rather than i < size - 1, because the unsigned subtraction would
    // wrap on an empty list. A view not found in a list of 3 gives 4 < 3, so nothing moves.
    if (i + 1 < m_Tiles.size()) std::swap(m_Tiles[i], m_Tiles[i + 1]);
    _RefreshPositions();
}

void SGSegmentInstance::RemoveTileFromList(const SGTileInstance* view) {
    const size_t i = IndexOf(view);
    if (i == m_Tiles.size()) return;
    // The view leaves the list before it is destroyed, so its destructor never runs while the list
    // still holds it. The view argument points to a dead object after the reset and must not be
    // used again.
    std::unique_ptr<SGTileInstance> removed = std::move(m_Tiles[i]);
    m_Tiles.erase(m_Tiles.begin() + std::ptrdiff_t(i));
    removed.reset();  // out of the selection and the scene as it goes
    _RefreshPositions();
    _SetDirty();
}

bool SGSegmentInstance::HoldsTile(const SGTileData& tile) const {
    // Compares the address of the data, not its contents: another tile with equal values does not
    // count.
    return std::any_of(m_Tiles.begin(), m_Tiles.end(), [&](const auto& view) { return view->data.get() == &tile; });
}

// --- the scene ---

engine::GameObject* SGSegmentInstance::RenderParent() const {
    return m_RenderParentId ? engine::GameObject::fromId(m_RenderParentId) : nullptr;
}

// Can be called again while the segment is in the scene: the existing root is reused. The position
// is set after the parent so that it is the last word on where the root stands. A null parent
// leaves the root's parent as it is.
void SGSegmentInstance::_AddToScene(engine::Transform* parent, const glm::vec3& position) {
    engine::GameObject* root = RenderParent();
    if (!root) {
        root = engine::GameObject::create("Segment " + m_Name);
        m_RenderParentId = root->id();
    }
    if (parent) root->transform().setParent(parent);
    root->transform().setPosition(position);
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->currentParent = this;
        m_Tiles[i]->_AddToScene(&root->transform(), {0.0f, 0.0f, float(i) * TileSpacing});
    }
    _RefreshPositions();
}

void SGSegmentInstance::_SetPosition(const glm::vec3& position) {
    if (engine::GameObject* root = RenderParent()) root->transform().setPosition(position);
    _RefreshPositions();
}

// The tiles leave first, while the root they hang under still exists. The views stay in the list,
// and the cleared id makes the next _AddToScene create a new root.
void SGSegmentInstance::_RemoveFromScene() {
    for (const auto& view : m_Tiles) view->_RemoveFromScene();
    if (engine::GameObject* root = RenderParent()) engine::GameObject::destroyImmediate(root);
    m_RenderParentId = 0;
}

void SGSegmentInstance::_RefreshPositions() {
    // The hill tile itself stays at the old height; only the tiles after it go down.
    float y = 0.0f;
    // The drop adds up over the list. With four tiles and a hill at index 1, the heights are 0, 0,
    // -HillDrop and -HillDrop; a second hill at index 2 would put the last tile at -2 * HillDrop.
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->_SetPosition({0.0f, y, float(i) * TileSpacing});
        if (m_Tiles[i]->data->Type() == enCellType::Hill_Down) y -= HillDrop;
        m_Tiles[i]->_RefreshPositions();
    }
}

glm::vec3 SGSegmentInstance::_GetWorldPosition() {
    engine::GameObject* root = RenderParent();
    return root ? root->transform().position() : glm::vec3(0.0f);
}

void SGSegmentInstance::_Refresh() {
    for (const auto& view : m_Tiles) view->_Refresh();
}

// --- poly counts ---

int SGSegmentInstance::GetPolysAtTileIndex(int index) const {
    // An index outside the list counts as 0 polygons, which GetMaxPolys relies on when its window
    // runs past the last tile.
    if (index < 0 || size_t(index) >= m_Tiles.size()) return 0;
    return m_Tiles[size_t(index)]->_GetPolyCountIncludingChildren();
}

// Finds the heaviest run of n neighbouring tiles by summing a window from each start. Counts of
// 100, 300 and 200 with n = 2 give 400, 500 and 200, so the result is 500. An empty list or an n
// of 0 gives 0.
int SGSegmentInstance::GetMaxPolys(int n) const {
    int result = 0;
    for (int i = 0; i < int(m_Tiles.size()); ++i) {
        int sum = 0;
        for (int j = 0; j < n; ++j) sum += GetPolysAtTileIndex(i + j);
        result = std::max(result, sum);
    }
    return result;
}

int SGSegmentInstance::_GetPolyCountIncludingChildren() {
    int sum = 0;
    for (const auto& view : m_Tiles) sum += view->_GetPolyCountIncludingChildren();
    return sum;
}

// --- hierarchy and inspector ---

std::string SGSegmentInstance::_GetHeirarchyName() { return m_IsEditorDevVersion ? m_Name + " [DEV]" : m_Name; }

void SGSegmentInstance::_DrawGUIInHierarchy(int level) {
    // _GetHeirarchyName's text in room kept from the frame before: drawing the rows allocates nothing.
    static SGTextBuffer name;
    // The buffer is shared by all segments, so its text lasts only until the next segment's row is
    // drawn.
    name.Clear().Add(m_Name).Add(m_IsEditorDevVersion ? " [DEV]" : "");
    _DrawHierarchyRow(level, name.str(), true);
    _DrawExpandedGUI(level + 1);
}

void SGSegmentInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        m_Tiles[i]->currentParent = this;
        m_Tiles[i]->_DrawGUIInHierarchy(level);
    }
}

// Draws one of the two spawn distances. The edit string holds the text between frames, and an
// empty one means it must be filled from the stored value.
void SGSegmentInstance::DrawSpawnField(const char* label, float value, std::string& edit, bool minimum) {
    SGUtility::Label(label);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(SGUtility::GuiToPixels(40));
    // While typed into, the field keeps what is typed; otherwise it shows the stored value.
    if (edit.empty()) edit = SGJSONParsing::FloatText(value);
    if (ImGui::InputText(minimum ? "##MinSpawn" : "##MaxSpawn", &edit)) {
        const std::optional<float> typed = SGJSONParsing::ParseNumberField(edit);
        // Text that does not parse, a negative number or the value already stored queues nothing;
        // the text simply stays in the field while it is being edited.
        if (typed && *typed >= 0.0f && *typed != value) {
            // The queued operation runs later, so it holds a reference to the segment instead of
            // this, and does nothing if that reference turns out null. The number is copied
            // because the edit string may have changed by then.
            const SGBaseInstance::Ref self = ref();
            const float stored = *typed;
            SGMain::QueueGUIOperation([self, stored, minimum] {
                auto* segment = static_cast<SGSegmentInstance*>(self.get());
                if (!segment) return;
                if (minimum) {
                    segment->SetMinSpawn(stored);
                } else {
                    segment->SetMaxSpawn(stored);
                }
                segment->_SetDirty();
            });
        }
    }
    // Once the field loses focus its text is dropped, and the next frame shows the stored value. A
    // rejected "-3" therefore disappears when the user leaves the field.
    if (!ImGui::IsItemActive()) edit.clear();
}

bool SGSegmentInstance::_DrawInspectorWindow() {
    // Texts past the short-string room made once, not every frame.
    static const std::string kTitle = "Segment Inspector";
    static const std::string kEditorUseOnly = "Editor Use Only:";
    _DrawInspectorHeader(kTitle);
    const engine::ui::Rect rect = m_InspectorWindowRect;
    // One inspector is drawn at a time: its controls need no id of the object's own.
    if (SGUtility::BeginArea("##SegmentInspector", rect, SGUtility::Area::ScrollingBox)) {
        auto space = [](float units) { ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(units))); };
        // The figure beside the name is the heaviest run of NumTilesToCheckForLimits tiles, not
        // the segment's total.
        _DrawInspectorNameRow(m_Name, GetMaxPolys(SGSettings::NumTilesToCheckForLimits), false);
        space(16);
        static SGTextBuffer line;
        for (int i = 0; i < int(m_Tiles.size()); ++i)
            SGUtility::Label(line.Clear().Add("Poly Count (").Add(i).Add("): ").Add(GetPolysAtTileIndex(i)).str());
        space(16);
        static const auto names = SGUtility::EnumLabels(kSegmentSpawnLocNames);
        // The combo changes locationDropDownIndex at once, while m_SegmentLocation follows only
        // when the queued operation runs. Picking the current location again queues nothing.
        if (SGUtility::LabelledCombo("Type:", "##Location", locationDropDownIndex, names) &&
            locationDropDownIndex != int(m_SegmentLocation)) {
            // The row number is cast straight to the enum, so the name table has to list the
            // locations in order of value from 0.
            const auto chosen = SegmentSpawnLoc(locationDropDownIndex);
            SGMain::QueueGUIOperation([self = ref(), chosen] {
                if (auto* segment = static_cast<SGSegmentInstance*>(self.get())) {
                    segment->SetSegmentLocation(chosen);
                    segment->_SetDirty();
                }
            });
        }
        space(16);
        DrawSpawnField("Min Spawn:", m_MinSpawn, m_MinSpawnEdit, true);
        SGUtility::SameLineIfRoom(SGUtility::TextWidth("Max Spawn:") + ImGui::GetStyle().ItemSpacing.x + SGUtility::GuiToPixels(40),
                                  SGUtility::GuiToPixels(40));
        DrawSpawnField("Max Spawn:", m_MaxSpawn, m_MaxSpawnEdit, false);
        space(16);
        ImGui::BeginDisabled(!SGDialogRequests::OpenCreateTile);
        if (ImGui::Button("Create New Tile")) {
            SGMain::QueueGUIOperation([self = ref()] {
                auto* segment = static_cast<SGSegmentInstance*>(self.get());
                // The handler is tested again because it may have been cleared between the click
                // and the moment the operation runs.
                if (segment && SGDialogRequests::OpenCreateTile) SGDialogRequests::OpenCreateTile(segment);
            });
        }
        ImGui::EndDisabled();
        SGUtility::SameLineIfRoom(SGUtility::ButtonWidth("Add Existing Tile"));
        ImGui::BeginDisabled(!SGDialogRequests::OpenTileExplorer);
        // Called directly, not queued, and without naming a segment, unlike the button before it.
        if (ImGui::Button("Add Existing Tile") && SGDialogRequests::OpenTileExplorer) SGDialogRequests::OpenTileExplorer();
        ImGui::EndDisabled();
        space(32);
        if (ImGui::Button("Remove Segment From Workspace")) {
            SGMain::QueueGUIOperation([self = ref()] {
                auto* segment = static_cast<SGSegmentInstance*>(self.get());
                if (segment && SGMain::instance) SGMain::instance->RemoveFromWorkspace(segment);
            });
        }
        SGUtility::Label(kEditorUseOnly);
        ImGui::SameLine();
        // The checkbox flips this copy; the segment's own flag changes when the queued operation
        // runs, and the label with [DEV] follows it.
        bool dev = m_IsEditorDevVersion;
        if (ImGui::Checkbox("##EditorDev", &dev)) {
            SGMain::QueueGUIOperation([self = ref(), dev] {
                if (auto* segment = static_cast<SGSegmentInstance*>(self.get())) {
                    segment->SetIsEditorDevVersion(dev);
                    segment->_SetDirty();
                }
            });
        }
    }
    SGUtility::EndArea();
    // Tells the caller whether the mouse is over the inspector's rectangle.
    return rect.contains(SGUtility::MouseInGuiUnits());
}

void SGSegmentInstance::_OnScreenSizeChanged() { m_InspectorWindowRect = SGUtility::InspectorRect(); }

// Brings the combo back in line with the stored location; the constructor calls it so that the
// first frame already shows the right row.
void SGSegmentInstance::_UpdateGUIWidgets() { locationDropDownIndex = int(m_SegmentLocation); }

// --- the document ---

std::string SGSegmentInstance::ConstructJSONString() const {
    // The distances and the waiting time are written as quoted text, not as bare JSON numbers.
    auto quoted = [](float v) { return "\"" + SGJSONParsing::FloatText(v) + "\""; };
    std::string out = "{";
    SGJSONParsing::AppendKeyValueJSONPair("Name", std::string_view(m_Name), out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("ShouldTest", m_ShouldTest, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("EditorDev", m_IsEditorDevVersion, out);
    out += ',';
    SGJSONParsing::AppendKeyValueJSONPair("MaxPolyCount", m_MaxPolyCount, out);
    out += ',';
    SGJSONParsing::AppendEnumPair("location", m_SegmentLocation, kSegmentSpawnLocNames, out);
    out += ",\"Tiles\":[";
    // Tiles are saved by name only, in list order, so the order of the names is the order of the
    // track. The tiles' own contents are not part of this text, and a tile's name appears once for
    // each slot that uses it.
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        if (i) out += ',';
        out += SGJSONParsing::QuotedText(m_Tiles[i]->data->Name);
    }
    out += "],\"MinSpawnDistance\":" + quoted(m_MinSpawn);
    out += ",\"MaxSpawnDistance\":" + quoted(m_MaxSpawn);
    out += ",\"TimeUntilNextAllowed\":" + quoted(TimeUntilNextAllowed);
    // Producing the text leaves m_IsDirty and m_NameChanged untouched; clearing them is up to the
    // caller.
    return out + "}";
}
