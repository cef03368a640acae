#pragma once
// A place where the rider may not jump (under a low bridge, before a tunnel mouth): a
// sphere of Radius around the zone's object. The rider asks IsInNoJumpZone before a jump.
//
// Zones join the registry when they start and leave it when they are destroyed, so a zone
// of an unloaded scene is never asked again; a zone whose object is inactive is skipped.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class NoJumpZone : public engine::ComponentT<NoJumpZone> {
public:
    NoJumpZone() = default;
    NoJumpZone(const NoJumpZone& other) : engine::ComponentT<NoJumpZone>(other), Radius(other.Radius) {}
    ~NoJumpZone() override;

    float Radius = 1.0f;

    static bool IsInNoJumpZone(const glm::vec3& position);
    bool IsVectorInZone(const glm::vec3& position) const;

    // The zones that have started and not been destroyed, in order of start.
    static const std::vector<NoJumpZone*>& Zones() { return _JumpZones; }
    static void Reset() { _JumpZones.clear(); }

protected:
    void start() override;
    void onDestroy() override;

private:
    void Unregister();

    static inline std::vector<NoJumpZone*> _JumpZones;
    engine::GameObject* m_CachedObject = nullptr;
    engine::Transform* m_CachedTransform = nullptr;
};
