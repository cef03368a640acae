/*
 * Builds MeshRenderer and Camera components, with their meshes and materials, from template JSON.
 * registerTypes() hands the two loaders to the template registry, which finds them by component
 * name. A loader checks its fields through TemplateFields, which gathers problems in a status, and
 * adds the component once that status and its own checks have passed. Meshes given as a string
 * come from RenderAssets, while those given as an object are built here and kept in a cache of
 * their own. A failure is passed upwards with the field's name in front.
 */
#include "engine/render/RenderTemplates.h"

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateFields.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Colours are written "#RRGGBB(AA)" by hand or [r, g, b(, a)] by the model generators.
void readColor(TemplateFields& f, const char* field, glm::vec4& out) {
    // out is written once the whole colour has been read, so a bad value leaves the default in
    // place. Starting from vec4(1) makes [1, 0.5, 0] opaque.
    const json& j = f.j;
    if (!j.contains(field)) return;
    if (j[field].is_string()) {
        auto c = Color::parseHex(j[field].get<std::string>());
        if (!c) {
            f.fail(field, ": " + c.error());
            return;
        }
        out = *c;
        return;
    }
    if (j[field].is_array() && (j[field].size() == 3 || j[field].size() == 4)) {
        glm::vec4 c(1);
        for (size_t i = 0; i < j[field].size(); ++i) {
            // A non-number leaves the loop and falls through to the shared error below.
            if (!j[field][i].is_number()) break;
            c[int(i)] = j[field][i].get<float>();
            if (i + 1 == j[field].size()) {
                out = c;
                return;
            }
        }
    }
    f.fail(field, "must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1");
}

// Meshes with parameters are cached by their JSON so two identical ramps share one mesh.
std::map<std::string, std::shared_ptr<Mesh>>& shapedMeshes() {
    static std::map<std::string, std::shared_ptr<Mesh>> m;
    return m;
}

// Mesh and material are both read before addComponent, so a failed load leaves the object without
// a half-made renderer.
Status loadMeshRenderer(GameObject& o, const json& j) {
    TemplateFields f(j);
    f.only({"mesh", "material", "enabled"});
    bool enabled = true;
    f.boolean("enabled", enabled);
    if (!f.status) return f.status;
    if (!j.contains("mesh")) return Status::failure("field 'mesh' is missing");
    auto mesh = RenderTemplates::readMesh(j["mesh"]);
    if (!mesh) return Status::failure("field 'mesh': " + mesh.error());
    // A missing material is read as an empty object, which yields a new Material with default
    // settings.
    auto material = RenderTemplates::readMaterial(j.contains("material") ? j["material"] : json::object());
    if (!material) return Status::failure("field 'material': " + material.error());
    auto* r = o.addComponent<MeshRenderer>(*mesh, *material);
    r->setEnabled(enabled);
    return success();
}

Status loadCamera(GameObject& o, const json& j) {
    TemplateFields f(j);
    f.only({"fieldOfView", "near", "far", "orthographic", "size", "depth", "clear", "background", "viewport",
            "cullingMask", "enabled"});
    // A scratch camera supplies the defaults and receives the values, so the object is not touched
    // until every check has passed. A new field has to be added in three places: the list of
    // allowed names, the reads, and the copy at the end.
    Camera c;
    bool enabled = true;
    f.number("fieldOfView", c.fieldOfView, 1, 179);
    f.number("near", c.nearClipPlane, 0.0001f, 1e6f);
    f.number("far", c.farClipPlane, 0.001f, 1e7f);
    f.boolean("orthographic", c.orthographic);
    f.number("size", c.orthographicSize, 0.0001f, 1e6f);
    f.number("depth", c.depth, -1e6f, 1e6f);
    f.choice("clear", c.clearFlags,
             {{"color", CameraClear::Color}, {"depth", CameraClear::DepthOnly}, {"nothing", CameraClear::Nothing}});
    readColor(f, "background", c.backgroundColor);
    f.vec("viewport", c.viewportRect);
    f.boolean("enabled", enabled);
    if (!f.status) return f.status;
    // Checked after both reads, so it also catches a given 'near' that lies beyond the default
    // 'far'. Equal values are refused too.
    if (c.farClipPlane <= c.nearClipPlane) return Status::failure("field 'far' must be beyond 'near'");
    if (j.contains("cullingMask")) {
        // The unsigned test turns away negative and fractional numbers. The range is compared in
        // 64 bits because narrowing first would turn 4294967296 into 0 and hide all layers.
        if (!j["cullingMask"].is_number_unsigned() || j["cullingMask"].get<uint64_t>() > 0xFFFFFFFFull) return Status::failure("field 'cullingMask' must be a whole number of layer bits");
        c.cullingMask = j["cullingMask"].get<uint32_t>();
    }
    auto* cam = o.addComponent<Camera>();
    cam->fieldOfView = c.fieldOfView;
    cam->nearClipPlane = c.nearClipPlane;
    cam->farClipPlane = c.farClipPlane;
    cam->orthographic = c.orthographic;
    cam->orthographicSize = c.orthographicSize;
    cam->depth = c.depth;
    cam->clearFlags = c.clearFlags;
    cam->backgroundColor = c.backgroundColor;
    cam->viewportRect = c.viewportRect;
    cam->cullingMask = c.cullingMask;
    cam->setEnabled(enabled);
    return success();
}

}  // namespace

