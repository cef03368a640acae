#include "game/foundation/KTSmartMaterial.h"

#include "engine/core/Log.h"
#include "game/foundation/TextureResource.h"

RefCountedCache<engine::Texture>& KTSmartMaterial::Cache() {
    static RefCountedCache<engine::Texture> cache(&KTSmartMaterial::LoadNewTextureFromRes);
    return cache;
}

void KTSmartMaterial::Reset() {
    Cache().Clear();
    Cache().SetLoader(&KTSmartMaterial::LoadNewTextureFromRes);
    UsingLightmaps = true;
}

std::shared_ptr<engine::Texture> KTSmartMaterial::LoadNewTextureFromRes(std::string_view texName) {
    auto tex = TextureResource::Load(texName);
    if (!tex) {
        engine::Log::error("KTSmartMaterial: Problem loading texture from path: " + std::string(texName));
        return nullptr;
    }
    return *tex;
}

std::shared_ptr<engine::Texture> KTSmartMaterial::LoadTextureFromString(std::string_view texName) {
    return Cache().Acquire(texName);
}

void KTSmartMaterial::RemoveTextureByString(std::string_view texName) { Cache().Release(texName); }

void KTSmartMaterial::Load() {
    if (Mat && !Mat->texture && !m_HoldsMain) {
        Mat->texture = LoadTextureFromString(TexturePath);
        m_HoldsMain = true;
    }
    if (Mat && !LightmapTexturePath.empty() && !m_LightMap && !m_HoldsLightMap && UsingLightmaps) {
        m_LightMap = LoadTextureFromString(LightmapTexturePath);
        m_HoldsLightMap = true;
    }
}

void KTSmartMaterial::Unload() {
    if (!Mat) return;
    if (m_HoldsMain) {
        RemoveTextureByString(TexturePath);
        m_HoldsMain = false;
    }
    Mat->texture.reset();
    if (!LightmapTexturePath.empty()) {
        m_LightMap.reset();
        if (m_HoldsLightMap) {
            RemoveTextureByString(LightmapTexturePath);
            m_HoldsLightMap = false;
        }
    }
}
