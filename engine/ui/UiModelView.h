#pragma once
// Shows a 3D model inside the UI: a camera of its own draws the model's subtree (put on a
// layer no other camera draws) into a texture the size of this element on screen, and a
// RawImage on this element shows that texture, layered and tinted with the rest of the
// canvas. Headless runs keep the same objects; only the drawing is skipped.
#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
class Texture;
}  // namespace engine

namespace engine::ui {

class RawImage;

class UiModelView : public ComponentT<UiModelView> {
public:
    // Left free for models shown in the UI: the world's cameras leave it out of their mask.
    static constexpr int kDefaultLayer = 30;

    UiModelView() = default;
    UiModelView(const UiModelView& other);

    GameObject* model() const;
    // Puts the model's subtree on the view's layer; nullptr shows nothing.
    void setModel(GameObject* model);
    int layer() const { return layer_; }
    void setLayer(int layer);

    // Where the camera sits and how it is turned, in the model's own space (degrees).
    glm::vec3 cameraLocalPosition{0.0f, 1.0f, -4.0f};
    glm::vec3 cameraLocalEuler{10.0f, 0.0f, 0.0f};
    float fieldOfView = 30.0f;
    glm::vec4 background{0.0f, 0.0f, 0.0f, 0.0f};

    Camera* camera() const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Matches the texture to the element's pixel size and the camera to the model; runs
    // after every late update, so it follows a model that animates or moves.
    void refresh();

protected:
    void start() override { refresh(); }
    void lateUpdate() override { refresh(); }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    uint64_t modelId_ = 0;
    uint64_t cameraId_ = 0;
    int layer_ = kDefaultLayer;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine::ui
