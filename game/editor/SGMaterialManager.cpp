/*
 * Hands out shared unlit materials and swaps them onto the renderers under an object. A textured
 * renderer goes through Get, which caches by texture address in the map for its kind; an
 * untextured one goes through GetForColour, which caches by source material address. Both look up
 * first, and on a miss build a material, run shape on it once and store it. Since the keys are raw
 * addresses, the manager also holds the textures and sources themselves.
 */
#include "game/editor/SGMaterialManager.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace {
// A unique_ptr in a function static can be emptied by Reset and filled again by Instance.
// References taken from Instance before a Reset dangle after it.
std::unique_ptr<SGMaterialManager>& instanceSlot() {
    static std::unique_ptr<SGMaterialManager> slot;
    return slot;
}

// Half-see-through: ghosted elements (a coin set's preview) read as not quite there.
constexpr float kSemiAlpha = 0.5f;

// kind is the private enum Kind as an int: 0 Basic, 1 SemiAlpha, 2 Alpha. Reordering the enum
// changes which case runs here.
void shape(engine::Material& m, int kind) {
    m.shading = engine::Shading::Unlit;
    m.fog = false;
    if (kind == 0) {
        m.blend = engine::BlendMode::Opaque;
    } else {
        m.blend = engine::BlendMode::Alpha;
        // Multiplies, so a source colour's own transparency counts: alpha 0.8 becomes 0.4.
        if (kind == 1) m.color.a *= kSemiAlpha;
    }
}
}  // namespace

SGMaterialManager& SGMaterialManager::Instance() {
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new SGMaterialManager());
    return *slot;
}

void SGMaterialManager::Reset() { instanceSlot().reset(); }

std::shared_ptr<engine::Material> SGMaterialManager::Get(Cache& cache, Kind kind,
                                                         const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return nullptr;
    if (auto it = cache.find(texture.get()); it != cache.end()) return it->second;
    auto m = std::make_shared<engine::Material>();
    m->name = texture->name();
    m->texture = texture;
    shape(*m, int(kind));
    cache[texture.get()] = m;
    textures_[texture.get()] = texture;
    return m;
}

std::shared_ptr<engine::Material> SGMaterialManager::GetBasicMaterial(const std::shared_ptr<engine::Texture>& texture) {
    return Get(materialList, Kind::Basic, texture);
}
std::shared_ptr<engine::Material> SGMaterialManager::GetSemiAlphaMaterial(const std::shared_ptr<engine::Texture>& texture) {
    return Get(semiAlphaMaterialList, Kind::SemiAlpha, texture);
}
std::shared_ptr<engine::Material> SGMaterialManager::GetBasicAlphaMaterial(const std::shared_ptr<engine::Texture>& texture) {
    return Get(alphaMaterialList, Kind::Alpha, texture);
}

// source must not be null, since a miss copies it; SetAllChildRenderersBasic skips renderers
// without a material.
std::shared_ptr<engine::Material> SGMaterialManager::GetForColour(Kind kind, const std::shared_ptr<engine::Material>& source) {
    auto& cache = colourMaterials_[int(kind)];
    if (auto it = cache.find(source.get()); it != cache.end()) return it->second;
    auto m = std::make_shared<engine::Material>(*source);
    shape(*m, int(kind));
    cache[source.get()] = m;
    colourSources_[source.get()] = source;
    // Without this entry a second semi-alpha pass would take m as a new source and fade it from
    // 0.5 to 0.25.
    cache[m.get()] = m;  // re-materialing the same model again keeps what it has
    return m;
}

void SGMaterialManager::SetAllChildRenderersBasic(engine::GameObject* object, bool alpha, bool semi) {
    if (!object) return;
    std::vector<engine::MeshRenderer*> renderers;
    object->getComponentsInChildren(renderers, true);
    const Kind kind = alpha ? (semi ? Kind::SemiAlpha : Kind::Alpha) : Kind::Basic;
    for (engine::MeshRenderer* r : renderers) {
        const std::shared_ptr<engine::Material> current = r->material();
        if (!current) continue;
        if (current->texture) {
            // The cache has to be the one for kind, because Get does not check that the two agree.
            Cache& cache = kind == Kind::Basic ? materialList : kind == Kind::Alpha ? alphaMaterialList : semiAlphaMaterialList;
            r->setMaterial(Get(cache, kind, current->texture));
        } else {
            r->setMaterial(GetForColour(kind, current));
        }
    }
}

size_t SGMaterialManager::CachedMaterialCount() const {
    size_t n = materialList.size() + semiAlphaMaterialList.size() + alphaMaterialList.size();
    for (const auto& c : colourMaterials_) n += c.size();
    return n;
}
