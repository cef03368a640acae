/*
 * Ties a powerup slot's data to its model in the scene and its controls in the inspector. Keys and
 * controls write to Data through its setters; Data then reports back to this view, which moves or
 * rebuilds the model, reloads the widgets and marks the tile dirty. The model exists only between
 * _AddToScene and _RemoveFromScene, so code that uses it first checks whether it is there.
 */
#include "game/editor/SGPowerupInstance.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "game/editor/SGGUIFloatWidget.h"
#include "game/editor/SGJSONParsing.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGMaterialManager.h"
#include "game/editor/SGTileInstance.h"
#include "game/editor/SGUtility.h"

engine::ui::Rect SGPowerupInstance::m_InspectorWindowRect{{1280 - 510, 800 - 668}, {270, 668}};

const char* SGPowerupInstance::GetPowerupPrefabStringFromType(PowerUpType type) {
    switch (type) {
        case PowerUpType::Magnet: return "Powerups/Magnet";
        case PowerUpType::ScoreMultiplier: return "Powerups/ScoreMultiplier";
        case PowerUpType::DailyTaskLetter: return "Powerups/Letter";
        case PowerUpType::MonthlyCollectable: return "Powerups/MonthlyCollectable";
        case PowerUpType::DoubleJump: return "Powerups/DoubleJump";
        default: return "Powerups/MysteryBox";
    }
}

// Both ends count: 0 and 100 are accepted, while 100.5 gives no value.
std::optional<float> SGPowerupInstance::ParseSpawnChance(std::string_view text) {
    auto value = SGGUIFloatWidget::ParsePlainDecimal(text);
    if (!value || *value < 0 || *value > 100) return std::nullopt;
    return value;
}

// Data is shared and can outlive this view, so the subscription made here has to be ended in the
// destructor. No model is made until _AddToScene.
SGPowerupInstance::SGPowerupInstance(SGTileInstance& tile, SGPowerupData::Ref data)
    : Data(std::move(data)), TileParent(tile) {
    Data->SubscribedPowerups.Subscribe(this);
    m_PositionWidget.onChanged = [this](const glm::vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

SGPowerupInstance::~SGPowerupInstance() {
    Data->SubscribedPowerups.Unsubscribe(this);
    _RemoveFromScene();
}

// The model is kept by id and looked up at each use; id 0 means there is none.
engine::GameObject* SGPowerupInstance::PowerupMesh() const { return meshId_ ? engine::GameObject::fromId(meshId_) : nullptr; }

// The old model goes first, so a template that fails to load leaves the slot with no model and a
// triangle count of 0. The id must be stored before _SetPosition, which finds the model through
// it.
void SGPowerupInstance::SetMeshFromType(PowerUpType type) {
    _RemoveFromScene();
    auto prototype = engine::Resources::tryLoadTemplate(GetPowerupPrefabStringFromType(type));
    if (!prototype) {
        engine::Log::warning("SGPowerupInstance: " + prototype.error());
        return;
    }
    engine::GameObject* mesh = engine::GameObject::instantiate(**prototype, TileParent.GetCurrentTransform());
    meshId_ = mesh->id();
    SGMaterialManager::Instance().SetAllChildRenderersBasic(mesh, true, false);
    SGUtility::ApplyMeshCollidersToGameObject(mesh);
    SGUtility::ApplyMouseSelectorsToGameObject(mesh, this);
    _PolyCount = SGUtility::CalculateObjectTriangleCount(mesh);
    _SetPosition(Data->Position());
}

// Both arguments are ignored: the model hangs under the tile's current transform, at the position
// held in Data.
void SGPowerupInstance::_AddToScene(engine::Transform*, const glm::vec3&) { SetMeshFromType(Data->PowType()); }

void SGPowerupInstance::_SetPosition(const glm::vec3& position) {
    if (engine::GameObject* mesh = PowerupMesh()) mesh->transform().setLocalPosition(position);
}

// Can be called repeatedly: with the id at 0, a second call finds nothing to destroy.
void SGPowerupInstance::_RemoveFromScene() {
    if (engine::GameObject* mesh = PowerupMesh()) engine::GameObject::destroyImmediate(mesh);
    meshId_ = 0;
    _PolyCount = 0;
}

glm::vec3 SGPowerupInstance::_GetWorldPosition() {
    engine::GameObject* mesh = PowerupMesh();
    return mesh ? mesh->transform().position() : glm::vec3(0);
}

void SGPowerupInstance::_OnPostRender() { TileParent._OnPostRender(); }

// Runs the movement keys first and the lane snap on the result. SetPosition is called even when no
// key is down; an unchanged position ends there, so an idle frame does not mark the tile dirty.
void SGPowerupInstance::_Update(float dt) {
    using engine::Input;
    using K = engine::KeyCode;
    const bool command = SGUtility::CommandControlHeld();
    glm::vec3 p = SGUtility::MovedByKeys(Data->Position(), dt);
    if (Input::getKeyDown(K::LeftBracket)) p.x = SGUtility::LaneLeft(p.x);
    if (Input::getKeyDown(K::RightBracket)) p.x = SGUtility::LaneRight(p.x);
    Data->SetPosition(p);
    // Comes after SetPosition so that the copy starts from this frame's position.
    if (Input::getKeyDown(K::D) && command) TileParent.Duplicate(*Data);
}

std::string SGPowerupInstance::_GetHeirarchyName() {
    return "Powerup: " + std::string(SGJSONParsing::EnumName(Data->PowType(), kPowerUpTypeNames));
}

void SGPowerupInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, _GetHeirarchyName(), false); }

