#pragma once
// A template loaded from resources on first use.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class KTSmartPrefab : public engine::ComponentT<KTSmartPrefab> {
public:
    std::string prefabName;
    engine::GameObject* prefabObject = nullptr;

    engine::GameObject* GetPrefab();
    // Nothing for an empty name; a missing or broken template is logged and stays empty.
    void Load();
    // Forgets the template; the resource cache keeps it.
    void Unload() { prefabObject = nullptr; }
};
