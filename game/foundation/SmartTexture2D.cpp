/*
 * Loads a texture through a replaceable loader the first time it is asked for and counts the
 * loaded ones. Texture calls LoadTexture while the pointer is empty, so a failed load is tried
 * again at each call but logged once per object. Unload drops only this object's reference, so
 * other holders keep the texture alive.
 */
#include "game/foundation/SmartTexture2D.h"

#include "engine/core/Log.h"
#include "game/foundation/TextureResource.h"

namespace {
std::shared_ptr<engine::Texture> FromResources(const std::string& path) {
    auto tex = TextureResource::Load(path);
    return tex ? *tex : nullptr;
}
// A function-local static is built on first use, so the loader is ready even for calls made during
// static initialisation.
SmartTexture2D::Loader& LoaderSlot() {
    static SmartTexture2D::Loader loader = FromResources;
    return loader;
}
}  // namespace

void SmartTexture2D::SetLoader(Loader loader) { LoaderSlot() = loader ? std::move(loader) : Loader(FromResources); }

void SmartTexture2D::Reset() {
    LoaderSlot() = FromResources;
    m_LoadedTextures = 0;
    QualityLevel = 1;
}

const std::shared_ptr<engine::Texture>& SmartTexture2D::Texture() {
    if (!m_BaseTex) LoadTexture();
    return m_BaseTex;
}

void SmartTexture2D::LoadTexture() {
    std::shared_ptr<engine::Texture> tex;
    if (QualityLevel == 0) {
        tex = LoaderSlot()(m_TexturePath + SDSuffix);
        if (tex) SizeMultiplier = 2.0f;
    }
    if (!tex) tex = LoaderSlot()(m_TexturePath);
    if (!tex) {
        if (!m_ReportedMissing) {
            engine::Log::error("SmartTexture2D: no texture at \"" + m_TexturePath + "\"");
            m_ReportedMissing = true;
        }
        return;
    }
    if (m_BaseTex == nullptr) ++m_LoadedTextures;  // only real loads count: Unload only uncounts those
    m_BaseTex = std::move(tex);
}

void SmartTexture2D::Unload() {
    if (!m_BaseTex) return;
    --m_LoadedTextures;
    m_BaseTex.reset();
}
