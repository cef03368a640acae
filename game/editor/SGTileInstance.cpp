/*
 * Keeps one tile on screen in step with its tile data: the model, a child view for each element
 * that has a maker, the hierarchy rows and the inspector. Edits made in the inspector are queued
 * while the GUI is drawn, run later against the data, and come back through the observer
 * callbacks, which add or drop child views or rebuild the model. The model is remembered by id,
 * where zero means that nothing is in the scene. Element views hang under the model's transform
 * and are placed again when it is replaced.
 */
#include "game/editor/SGTileInstance.h"

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/DebugLinePass.h"
#include "game/editor/SGDialogRequests.h"
#include "game/editor/SGGrid.h"
#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGMaterialManager.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGTextBuffer.h"
#include "game/editor/SGUtility.h"
#include "engine/input/Input.h"

// Empty until assigned, and read when a tile view is built or an element is created. An element
// that arrives while its maker is empty keeps a null view; nothing here fills it in later.
SGTileInstance::ElementViewMakers SGTileInstance::Makers;
engine::ui::Rect SGTileInstance::inspectorWindowRect{{0, 0}, {float(SGSettings::InspectorWidth), 668}};

namespace {

glm::vec3 PositionOf(const SGPowerupData& e) { return e.Position(); }
glm::vec3 PositionOf(const SGObstacleData& e) { return e.StartPosition(); }
glm::vec3 PositionOf(const SGCoinData& e) { return e.Position(); }
glm::vec3 PositionOf(const SGCoinSetData& e) { return e.Position(); }
glm::vec3 PositionOf(const SGCoinCurveData& e) { return e.Position(); }

template <typename T>
void Place(std::vector<SGTileInstance::Child<T>>& list, engine::Transform* model) {
    for (auto& child : list) {
        if (child.view) child.view->_AddToScene(model, PositionOf(*child.element));
    }
}

template <typename T>
void DrawRows(std::vector<SGTileInstance::Child<T>>& list, int level) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].view) list[i].view->_DrawGUIInHierarchy(level);
    }
}

template <typename T>
int PolysOf(const std::vector<SGTileInstance::Child<T>>& list) {
    int sum = 0;
    for (const auto& child : list) sum += child.view ? child.view->_PolyCount : 0;
    return sum;
}

// Adds to the line of that name or appends one, so lines keep the order of first appearance.
// Adding 12 and then 30 under "Coins" leaves one line with 42. A count of 0 still makes a line.
void AddPolys(std::vector<std::pair<std::string, int>>& counts, const std::string& name, int polys) {
    for (auto& [entry, count] : counts) {
        if (entry == name) {
            count += polys;
            return;
        }
    }
    counts.emplace_back(name, polys);
}

template <typename T>
typename T::Ref ElementOf(const std::vector<SGTileInstance::Child<T>>& list, const SGBaseInstance* view) {
    for (const auto& child : list) {
        if (child.view.get() == view) return child.element;
    }
    return nullptr;
}

}  // namespace