// Reloading the widgets discards text that was typed but not accepted, such as a chance of 150.
void SGPowerupInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    SGBaseInstance::_OnClickedInHeirarchy();
}

void SGPowerupInstance::_OnScreenSizeChanged() { m_InspectorWindowRect = SGUtility::InspectorRect(); }

bool SGPowerupInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Powerup Inspector");
    const engine::ui::Rect rect = m_InspectorWindowRect;
    if (SGUtility::BeginArea("##PowerupInspector", rect, SGUtility::Area::ScrollingBox)) {
        auto space = [] { ImGui::Dummy(ImVec2(1, SGUtility::GuiToPixels(8))); };
        static const auto names = SGUtility::EnumLabels(kPowerUpTypeNames);
        // The index picks a row of the name table here, but _UpdateGUIWidgets sets it from the
        // enum's number. The table therefore has to list the types in order of value, starting at
        // 0.
        if (SGUtility::LabelledCombo("Type:", "##Type", typeIndex_, names))
            Data->SetPowType(kPowerUpTypeNames[size_t(typeIndex_)].value);
        space();
        SGUtility::Label("Spawn Chance (%):");
        ImGui::SameLine();
        ImGui::SetNextItemWidth(SGUtility::GuiToPixels(46));
        // The chance follows each keystroke that leaves an acceptable percentage; anything
        // else stays on screen as typed and changes nothing.
        if (ImGui::InputText("##SpawnChance", &m_SpawnChanceStr)) {
            if (auto chance = ParseSpawnChance(m_SpawnChanceStr)) {
                // SetSpawnChance reports back at once through Changed and _UpdateGUIWidgets, which
                // rewrites m_SpawnChanceStr. Typing "5." would come back as "5", so the text is
                // saved before the call and restored after it.
                const std::string typed = m_SpawnChanceStr;
                Data->SetSpawnChance(*chance);
                m_SpawnChanceStr = typed;  // keep "5." while the designer is still typing
            }
        }
        space();
        bool global = Data->UseGlobalChance();
        if (ImGui::Checkbox("Use Global Spawn Chance", &global)) Data->SetUseGlobalChance(global);
        space();
        m_PositionWidget.Draw();
        space();
        if (ImGui::Button("Remove Powerup from Tile")) TileParent.RemoveFromTile(this);
    }
    SGUtility::EndArea();
    return rect.contains(SGUtility::MouseInGuiUnits());
}

void SGPowerupInstance::_UpdateGUIWidgets() {
    typeIndex_ = int(Data->PowType());
    m_PositionWidget.SetVector(Data->Position());
    // %g drops trailing zeros, so 5 shows as "5" and 12.5 as "12.5".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", Data->SpawnChance());
    m_SpawnChanceStr = buffer;
}

void SGPowerupInstance::Changed() {
    _UpdateGUIWidgets();
    TileParent._SetDirty();
}

// With no model in the scene there is nothing to swap; _AddToScene later builds one from the type
// Data has by then.
void SGPowerupInstance::OnTypeChanged(PowerUpType type) {
    if (PowerupMesh()) SetMeshFromType(type);
    Changed();
}

void SGPowerupInstance::OnPositionChanged(const glm::vec3& position) {
    _SetPosition(position);
    Changed();
}
