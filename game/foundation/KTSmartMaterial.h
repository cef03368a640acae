#pragma once
// One entry of an environment material list: loads the material's main and light-map
// textures from resources when asked, sharing them with every other entry through one
// cache with use counts.
//
// The engine's material has a main texture only; the light map this entry manages is
// kept here, beside the material, until materials gain a slot for it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/foundation/RefCountedCache.h"

class KTSmartMaterial {
public:
    using SmartTexture = RefCountedCache<engine::Texture>::Entry;

    std::shared_ptr<engine::Material> Mat;
    std::string TexturePath;
    std::string LightmapTexturePath;  // empty for none
    std::string MatPath;              // never used
    int RefCount = 0;                 // never used: the counts live in the shared cache
    static inline bool UsingLightmaps = true;

    void Load();
    void Unload();
    std::shared_ptr<engine::Texture> LightMap() const { return m_LightMap; }

    // One more user of the texture at texName (loaded on first use; possibly empty).
    static std::shared_ptr<engine::Texture> LoadTextureFromString(std::string_view texName);
    // One user fewer; at 0 the cache lets the texture go.
    static void RemoveTextureByString(std::string_view texName);
    // The resource loader behind the cache: an empty texture and a logged error when the
    // path holds no texture.
    static std::shared_ptr<engine::Texture> LoadNewTextureFromRes(std::string_view texName);

    static RefCountedCache<engine::Texture>& Cache();
    static void Reset();

private:
    std::shared_ptr<engine::Texture> m_LightMap;
    // Which uses this entry took, so Unload gives back only those: giving back a use it
    // never took would drop a texture another entry is still using.
    bool m_HoldsMain = false;
    bool m_HoldsLightMap = false;
};
