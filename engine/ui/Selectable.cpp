/*
 * Tracks whether a control is pressed or interactable and tints its target graphic to match.
 * Pointer events, enabling, disabling and the setters change the state and then call applyLook,
 * which recomputes the tint from scratch. The target is looked up lazily and cached, so it can be
 * replaced or destroyed between calls.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable_(other.interactable_),
      target_(other.target_),
      transition_(other.transition_),
      colors_(other.colors_),
      targetPath_(SubtreePath::captureComponent(other.gameObject(), other.target_)),
      targetName_(other.targetName_) {}

void Selectable::awake() {
    if (targetPath_) {
        target_ = SubtreePath::resolveComponent(gameObject(), targetPath_, target_);
        targetPath_.reset();
    }
    if (!target_ && !targetName_.empty()) target_ = SubtreePath::named<Graphic>(gameObject(), targetName_, "target graphic");
}

Graphic* Selectable::targetGraphic() const {
    if (target_ && target_->isDestroyed()) target_ = nullptr;
    // Also applies after setTargetGraphic(nullptr), which therefore falls back to the object's own
    // graphic.
    if (!target_) target_ = gameObject().getComponent<Graphic>();
    return target_;
}

void Selectable::setTargetGraphic(Graphic* g) {
    // Clears the tint on the graphic being let go, since applyLook reaches just the current one.
    if (Graphic* old = targetGraphic(); old && old != g) old->setTint(glm::vec4(1.0f));
    target_ = g;
    applyLook();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    applyLook();
}

bool Selectable::isInteractable() const { return interactable_ && isActiveAndEnabled(); }

void Selectable::onPointerDown(const PointerEventData& e) {
    if (!isInteractable() || e.button != 0) return;
    pressed_ = true;
    applyLook();
}

void Selectable::onPointerUp(const PointerEventData&) {
    pressed_ = false;
    applyLook();
}

void Selectable::onEnable() { applyLook(); }

void Selectable::onDisable() {
    pressed_ = false;
    applyLook();
}

void Selectable::applyLook() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition_ != Transition::ColorTint) {
        g->setTint(glm::vec4(1.0f));
        return;
    }
    // Disabled wins over pressed. The test is on interactable_ alone, so an inactive component
    // keeps its normal colour.
    g->setTint(!interactable_ ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

}  // namespace engine::ui
