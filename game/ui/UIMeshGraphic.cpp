#include "game/ui/UIMeshGraphic.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/ui/UIMeshRenderer.h"

UIMeshGraphic::UIMeshGraphic() {
    setMaskable(false);
    // A rider on a menu must not take the taps meant for the buttons around it.
    setRaycastTarget(false);
}

void UIMeshGraphic::SetReference(UIMeshRenderer* renderer, std::shared_ptr<engine::Texture> texture) {
    parentRenderer = renderer;
    meshTexture = std::move(texture);
    setVerticesDirty();
}

void UIMeshGraphic::SetMesh(std::shared_ptr<engine::Mesh> baked) {
    mesh = std::move(baked);
    setVerticesDirty();
}

std::shared_ptr<engine::Texture> UIMeshGraphic::mainTexture() const { return meshTexture; }

void UIMeshGraphic::populateMesh(engine::ui::UiVertexBuffer& out) {
    out.clear();
    if (!mesh || mesh->indices().empty()) return;
    const float scale = parentRenderer ? parentRenderer->scale : 1.0f;
    const glm::vec4 tint = color();
    // The bake carries each part's own colour in its vertices (our models are coloured by
    // their materials, not by a texture); the graphic's colour tints the whole model.
    for (const engine::Vertex& v : mesh->vertices()) out.addVertex({v.position * scale, v.uv, v.color * tint});
    const auto& idx = mesh->indices();
    for (size_t k = 0; k + 2 < idx.size(); k += 3) out.addTriangle(idx[k], idx[k + 1], idx[k + 2]);
}
