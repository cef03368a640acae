#pragma once
// Loads and forgets the model templates of an environment theme. One per process, made on
// first use; the city set registers its templates once (Initialise).
#include <memory>
#include <vector>

#include "game/track/TrixelEnvironmentAssetData.h"
#include "game/track/enCellTheme.h"

class TrixelEnvironmentManager {
public:
    static TrixelEnvironmentManager& Instance();

    bool m_HasLoadedTheme = false;
    bool m_HasInitialised = false;
    enCellTheme m_CurrentTheme = enCellTheme::NewYork;
    std::vector<std::unique_ptr<TrixelEnvironmentAssetData>> AssetData;  // registration order

    void Initialise();
    void LoadEnvironment(enCellTheme theme);
    void UnloadEnvironment(enCellTheme theme);

    static void Reset();
};
