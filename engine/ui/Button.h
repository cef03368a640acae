#pragma once
// A control that raises onClick when tapped (pressed and released over it without a drag).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Button() = default;
    Button(const Button& other) : Selectable(other) {}
    std::unique_ptr<Component> clone() const override { return std::make_unique<Button>(*this); }

    UiEvent<> onClick;

    void onPointerClick(const PointerEventData& e) override;
};

}  // namespace engine::ui
