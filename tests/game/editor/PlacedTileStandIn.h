/*
 * The view keeps its model by object id, not by pointer, and model() turns that id back into an
 * object, or into null when there is none. Adding it to the scene builds the model and measures
 * it; moving, drawing and editing then act on whatever model() returns, so without a model they do
 * nothing. The counters let a test see how often it was updated and the result of the last grid
 * draw.
 */
#pragma once
// A stand-in for the tile view, built the way the editor's views build themselves: a shipped
// tile model re-materialed flat, given mesh colliders and pickers and its triangle count, a
// hierarchy row whose label click queues its selection, an inspector header, the grid over it
// while selected, and W/S editing that moves it along z as the element views do.
#include <string>

#include <imgui.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/DebugLinePass.h"
#include "engine/input/Input.h"
#include "game/editor/SGBaseInstance.h"
#include "game/editor/SGGrid.h"
#include "game/editor/SGMaterialManager.h"
#include "game/editor/SGSettings.h"
#include "game/editor/SGUtility.h"

class PlacedTileStandIn : public SGBaseInstance {
public:
    static constexpr const char* kModel = "Env/NewYork/Trixel_Tile_Straight";

    explicit PlacedTileStandIn(std::string name) : name_(std::move(name)) {}
    // A virtual call in a destructor resolves to this class's own version, so the model goes away
    // together with its view.
    ~PlacedTileStandIn() override { _RemoveFromScene(); }

    void _AddToScene(engine::Transform* parent, const glm::vec3& position) override {
        // Adding twice replaces the model and never leaves two. When the template is not found,
        // the view stays without a model and _PolyCount keeps its earlier value.
        _RemoveFromScene();
        engine::GameObject* prototype = engine::Resources::loadTemplate(kModel);
        if (!prototype) return;
        engine::GameObject* model = engine::GameObject::instantiate(*prototype, parent);
        modelId_ = model->id();
        SGMaterialManager::Instance().SetAllChildRenderersBasic(model);
        SGUtility::ApplyMeshCollidersToGameObject(model);
        SGUtility::ApplyMouseSelectorsToGameObject(model, this);
        _PolyCount = SGUtility::CalculateObjectTriangleCount(model);
        // This works only after modelId_ is set above, because _SetPosition finds the model
        // through it. The position is local to the parent.
        _SetPosition(position);
    }
    void _SetPosition(const glm::vec3& position) override {
        if (engine::GameObject* m = model()) m->transform().setLocalPosition(position);
    }
    void _RemoveFromScene() override {
        if (engine::GameObject* m = model()) engine::GameObject::destroyImmediate(m);
        modelId_ = 0;
    }
    glm::vec3 _GetWorldPosition() override {
        engine::GameObject* m = model();
        return m ? m->transform().position() : glm::vec3(0);
    }
    std::string _GetHeirarchyName() override { return name_; }
    void _DrawGUIInHierarchy(int level) override {
        ImGui::Dummy(ImVec2(float(level * SGSettings::HeirarchyTabSize), 1));
        ImGui::SameLine();
        if (_Selected)
            SGUtility::Label(name_, SGSettings::LabelSelectedStyle());
        else
            SGUtility::Label(name_);
        // The click check concerns the last widget drawn, so it must directly follow the label.
        SGUtility::CheckLastGUIObjectMouseDown([this] { _OnClickedInHeirarchy(); });
    }
    bool _DrawInspectorWindow() override {
        _DrawInspectorHeader("Tile Inspector");
        return false;
    }
    void _OnPostRender() override {
        if (engine::GameObject* m = model()) gridLines = SGGrid::Draw(engine::DebugLinePass::get(), m->transform().position(), 0.01f);
    }
    void _Update(float dt) override {
        // Counted before the model check, so updates without a model count too.
        ++updates;
        engine::GameObject* m = model();
        if (!m) return;
        // Scaled by dt: half a second of W moves half of ObjectMoveSpeedZ. W and S held together
        // cancel out.
        if (engine::Input::getKey(engine::KeyCode::W)) m->transform().translate({0, 0, SGSettings::ObjectMoveSpeedZ * dt});
        if (engine::Input::getKey(engine::KeyCode::S)) m->transform().translate({0, 0, -SGSettings::ObjectMoveSpeedZ * dt});
    }

    engine::GameObject* model() const { return modelId_ ? engine::GameObject::fromId(modelId_) : nullptr; }

    int updates = 0;
    int gridLines = 0;

private:
    std::string name_;
    uint64_t modelId_ = 0;
};
