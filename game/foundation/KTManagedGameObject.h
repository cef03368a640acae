#pragma once
// The handle of one pooled copy (or of an object the caller made and wraps itself). The
// pool keeps its handles alive for as long as it lives, so a held handle never dangles;
// once its copy has gone (destroyed outside the pool, or purged), gameObject() is null.
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"

class KTManagedGameObject {
public:
    explicit KTManagedGameObject(engine::GameObject* obj);

    // The copy, or nullptr once it has been destroyed.
    engine::GameObject* gameObject() const;
    engine::Transform* transform() const { return gameObject() ? m_CachedTransform : nullptr; }

    engine::GameObject* prefab() const { return m_PrefabObjectReference; }
    void SetPrefab(engine::GameObject* prefab) { m_PrefabObjectReference = prefab; }

    bool activeInScene() const { return m_ActiveInScene; }
    void SetActiveInScene(bool active) { m_ActiveInScene = active; }

    std::string name() const;
    void SetName(std::string name);

    uint64_t objectId() const { return m_ObjectId; }

private:
    friend class PoolingManager;
    engine::GameObject* m_CachedGameObject = nullptr;
    engine::Transform* m_CachedTransform = nullptr;
    engine::GameObject* m_PrefabObjectReference = nullptr;
    uint64_t m_ObjectId = 0;
    bool m_ActiveInScene = false;
};