// Because of the default label the compiler won't point out a cell type without a case: a new one
// shows the start tile until it gets a line here.
const char* SGTileInstance::ModelPath(enCellType type) {
    switch (type) {
        case enCellType::Run:
        case enCellType::TutorialEnd: return "Env/NewYork/Trixel_Tile_Straight";
        case enCellType::Hill_Down: return "Env/NewYork/Trixel_Tile_Hill";
        case enCellType::Mega_Ramp: return "Env/NewYork/Trixel_Tile_Ramp";
        case enCellType::Mega_Ramp_Start: return "Env/NewYork/Trixel_Tile_Ramp_Start";
        case enCellType::Half_Pipe: return "Env/NewYork/Trixel_Tile_Halfpipe";
        case enCellType::Half_Pipe_End: return "Env/NewYork/Trixel_Tile_HalfpipeEnd";
        case enCellType::Small_Bridge: return "Env/Park/Park_Grass_Bridge";
        case enCellType::Tunnel_Start: return "Env/NewYork/Tunnel/Trixel_Tile_Tunnel_Start_1";
        case enCellType::Tunnel: return "Env/NewYork/Tunnel/Trixel_Tile_Tunnel_1";
        case enCellType::Bridge: return "Env/NewYork/Bridges/Trixel_Tile_Bridge";
        case enCellType::Bridge_Left_Lane: return "Env/NewYork/Bridges/Trixel_Tile_Bridge_1_Lane_Left";
        case enCellType::Bridge_Right_Lane: return "Env/NewYork/Bridges/Trixel_Tile_Bridge_1_Lane_Right";
        case enCellType::Bridge_Middle_Lane: return "Env/NewYork/Bridges/Trixel_Tile_Bridge_1_Lane_Middle";
        case enCellType::Bridge_Two_Lane: return "Env/NewYork/Bridges/Trixel_Tile_Bridge_2_Lanes";
        case enCellType::Broken_Bridge: return "Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge";
        case enCellType::Broken_Bridge_Center: return "Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge_Center";
        case enCellType::Broken_Bridge_Left: return "Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge_Left";
        case enCellType::Broken_Bridge_Right: return "Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge_Right";
        case enCellType::RoadBridge: return "Env/NewYork/Bridges/Trixel_Tile_Roadbridge";
        case enCellType::Park_Gate: return "Env/NewYork/Trixel_Tile_City2Park";
        case enCellType::Park_Underpass_End:
        case enCellType::City_Underpass_End: return "Env/NewYork/Underpass/Trixel_Tile_Underpass_City_End";
        case enCellType::Underpass_Start: return "Env/NewYork/Underpass/Trixel_Tile_Underpass_City_Start";
        case enCellType::Underpass_Tile: return "Env/NewYork/Underpass/Trixel_Tile_Underpass";
        case enCellType::City_Bridge_Start: return "Env/NewYork/Bridges/Trixel_Tile_Roadbridge_City2Bridge";
        case enCellType::City_Bridge_End: return "Env/NewYork/Bridges/Trixel_Tile_Roadbridge_Bridge2City";
        case enCellType::AreaTransition:
        case enCellType::StartTile:
        default: return "Env/Start/Trixel_Tile_Start";
    }
}

// --- construction and element views ---

SGTileInstance::SGTileInstance(SGTileData::Ref tileData) : data(std::move(tileData)) {
    // The tile data now knows this view by its address, so the destructor has to unsubscribe it.
    data->SubscribedTiles.Subscribe(this);
    // Every element gets an entry, with or without a view, so that its removal can find it.
    // Nothing enters the scene yet; that waits for _AddToScene.
    for (const auto& e : data->CoinData) editorCoins.push_back({e, Makers.coin ? Makers.coin(*this, e) : nullptr});
    for (const auto& e : data->Obstacles)
        editorObstacles.push_back({e, Makers.obstacle ? Makers.obstacle(*this, e) : nullptr});
    for (const auto& e : data->Powerups) editorPowerups.push_back({e, Makers.powerup ? Makers.powerup(*this, e) : nullptr});
    for (const auto& e : data->CoinSetData)
        editorCoinSets.push_back({e, Makers.coinSet ? Makers.coinSet(*this, e) : nullptr});
    for (const auto& e : data->CoinCurveData)
        editorCoinCurves.push_back({e, Makers.coinCurve ? Makers.coinCurve(*this, e) : nullptr});
    _UpdateGUIWidgets();
}

// Unsubscribing comes first, so no callback reaches a view that is being torn down. The virtual
// _RemoveFromScene resolves to this class's version here, and the child views are destroyed after
// this body, as members.
SGTileInstance::~SGTileInstance() {
    data->SubscribedTiles.Unsubscribe(this);
    _RemoveFromScene();
}

// --- the scene ---

engine::GameObject* SGTileInstance::Model() const { return modelId_ ? engine::GameObject::fromId(modelId_) : nullptr; }

