#pragma once
// Base of the controls: whether it reacts at all, and a colour tint of its target graphic for
// the pressed and disabled looks. Subclasses add what a press or a drag does.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/SubtreePath.h"

namespace engine::ui {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        glm::vec4 normal{1.0f};
        glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Selectable() = default;
    Selectable(const Selectable& other);
    std::unique_ptr<Component> clone() const override { return std::make_unique<Selectable>(*this); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Defaults to the graphic on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g);
    // The target graphic by its path below this object, found when the control wakes.
    void setTargetGraphicPath(std::string path) { targetName_ = std::move(path); }
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; applyLook(); }
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& c) { colors_ = c; applyLook(); }
    bool isPressed() const { return pressed_; }
    // Reacts only while active, enabled and interactable.
    bool isInteractable() const;

    bool handlesPress() const override { return true; }
    void onPointerDown(const PointerEventData& e) override;
    void onPointerUp(const PointerEventData& e) override;

protected:
    // A copy finds its own parts (see SubtreePath).
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void applyLook();

private:
    bool interactable_ = true;
    mutable Graphic* target_ = nullptr;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    bool pressed_ = false;
    std::optional<std::vector<int>> targetPath_;
    std::string targetName_;
};

}  // namespace engine::ui
