#include "game/track/SegmentRoutineHost.h"

#include "engine/core/GameObject.h"

uint64_t SegmentRoutineHost::s_HostObjectId = 0;

SegmentRoutineHost& SegmentRoutineHost::Get() {
    // Looked up by id rather than kept as a pointer: an engine reset destroys the object.
    if (engine::GameObject* existing = engine::GameObject::fromId(s_HostObjectId)) {
        if (auto* host = existing->getComponent<SegmentRoutineHost>()) return *host;
    }
    engine::GameObject* object = engine::GameObject::create("HXSegmentManager");
    engine::GameObject::dontDestroyOnLoad(object);
    s_HostObjectId = object->id();
    return *object->addComponent<SegmentRoutineHost>();
}

void SegmentRoutineHost::Reset() { s_HostObjectId = 0; }
