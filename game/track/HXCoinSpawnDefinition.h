#pragma once
// A coin-line description that the level format reserves; no document fills it yet.
#include <glm/vec3.hpp>

class HXCoinSpawnDefinition {
public:
    bool Curved = false;
    bool Diagonal = false;
    glm::vec3 StartLocation{0.0f};
    float SpawnChance = 100.0f;  // percent
};