// Also used to rebuild: an earlier model goes first, and the parent and position are kept so that
// OnTileTypeChanged can repeat the call.
void SGTileInstance::_AddToScene(engine::Transform* parent, const glm::vec3& position) {
    parent_ = parent;
    _RemoveFromScene();
    auto prototype = engine::Resources::tryLoadTemplate(ModelPath(data->Type()));
    if (prototype) {
        engine::GameObject* model = engine::GameObject::instantiate(**prototype, parent);
        modelId_ = model->id();
        SGMaterialManager::Instance().SetAllChildRenderersBasic(model);
        // Selectors go on objects that have colliders, so the colliders must be there first. Both
        // steps and the triangle count run before PlaceChildren, while the model holds only its
        // own parts; otherwise element meshes could be counted as scenery, and clicks on them
        // could select the tile.
        SGUtility::ApplyMeshCollidersToGameObject(model);
        SGUtility::ApplyMouseSelectorsToGameObject(model, this);
        _PolyCount = SGUtility::CalculateObjectTriangleCount(model);
    } else {
        // Nothing is drawn for the tile; its elements have nothing to stand on.
        engine::Log::warning("SGTileInstance: tile " + LevelDataParse::Quote(data->Name) + ": " + prototype.error());
        _PolyCount = 0;
    }
    // Runs without a model too, since position_ has to be right if a later type change does load
    // one. The poly lines are rebuilt last, after each child's _AddToScene has run.
    _SetPosition(position);
    PlaceChildren();
    RebuildPolyCounts();
}

void SGTileInstance::PlaceChildren() {
    engine::GameObject* model = Model();
    if (!model) return;
    engine::Transform* under = &model->transform();
    Place(editorCoins, under);
    Place(editorObstacles, under);
    Place(editorPowerups, under);
    Place(editorCoinSets, under);
    Place(editorCoinCurves, under);
}

void SGTileInstance::_SetPosition(const glm::vec3& position) {
    position_ = position;
    if (engine::GameObject* model = Model()) model->transform().setLocalPosition(position);
}

void SGTileInstance::_RemoveFromScene() {
    if (engine::GameObject* model = Model()) engine::GameObject::destroyImmediate(model);
    // Zero makes Model() answer null without a lookup, so a second removal does nothing.
    modelId_ = 0;
}

glm::vec3 SGTileInstance::_GetWorldPosition() {
    engine::GameObject* model = Model();
    return model ? model->transform().position() : glm::vec3(0.0f);
}

engine::Transform* SGTileInstance::GetCurrentTransform() {
    engine::GameObject* model = Model();
    if (!model) {
        // The number helps to tell tile views apart in the log: the low 24 bits of the address, in
        // decimal. An address ending in 345678 hex prints as 3430008.
        engine::Log::error("Bad Transform for SGTileInstance[" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(this) & 0xFFFFFF) + "]");
        return nullptr;
    }
    return &model->transform();
}

void SGTileInstance::_OnPostRender() {
    // The grid is lifted 0.01 above position_.y so that its lines don't share a plane with a
    // surface at that height, where they would flicker.
    if (engine::GameObject* model = Model())
        SGGrid::Draw(engine::DebugLinePass::get(), model->transform().position(), position_.y + 0.01f);
}

// --- poly counts ---

int SGTileInstance::_GetPolyCountIncludingChildren() {
    return _PolyCount + PolysOf(editorPowerups) + PolysOf(editorObstacles) + PolysOf(editorCoins) +
           PolysOf(editorCoinSets) + PolysOf(editorCoinCurves);
}

// Starts from scratch each time, with the tile's own model first as "Scenery", even at 0. Coins,
// coin sets and coin curves share one line. With a model of 500 triangles, a coin of 20 and a set
// of 60, the lines read Scenery 500 and Coins 80.
void SGTileInstance::RebuildPolyCounts() {
    polyCounts.clear();
    polyCounts.emplace_back("Scenery", _PolyCount);
    // Loose coins are coins too: the lines add up to the "Polys" total.
    for (const auto& c : editorCoins) AddPolys(polyCounts, "Coins", c.view ? c.view->_PolyCount : 0);
    for (const auto& c : editorCoinSets) AddPolys(polyCounts, "Coins", c.view ? c.view->_PolyCount : 0);
    for (const auto& c : editorCoinCurves) AddPolys(polyCounts, "Coins", c.view ? c.view->_PolyCount : 0);
    for (const auto& c : editorObstacles) {
        AddPolys(polyCounts, std::string(SGJSONParsing::EnumName(c.element->ObsType(), kHXObstacleTypeNames)),
                 c.view ? c.view->_PolyCount : 0);
    }
    for (const auto& c : editorPowerups) AddPolys(polyCounts, "Powerups", c.view ? c.view->_PolyCount : 0);
}

