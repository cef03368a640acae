/*
 * Walks the canvases in draw order and writes their graphics, moved to screen space, tinted and
 * clipped, into pooled meshes. build() returns early while unchanged() finds the recorded versions
 * and screen size as they were; otherwise rebuild() gathers each canvas's entries, drops the
 * invisible ones and asks batchFor() which mesh each remaining segment may join. Graphics crossing
 * a mask's edge go through appendClipped() one triangle at a time, the others are copied whole.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vector_relational.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawVersion.h"

namespace engine::ui {

// A vertex already in screen pixels with its final colour. The header only declares it, so code
// needing its layout has to stay here.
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
        // The edge is cut where side() reaches 0: da = 2 and db = -6 cut it a quarter of the way
        // from a to b. One value is negative and the other isn't, so the divisor can't be 0.
        if ((da >= 0) != (db >= 0)) out[m++] = lerp(a, b, da / (da - db));
    }
    return m;
}

// Screen bounds of a local box under m: all its corners, as the element may be turned (a
// flat one has four).
Rect worldBounds(const glm::mat4& m, const Rect& local, glm::vec2 depth) {
    const glm::vec2 lo = local.min, hi = local.max();
    glm::vec2 a{1e30f}, b{-1e30f};
    // Bits 0, 1 and 2 of i pick the x, y and depth end of a corner, so with equal depths the first
    // four cover the box.
    const int corners = depth.x == depth.y ? 4 : 8;
    for (int i = 0; i < corners; ++i) {
        const glm::vec4 c{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? depth.y : depth.x, 1.0f};
        const glm::vec2 p{m * c};
        a = glm::min(a, p);
        b = glm::max(b, p);
    }
    return Rect::fromMinMax(a, b);
}

// Written member by member into the mesh's own storage: a whole vertex built on the stack and
// copied in stalls on every store (the vertex loops are most of a rebuild).
void setVertex(Vertex& out, const ClipVertex& v) {
    out.position = {v.position, 0.0f};
    out.normal = {0, 0, -1};
    out.uv = v.uv;
    out.color = v.color;
}
}  // namespace

// Defined here, where Mesh and ClipVertex are complete types, as destroying the vectors that hold
// them requires.
UiBatcher::UiBatcher() = default;
UiBatcher::~UiBatcher() = default;

size_t UiBatcher::vertexCount() const {
    size_t n = 0;
    for (const Batch& b : batches_) n += b.mesh->vertices().size();
    return n;
}

UiBatcher::Batch& UiBatcher::batchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material,
                                      const Rect& bounds) {
    // Searched from the newest batch back. With icons in batch 0 and letters in batch 1, a new
    // icon joins batch 0 unless it overlaps batch 1's bounds; then it starts batch 2. A match is
    // taken before the overlap test, since triangles appended to a batch come after its earlier
    // ones anyway.
    for (size_t k = batches_.size(); k-- > 0;) {
        Batch& b = batches_[k];
        if (b.texture == texture && b.material == material) {
            // The box also covers gaps between graphics, so the overlap test may start an extra
            // batch, but it won't let a graphic slip beneath one it should cover.
            b.bounds = Rect::fromMinMax(glm::min(b.bounds.min, bounds.min), glm::max(b.bounds.max(), bounds.max()));
            return b;
        }
        // Something drawn after that batch lies under this graphic: it must come later.
        if (b.bounds.overlaps(bounds)) break;
    }
    size_t index = batches_.size();
    if (index >= pool_.size()) pool_.push_back(std::make_unique<Mesh>("UI batch " + std::to_string(index)));
    Mesh* mesh = pool_[index].get();
    mesh->editVertices().clear();
    mesh->editIndices().clear();
    batches_.push_back({texture, material, mesh, bounds});
    return batches_.back();
}

void UiBatcher::appendClipped(Mesh& mesh, const ClipVertex* tri, const Rect& clip) {
    // Each of the four cuts adds at most one vertex to a convex polygon, so a triangle ends with 7
    // or fewer and fits in 8. The buffers swap roles at each cut, and the last result lands in a.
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
    verts.resize(base + size_t(n));
    for (int i = 0; i < n; ++i) setVertex(verts[base + size_t(i)], a[i]);
    // A fan from the first vertex works because the clipped shape is convex: 5 vertices give
    // (0,1,2), (0,2,3) and (0,3,4).
    for (int i = 1; i + 1 < n; ++i) {
        idx.push_back(base);
        idx.push_back(base + uint32_t(i));
        idx.push_back(base + uint32_t(i + 1));
    }
}

bool UiBatcher::unchanged() const {
    if (drawVersion_ != UiDrawVersion::current() || partsVersion_ != UiPartsVersion::current() ||
        screenWidth_ != Screen::width() || screenHeight_ != Screen::height())
        return false;
    for (const auto& [t, version] : drawn_)
        if (t->worldVersion() != version) return false;
    return true;
}

void UiBatcher::build() {
    if (rebuilds_ > 0 && unchanged()) return;
    rebuild();
    // Recorded after the rebuild, so counter bumps made while gathering or generating geometry
    // don't trigger another one next time.
    drawVersion_ = UiDrawVersion::current();
    partsVersion_ = UiPartsVersion::current();
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    ++rebuilds_;
}

void UiBatcher::rebuild() {
    batches_.clear();
    drawn_.clear();
    Canvas::drawOrder(canvases_);
    for (Canvas* canvas : canvases_) {
        if (!canvas->isActiveAndEnabled()) continue;
        canvas->gather(entries_);
        // Nested canvases are gathered on their own: every graphic here is drawn at this scale.
        const float scale = canvas->scaleFactor();
        for (const CanvasEntry& e : entries_) {
            Graphic& g = *e.graphic;
            const Transform& t = g.transform();
            // Recorded before the skips below: a row hidden by the mask has to cause a rebuild
            // when it scrolls back into view.
            drawn_.emplace_back(&t, t.worldVersion());
            if (e.alpha <= 0.0f) continue;
            const UiVertexBuffer& geo = g.geometry(scale, e.rect);
            if (geo.empty()) continue;
            if (e.clipped && (e.clip.size.x <= 0 || e.clip.size.y <= 0)) continue;
            const glm::mat4& m = t.localToWorldMatrix();
            // A row scrolled out of its list is dropped before its vertices are moved.
            if (e.clipped && !worldBounds(m, g.geometryBounds(), g.geometryDepth()).overlaps(e.clip)) continue;
            glm::vec4 tint = g.tint();
            tint.a *= e.alpha;
            const auto& vs = geo.vertices();
            const auto& is = geo.indices();
            world_.resize(vs.size());
            glm::vec2 lo{1e30f}, hi{-1e30f};
            for (size_t i = 0; i < vs.size(); ++i) {
                const UiVertex& v = vs[i];
                const glm::vec2 p{m * glm::vec4(v.position, 1.0f)};
                ClipVertex& w = world_[i];
                w.position = p;
                w.uv = v.uv;
                w.color = v.color * tint;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            Rect bounds = Rect::fromMinMax(lo, hi);
            // Only a graphic across the mask's edge is cut triangle by triangle; one wholly
            // inside it (most rows of a list) goes the quick way.
            bool clip = e.clipped;
            if (clip) {
                if (!bounds.overlaps(e.clip)) continue;
                clip = !(glm::all(glm::greaterThanEqual(lo, e.clip.min)) && glm::all(glm::lessThanEqual(hi, e.clip.max())));
                // The part outside the mask isn't drawn and can't cover anything, so leaving it
                // out lets more graphics join earlier batches.
                bounds = bounds.intersect(e.clip);
            }
            for (const auto& seg : geo.segments()) {
                if (seg.indexCount == 0) continue;
                Batch& batch = batchFor(seg.texture ? seg.texture : g.mainTexture(), g.material(), bounds);
                Mesh& mesh = *batch.mesh;
                if (clip) {
                    // Whole triangles only; one or two indices left over at the end are ignored.
                    for (uint32_t k = seg.firstIndex; k + 2 < seg.firstIndex + seg.indexCount; k += 3) {
                        ClipVertex tri[3] = {world_[is[k]], world_[is[k + 1]], world_[is[k + 2]]};
                        appendClipped(mesh, tri, e.clip);
                    }
                    continue;
                }
                // Unclipped: the graphic's vertices once, its indices shifted.
                auto& verts = mesh.editVertices();
                auto& idx = mesh.editIndices();
                const uint32_t base = uint32_t(verts.size());
                verts.resize(base + world_.size());
                for (size_t i = 0; i < world_.size(); ++i) setVertex(verts[base + i], world_[i]);
                const size_t at = idx.size();
                idx.resize(at + seg.indexCount);
                // Segment indices count from the graphic's own first vertex: with 40 vertices
                // already in the mesh, index 2 becomes 42.
                for (uint32_t k = 0; k < seg.indexCount; ++k) idx[at + k] = base + is[seg.firstIndex + k];
            }
        }
    }
}

}  // namespace engine::ui
