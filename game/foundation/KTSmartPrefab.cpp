#include "game/foundation/KTSmartPrefab.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

engine::GameObject* KTSmartPrefab::GetPrefab() {
    if (prefabObject == nullptr) Load();
    return prefabObject;
}

void KTSmartPrefab::Load() {
    if (prefabName.empty()) return;
    auto loaded = engine::Resources::tryLoadTemplate(prefabName);
    if (!loaded) {
        engine::Log::error("KTSmartPrefab: " + loaded.error());
        return;
    }
    prefabObject = *loaded;
}