// --- hierarchy and inspector ---

void SGTileInstance::_DrawGUIInHierarchy(int level) {
    _DrawHierarchyRow(level, data->Name, true);
    _DrawExpandedGUI(level + 1);
}

void SGTileInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) return;
    DrawRows(editorPowerups, level);
    DrawRows(editorObstacles, level);
    DrawRows(editorCoins, level);
    DrawRows(editorCoinSets, level);
    DrawRows(editorCoinCurves, level);
}

// The edit is queued because it can change the child lists or the model while the GUI code is
// still using them. The tile may be gone when it runs, so the lambda carries a ref instead of
// this, and a null ref drops the edit.
void SGTileInstance::QueueTileEdit(std::function<void(SGTileInstance&)> edit) {
    SGMain::QueueGUIOperation([r = ref(), edit = std::move(edit)] {
        if (auto* self = static_cast<SGTileInstance*>(r.get())) edit(*self);
    });
}

bool SGTileInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Tile Inspector");
    const engine::ui::Rect rect = inspectorWindowRect;
    // One inspector is drawn at a time: its controls need no id of the object's own.
    if (SGUtility::BeginArea("##TileInspector", rect, SGUtility::Area::ScrollingBox)) {
        auto space = [](float units) { ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(units))); };
        _DrawInspectorNameRow(data->Name, _GetPolyCountIncludingChildren(), true);
        space(16);
        static SGTextBuffer line;
        for (const auto& [name, count] : polyCounts) SGUtility::Label(line.Clear().Add(name).Add(": ").Add(count).str());
        space(16);
        // The combo's index is cast straight to enCellType, so the order of the labels has to
        // match the enumerator values.
        static const auto names = SGUtility::EnumLabels(kEnCellTypeNames);
        // The combo writes the picked index into typeDropDownIndex at once. Picking the current
        // type again queues nothing, so the tile isn't marked as changed or its model rebuilt for
        // no reason.
        if (SGUtility::LabelledCombo("Type:", "##Type", typeDropDownIndex, names) &&
            typeDropDownIndex != int(data->Type())) {
            const auto chosen = enCellType(typeDropDownIndex);
            QueueTileEdit([chosen](SGTileInstance& self) {
                self.data->SetType(chosen);  // tells every view and marks the tile
                self._SetDirty();
            });
        }
        space(16);
        auto create = [this](const char* label, void (*make)(SGTileData&)) {
            if (!ImGui::Button(label)) return;
            QueueTileEdit([make](SGTileInstance& self) {
                // Shift is read when the edit runs, not at the click. The flag must be set before
                // make, because the tile data calls back into Created, which uses it up. Only this
                // view gets the flag, so other views of the same tile don't select theirs.
                if (SGUtility::ShiftHeld()) self.selectNextCreatedObject = true;
                make(*self.data);
                self._SetDirty();
            });
        };
        create("+ Powerup", [](SGTileData& t) { t.CreateNewPowerup(); });
        SGUtility::SameLineIfRoom(SGUtility::ButtonWidth("+ Obstacle"));
        create("+ Obstacle", [](SGTileData& t) { t.CreateNewObstacle(); });
        SGUtility::SameLineIfRoom(SGUtility::ButtonWidth("+ Coin"));
        create("+ Coin", [](SGTileData& t) { t.CreateNewCoin(); });
        create("+ Coin Set", [](SGTileData& t) { t.CreateNewCoinSet(); });
        SGUtility::SameLineIfRoom(SGUtility::ButtonWidth("+ Coin Curve"));
        create("+ Coin Curve", [](SGTileData& t) { t.CreateNewCoinCurve(); });
        space(16);
        auto move = [this](const char* label, bool up) {
            // The button is tested first so that it is drawn in the workspace too, where a click
            // does nothing. With the tests swapped it would vanish for a tile without a segment.
            if (!ImGui::Button(label) || !currentParent) return;
            const SGBaseInstance::Ref segment = currentParent->ref();
            QueueTileEdit([segment, up](SGTileInstance& self) {
                auto* parent = static_cast<SGSegmentInstance*>(segment.get());
                if (!parent) return;
                if (up) {
                    parent->MoveTileUpList(&self);
                } else {
                    parent->MoveTileDownList(&self);
                }
            });
        };
        move("Move Up List", true);
        move("Move Down List", false);
        space(32);
        if (currentParent) {
            if (ImGui::Button("Remove Tile From Segment")) {
                const SGBaseInstance::Ref segment = currentParent->ref();
                QueueTileEdit([segment](SGTileInstance& self) {
                    if (auto* parent = static_cast<SGSegmentInstance*>(segment.get())) parent->RemoveTileFromList(&self);
                });
            }
        } else if (ImGui::Button("Remove Tile From Workspace")) {
            QueueTileEdit([](SGTileInstance& self) {
                if (SGMain::instance) SGMain::instance->RemoveFromWorkspace(&self);
            });
        }
    }
    // ImGui wants an End for each Begin, even when Begin returned false, so this stays outside the
    // if.
    SGUtility::EndArea();
    return rect.contains(SGUtility::MouseInGuiUnits());
}

