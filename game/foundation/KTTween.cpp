#include "game/foundation/KTTween.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

float KTTween::EaseInOut(float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

void KTTween::Begin(engine::GameObject& obj, Kind kind, float duration, const glm::vec3& target) {
    KTTween* host = obj.getComponent<KTTween>();
    if (host == nullptr) host = obj.addComponent<KTTween>();
    host->stopRoutine(host->m_Running[int(kind)]);
    host->m_Running[int(kind)] = {};
    if (duration <= 0.0f || !obj.activeInHierarchy()) {
        host->Apply(kind, target);
        return;
    }
    const glm::vec3 from = kind == Kind::Position ? obj.transform().localPosition() : obj.transform().localScale();
    host->m_Running[int(kind)] = host->startRoutine(host->Run(kind, from, target, duration));
}

engine::Routine KTTween::Run(Kind kind, glm::vec3 from, glm::vec3 to, float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
        const float k = EaseInOut(elapsed / duration);
        Apply(kind, from + (to - from) * k);
    }
    Apply(kind, to);
}

void KTTween::Apply(Kind kind, const glm::vec3& value) {
    if (kind == Kind::Position) {
        transform().setLocalPosition(value);
    } else {
        transform().setLocalScale(value);
    }
}
