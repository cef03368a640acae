/*
 * Puts one mesh into the scene for each position a derived view supplies, and keeps meshes,
 * inspector fields and the owner's unsaved mark in step with the data. Keys change only the data;
 * its report then leads to FollowData, which moves the meshes, or to Rebuild, which makes them
 * again. Meshes are held by id, so each use looks the object up and skips one that is not found.
 */
#include "game/editor/SGCoinRowInstance.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "game/editor/SGMaterialManager.h"
#include "game/editor/SGUtility.h"
#include "game/track/MainScene.h"

// Inside a destructor this call resolves to this class's own version, which needs none of the
// derived view's pure virtual methods.
SGCoinRowInstance::~SGCoinRowInstance() { _RemoveFromScene(); }

engine::GameObject* SGCoinRowInstance::CoinMesh(size_t i) const {
    return i < meshIds_.size() ? engine::GameObject::fromId(meshIds_[i]) : nullptr;
}

void SGCoinRowInstance::_AddToScene(engine::Transform*, const glm::vec3&) {
    // Removing first keeps a repeated call from doubling the coins. The flag is set afterwards,
    // because removal resets it, and before the template load, so a later Rebuild tries again even
    // if this load fails.
    _RemoveFromScene();
    inScene_ = true;
    const std::vector<glm::vec3>& positions = Positions();
    auto prototype = engine::Resources::tryLoadTemplate(MainScene::kCoinTemplate);
    if (!prototype) {
        engine::Log::warning("SGCoinRowInstance: " + prototype.error());
        return;
    }
    engine::Transform* under = Parent.GetCurrentTransform();
    meshIds_.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        engine::GameObject* coin = engine::GameObject::instantiate(**prototype, under);
        SGUtility::ApplyMeshCollidersToGameObject(coin);
        SGUtility::ApplyMouseSelectorsToGameObject(coin, this);  // any coin selects the row
        SGMaterialManager::Instance().SetAllChildRenderersBasic(coin);
        meshIds_.push_back(coin->id());
    }
    // A fixed budget per row: the count moves with the global coin settings, and the poly
    // warning should not flicker with it.
    if (!meshIds_.empty()) _PolyCount = 4 * SGUtility::CalculateObjectTriangleCount(CoinMesh(0));
    _SetPosition(DataPosition());
}

// The argument is ignored: places come from Positions(), so the data must be laid out before this
// runs. The loop stops at the shorter list when meshes and positions differ in number.
void SGCoinRowInstance::_SetPosition(const glm::vec3&) {
    const std::vector<glm::vec3>& positions = Positions();
    for (size_t i = 0; i < meshIds_.size() && i < positions.size(); ++i) {
        if (engine::GameObject* coin = CoinMesh(i)) coin->transform().setLocalPosition(positions[i]);
    }
}

void SGCoinRowInstance::_RemoveFromScene() {
    for (size_t i = 0; i < meshIds_.size(); ++i) {
        if (engine::GameObject* coin = CoinMesh(i)) engine::GameObject::destroyImmediate(coin);
    }
    meshIds_.clear();
    inScene_ = false;
    _PolyCount = 0;
}

void SGCoinRowInstance::Rebuild() {
    if (inScene_) _AddToScene(nullptr, DataPosition());
}

// Averages the coins that still exist: coins at z 0, 5 and 10 give 5. With none, the owner's
// position is used, then the origin.
glm::vec3 SGCoinRowInstance::_GetWorldPosition() {
    glm::vec3 sum(0);
    int found = 0;
    for (size_t i = 0; i < meshIds_.size(); ++i) {
        if (engine::GameObject* coin = CoinMesh(i)) {
            sum += coin->transform().position();
            ++found;
        }
    }
    if (found) return sum / float(found);
    engine::Transform* parent = Parent.GetCurrentTransform();
    return parent ? parent->position() : glm::vec3(0);
}

void SGCoinRowInstance::FollowData() {
    _SetPosition(DataPosition());
    _UpdateGUIWidgets();
    Parent._SetDirty();
}

void SGCoinRowInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    SGBaseInstance::_OnClickedInHeirarchy();
}

std::string SGCoinRowInstance::LabelWith(const char* kind) const {
    const glm::vec3 p = DataPosition();
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s (%.1f, %.1f, %.1f)", kind, p.x, p.y, p.z);
    return buffer;
}

void SGCoinRowInstance::_DrawGUIInHierarchy(int level) { _DrawHierarchyRow(level, _GetHeirarchyName(), false); }

void SGCoinRowInstance::_Update(float dt) {
    using engine::Input;
    using K = engine::KeyCode;
    const bool command = SGUtility::CommandControlHeld();
    glm::vec3 p = SGUtility::MovedByKeys(DataPosition(), dt);
    if (Input::getKeyDown(K::LeftBracket)) p.x = SGUtility::LaneLeft(p.x);
    if (Input::getKeyDown(K::RightBracket)) p.x = SGUtility::LaneRight(p.x);
    SetDataPosition(p);  // equal positions are ignored by the data
    // Runs after the move is stored, so the copy is made from this frame's position.
    if (Input::getKeyDown(K::D) && command) DuplicateInParent();
}
