/*
 * Hands out copies of templates and takes them back for reuse. The static calls check that an
 * owner exists and forward to it; Create then looks for an idle copy and makes a new one only when
 * there is none. The m_ActiveInScene flag of a handle, not the state of the scene object, decides
 * whether a copy is idle. A second map from copy id to handle lets a bare object find its way back
 * to its pool. Handles whose copy is gone move to m_Retired instead of being freed.
 */
#include "game/foundation/PoolingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

void PoolingManager::awake() { Manager = this; }

void PoolingManager::onDestroy() {
    // Another owner may have woken since and taken the static over; it must not be cleared by the
    // one that goes.
    if (Manager == this) Manager = nullptr;
}

bool PoolingManager::HasOwner(const char* operation) {
    if (Manager != nullptr) return true;
    engine::Log::error(std::string("PoolingManager: ") + operation + " called with no pool owner in the scene");
    return false;
}

KTManagedGameObject* PoolingManager::Create(engine::GameObject* prefab) {
    return Create(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

KTManagedGameObject* PoolingManager::Create(engine::GameObject* prefab, const glm::vec3& position) {
    return Create(prefab, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

KTManagedGameObject* PoolingManager::Create(engine::GameObject* prefab, const glm::vec3& position,
                                            const glm::quat& rotation) {
    if (!HasOwner("Create")) return nullptr;
    return Manager->GetPrefabObject(prefab, position, rotation);
}

KTManagedGameObject* PoolingManager::CreateRandom(std::span<engine::GameObject* const> prefabs) {
    if (prefabs.empty()) {
        engine::Log::error("PoolingManager: CreateRandom called with no templates");
        return nullptr;
    }
    // The upper bound is the size itself, which relies on the range leaving it out: three
    // templates give index 0, 1 or 2.
    return Create(prefabs[size_t(engine::Random::range(0, int(prefabs.size())))]);
}

bool PoolingManager::GetIsOneInPool(engine::GameObject* prefab) {
    if (!HasOwner("GetIsOneInPool") || prefab == nullptr) return false;
    // Uses find, not operator[], so that asking does not create an empty pool.
    auto it = Manager->m_ManagedObjectPools.find(prefab->id());
    if (it == Manager->m_ManagedObjectPools.end()) return false;
    for (const auto& h : it->second.Objects) {
        // Idle copies that were destroyed elsewhere do not count; they stay listed until
        // FindPrefabInPool retires them.
        if (!h->m_ActiveInScene && h->gameObject() != nullptr) return true;
    }
    return false;
}

// The caller must let go of the handle afterwards: the next Create for the same template may give
// it to someone else, and a late second Recycle would then switch off their copy.
void PoolingManager::Recycle(KTManagedGameObject* handle) {
    if (handle == nullptr) return;
    if (!HasOwner("Recycle")) return;
    Manager->DestroyManagedGameObject(handle);
}

void PoolingManager::Recycle(engine::GameObject* obj) {
    if (obj == nullptr) return;
    // Without an owner the object is left as it is, not destroyed, since nothing can tell whether
    // it was pooled.
    if (!HasOwner("Recycle")) return;
    Manager->DestroyObject(obj);
}

void PoolingManager::_NUKE() {
    if (!HasOwner("_NUKE")) return;
    Manager->_NUKEALL();
}

KTManagedGameObject* PoolingManager::GetPrefabObject(engine::GameObject* prefab, const glm::vec3& position,
                                                     const glm::quat& rotation) {
    if (prefab == nullptr || prefab->isDestroyed()) {
        engine::Log::error("PoolingManager: Create called with a missing template");
        return nullptr;
    }
    KTManagedGameObject* handle = FindPrefabInPool(prefab);
    if (handle == nullptr) handle = CreateNewPrefabInPool(prefab);
    if (handle == nullptr) return nullptr;
    // The cached pointer can be used directly here, because the handle was either just checked by
    // FindPrefabInPool or just made.
    engine::GameObject* go = handle->m_CachedGameObject;
    handle->m_ActiveInScene = true;
    // Activation comes before placement, so anything setActive runs at once still sees the copy's
    // previous position and rotation.
    go->setActive(true);
    go->transform().setPosition(position);
    go->transform().setRotation(rotation);
    return handle;
}

KTManagedGameObject* PoolingManager::FindPrefabInPool(engine::GameObject* prefab) {
    // The map entry is made here so that a template's pool exists from its first request.
    ManagedObjectPool& pool = m_ManagedObjectPools[prefab->id()];
    pool.Template = prefab;
    for (size_t i = 0; i < pool.Objects.size(); ++i) {
        KTManagedGameObject* h = pool.Objects[i].get();
        if (h->m_ActiveInScene) continue;
        if (h->gameObject() == nullptr) {
            // Destroyed behind the pool's back (a scene unload, or a stray destroy): never
            // hand it out again.
            engine::Log::warning("PoolingManager: a pooled copy of \"" + prefab->name() +
                                 "\" was destroyed outside the pool; dropping it");
            Retire(pool, i);
            // Retire moved the next handle into slot i, so the index steps back to visit it. At i
            // = 0 the unsigned index wraps around and the loop's ++i brings it back to 0.
            --i;
            continue;
        }
        return h;
    }
    return nullptr;
}

KTManagedGameObject* PoolingManager::CreateNewPrefabInPool(engine::GameObject* prefab) {
    engine::GameObject* copy = engine::GameObject::instantiate(*prefab);
    if (copy == nullptr) {
        engine::Log::error("PoolingManager: could not copy the template \"" + prefab->name() + "\"");
        return nullptr;
    }
    auto handle = std::make_unique<KTManagedGameObject>(copy);
    handle->m_PrefabObjectReference = prefab;
    // Taken before the handle is moved into the pool. The pointer stays valid as the vector grows,
    // because the handle itself lives on the heap. GetPrefabObject marks it as handed out
    // afterwards.
    KTManagedGameObject* raw = handle.get();
    ManagedObjectPool& pool = m_ManagedObjectPools[prefab->id()];
    pool.Template = prefab;
    pool.Objects.push_back(std::move(handle));
    m_HandleByObject[copy->id()] = raw;
    copy->transform().setParent(&transform(), true);
    return raw;
}

void PoolingManager::DestroyManagedGameObject(KTManagedGameObject* handle) {
    // The flag is cleared even when the copy is already gone, so FindPrefabInPool can come across
    // the handle and retire it.
    handle->m_ActiveInScene = false;
    if (engine::GameObject* go = handle->gameObject()) go->setActive(false);
}

void PoolingManager::DestroyObject(engine::GameObject* obj) {
    auto it = m_HandleByObject.find(obj->id());
    if (it != m_HandleByObject.end()) {
        DestroyManagedGameObject(it->second);
        return;
    }
    engine::GameObject::destroy(obj);
}

// Destroys handed-out copies as well as idle ones and forgets all pools. Handles that callers
// still hold remain valid memory, but no longer belong to a pool.
void PoolingManager::_NUKEALL() {
    for (auto& [id, pool] : m_ManagedObjectPools) {
        for (auto& h : pool.Objects) {
            if (engine::GameObject* go = h->gameObject()) engine::GameObject::destroy(go);
            h->m_ActiveInScene = false;
            m_Retired.push_back(std::move(h));
        }
        pool.Objects.clear();
    }
    m_ManagedObjectPools.clear();
    m_HandleByObject.clear();
}

void PoolingManager::Retire(ManagedObjectPool& pool, size_t index) {
    // Uses the id stored in the handle, as the object may no longer exist to be asked. This has to
    // come before the move, which leaves the slot null.
    m_HandleByObject.erase(pool.Objects[index]->m_ObjectId);
    m_Retired.push_back(std::move(pool.Objects[index]));
    pool.Objects.erase(pool.Objects.begin() + std::ptrdiff_t(index));
}

// The returned pointer survives the adding of other pools, since unordered_map does not move its
// elements, but not _NUKEALL.
const PoolingManager::ManagedObjectPool* PoolingManager::PoolFor(const engine::GameObject* prefab) const {
    if (prefab == nullptr) return nullptr;
    auto it = m_ManagedObjectPools.find(prefab->id());
    return it == m_ManagedObjectPools.end() ? nullptr : &it->second;
}
