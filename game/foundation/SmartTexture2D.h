#pragma once
// A texture loaded from resources on first use. At the lowest quality level the reduced
// variant (path + "-sd") is preferred when it exists; it is half the size, so
// SizeMultiplier becomes 2 for whoever lays it out.
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

class SmartTexture2D {
public:
    static constexpr const char* SDSuffix = "-sd";
    using Loader = std::function<std::shared_ptr<engine::Texture>(const std::string& path)>;

    SmartTexture2D() = default;
    explicit SmartTexture2D(std::string texturePath) : m_TexturePath(std::move(texturePath)) {}

    // Loads when not loaded yet (or not found last time), then returns it (may be empty).
    const std::shared_ptr<engine::Texture>& Texture();
    void LoadTexture();
    void Unload();

    float SizeMultiplier = 1.0f;
    const std::string& TexturePath() const { return m_TexturePath; }

    // Number of these textures loaded and not unloaded.
    static int LoadedTextures() { return m_LoadedTextures; }

    // The engine has no quality settings yet: the level comes from here (0 = lowest).
    static inline int QualityLevel = 1;
    // Reads from resources unless a test gives its own loader.
    static void SetLoader(Loader loader);
    static void Reset();

private:
    std::string m_TexturePath;
    std::shared_ptr<engine::Texture> m_BaseTex;
    bool m_ReportedMissing = false;
    static inline int m_LoadedTextures = 0;
};
