#pragma once
// Pools of scene objects keyed by the template they were copied from. Copies are handed
// out active and placed, and taken back by deactivating them; pools only grow, so once a
// pool holds as many copies as are ever out at once, handing out and taking back cost no
// allocation. Reuse prefers the oldest idle copy.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/foundation/KTManagedGameObject.h"

class PoolingManager : public engine::ComponentT<PoolingManager> {
public:
    struct ManagedObjectPool {
        engine::GameObject* Template = nullptr;
        std::vector<std::unique_ptr<KTManagedGameObject>> Objects;  // in the order made
    };

    // The pool owner of the scene; set when the component wakes, cleared when it goes.
    static inline PoolingManager* Manager = nullptr;

    PoolingManager() = default;
    PoolingManager(const PoolingManager&) : engine::ComponentT<PoolingManager>() {}

    // A handle of an active copy placed at the world position and rotation; nullptr (with
    // a logged error) for a missing template or when there is no pool owner.
    static KTManagedGameObject* Create(engine::GameObject* prefab);
    static KTManagedGameObject* Create(engine::GameObject* prefab, const glm::vec3& position);
    static KTManagedGameObject* Create(engine::GameObject* prefab, const glm::vec3& position,
                                       const glm::quat& rotation);
    static KTManagedGameObject* CreateRandom(std::span<engine::GameObject* const> prefabs);
    // True when the template's pool holds a copy that is not handed out.
    static bool GetIsOneInPool(engine::GameObject* prefab);
    // Deactivates the copy; it keeps its place, parent and state otherwise.
    static void Recycle(KTManagedGameObject* handle);
    // Objects the pool did not make are destroyed. A pooled copy given back this way goes
    // back through its handle instead: destroying it would leave a dead copy in the pool.
    static void Recycle(engine::GameObject* obj);
    static void _NUKE();

    KTManagedGameObject* GetPrefabObject(engine::GameObject* prefab, const glm::vec3& position,
                                         const glm::quat& rotation);
    KTManagedGameObject* FindPrefabInPool(engine::GameObject* prefab);
    KTManagedGameObject* CreateNewPrefabInPool(engine::GameObject* prefab);
    void DestroyManagedGameObject(KTManagedGameObject* handle);
    void DestroyObject(engine::GameObject* obj);
    void _NUKEALL();

    // Inspection for tests and tools.
    const ManagedObjectPool* PoolFor(const engine::GameObject* prefab) const;
    size_t PoolCount() const { return m_ManagedObjectPools.size(); }

    static void Reset() { Manager = nullptr; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    static bool HasOwner(const char* operation);
    void Retire(ManagedObjectPool& pool, size_t index);

    std::unordered_map<uint64_t, ManagedObjectPool> m_ManagedObjectPools;  // by template id
    std::unordered_map<uint64_t, KTManagedGameObject*> m_HandleByObject;   // copy id -> handle
    // Handles whose copy is gone: kept so callers holding them never dangle.
    std::vector<std::unique_ptr<KTManagedGameObject>> m_Retired;
};