void SGTileInstance::_OnScreenSizeChanged() { inspectorWindowRect = SGUtility::InspectorRect(); }

void SGTileInstance::_UpdateGUIWidgets() { typeDropDownIndex = int(data->Type()); }

void SGTileInstance::_SetDirty() {
    data->SetIsDirty(true);
    if (SGMain::instance) SGMain::instance->MarkUnsavedChanges();
}

// --- the tile data's callbacks ---

template <typename T>
void SGTileInstance::Created(std::vector<Child<T>>& list, const typename T::Ref& element,
                             const std::function<std::unique_ptr<SGBaseInstance>(SGTileInstance&, const typename T::Ref&)>& make) {
    // The entry is in the list before the view is placed or selected. The view pointer stays valid
    // when the vector grows, because only the owning unique_ptr moves.
    list.push_back({element, make ? make(*this, element) : nullptr});
    SGBaseInstance* view = list.back().view.get();
    if (view) {
        if (engine::GameObject* model = Model()) view->_AddToScene(&model->transform(), PositionOf(*element));
        if (selectNextCreatedObject) SelectChildObject(view);
    }
    // Cleared even when there was no view to select, or a later, unrelated creation would be
    // selected.
    selectNextCreatedObject = false;
}

template <typename T>
void SGTileInstance::Removed(std::vector<Child<T>>& list, const typename T::Ref& element) {
    // The loop ends at the first match, because erase invalidates its iterator. An element that
    // isn't listed is ignored.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->element != element) continue;
        if (it->view) it->view->_RemoveFromScene();
        list.erase(it);  // the view lets go of its element as it goes
        return;
    }
}

// These callbacks only choose the list and the maker. A further element kind would also need its
// place in the constructor, PlaceChildren, both poly counts, _DrawExpandedGUI and RemoveFromTile.
void SGTileInstance::OnPowerupCreated(const SGPowerupData::Ref& e) { Created(editorPowerups, e, Makers.powerup); }
void SGTileInstance::OnObstacleCreated(const SGObstacleData::Ref& e) { Created(editorObstacles, e, Makers.obstacle); }
void SGTileInstance::OnCoinCreated(const SGCoinData::Ref& e) { Created(editorCoins, e, Makers.coin); }
void SGTileInstance::OnCoinSetCreated(const SGCoinSetData::Ref& e) { Created(editorCoinSets, e, Makers.coinSet); }
void SGTileInstance::OnCoinCurveCreated(const SGCoinCurveData::Ref& e) { Created(editorCoinCurves, e, Makers.coinCurve); }
void SGTileInstance::OnPowerupRemoved(const SGPowerupData::Ref& e) { Removed(editorPowerups, e); }
void SGTileInstance::OnObstacleRemoved(const SGObstacleData::Ref& e) { Removed(editorObstacles, e); }
void SGTileInstance::OnCoinRemoved(const SGCoinData::Ref& e) { Removed(editorCoins, e); }
void SGTileInstance::OnCoinSetRemoved(const SGCoinSetData::Ref& e) { Removed(editorCoinSets, e); }
void SGTileInstance::OnCoinCurveRemoved(const SGCoinCurveData::Ref& e) { Removed(editorCoinCurves, e); }

