/*
 * Keeps the on/off state and mirrors it in whether the graphic is enabled. Taps and both setters
 * go through set(), which refreshes the graphic before listeners run; awake() finds the graphic
 * and onEnable() brings it in line with the state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::setGraphic(Graphic* g) {
    graphic_ = g;
    updateGraphic();
}

void Toggle::awake() {
    Selectable::awake();
    if (graphicPath_) {
        graphic_ = SubtreePath::resolveComponent(gameObject(), graphicPath_, graphic_);
        graphicPath_.reset();
    }
    if (!graphic_ && !graphicName_.empty()) graphic_ = SubtreePath::named<Graphic>(gameObject(), graphicName_, "graphic");
}

void Toggle::onEnable() {
    Selectable::onEnable();
    updateGraphic();
}

void Toggle::set(bool on, bool notify) {
    // Setting the value it already has does nothing, so listeners hear real changes only.
    if (on == isOn_) return;
    isOn_ = on;
    updateGraphic();
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::updateGraphic() {
    if (graphic_ && !graphic_->isDestroyed()) graphic_->setEnabled(isOn_);
}

void Toggle::onPointerClick(const PointerEventData& e) {
    if (!isInteractable() || e.button != 0) return;
    setIsOn(!isOn_);
}

}  // namespace engine::ui
