#pragma once
// An animated 3D model drawn inside a UI canvas (a rider on the high-score screen or in the
// character select): every frame, after animation, the current pose of the source model's
// meshes is baked into plain meshes that UIMeshGraphic children emit to the canvas, so the
// model is layered and tinted with the rest of the screen.
//
// Show() is the way in for a screen: it puts the model standing in a slot of the screen,
// facing the player and sized to the slot's height, and takes it out of the world's view:
//
//     GameObject* rider = GameObject::instantiate(*Resources::loadTemplate("Riders/Kit"));
//     UIMeshRenderer::Show(*slot, *rider);   // then play the rider's menu clip as usual
//
// Our models are built of many rigid parts, each a MeshRenderer under the model. The parts
// are baked into the model's own space (its pose counts, its world position and turn do
// not), and the parts that share a texture go into one mesh: the canvas draws without a
// depth test, so faces are ordered far to near by a sort, and only faces in one mesh can be
// sorted among each other. The parts' material colours go into the vertex colours, lit by a
// fixed light from the front, above and left, since the canvas draws unlit.
//
// A model is read once, at start (or Configure): parts made or switched on later are not
// picked up; parts switched off later are left out of the bake.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

class UIMeshRenderer : public engine::ComponentT<UIMeshRenderer> {
public:
    static constexpr const char* kMissingSetup = "Missing sourceObject or uiMaterial";

    UIMeshRenderer() = default;
    UIMeshRenderer(const UIMeshRenderer& other);

    // Required, with uiMaterial. Kept by id: a model destroyed under the view stops the bake.
    void setSourceObject(engine::GameObject* source);
    engine::GameObject* sourceObject() const;
    std::shared_ptr<engine::Material> uiMaterial;
    // The model's parts, in the order the engine lists them (switched-off renderers included:
    // Show switches them off so that only the UI draws the model).
    std::vector<engine::MeshRenderer*> skinnedRenderers;
    // One per texture among the parts, same index as uiMeshObjects.
    std::vector<std::shared_ptr<engine::Mesh>> bakedMeshes;
    std::vector<engine::GameObject*> uiMeshObjects;
    float scale = 1.0f;  // canvas units per model unit

    // Builds the UI objects for the current source, dropping those of an earlier call.
    void Configure();
    // Bakes the current pose; runs after every frame's animation.
    void Bake();

    // Places `camera` (made orthographic) in the model's world so that it sees the model as this
    // renderer draws it on the screen: a screen point through it lands on the part of the model
    // drawn there, `distance` world units in front of the model's origin. For touches on a model
    // in the UI; leave the camera disabled, it is not for drawing.
    void FitCamera(engine::Camera& camera, float distance) const;

    // Triangle indices of the mesh sorted far to near for a viewer who sees the mesh's local
    // space with `towardViewer` pointing at them (the default: a model turned to face the
    // player, whose nearest faces have the largest local z). Each triangle keeps its corner order.
    static std::vector<uint32_t> SortTrianglesByDepth(const engine::Mesh& mesh, glm::vec3 towardViewer = {0, 0, 1});

    // A renderer standing the model in `slot`: its feet on the slot's bottom edge, centred,
    // facing the player, its height `fill` of the slot's (at the pose it has now), drawn with
    // `material` (nullptr: DefaultMaterial). The model's own renderers are switched off, so the
    // world's cameras no longer draw it. Its size is fixed from the slot as it is now.
    static UIMeshRenderer* Show(engine::ui::RectTransform& slot, engine::GameObject& model,
                                std::shared_ptr<engine::Material> material = nullptr, float fill = 0.9f);
    // Textured, unlit, alpha-blended: what a model in the canvas is drawn with.
    static std::shared_ptr<engine::Material> DefaultMaterial();

protected:
    // Show configures at once; a renderer set up by hand configures when it starts.
    void start() override {
        if (!configured_) Configure();
    }
    void lateUpdate() override { Bake(); }
    void onDestroy() override;

private:
    void clearBuilt();
    // The model's height and its lowest point, in its own space at its current pose.
    std::pair<float, float> heightAndFloor();

    uint64_t sourceId_ = 0;
    bool configured_ = false;
    // Which baked mesh each renderer goes into.
    std::vector<size_t> group_;
    std::vector<std::pair<float, uint32_t>> sortScratch_;
    std::vector<uint32_t> sorted_;
};
