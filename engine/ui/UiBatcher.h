#pragma once
// Turns the canvases into as few meshes as the drawing order allows, in screen pixels, with
// tints, group alphas and mask clips applied. A graphic joins an earlier batch of its texture
// and material when nothing drawn since then overlaps it (rows of icons and labels become
// one batch of icons and one of letters), so the picture is the same as drawing one by one.
// Runs headless; the renderer only submits the result.
#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {
class Material;
class Mesh;
class Texture;
class Transform;
}  // namespace engine

namespace engine::ui {

struct ClipVertex;

class UiBatcher {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;    // nullptr: plain white
        std::shared_ptr<Material> material;  // a graphic's own material, else nullptr
        Mesh* mesh = nullptr;
        Rect bounds;  // screen pixels covered so far
    };

    UiBatcher();
    ~UiBatcher();

    // Every active canvas, lower sorting orders first. Keeps the last batches when nothing
    // drawn changed since (UiDrawVersion, the UI parts, the screen size, no drawn transform
    // moved): a still screen costs a look at each graphic's world version.
    void build();
    // Times build made the batches anew (tests and benches).
    uint64_t rebuildCount() const { return rebuilds_; }
    const std::vector<Batch>& batches() const { return batches_; }
    size_t vertexCount() const;

private:
    bool unchanged() const;
    void rebuild();
    Batch& batchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material, const Rect& bounds);
    void appendClipped(Mesh& mesh, const ClipVertex* tri, const Rect& clip);

    std::vector<std::unique_ptr<Mesh>> pool_;
    std::vector<Batch> batches_;
    std::vector<CanvasEntry> entries_;
    std::vector<ClipVertex> world_;
    std::vector<Canvas*> canvases_;
    // What the batches were made from: each gathered graphic's transform and world version.
    std::vector<std::pair<const Transform*, uint64_t>> drawn_;
    uint64_t drawVersion_ = 0, partsVersion_ = 0;
    int screenWidth_ = -1, screenHeight_ = -1;
    uint64_t rebuilds_ = 0;
};

}  // namespace engine::ui
