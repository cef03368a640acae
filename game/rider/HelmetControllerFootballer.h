#pragma once
// The helmet gear of a character with one more item (a cap, a ball) that the helmets would
// clash with: it is hidden for the whole run.
#include "game/rider/HelmetController.h"

class HelmetControllerFootballer : public HelmetController {
public:
    engine::GameObject* OptionalItemToDisable = nullptr;  // set on the model, may be none

    void Setup(engine::GameObject* helmetObject, engine::GameObject* magnetHelmetObject,
               engine::Transform* rider) override;
    std::unique_ptr<engine::Component> clone() const override {
        return std::make_unique<HelmetControllerFootballer>(*this);
    }
};
