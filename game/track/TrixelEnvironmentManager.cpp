#include "game/track/TrixelEnvironmentManager.h"

#include "game/track/TrixelEnvironmentSet.h"

namespace {
std::unique_ptr<TrixelEnvironmentManager> s_Instance;
}

TrixelEnvironmentManager& TrixelEnvironmentManager::Instance() {
    if (!s_Instance) s_Instance = std::make_unique<TrixelEnvironmentManager>();
    return *s_Instance;
}

void TrixelEnvironmentManager::Initialise() {
    if (m_HasInitialised) return;
    m_HasInitialised = true;
    TrixelEnvironmentSet::New_York::Initialize();
}

void TrixelEnvironmentManager::LoadEnvironment(enCellTheme theme) {
    if (m_HasLoadedTheme && m_CurrentTheme == theme) return;
    if (m_HasLoadedTheme) UnloadEnvironment(m_CurrentTheme);
    m_CurrentTheme = theme;
    m_HasLoadedTheme = true;
    for (auto& asset : AssetData) {
        if (asset->Theme == theme) asset->Load();
    }
}

void TrixelEnvironmentManager::UnloadEnvironment(enCellTheme theme) {
    m_HasLoadedTheme = false;
    for (auto& asset : AssetData) {
        if (asset->Theme == theme) asset->Unload();
    }
    // The templates themselves stay in the engine's resource cache: pooled models are keyed
    // by them, so the reload that follows at once finds the same templates and the same
    // pools instead of building a second set of every tile model.
}

void TrixelEnvironmentManager::Reset() {
    s_Instance.reset();
    TrixelEnvironmentSet::New_York::Reset();
}
