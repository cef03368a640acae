#pragma once
// One model template of an environment set: its theme, its resource path and, while the
// theme is loaded, the template itself.
#include <string>

#include "game/track/enCellTheme.h"

namespace engine {
class GameObject;
}

class TrixelEnvironmentAssetData {
public:
    // Makes the asset and registers it with the environment manager, which owns it.
    static TrixelEnvironmentAssetData* Register(enCellTheme theme, std::string path);

    TrixelEnvironmentAssetData(enCellTheme theme, std::string path) : Theme(theme), Path(std::move(path)) {}

    enCellTheme Theme;
    std::string Path;

    void Load();
    void Unload() { m_ObjectData = nullptr; }
    bool IsLoaded() const { return m_ObjectData != nullptr; }
    // The template; none (with an error naming the path) when it is not loaded.
    engine::GameObject* ObjectData() const;

private:
    engine::GameObject* m_ObjectData = nullptr;
};
