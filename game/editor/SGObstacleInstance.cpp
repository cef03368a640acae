/*
 * Shows one SGObstacleData in the editor scene as a mesh, a ghost mesh at the end node and child
 * views for its coin sets, and edits it by keyboard and inspector. Edits don't touch the main mesh
 * directly: they call the data's setters, and the reports come back to the On...Changed hooks,
 * which place or rebuild the mesh, refresh the widgets and mark the tile dirty. The ghost is
 * instead brought up to date by _Update. Meshes are kept as ids and looked up at each use, and
 * coin sets ride on the main mesh, so they must be placed after it.
 */
#include "game/editor/SGObstacleInstance.h"

#include <imgui.h>

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/DebugLinePass.h"
#include "game/editor/SGCoinSetInstance.h"
#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGMaterialManager.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGTileInstance.h"
#include "game/editor/SGUtility.h"
#include "game/track/VelmorObstacles.h"

// Shared by all obstacle views, so the window keeps its place when the selection changes. These
// numbers put it at x 770, y 132, with its bottom edge at 800, until _OnScreenSizeChanged replaces
// them.
engine::ui::Rect SGObstacleInstance::m_InspectorWindowRect{{1280 - 510, 800 - 668}, {270, 668}};

namespace {

// The engine's vector equality: a node nudged by a rounding error still counts as unmoved.
bool Same(const glm::vec3& a, const glm::vec3& b) {
    // Compares the squared distance, so the limit is a distance of 0.00001. A gap of 0.000005
    // gives 2.5e-11 and counts as the same; 0.00002 gives 4e-10 and does not.
    const glm::vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

// The list is built once, on the first call, with one path per entry of kHXObstacleTypeNames. It
// is then indexed by the enum's int value, so that table must list the kinds in enum order
// starting from 0.
std::string SGObstacleInstance::GetMeshResourcePathFromType(int type) {
    // The track's table names each template once; asking it which slot a kind uses keeps the
    // editor showing exactly the model the game will load. The slots are marked with their
    // own addresses, never dereferenced as objects.
    static const std::vector<std::string> paths = [] {
        const auto& slots = VelmorObstacles::Slots();
        VelmorObstacles marked;
        for (const auto& slot : slots) marked.*slot.field = reinterpret_cast<engine::GameObject*>(const_cast<VelmorObstacles::Slot*>(&slot));
        std::vector<std::string> out;
        for (const auto& entry : kHXObstacleTypeNames) {
            // The first bus colour takes precedence; TemplateFor is asked only for a kind that has
            // none.
            engine::GameObject* chosen = marked.BusColours(entry.value)[0];
            if (!chosen) chosen = marked.TemplateFor(entry.value);
            const auto* slot = reinterpret_cast<const VelmorObstacles::Slot*>(chosen);
            // A kind without a slot keeps an empty path as its place holder; skipping it would
            // shift the index of each later kind.
            out.emplace_back(slot ? slot->path : std::string_view());
        }
        return out;
    }();
    // Out-of-range types and kinds with an empty path show the BENDY_BUS model, so the caller
    // still gets a path to load.
    const int fallback = int(HXObstacleType::BENDY_BUS);
    if (type < 0 || type >= int(paths.size()) || paths[size_t(type)].empty()) return paths[size_t(fallback)];
    return paths[size_t(type)];
}

// Child views are made for the sets already in the data; later ones arrive through
// OnCoinSetCreated. Nothing enters the scene until _AddToScene.
SGObstacleInstance::SGObstacleInstance(SGTileInstance& tile, SGObstacleData::Ref data)
    : Data(std::move(data)), TileParent(tile) {
    Data->SubscribedObstacles.Subscribe(this);
    // Builds a widget callback that forwards to the given setter, so typed vectors pass the same
    // finite and unchanged checks as keyboard edits. It captures this, so it must not outlive the
    // view.
    auto edit = [this](void (SGObstacleData::*set)(const glm::vec3&)) {
        return [this, set](const glm::vec3& v) { (Data.get()->*set)(v); };
    };
    m_StartPositionWidget.onChanged = edit(&SGObstacleData::SetStartPosition);
    m_EndPositionWidget.onChanged = edit(&SGObstacleData::SetEndPosition);
    m_StartRotationWidget.onChanged = edit(&SGObstacleData::SetStartRotation);
    m_EndRotationWidget.onChanged = edit(&SGObstacleData::SetEndRotation);
    for (const auto& set : Data->CoinSetData) EditorCoinSets.push_back(std::make_unique<SGCoinSetInstance>(*this, set));
    _UpdateGUIWidgets();
}

// Unsubscribing comes first so that no report can reach a view that is being taken apart.
SGObstacleInstance::~SGObstacleInstance() {
    Data->SubscribedObstacles.Unsubscribe(this);
    _RemoveFromScene();
    EditorCoinSets.clear();  // while this view is still whole: they call back into it
}

// Id 0 means no mesh. Callers look the object up and test for null each time instead of keeping
// the pointer.
engine::GameObject* SGObstacleInstance::ObstacleMesh() const { return meshId_ ? engine::GameObject::fromId(meshId_) : nullptr; }
engine::GameObject* SGObstacleInstance::ObstacleEndMesh() const {
    return endMeshId_ ? engine::GameObject::fromId(endMeshId_) : nullptr;
}

// --- the scene ---

engine::GameObject* SGObstacleInstance::MakeMesh(bool endNode) {
    // Builds the main mesh or, with endNode true, the ghost. The caller stores the id and places
    // the mesh; null means that the template did not load.
    const std::string path = GetMeshResourcePathFromType(int(Data->ObsType()));
    auto prototype = engine::Resources::tryLoadTemplate(path);
    if (!prototype) {
        engine::Log::warning("SGObstacleInstance: " + prototype.error());
        return nullptr;
    }
    engine::Transform* tile = TileParent.Model() ? &TileParent.Model()->transform() : nullptr;
    // A tile without a model is logged, but the mesh is still created, with a null parent.
    if (!tile) engine::Log::error("ParentObjectToTile: tile.TileMesh null");
    engine::GameObject* mesh = engine::GameObject::instantiate(**prototype, tile);
    // endNode fills both alpha and semi: the ghost gets the semi-alpha material and the main mesh
    // the basic one.
    SGMaterialManager::Instance().SetAllChildRenderersBasic(mesh, endNode, endNode);
    return mesh;
}

// The argument is not used: MakeMesh reads the type from Data, which already holds the new one
// when a change is reported. The old mesh and ghost go first, and if loading fails the obstacle
// stays without a mesh. Callers must place the coin sets again afterwards.
void SGObstacleInstance::SetMeshFromType(HXObstacleType) {
    _RemoveFromScene();
    engine::GameObject* mesh = MakeMesh(false);
    if (!mesh) return;
    meshId_ = mesh->id();
    // Colliders have to exist before CalculateColliderBounds measures them.
    SGUtility::ApplyMeshCollidersToGameObject(mesh);
    // Bounds are taken at the template's own place, so the box drawn later sits around the
    // mesh wherever the obstacle is moved.
    const glm::vec3 at = mesh->transform().position();
    SGUtility::CalculateColliderBounds(mesh, m_BoundsMin, m_BoundsMax);
    // Makes the bounds relative to the mesh: with the mesh at x 10 and colliders from 9 to 11,
    // they become -1 to 1. _OnPostRender adds the current position back. This has to happen before
    // PlaceMainMesh moves the mesh away from the point saved in at.
    m_BoundsMin -= at;
    m_BoundsMax -= at;
    SGUtility::ApplyMouseSelectorsToGameObject(mesh, this);
    _PolyCount = SGUtility::CalculateObjectTriangleCount(mesh);
    PlaceMainMesh();
    _UpdateGUIWidgets();
}

// The nodes are in the tile's space, hence local position and angles. The ghost is left to
// UpdateEndMesh.
void SGObstacleInstance::PlaceMainMesh() {
    if (engine::GameObject* mesh = ObstacleMesh()) {
        mesh->transform().setLocalPosition(Data->StartPosition());
        mesh->transform().setLocalEulerAngles(Data->StartRotation());
    }
}

// Both arguments are ignored: the parent comes from TileParent and the position from Data. The
// mesh must exist before PlaceCoinSets, which does nothing without one.
void SGObstacleInstance::_AddToScene(engine::Transform*, const glm::vec3&) {
    SetMeshFromType(Data->ObsType());
    PlaceCoinSets();
}

// The coins ride on the obstacle's mesh, so a new mesh takes them again.
void SGObstacleInstance::PlaceCoinSets() {
    if (!ObstacleMesh()) return;
    for (auto& set : EditorCoinSets) set->_AddToScene(&ObstacleMesh()->transform(), set->Data->Position());
}

void SGObstacleInstance::OnCoinSetCreated(const SGCoinSetData::Ref& set) {
    EditorCoinSets.push_back(std::make_unique<SGCoinSetInstance>(*this, set));
    // With no mesh in the scene the new view just waits in the list until PlaceCoinSets runs.
    if (engine::GameObject* mesh = ObstacleMesh()) EditorCoinSets.back()->_AddToScene(&mesh->transform(), set->Position());
    _SetDirty();
}

// Matches on the shared data pointer, so sets with equal content are not confused. The erase
// invalidates the iterator, so the loop must end right there.
void SGObstacleInstance::OnCoinSetRemoved(const SGCoinSetData::Ref& set) {
    for (auto it = EditorCoinSets.begin(); it != EditorCoinSets.end(); ++it) {
        if ((*it)->Data != set) continue;
        (*it)->_RemoveFromScene();
        EditorCoinSets.erase(it);  // the view unsubscribes and leaves the selection as it goes
        _SetDirty();
        return;
    }
}

void SGObstacleInstance::RemoveChild(SGBaseInstance* child) {
    for (const auto& set : EditorCoinSets) {
        if (set.get() != child) continue;
        // Removing the set leads to OnCoinSetRemoved, which destroys the child view, so it is
        // queued rather than run while the child may still be in use. The lambda holds shared
        // pointers to the data instead of this, and so does not depend on either view being alive
        // when it runs.
        SGMain::QueueGUIOperation([obstacle = Data, data = set->Data] { obstacle->RemoveCoinSet(data); });
        return;
    }
}

// The copy comes back through OnCoinSetCreated, which makes its view.
void SGObstacleInstance::Duplicate(SGCoinSetData* set) {
    if (set) Data->DuplicateCoinSet(*set);
}

void SGObstacleInstance::_SetDirty() { TileParent._SetDirty(); }

void SGObstacleInstance::DestroyEndMesh() {
    if (engine::GameObject* end = ObstacleEndMesh()) engine::GameObject::destroyImmediate(end);
    // Cleared even when the lookup found nothing, so a stale id is not kept.
    endMeshId_ = 0;
}

// Can be called repeatedly: with both ids at 0 there is nothing left to destroy. The coin set
// views stay in EditorCoinSets, ready for the next mesh.
void SGObstacleInstance::_RemoveFromScene() {
    if (engine::GameObject* mesh = ObstacleMesh()) engine::GameObject::destroyImmediate(mesh);
    meshId_ = 0;
    DestroyEndMesh();
    _PolyCount = 0;
}

// With Shift held this is the ghost's position if there is one, which also moves the bounds box to
// the ghost. Without a mesh it is the origin.
glm::vec3 SGObstacleInstance::_GetWorldPosition() {
    if (engine::GameObject* end = ObstacleEndMesh(); end && SGUtility::ShiftHeld()) return end->transform().position();
    if (engine::GameObject* mesh = ObstacleMesh()) return mesh->transform().position();
    return glm::vec3(0);
}

// Gives the main mesh even while Shift is held. Callers must handle null; the low 24 bits of the
// address in the log tell instances apart.
engine::Transform* SGObstacleInstance::GetCurrentTransform() {
    if (engine::GameObject* mesh = ObstacleMesh()) return &mesh->transform();
    engine::Log::error("Bad Transform for SGObstacleInstance[" +
                       std::to_string(reinterpret_cast<std::uintptr_t>(this) & 0xFFFFFF) + "]");
    return nullptr;
}

void SGObstacleInstance::_OnPostRender() {
    TileParent._OnPostRender();
    engine::DebugLinePass& lines = engine::DebugLinePass::get();
    // Raises the lines by 0.01 so that they don't lie exactly in the plane of the nodes.
    const glm::vec3 lift(0, 0.01f, 0);
    if (!Same(Data->StartPosition(), Data->EndPosition())) {
        engine::GameObject* tile = TileParent.Model();
        // Node positions are local to the tile, while the lines are drawn in world space.
        auto world = [tile](const glm::vec3& p) { return tile ? tile->transform().transformPoint(p) : p; };
        lines.line(world(Data->StartPosition() + lift), world(Data->EndPosition() + lift),
                   SGSettings::LineObstaclePositionColor);
    }
    const glm::vec3 p = _GetWorldPosition() + lift;
    const glm::vec3 lo = p + m_BoundsMin, hi = p + m_BoundsMax;
    const glm::vec4 c = SGSettings::BoundsColor;
    // The twelve edges: every pair of corners that differ in exactly one axis.
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner choose the high side in x, y and z. Corner 5 is binary 101:
        // high x, low y, high z.
        const glm::vec3 from(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
        for (int axis = 0; axis < 3; ++axis) {
            // Draws each edge once, from its low end. Corner 0 starts three edges, corner 5 just
            // the one along y, and corner 7 none, twelve in total.
            if (corner & (1 << axis)) continue;
            glm::vec3 to = from;
            to[axis] = hi[axis];
            lines.line(from, to, c);
        }
    }
}

// The ghost depends on positions alone: nodes that differ only in rotation have no ghost. It is
// created on demand, and then moved on later calls.
void SGObstacleInstance::UpdateEndMesh() {
    if (Same(Data->StartPosition(), Data->EndPosition())) {
        DestroyEndMesh();
        return;
    }
    engine::GameObject* end = ObstacleEndMesh();
    if (!end) {
        end = MakeMesh(true);  // no colliders or pickers: the ghost can't be clicked
        if (!end) return;
        endMeshId_ = end->id();
    }
    end->transform().setLocalPosition(Data->EndPosition());
    end->transform().setLocalEulerAngles(Data->EndRotation());
}

// --- keyboard editing ---

void SGObstacleInstance::_Update(float dt) {
    using engine::Input;
    using K = engine::KeyCode;
    const bool shift = SGUtility::ShiftHeld(), command = SGUtility::CommandControlHeld();
    // The movement for this frame, starting from zero. With no key pressed it stays zero, and the
    // setters drop the unchanged values, so an idle frame does not mark the tile dirty.
    const glm::vec3 m = SGUtility::MovedByKeys(glm::vec3(0), dt);
    glm::vec3 r(0);
    if (Input::getKey(K::Q)) r.y -= SGSettings::ObjectMoveSpeedRot * dt;
    if (Input::getKey(K::E)) r.y += SGSettings::ObjectMoveSpeedRot * dt;
    SGObstacleData& d = *Data;
    if (shift) {
        d.SetEndPosition(d.EndPosition() + m);
        d.SetEndRotation(d.EndRotation() + r);
    } else {
        // Nodes that coincide travel together; once apart, plain keys move the start only.
        if (Same(d.StartPosition(), d.EndPosition())) {
            // The end moves first and the start is then copied from it, so the two stay exactly
            // equal instead of drifting apart by rounding. From 2 with a step of 0.1, both become
            // the same 2.1.
            d.SetEndPosition(d.EndPosition() + m);
            d.SetStartPosition(d.EndPosition());
        } else {
            d.SetStartPosition(d.StartPosition() + m);
        }
        // Tested apart from the positions, so nodes that stand in different places can still turn
        // together.
        if (Same(d.StartRotation(), d.EndRotation())) {
            d.SetEndRotation(d.EndRotation() + r);
            d.SetStartRotation(d.EndRotation());
        } else {
            d.SetStartRotation(d.StartRotation() + r);
        }
    }
    // Quarter turns on a key press, for the start node only, with or without Shift. The angle is
    // not wrapped: five presses of comma from 0 give 450.
    if (Input::getKeyDown(K::Comma)) d.SetStartRotation(d.StartRotation() + glm::vec3(0, 90, 0));
    if (Input::getKeyDown(K::Period)) d.SetStartRotation(d.StartRotation() - glm::vec3(0, 90, 0));
    if (Input::getKeyDown(K::D) && command) {
        TileParent.Duplicate(d);
        return;  // the tile's lists changed under us; the rest waits for the next frame
    }
    // Runs before the bracket keys are read, so the ghost follows a lane step on the next _Update.
    UpdateEndMesh();
    // Pairs each bracket key with the function that maps an x to the neighbouring lane's x; y and
    // z stay as they are.
    for (auto [key, step] :
         {std::pair{K::LeftBracket, &SGUtility::LaneLeft}, std::pair{K::RightBracket, &SGUtility::LaneRight}}) {
        if (!Input::getKeyDown(key)) continue;
        if (shift) {
            glm::vec3 end = d.EndPosition();
            end.x = step(end.x);
            d.SetEndPosition(end);
        } else {
            glm::vec3 start = d.StartPosition();
            start.x = step(start.x);
            // Has to be tested before the start is stored: afterwards the nodes would already look
            // apart and the end would stay behind.
            if (Same(d.StartPosition(), d.EndPosition())) d.SetEndPosition(start);
            d.SetStartPosition(start);
        }
    }
}

// --- hierarchy and inspector ---

std::string SGObstacleInstance::_GetHeirarchyName() {
    return "Obstacle: " + std::string(SGJSONParsing::EnumName(Data->ObsType(), kHXObstacleTypeNames));
}

void SGObstacleInstance::_DrawGUIInHierarchy(int level) {
    // Only an obstacle that carries coin sets has children to open.
    _DrawHierarchyRow(level, _GetHeirarchyName(), !EditorCoinSets.empty());
    _DrawExpandedGUI(level + 1);
}

void SGObstacleInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    // Uses an index and reads the size on each pass, so no iterator is left dangling if the list
    // changes while a row is drawn.
    for (size_t i = 0; i < EditorCoinSets.size(); ++i) EditorCoinSets[i]->_DrawGUIInHierarchy(level);
}

void SGObstacleInstance::_OnScreenSizeChanged() { m_InspectorWindowRect = SGUtility::InspectorRect(); }
void SGObstacleInstance::_OnLostFocusInHeirarchy() {
    // The ghost belongs to active editing; the next _Update makes it again if the nodes are still
    // apart.
    DestroyEndMesh();
    SGBaseInstance::_OnLostFocusInHeirarchy();
}

bool SGObstacleInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Obstacle Inspector");
    // Copied so that the area drawn and the mouse test at the end use the same rectangle.
    const engine::ui::Rect rect = m_InspectorWindowRect;
    if (SGUtility::BeginArea("##ObstacleInspector", rect, SGUtility::Area::ScrollingBox)) {
        static const auto types = SGUtility::EnumLabels(kHXObstacleTypeNames);
        static const auto hits = SGUtility::EnumLabels(kObstacleHitSoundNames);
        static const auto idles = SGUtility::EnumLabels(kObstacleIdleSoundNames);
        static const auto animations = SGUtility::EnumLabels(kObstacleAnimationTypeNames);
        SGObstacleData& d = *Data;
        // The combo's index picks an entry of the name table, while _UpdateGUIWidgets sets the
        // index from the enum's int value. The two agree only while the tables follow enum order
        // from 0; this holds for the four combos.
        if (SGUtility::LabelledCombo("Type:", "##Type", typeIndex_, types))
            d.SetObsType(kHXObstacleTypeNames[size_t(typeIndex_)].value);
        if (SGUtility::LabelledCombo("Hit Sound:", "##HitSound", hitSoundIndex_, hits))
            d.SetHitSound(kObstacleHitSoundNames[size_t(hitSoundIndex_)].value);
        if (SGUtility::LabelledCombo("Idle Sound:", "##IdleSound", idleSoundIndex_, idles))
            d.SetIdleSound(kObstacleIdleSoundNames[size_t(idleSoundIndex_)].value);
        if (SGUtility::LabelledCombo("Animation Override:", "##Animation", animationIndex_, animations))
            d.SetAnimationOverride(kObstacleAnimationTypeNames[size_t(animationIndex_)].value);
        if (m_ActivationDistanceWidget.Draw()) d.SetActivationDistance(m_ActivationDistanceWidget.value);
        if (m_RotationActivationDistanceWidget.Draw())
            d.SetRotationActivationDistance(m_RotationActivationDistanceWidget.value);
        if (m_SpeedWidget.Draw()) d.SetSpeed(m_SpeedWidget.value);
        if (m_RotationSpeedWidget.Draw()) d.SetRotationSpeed(m_RotationSpeedWidget.value);
        SGUtility::Label("Start/End Position:");
        // The vector widgets report through the onChanged callbacks set in the constructor, so the
        // results of Draw are not needed here.
        m_StartPositionWidget.Draw();
        m_EndPositionWidget.Draw();
        SGUtility::Label("Start/End Rotation:");
        m_StartRotationWidget.Draw();
        m_EndRotationWidget.Draw();
        ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(8)));
        if (ImGui::Button("Remove Obstacle from Tile")) TileParent.RemoveFromTile(this);
        if (ImGui::Button("Add Coin Set")) {
            // Queued so that the coin set list does not change while the GUI is being drawn. The
            // lambda shares ownership of the data, and the new view arrives through
            // OnCoinSetCreated.
            SGMain::QueueGUIOperation([obstacle = Data] { obstacle->CreateNewCoinSet(); });
        }
    }
    SGUtility::EndArea();
    // Tells the caller whether the mouse is over the inspector, in the same GUI units as rect.
    return rect.contains(SGUtility::MouseInGuiUnits());
}

