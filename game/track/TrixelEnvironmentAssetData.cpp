/*
 * Register adds an asset to the manager's list without loading it; Load later resolves the path to
 * the template that ObjectData returns. Until a load succeeds, ObjectData logs an error and
 * returns null.
 */
#include "game/track/TrixelEnvironmentAssetData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/track/TrixelEnvironmentManager.h"

TrixelEnvironmentAssetData* TrixelEnvironmentAssetData::Register(enCellTheme theme, std::string path) {
    auto& list = TrixelEnvironmentManager::Instance().AssetData;
    list.push_back(std::make_unique<TrixelEnvironmentAssetData>(theme, std::move(path)));
    // The list holds unique_ptrs, so this pointer stays valid as the vector grows, until the
    // manager is destroyed.
    return list.back().get();
}

void TrixelEnvironmentAssetData::Load() {
    auto loaded = engine::Resources::tryLoadTemplate(Path);
    if (!loaded) {
        engine::Log::error("TrixelEnvironmentAssetData: could not load the model \"" + Path + "\": " + loaded.error());
        m_ObjectData = nullptr;
        return;
    }
    m_ObjectData = *loaded;
}

engine::GameObject* TrixelEnvironmentAssetData::ObjectData() const {
    if (m_ObjectData == nullptr)
        engine::Log::error("TrixelEnvironmentAssetData: the model \"" + Path + "\" is not loaded");
    return m_ObjectData;
}
