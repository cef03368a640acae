/*
 * Keeps three things matched: the shown model, a separate camera object and the texture that a
 * RawImage on this element displays. Nearly everything happens in refresh(), which creates
 * whatever is still missing and then writes the camera settings again, so the setters only store a
 * value and call it. Model and camera are held by id and looked up when needed. The enable,
 * disable and destroy callbacks carry the element's state over to the camera object, which is not
 * its child.
 */
#include "engine/ui/UiModelView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// cameraId_ and texture_ are left at their defaults on purpose: the copy makes its own camera and
// texture at its first refresh(), while modelId_ is shared, so both views show the same model.
UiModelView::UiModelView(const UiModelView& o)
    : ComponentT<UiModelView>(o),
      cameraLocalPosition(o.cameraLocalPosition),
      cameraLocalEuler(o.cameraLocalEuler),
      fieldOfView(o.fieldOfView),
      background(o.background),
      modelId_(o.modelId_),
      layer_(o.layer_) {}

GameObject* UiModelView::model() const { return modelId_ ? GameObject::fromId(modelId_) : nullptr; }

void UiModelView::setModel(GameObject* model) {
    modelId_ = model ? model->id() : 0;
    if (model) model->setLayerRecursively(layer_);
    refresh();
}

void UiModelView::setLayer(int layer) {
    // The layer is used as a bit position in a 32-bit culling mask, so it must stay within 0 to
    // 31; 40 becomes 31 and -1 becomes 0.
    layer_ = std::clamp(layer, 0, 31);
    if (GameObject* m = model()) m->setLayerRecursively(layer_);
    refresh();
}

Camera* UiModelView::camera() const {
    GameObject* go = cameraId_ ? GameObject::fromId(cameraId_) : nullptr;
    return go ? go->getComponent<Camera>() : nullptr;
}

void UiModelView::onEnable() {
    if (GameObject* go = cameraId_ ? GameObject::fromId(cameraId_) : nullptr) go->setActive(true);
}

void UiModelView::onDisable() {
    if (GameObject* go = cameraId_ ? GameObject::fromId(cameraId_) : nullptr) go->setActive(false);
}

void UiModelView::onDestroy() {
    // The camera is a root object of its own (a child of the UI would be laid out and hit).
    if (GameObject* go = cameraId_ ? GameObject::fromId(cameraId_) : nullptr) GameObject::destroy(go);
    cameraId_ = 0;
}

void UiModelView::refresh() {
    auto* image = gameObject().getComponent<RawImage>();
    if (!image) image = gameObject().addComponent<RawImage>();
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;

    Camera* cam = camera();
    if (!cam) {
        GameObject* go = GameObject::create(gameObject().name() + " model camera");
        cameraId_ = go->id();
        cam = go->addComponent<Camera>();
        // onEnable and onDisable do nothing while there is no camera, so a new one has to take
        // over the element's current state here.
        go->setActive(isActiveAndEnabled());
    }
    Rect pixels = rt->worldRect();
    // Rounded to whole pixels and at least 1, so a collapsed element still gets a valid texture:
    // 199.6 by 0 gives 200 by 1.
    int w = std::max(1, int(std::lround(pixels.size.x))), h = std::max(1, int(std::lround(pixels.size.y)));
    if (!texture_) {
        texture_ = std::make_shared<Texture>(gameObject().name() + " model view");
        texture_->setWrap(TextureWrap::Clamp);
    }
    // Resized only when the element's size on screen changes: a new size clears the picture.
    if (!texture_->isRenderTarget() || texture_->width() != w || texture_->height() != h) texture_->makeRenderTarget(w, h);
    if (image->texture() != texture_) image->setTexture(texture_);

    cam->targetTexture = texture_;
    // One bit only, so the camera sees just this layer; layer 30 gives 0x40000000.
    cam->cullingMask = 1u << uint32_t(layer_);
    cam->clearFlags = CameraClear::Color;
    cam->backgroundColor = background;
    cam->fieldOfView = fieldOfView;
    cam->depth = -100;  // before the world's cameras; it draws into its own texture anyway
    if (GameObject* m = model()) {
        Transform& t = m->transform();
        cam->transform().setPosition(t.transformPoint(cameraLocalPosition));
        // The camera's turn is applied within the model's own rotation, so turning the model takes
        // the camera round with it and the same side stays in view.
        cam->transform().setRotation(t.rotation() * Transform::eulerToQuat(cameraLocalEuler));
        cam->setEnabled(true);
    } else {
        cam->setEnabled(false);
    }
}

}  // namespace engine::ui
