#pragma once
// The clouds above the track: each cell asks for up to six, on a 3 by 2 grid 17.5 units
// apart and 24 to 29 units up, each nudged a little at random. Taken from the object pool
// and given back with their cell.
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class KTManagedGameObject;

class Clouds : public engine::ComponentT<Clouds> {
public:
    static constexpr int kSlots = 6;
    static constexpr float kSpacing = 17.5f;
    static constexpr float kHeight = 24.0f;

    static Clouds* m_Instance;

    std::vector<engine::GameObject*> CloudObjects;  // cloud templates, set by the scene

    // A pooled cloud for the cell at `position`, or null when the scene has no clouds.
    static KTManagedGameObject* SpawnCloud(const glm::vec3& position, const glm::quat& rotation, int slot);

    static void Reset() { m_Instance = nullptr; }

protected:
    void awake() override { m_Instance = this; }
    void onDestroy() override {
        if (m_Instance == this) m_Instance = nullptr;
    }
};
