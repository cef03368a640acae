#include "game/foundation/KTManagedGameObject.h"

KTManagedGameObject::KTManagedGameObject(engine::GameObject* obj)
    : m_CachedGameObject(obj),
      m_CachedTransform(obj ? &obj->transform() : nullptr),
      m_ObjectId(obj ? obj->id() : 0) {}

engine::GameObject* KTManagedGameObject::gameObject() const {
    // The cached pointer is only trusted while the engine still knows the object: a copy
    // destroyed behind the pool's back would otherwise be touched after it was freed.
    if (m_CachedGameObject == nullptr) return nullptr;
    engine::GameObject* live = engine::GameObject::fromId(m_ObjectId);
    return (live == m_CachedGameObject && !live->isDestroyed()) ? live : nullptr;
}

std::string KTManagedGameObject::name() const {
    engine::GameObject* go = gameObject();
    return go ? go->name() : std::string();
}

void KTManagedGameObject::SetName(std::string name) {
    if (engine::GameObject* go = gameObject()) go->setName(std::move(name));
}
