#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

struct ClipVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

namespace {
ClipVertex lerp(const ClipVertex& a, const ClipVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// One Sutherland-Hodgman step: keep the part of the polygon where side(p) >= 0.
template <typename Side>
int clipAgainst(const ClipVertex* in, int n, ClipVertex* out, Side side) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        float da = side(a.position), db = side(b.position);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) out[m++] = lerp(a, b, da / (da - db));
    }
    return m;
}

Vertex toVertex(const ClipVertex& v) {
    Vertex out;
    out.position = {v.position, 0.0f};
    out.normal = {0, 0, -1};
    out.uv = v.uv;
    out.color = v.color;
    return out;
}
}  // namespace

UiBatcher::UiBatcher() = default;
UiBatcher::~UiBatcher() = default;

size_t UiBatcher::vertexCount() const {
    size_t n = 0;
    for (const Batch& b : batches_) n += b.mesh->vertices().size();
    return n;
}

UiBatcher::Batch& UiBatcher::batchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material) {
    if (!batches_.empty() && batches_.back().texture == texture && batches_.back().material == material) return batches_.back();
    size_t index = batches_.size();
    if (index >= pool_.size()) pool_.push_back(std::make_unique<Mesh>("UI batch " + std::to_string(index)));
    Mesh* mesh = pool_[index].get();
    mesh->editVertices().clear();
    mesh->editIndices().clear();
    batches_.push_back({texture, material, mesh});
    return batches_.back();
}

void UiBatcher::appendClipped(Mesh& mesh, const ClipVertex* tri, const Rect& clip) {
    ClipVertex a[8], b[8];
    int n = 3;
    std::copy(tri, tri + 3, a);
    glm::vec2 lo = clip.min, hi = clip.max();
    n = clipAgainst(a, n, b, [&](glm::vec2 p) { return p.x - lo.x; });
    n = clipAgainst(b, n, a, [&](glm::vec2 p) { return hi.x - p.x; });
    n = clipAgainst(a, n, b, [&](glm::vec2 p) { return p.y - lo.y; });
    n = clipAgainst(b, n, a, [&](glm::vec2 p) { return hi.y - p.y; });
    if (n < 3) return;
    auto& verts = mesh.editVertices();
    auto& idx = mesh.editIndices();
    uint32_t base = uint32_t(verts.size());
    for (int i = 0; i < n; ++i) verts.push_back(toVertex(a[i]));
    for (int i = 1; i + 1 < n; ++i) {
        idx.push_back(base);
        idx.push_back(base + uint32_t(i));
        idx.push_back(base + uint32_t(i + 1));
    }
}

void UiBatcher::build() {
    batches_.clear();
    canvases_.assign(Canvas::active().begin(), Canvas::active().end());
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (Canvas* canvas : canvases_) {
        if (!canvas->isActiveAndEnabled()) continue;
        canvas->gather(entries_);
        for (const CanvasEntry& e : entries_) {
            if (e.alpha <= 0.0f) continue;
            Graphic& g = *e.graphic;
            const UiVertexBuffer& geo = g.geometry();
            if (geo.empty()) continue;
            if (e.clipped && (e.clip.size.x <= 0 || e.clip.size.y <= 0)) continue;
            const glm::mat4& m = g.transform().localToWorldMatrix();
            glm::vec4 tint = g.tint();
            tint.a *= e.alpha;
            for (const auto& seg : geo.segments()) {
                if (seg.indexCount == 0) continue;
                Batch& batch = batchFor(seg.texture ? seg.texture : g.mainTexture(), g.material());
                Mesh& mesh = *batch.mesh;
                const auto& vs = geo.vertices();
                const auto& is = geo.indices();
                if (e.clipped) {
                    for (uint32_t k = seg.firstIndex; k + 2 < seg.firstIndex + seg.indexCount; k += 3) {
                        ClipVertex tri[3];
                        for (int j = 0; j < 3; ++j) {
                            const UiVertex& v = vs[is[k + uint32_t(j)]];
                            tri[j] = {glm::vec2(m * glm::vec4(v.position, 1.0f)), v.uv, v.color * tint};
                        }
                        appendClipped(mesh, tri, e.clip);
                    }
                    continue;
                }
                // Unclipped: the graphic's vertices once, its indices shifted.
                auto& verts = mesh.editVertices();
                auto& idx = mesh.editIndices();
                uint32_t base = uint32_t(verts.size());
                for (const UiVertex& v : vs) verts.push_back(toVertex({glm::vec2(m * glm::vec4(v.position, 1.0f)), v.uv, v.color * tint}));
                for (uint32_t k = seg.firstIndex; k < seg.firstIndex + seg.indexCount; ++k) idx.push_back(base + is[k]);
            }
        }
    }
}

}  // namespace engine::ui
