#pragma once
// Turns the canvases into as few meshes as the drawing order allows: consecutive graphics
// with the same texture and material share one mesh, in screen pixels, with their tints,
// group alphas and mask clips applied. Runs headless; the renderer only submits the result.
#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace engine::ui {

class UiBatcher {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;    // nullptr: plain white
        std::shared_ptr<Material> material;  // a graphic's own material, else nullptr
        Mesh* mesh = nullptr;
    };

    UiBatcher();
    ~UiBatcher();

    // Every active canvas, lower sorting orders first.
    void build();
    const std::vector<Batch>& batches() const { return batches_; }
    size_t vertexCount() const;

private:
    Batch& batchFor(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material);
    void appendClipped(Mesh& mesh, const struct ClipVertex* tri, const Rect& clip);

    std::vector<std::unique_ptr<Mesh>> pool_;
    std::vector<Batch> batches_;
    std::vector<CanvasEntry> entries_;
    std::vector<Canvas*> canvases_;
};

}  // namespace engine::ui
