#pragma once
// Bobs a mesh gently up and down about the height it started at, after a two-second rest,
// keeping to its parent's x and z.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class MeshFloat : public engine::ComponentT<MeshFloat> {
public:
    static constexpr float Height = 0.02f;
    static constexpr float Speed = 5.0f;

    engine::Transform* m_MeshTransform = nullptr;
    glm::vec3 m_Position{0.0f};
    float m_ActiveTime = 0.0f;
    float yOffset = 0.0f;

protected:
    void start() override;
    void update() override;
};