// Copies the data into the widgets after each reported change, so keyboard edits show up in the
// inspector too. A value that a setter ignores causes no report and so no refresh.
void SGObstacleInstance::_UpdateGUIWidgets() {
    m_StartPositionWidget.SetVector(Data->StartPosition());
    m_EndPositionWidget.SetVector(Data->EndPosition());
    m_StartRotationWidget.SetVector(Data->StartRotation());
    m_EndRotationWidget.SetVector(Data->EndRotation());
    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());
    typeIndex_ = int(Data->ObsType());
    hitSoundIndex_ = int(Data->HitSound());
    idleSoundIndex_ = int(Data->IdleSound());
    animationIndex_ = int(Data->AnimationOverride());
}

// --- the data's reports ---

void SGObstacleInstance::Changed() {
    _UpdateGUIWidgets();
    TileParent._SetDirty();
}

void SGObstacleInstance::OnTypeChanged(HXObstacleType type) {
    engine::Log::info("SGObstacleInstance.OnTypeChanged");
    // Rebuilds only if the obstacle is in the scene; otherwise _AddToScene picks up the stored
    // type later. The old mesh carried the coin sets, so they have to be placed on the new one.
    if (ObstacleMesh()) {
        SetMeshFromType(type);
        PlaceCoinSets();
    }
    Changed();
}

void SGObstacleInstance::OnScaleChanged(float scale) {
    if (engine::GameObject* mesh = ObstacleMesh()) mesh->transform().setLocalScale(glm::vec3(scale));
    Changed();
}

// The arguments are not needed because Data already holds the new nodes. A change of the end alone
// also lands here and simply puts the main mesh back where it was.
void SGObstacleInstance::OnPositionsChanged(const glm::vec3&, const glm::vec3&) {
    PlaceMainMesh();
    Changed();
}

void SGObstacleInstance::OnRotationsChanged(const glm::vec3&, const glm::vec3&) {
    PlaceMainMesh();
    Changed();
}
