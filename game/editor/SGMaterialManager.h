#pragma once
// One unlit, one alpha-blended and one half-see-through unlit material per texture, for the
// whole process, and the re-materialing of every mesh the editor loads: the editor shows
// models flat-lit so a designer reads shapes and lanes, not the game's lighting.
//
// The shipped models are mostly coloured rather than textured; a renderer whose material has
// no texture gets the unlit variant of that material's colour (cached per material), so it
// keeps its look instead of turning white.
#include <memory>
#include <unordered_map>

namespace engine {
class GameObject;
class Material;
class Texture;
}  // namespace engine

class SGMaterialManager {
public:
    static SGMaterialManager& Instance();
    // Drops every cached material (tests).
    static void Reset();

    // nullptr for no texture.
    std::shared_ptr<engine::Material> GetBasicMaterial(const std::shared_ptr<engine::Texture>& texture);
    std::shared_ptr<engine::Material> GetSemiAlphaMaterial(const std::shared_ptr<engine::Texture>& texture);
    std::shared_ptr<engine::Material> GetBasicAlphaMaterial(const std::shared_ptr<engine::Texture>& texture);

    // Every renderer in the object and its descendants, inactive ones too: the semi-alpha
    // material when alpha and semi are set, the alpha material when only alpha is, else the
    // basic one.
    void SetAllChildRenderersBasic(engine::GameObject* object, bool alpha = false, bool semi = false);

    size_t CachedMaterialCount() const;

private:
    enum class Kind { Basic, SemiAlpha, Alpha };
    using Cache = std::unordered_map<const void*, std::shared_ptr<engine::Material>>;
    std::shared_ptr<engine::Material> Get(Cache& cache, Kind kind, const std::shared_ptr<engine::Texture>& texture);
    std::shared_ptr<engine::Material> GetForColour(Kind kind, const std::shared_ptr<engine::Material>& source);

    Cache materialList;
    Cache semiAlphaMaterialList;
    Cache alphaMaterialList;
    // Untextured sources, by source material and kind. The source is kept alive with it so
    // its address is never reused for another material.
    std::unordered_map<const void*, std::shared_ptr<engine::Material>> colourMaterials_[3];
    std::unordered_map<const void*, std::shared_ptr<engine::Material>> colourSources_;
    std::unordered_map<const void*, std::shared_ptr<engine::Texture>> textures_;  // same reason
};