// The argument is ignored: the drop-down and ModelPath both read data->Type(), so the data must
// already hold the new type when it calls. position_ is passed by reference and assigned to
// itself, which works because _RemoveFromScene leaves it alone.
void SGTileInstance::OnTileTypeChanged(enCellType) {
    _UpdateGUIWidgets();
    _AddToScene(parent_, position_);
    if (currentParent) currentParent->_RefreshPositions();
}

// --- the element views' requests ---

void SGTileInstance::RemoveFromTile(SGBaseInstance* child) {
    // The child is looked up now, and the queued call holds only the tile data and the element,
    // because this view or the child may be gone when it runs. A child found in no list queues
    // nothing.
    SGTileData::Ref tile = data;
    // The tile data marks itself; the editor has to know too, or Escape would quit
    // without asking about the removal.
    auto queue = [](std::function<void()> remove) {
        SGMain::QueueGUIOperation([remove = std::move(remove)] {
            remove();
            if (SGMain::instance) SGMain::instance->MarkUnsavedChanges();
        });
    };
    if (auto e = ElementOf(editorPowerups, child)) {
        queue([tile, e] { tile->RemovePowerup(e); });
    } else if (auto e = ElementOf(editorObstacles, child)) {
        queue([tile, e] { tile->RemoveObstacle(e); });
    } else if (auto e = ElementOf(editorCoins, child)) {
        queue([tile, e] { tile->RemoveCoin(e); });
    } else if (auto e = ElementOf(editorCoinSets, child)) {
        queue([tile, e] { tile->RemoveCoinSet(e); });
    } else if (auto e = ElementOf(editorCoinCurves, child)) {
        queue([tile, e] { tile->RemoveCoinCurve(e); });
    }
    // The removed views leave the selection as they are destroyed.
}

// The flag comes first because the copy arrives through Created during the call, and Created reads
// and clears it. The overloads below keep the same order.
void SGTileInstance::Duplicate(const SGObstacleData& element) {
    selectNextCreatedObject = true;
    data->DuplicateObstacle(element);
    _SetDirty();
}
void SGTileInstance::Duplicate(const SGCoinData& element) {
    selectNextCreatedObject = true;
    data->DuplicateCoin(element);
    _SetDirty();
}
void SGTileInstance::Duplicate(const SGPowerupData& element) {
    selectNextCreatedObject = true;
    data->DuplicatePowerup(element);
    _SetDirty();
}
void SGTileInstance::Duplicate(SGCoinSetData* element) {
    // Returning before the flag is set keeps a null request from selecting whatever is created
    // next.
    if (!element) return;
    selectNextCreatedObject = true;
    data->DuplicateCoinSet(*element);
    _SetDirty();
}
void SGTileInstance::Duplicate(SGCoinCurveData* element) {
    if (!element) return;
    selectNextCreatedObject = true;
    data->DuplicateCoinCurve(*element);
    _SetDirty();
}

// Expands the tile whether or not the child gets selected. Selecting uses the same handler as a
// click in the hierarchy, and only while the modifier key is down.
void SGTileInstance::SelectChildObject(SGBaseInstance* child) {
    _Expanded = true;
    if (engine::Input::getKey(SGSettings::CreateAndSelectModifier)) child->_OnClickedInHeirarchy();
}
