/*
 * Places a randomly chosen pooled cloud on a jittered grid around a position, using the templates
 * of the shared instance; without an instance or templates it returns null.
 */
#include "game/track/Clouds.h"

#include "engine/core/Random.h"
#include "game/foundation/PoolingManager.h"

Clouds* Clouds::m_Instance = nullptr;

KTManagedGameObject* Clouds::SpawnCloud(const glm::vec3& position, const glm::quat& rotation, int slot) {
    if (m_Instance == nullptr || m_Instance->CloudObjects.empty()) return nullptr;
    const float jx = engine::Random::range(-2.5f, 2.5f);
    const float jz = engine::Random::range(-2.5f, 2.5f);
    const float jy = engine::Random::range(0.0f, 5.0f);
    const auto& templates = m_Instance->CloudObjects;
    engine::GameObject* cloud = templates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(templates.size())))];
    // Slot 5 is column 2, row 1: x is +kSpacing and z is 0 before the jitter. The rotation does
    // not turn this offset.
    const glm::vec3 offset(static_cast<float>(slot % 3) * kSpacing - kSpacing + jx, kHeight + jy,
                           static_cast<float>(slot / 3) * kSpacing - kSpacing + jz);
    return PoolingManager::Create(cloud, position + offset, rotation);
}
