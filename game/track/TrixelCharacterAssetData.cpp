/*
 * Load resolves Path to a template pointer, which ObjectData hands out until Unload forgets it.
 */
#include "game/track/TrixelCharacterAssetData.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

void TrixelCharacterAssetData::Load() {
    auto loaded = engine::Resources::tryLoadTemplate(Path);
    if (!loaded) {
        engine::Log::error("TrixelCharacterAssetData: could not load the model \"" + Path + "\": " + loaded.error());
        // A failed load also drops the template of an earlier one, so ObjectData then returns
        // null.
        m_ObjectData = nullptr;
        return;
    }
    m_ObjectData = *loaded;
}

engine::GameObject* TrixelCharacterAssetData::ObjectData() const {
    if (m_ObjectData == nullptr) engine::Log::error("TrixelCharacterAssetData: the model \"" + Path + "\" is not loaded");
    return m_ObjectData;
}
