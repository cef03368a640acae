#pragma once
// Eased tweens of an object's local position or local scale, run as routines hosted on the
// object itself. Starting a tween of a kind replaces the running one of that kind, so a
// menu that slides again mid-slide heads for the new target from where it is.
//
// Tweens run on unscaled time: menus keep moving whatever the game's time scale.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class KTTween : public engine::ComponentT<KTTween> {
public:
    enum class Kind { Position = 0, Scale = 1 };

    KTTween() = default;
    KTTween(const KTTween&) : engine::ComponentT<KTTween>() {}  // a copy starts idle

    // Finds or adds the host on obj. An inactive object (whose routines can't run) or a
    // duration of 0 or less takes the target at once.
    static void Begin(engine::GameObject& obj, Kind kind, float duration, const glm::vec3& target);

    bool IsRunning(Kind kind) const { return isRoutineRunning(m_Running[int(kind)]); }

    // 0..1 -> 0..1, slow at both ends (smoothstep).
    static float EaseInOut(float t);

private:
    engine::Routine Run(Kind kind, glm::vec3 from, glm::vec3 to, float duration);
    void Apply(Kind kind, const glm::vec3& value);

    engine::RoutineHandle m_Running[2];
};
