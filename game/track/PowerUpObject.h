#pragma once
// A pickup standing on a cell (or the daily word's letter). The cell owns it and releases it
// with the cell; placing pickups and collecting them build on this.
#include <glm/vec3.hpp>

#include "game/track/PowerUpType.h"

class KTManagedGameObject;

class PowerUpObject {
public:
    PowerUpObject(PowerUpType type, KTManagedGameObject* model, const glm::vec3& position)
        : Type(type), Model(model), Position(position) {}
    PowerUpObject(const PowerUpObject&) = delete;
    PowerUpObject& operator=(const PowerUpObject&) = delete;

    PowerUpType Type;
    KTManagedGameObject* Model = nullptr;  // pooled; given back by Release
    glm::vec3 Position{0.0f};

    void Release();
};