// Accepts a string, meaning a primitive name or model path, or an object that sets a primitive's
// dimensions. Each branch below lists its own allowed fields, and a mesh is generated if they all
// pass, so sizes and segment counts outside the ranges do not reach MeshPrimitives.
Result<std::shared_ptr<Mesh>> RenderTemplates::readMesh(const json& j) {
    using R = Result<std::shared_ptr<Mesh>>;
    if (j.is_string()) return RenderAssets::mesh(j.get<std::string>());
    if (!j.is_object() || !j.contains("primitive") || !j["primitive"].is_string())
        return R::failure("must be a primitive name, a model path or {\"primitive\": ...}");
    const std::string kind = j["primitive"].get<std::string>();
    // dump() writes object keys in sorted order, so the order of fields in the template does not
    // matter. The key is still text: a box with size [1, 1, 1] and a box without a size get
    // separate entries.
    const std::string key = j.dump();
    if (auto it = shapedMeshes().find(key); it != shapedMeshes().end()) return it->second;

    std::shared_ptr<Mesh> mesh;
    TemplateFields f(j);
    if (kind == "box" || kind == "cube" || kind == "wedge" || kind == "ramp") {
        glm::vec3 size(1);
        f.only({"primitive", "size"});
        f.vec("size", size);
        if (f.status) mesh = (kind == "box" || kind == "cube") ? MeshPrimitives::box(size) : MeshPrimitives::wedge(size);
    } else if (kind == "cylinder") {
        float radius = 0.5f, height = 1;
        int segments = 16;
        f.only({"primitive", "radius", "height", "segments"});
        f.number("radius", radius, 1e-4f, 1e4f);
        f.number("height", height, 1e-4f, 1e4f);
        // Three sides are the fewest that enclose a volume; the open half pipe below accepts two.
        f.integer("segments", segments, 3, 256);
        if (f.status) mesh = MeshPrimitives::cylinder(radius, height, segments);
    } else if (kind == "halfpipe" || kind == "halfPipe") {
        float radius = 2, thickness = 0.25f, length = 4;
        int segments = 12;
        f.only({"primitive", "radius", "thickness", "length", "segments"});
        f.number("radius", radius, 1e-4f, 1e4f);
        f.number("thickness", thickness, 1e-4f, 1e4f);
        f.number("length", length, 1e-4f, 1e4f);
        f.integer("segments", segments, 2, 256);
        if (f.status) mesh = MeshPrimitives::halfPipe(radius, thickness, length, segments);
    } else if (kind == "quad" || kind == "plane") {
        float width = 1, height = 1, depth = 1;
        const bool quad = kind == "quad";
        // A quad takes width and height, a plane width and depth. The unused one of the three is
        // refused as a field and its variable is not passed on.
        f.only({"primitive", "width", quad ? "height" : "depth"});
        f.number("width", width, 1e-4f, 1e5f);
        f.number("height", height, 1e-4f, 1e5f);
        f.number("depth", depth, 1e-4f, 1e5f);
        if (f.status) mesh = quad ? MeshPrimitives::quad(width, height) : MeshPrimitives::plane(width, depth);
    } else if (kind == "sphere") {
        float radius = 0.5f;
        int segments = 16, rings = 8;
        f.only({"primitive", "radius", "segments", "rings"});
        f.number("radius", radius, 1e-4f, 1e4f);
        f.integer("segments", segments, 3, 256);
        f.integer("rings", rings, 2, 256);
        if (f.status) mesh = MeshPrimitives::sphere(radius, segments, rings);
    } else {
        return R::failure("unknown primitive '" + kind + "'");
    }
    // Returning before the store keeps failures, whose mesh is null, out of the cache.
    if (!f.status) return R::failure(f.status.error());
    shapedMeshes()[key] = mesh;
    return mesh;
}

// Makes a new Material on each call, with no cache, so two templates with identical JSON can be
// recoloured independently. Copies made from one template share theirs.
Result<std::shared_ptr<Material>> RenderTemplates::readMaterial(const json& j) {
    using R = Result<std::shared_ptr<Material>>;
    if (!j.is_object()) return R::failure("must be an object");
    TemplateFields f(j);
    f.only({"name", "color", "texture", "shading", "blend", "fog", "doubleSided", "depthTest", "textureScale",
            "textureOffset", "renderQueue"});
    auto m = std::make_shared<Material>();
    readColor(f, "color", m->color);
    f.choice("shading", m->shading, {{"lit", Shading::Lit}, {"unlit", Shading::Unlit}});
    f.choice("blend", m->blend,
             {{"opaque", BlendMode::Opaque}, {"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}});
    f.boolean("fog", m->fog);
    f.boolean("doubleSided", m->doubleSided);
    f.boolean("depthTest", m->depthTest);
    f.vec("textureScale", m->textureScale);
    f.vec("textureOffset", m->textureOffset);
    f.integer("renderQueue", m->renderQueue, -100000, 100000);
    f.text("name", m->name);
    // Checked before the texture is looked up, so a material with bad fields does not load an
    // image.
    if (!f.status) return R::failure(f.status.error());
    if (j.contains("texture")) {
        if (!j["texture"].is_string()) return R::failure("field 'texture' must be a resource path");
        // The texture itself comes from the shared cache, so materials naming the same path use
        // one Texture.
        auto t = RenderAssets::texture(j["texture"].get<std::string>());
        if (!t) return R::failure("field 'texture': " + t.error());
        m->texture = *t;
    }
    return m;
}

// Call this before loading templates that use these components. The strings are the component
// names templates must use.
void RenderTemplates::registerTypes() {
    TemplateRegistry::registerComponent("MeshRenderer", loadMeshRenderer);
    TemplateRegistry::registerComponent("Camera", loadCamera);
}

}  // namespace engine
