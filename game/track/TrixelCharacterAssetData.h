#pragma once
// A character model template by resource path, loaded and forgotten on request. Kept with
// the environment assets; the character screens load their models another way.
#include <string>

namespace engine {
class GameObject;
}

class TrixelCharacterAssetData {
public:
    explicit TrixelCharacterAssetData(std::string path) : Path(std::move(path)) {}

    std::string Path;

    void Load();
    void Unload() { m_ObjectData = nullptr; }
    // The template; none (with an error naming the path) when it is not loaded.
    engine::GameObject* ObjectData() const;

private:
    engine::GameObject* m_ObjectData = nullptr;
};
