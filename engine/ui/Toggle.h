#pragma once
// An on/off control: a tap flips it, its graphic (a check mark) shows while it is on, and
// onValueChanged hears every change made by a tap or by setIsOn.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Graphic;

class Toggle : public Selectable {
public:
    Toggle() = default;
    Toggle(const Toggle& other)
        : Selectable(other),
          isOn_(other.isOn_),
          graphic_(other.graphic_),
          graphicPath_(SubtreePath::captureComponent(other.gameObject(), other.graphic_)),
          graphicName_(other.graphicName_) {}
    std::unique_ptr<Component> clone() const override { return std::make_unique<Toggle>(*this); }

    bool isOn() const { return isOn_; }
    void setIsOn(bool on) { set(on, true); }
    // For screens showing a stored setting: no listener hears it.
    void setIsOnWithoutNotify(bool on) { set(on, false); }
    Graphic* graphic() const { return graphic_; }
    void setGraphic(Graphic* g);
    // The graphic by its path below this object, found when the toggle wakes.
    void setGraphicPath(std::string path) { graphicName_ = std::move(path); }

    UiEvent<bool> onValueChanged;

    void onPointerClick(const PointerEventData& e) override;

protected:
    void awake() override;
    void onEnable() override;

private:
    void set(bool on, bool notify);
    void updateGraphic();

    bool isOn_ = false;
    Graphic* graphic_ = nullptr;
    std::optional<std::vector<int>> graphicPath_;
    std::string graphicName_;
};

}  // namespace engine::ui
