/*
 * Queues the draws of each view and hands them to OpenGL when the view ends. A frame runs
 * beginFrame(), then beginView(), draw() and endView() for each view, then endFrame(). draw()
 * stores only pointers to mesh and material, so both must stay alive until endView() has sorted
 * the queue and passed it to drawItem(). The upload() overloads keep GL objects in maps keyed by
 * the CPU object's id and refresh them when its version differs. Ids of dead meshes and textures
 * come through GpuReleaseQueue, and beginFrame() deletes their GL objects.
 */
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <SDL.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/BuiltinShaders.h"

namespace engine {

namespace {
// Render targets are few (models shown in the UI); a view with no draws still clears.
constexpr size_t kReservedDraws = 4096;
}  // namespace

// Fails with a message if there is no current context or the shader does not build. On success the
// caller owns the renderer.
Result<std::unique_ptr<GlRenderer>> GlRenderer::create(ShaderDialect dialect) {
    using R = Result<std::unique_ptr<GlRenderer>>;
    if (!SDL_GL_GetCurrentContext()) return R::failure("no current GL context");
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    auto program = ShaderProgram::build("surface", BuiltinShaders::surfaceVertex(), BuiltinShaders::surfaceFragment(), dialect);
    if (!program) return R::failure(program.error());
    r->program_ = std::move(*program);
    const ShaderProgram& p = r->program_;
    // Filled by position, so the names must follow the order of the fields in Uniforms. All the
    // fields are ints: two swapped names would still compile and send values to the wrong uniform.
    r->u_ = {p.uniform("uModel"),     p.uniform("uViewProjection"), p.uniform("uNormalMatrix"),
             p.uniform("uUvTransform"), p.uniform("uColor"),        p.uniform("uTexture"),
             p.uniform("uLit"),       p.uniform("uLightDirection"), p.uniform("uLightColor"),
             p.uniform("uAmbient"),   p.uniform("uFog"),            p.uniform("uFogColor"),
             p.uniform("uFogRange"),  p.uniform("uEye")};

    // One opaque white pixel, bound whenever a material has no usable texture, so the sampler
    // still has something defined to read.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &r->whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, r->whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    r->items_.reserve(kReservedDraws);
    // Comes after the last step that can fail. From here on dying meshes queue their ids, and
    // releasePending() has to drain them each frame.
    GpuReleaseQueue::setCollecting(true);
    Log::info(std::string("GlRenderer: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", GL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return r;
}

// The GL context must still be current here. Collecting stops first, so meshes that outlive the
// renderer no longer queue ids that nobody would take.
GlRenderer::~GlRenderer() {
    GpuReleaseQueue::setCollecting(false);
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [id, t] : textures_) {
        glDeleteTextures(1, &t.texture);
        // Only render targets have a framebuffer and a depth buffer; for other textures both names
        // stay 0.
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

// Deletes the GL objects of everything posted since the last call. released_ is a member so that
// its storage is swapped back and forth with the queue instead of being allocated anew.
void GlRenderer::releasePending() {
    GpuReleaseQueue::take(released_);
    for (const auto& e : released_) {
        if (e.kind == GpuReleaseQueue::Kind::Mesh) {
            auto it = meshes_.find(e.id);
            // A mesh that died without ever being drawn has no GL objects, so its id is not in the
            // map.
            if (it == meshes_.end()) continue;
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            meshes_.erase(it);
        } else {
            auto it = textures_.find(e.id);
            if (it == textures_.end()) continue;
            glDeleteTextures(1, &it->second.texture);
            if (it->second.framebuffer) glDeleteFramebuffers(1, &it->second.framebuffer);
            if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
            textures_.erase(it);
        }
    }
}

// Must run before the first view: the size given here scales the viewports of views drawn to the
// window, and readPixels() reads that same area.
void GlRenderer::beginFrame(int width, int height) {
    width_ = width;
    height_ = height;
    stats_ = {};
    releasePending();
}

// Binds and clears the target of the view. The view is copied because endView() needs its matrices
// and eye later. A view still open is finished first, so its queued draws are not lost.
void GlRenderer::beginView(const RenderView& view) {
    if (inView_) endView();
    view_ = view;
    inView_ = true;
    items_.clear();
    ++stats_.views;

    int targetW = width_, targetH = height_;
    if (view.target && view.target->isRenderTarget()) {
        // The upload creates the framebuffer on first use. It must come before the bind below,
        // since uploading a render target leaves framebuffer 0 bound.
        GpuTexture& t = upload(*view.target);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        targetW = view.target->width();
        targetH = view.target->height();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // The viewport is given in fractions of the target, and GL counts y from the bottom. On a
    // 1280x720 target, (0.5, 0, 0.5, 1) gives x 640, y 0, w 640, h 720: the right half.
    int x = int(view.viewport.x * float(targetW)), y = int(view.viewport.y * float(targetH));
    int w = int(view.viewport.z * float(targetW)), h = int(view.viewport.w * float(targetH));
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor. Without it, clearing a small view would
    // wipe the whole target, including views already drawn there.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    GLbitfield clear = 0;
    if (view.clearColor) {
        glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clearDepth) {
        // glClear also obeys the depth mask: with writes off the depth buffer would keep its old
        // values.
        glDepthMask(GL_TRUE);
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
}

// Only queues; GL is not touched until endView(). Calls outside a view and meshes without indices
// are ignored. The distance runs from the eye to the centre of the mesh's bounds in world space,
// so a large transparent mesh is sorted by its middle, not its nearest point.
void GlRenderer::draw(const Mesh& mesh, const Material& material, const glm::mat4& model) {
    if (!inView_ || mesh.indices().empty()) return;
    glm::vec3 centre = glm::vec3(model * glm::vec4(mesh.bounds().center(), 1.0f));
    // The queue length before the push serves as the sequence number: the third draw of a view
    // gets order 2.
    items_.push_back({&mesh, &material, model, glm::length(centre - view_.eye), uint32_t(items_.size())});
}

// Sorts and draws what the view has queued. A second call returns at once because inView_ is
// already false, so beginView() and endFrame() can call it for a view left open.
void GlRenderer::endView() {
    if (!inView_) return;
    inView_ = false;
    // Opaque first, grouped by material and mesh to save state changes; then transparent ones
    // far to near so blending composes.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        bool ta = a.material->isTransparent(), tb = b.material->isTransparent();
        // Decided before renderQueue, so a queue number orders draws only within their own group:
        // an opaque item in queue 5 still precedes a transparent one in queue 0.
        if (ta != tb) return !ta;
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        if (ta) {
            if (a.distance != b.distance) return a.distance > b.distance;
        } else {
            if (a.material != b.material) return a.material->drawOrder() < b.material->drawOrder();
            if (a.mesh->id() != b.mesh->id()) return a.mesh->id() < b.mesh->id();
        }
        // std::sort may reorder equal items. The sequence number is unique within a view, so ties
        // keep the order of the draw() calls and the picture does not flicker between frames.
        return a.order < b.order;
    });

    glUseProgram(program_.handle());
    glm::mat4 viewProjection = view_.projection * view_.view;
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glm::vec3 dir = lighting_.lightDirection;
    // Normalizing a zero vector would give NaN, so an unset direction falls back to light shining
    // straight down.
    dir = glm::length(dir) > 0 ? glm::normalize(dir) : glm::vec3(0, -1, 0);
    glUniform3fv(u_.lightDirection, 1, glm::value_ptr(dir));
    glUniform3fv(u_.lightColor, 1, glm::value_ptr(lighting_.lightColor));
    glUniform3fv(u_.ambient, 1, glm::value_ptr(lighting_.ambient));
    glUniform3fv(u_.fogColor, 1, glm::value_ptr(lighting_.fogColor));
    glUniform2f(u_.fogRange, lighting_.fogStart, lighting_.fogEnd);
    glUniform3fv(u_.eye, 1, glm::value_ptr(view_.eye));
    // The sampler reads unit 0, and making unit 0 active sends the texture binds in drawItem()
    // there too.
    glUniform1i(u_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a later draw at exactly the same depth wins, so the sort order above decides
    // which of two coinciding faces is seen.
    glDepthFunc(GL_LEQUAL);
    // Front faces are counter-clockwise, the order in which MeshPrimitives emits its triangles.
    // Changing one without the other would cull the visible sides.
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);

    for (const DrawItem& item : items_) drawItem(item);

    // The last item may have been transparent, which leaves depth writes off and blending on. Both
    // are put back so the next code to use GL does not inherit them.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Drops the pointers now, since the meshes and materials may die once the view is over.
    items_.clear();
}

// Expects the program and the uniforms of the view to be set by endView(). It sets blending,
// culling, depth test and texture for every item, so nothing carries over from the item before.
void GlRenderer::drawItem(const DrawItem& item) {
    const Material& m = *item.material;
    GpuMesh& gpu = upload(*item.mesh);
    // Also covers a mesh that upload() rejected for bad indices.
    if (gpu.count == 0) return;

    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    // Normals need the inverse transpose to stay at right angles to the surface under uneven
    // scale: a model scaled by (2, 1, 1) scales its normals by (0.5, 1, 1).
    glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(u_.uvTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
    glUniform4fv(u_.color, 1, glm::value_ptr(m.color));
    bool lines = item.mesh->topology() == Topology::Lines;
    glUniform1i(u_.lit, (m.shading == Shading::Lit && !lines) ? 1 : 0);
    glUniform1i(u_.fog, (m.fog && lighting_.fog) ? 1 : 0);

    // A render target has its pixels on the GPU only, so it is accepted without looking at its
    // image. A texture whose image is empty falls back to white.
    if (m.texture && (m.texture->isRenderTarget() || !m.texture->image().empty()))
        glBindTexture(GL_TEXTURE_2D, upload(*m.texture).texture);
    else
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);

    if (m.doubleSided || lines) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    // With the test off GL writes no depth either, whatever mask is set below.
    if (m.depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    switch (m.blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            // Source 1.0 with alpha 0.25 over 0.4 gives 0.25 + 0.75 * 0.4 = 0.55. Depth writes are
            // off, so transparent items are hidden by opaque ones but do not hide each other.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            // The background keeps its full weight, so this can only brighten: the same 1.0 at
            // alpha 0.25 over 0.4 gives 0.65.
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
    glBindVertexArray(gpu.vao);
    // The null pointer means offset 0 in the index buffer that the vertex array remembers.
    glDrawElements(lines ? GL_LINES : GL_TRIANGLES, gpu.count, GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    stats_.triangles += item.mesh->triangleCount();
}

// Returns the GL copy of the mesh, refreshed if its version has moved on. A new entry has version
// 0 while mesh versions start at 1, so the first call always uploads.
GlRenderer::GpuMesh& GlRenderer::upload(const Mesh& mesh) {
    GpuMesh& g = meshes_[mesh.id()];
    if (g.version == mesh.version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        // The vertex array records the attribute layout and the index buffer binding, so this
        // setup runs once per mesh.
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        auto stride = GLsizei(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    } else {
        glBindVertexArray(g.vao);
        // The array buffer binding is not part of the vertex array, so it has to be bound again
        // before the data calls below.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    }
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    // Grow-only buffers: meshes rebuilt every frame reuse their storage.
    if (v.size() > g.vertexCapacity) {
        // With room for 100 vertices, a rebuild to 60 overwrites the front of the buffer, and one
        // to 120 allocates anew and raises the capacity to 120.
        g.vertexCapacity = v.size();
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(Vertex)), v.data(), GL_DYNAMIC_DRAW);
    } else if (!v.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(v.size() * sizeof(Vertex)), v.data());
    }
    if (i.size() > g.indexCapacity) {
        g.indexCapacity = i.size();
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(i.size() * sizeof(uint32_t)), i.data(), GL_DYNAMIC_DRAW);
    } else if (!i.empty()) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(i.size() * sizeof(uint32_t)), i.data());
    }
    // Indices past the vertex array would read garbage on the GPU: draw nothing instead.
    bool valid = std::all_of(i.begin(), i.end(), [&](uint32_t index) { return index < v.size(); });
    if (!valid) Log::error("GlRenderer: mesh " + mesh.name() + " has an index past its vertices; not drawn");
    // The version is recorded for a rejected mesh too, so the error is logged once per change
    // instead of every frame.
    g.count = valid ? int(i.size()) : 0;
    g.version = mesh.version();
    return g;
}

// Same caching by id and version as for meshes. A render target gets empty storage plus a
// framebuffer with its own depth buffer; other textures get the pixels of their image.
GlRenderer::GpuTexture& GlRenderer::upload(const Texture& texture) {
    GpuTexture& g = textures_[texture.id()];
    if (g.version == texture.version()) return g;
    if (!g.texture) glGenTextures(1, &g.texture);
    glBindTexture(GL_TEXTURE_2D, g.texture);
    GLint filter = texture.filter() == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.isRenderTarget()) {
        // No pixels are passed: the content comes from the views drawn into it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!g.framebuffer) glGenFramebuffers(1, &g.framebuffer);
        if (!g.depth) glGenRenderbuffers(1, &g.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
        glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::error("GlRenderer: render target " + texture.name() + " is incomplete");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        const Image& image = texture.image();
        // PNG rows run top-down; GL's first row is the bottom one, so flip into a scratch copy.
        std::vector<uint8_t> flipped(image.pixels().size());
        // Bytes in one RGBA row. With 4 rows, source row 0 is copied to row 3 and row 3 to row 0.
        size_t row = size_t(image.width()) * 4;
        for (int y = 0; y < image.height(); ++y)
            std::copy_n(&image.pixels()[size_t(y) * row], row, &flipped[size_t(image.height() - 1 - y) * row]);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        // Road and building textures are seen at a slant far down the street: without mipmaps
        // they shimmer as the camera moves.
        if (texture.filter() == TextureFilter::Linear) {
            // Built from level 0, so it must follow the pixel upload. The filter that reads the
            // levels replaces the plain one set above; magnification has no use for mipmaps.
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        }
    }
    g.version = texture.version();
    return g;
}

// Closes a view left open so that its draws are counted in the figures kept for this frame.
// Swapping the buffers is left to the caller.
void GlRenderer::endFrame() {
    if (inView_) endView();
    lastStats_ = stats_;
}

// Reads the back buffer at the size given to beginFrame(). Call it before the buffers are swapped,
// because the content of the back buffer is undefined afterwards.
Result<Image> GlRenderer::readPixels() {
    if (width_ <= 0 || height_ <= 0) return Result<Image>::failure("no frame has been drawn yet");
    Image image(width_, height_);
    std::vector<uint8_t> raw(image.pixels().size());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL returns the bottom row first while Image starts at the top, so the copy reverses the
    // rows, as the texture upload does.
    size_t row = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::copy_n(&raw[size_t(y) * row], row, &image.pixels()[size_t(height_ - 1 - y) * row]);
    return image;
}

}  // namespace engine
