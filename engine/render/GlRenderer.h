#pragma once
// OpenGL 3.3 core drawing (the subset shared with OpenGL ES 3). Needs a current context for
// its whole life: create it after the window, destroy it before the window.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    static Result<std::unique_ptr<GlRenderer>> create(ShaderDialect dialect = ShaderDialect::Desktop330);
    ~GlRenderer() override;

    bool isNull() const override { return false; }
    void beginFrame(int width, int height) override;
    void beginView(const RenderView& view) override;
    void draw(const Mesh& mesh, const Material& material, const glm::mat4& model) override;
    void endView() override;
    void endFrame() override;
    Result<Image> readPixels() override;

    // GL objects currently held for meshes and textures (they follow the CPU objects' lives).
    size_t cachedMeshCount() const { return meshes_.size(); }
    size_t cachedTextureCount() const { return textures_.size(); }

private:
    struct GpuMesh {
        uint32_t vao = 0, vbo = 0, ibo = 0;
        uint64_t version = 0;
        size_t vertexCapacity = 0, indexCapacity = 0;
        int count = 0;
    };
    struct GpuTexture {
        uint32_t texture = 0, framebuffer = 0, depth = 0;
        uint64_t version = 0;
    };
    struct DrawItem {
        const Mesh* mesh;
        const Material* material;
        glm::mat4 model;
        float distance;
        uint32_t order;
    };
    struct Uniforms {
        int model, viewProjection, normalMatrix, uvTransform, color, texture, lit, lightDirection, lightColor,
            ambient, fog, fogColor, fogRange, eye;
    };

    GlRenderer() = default;
    GpuMesh& upload(const Mesh& mesh);
    GpuTexture& upload(const Texture& texture);
    void drawItem(const DrawItem& item);
    void releasePending();

    ShaderProgram program_;
    Uniforms u_{};
    uint32_t whiteTexture_ = 0;
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::unordered_map<uint64_t, GpuTexture> textures_;
    std::vector<DrawItem> items_;
    std::vector<GpuReleaseQueue::Entry> released_;
    RenderView view_;
    bool inView_ = false;
};

}  // namespace engine
