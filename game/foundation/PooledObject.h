#pragma once
// Carried by templates whose copies are pooled: caches its object, its transform and every
// mesh renderer below it when it wakes. The flags come with the templates; nothing reads them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

class PooledObject : public engine::ComponentT<PooledObject> {
public:
    PooledObject() = default;
    // A copy caches its own object when it wakes, not the original's.
    PooledObject(const PooledObject& other)
        : engine::ComponentT<PooledObject>(),
          prefab(other.prefab),
          Active(other.Active),
          DisableRenderers(other.DisableRenderers) {}

    engine::GameObject* prefab = nullptr;
    bool Active = false;
    bool DisableRenderers = false;
    std::vector<engine::MeshRenderer*> Renderers;
    engine::GameObject* gameObjCached = nullptr;
    engine::Transform* transformCached = nullptr;

protected:
    void awake() override {
        if (transformCached == nullptr) {
            gameObjCached = &gameObject();
            transformCached = &transform();
        }
        Renderers.clear();
        gameObject().getComponentsInChildren<engine::MeshRenderer>(Renderers, true);
    }
};
