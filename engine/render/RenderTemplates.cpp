#include "engine/render/RenderTemplates.h"

#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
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

Status onlyFields(const json& j, std::initializer_list<const char*> allowed) {
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* f : allowed) known = known || key == f;
        if (!known) return Status::failure("unknown field '" + key + "'");
    }
    return success();
}

Status readFloat(const json& j, const char* field, float& out, float min, float max) {
    if (!j.contains(field)) return success();
    if (!j[field].is_number() || j[field].get<double>() < min || j[field].get<double>() > max)
        return Status::failure("field '" + std::string(field) + "' must be a number from " + std::to_string(min) +
                               " to " + std::to_string(max));
    out = j[field].get<float>();
    return success();
}

Status readInt(const json& j, const char* field, int& out, int min, int max) {
    if (!j.contains(field)) return success();
    if (!j[field].is_number_integer() || j[field].get<int64_t>() < min || j[field].get<int64_t>() > max)
        return Status::failure("field '" + std::string(field) + "' must be a whole number from " + std::to_string(min) +
                               " to " + std::to_string(max));
    out = j[field].get<int>();
    return success();
}

Status readBool(const json& j, const char* field, bool& out) {
    if (!j.contains(field)) return success();
    if (!j[field].is_boolean()) return Status::failure("field '" + std::string(field) + "' must be true or false");
    out = j[field].get<bool>();
    return success();
}

Status readColor(const json& j, const char* field, glm::vec4& out) {
    if (!j.contains(field)) return success();
    if (j[field].is_string()) {
        auto c = Color::parseHex(j[field].get<std::string>());
        if (!c) return Status::failure("field '" + std::string(field) + "': " + c.error());
        out = *c;
        return success();
    }
    if (j[field].is_array() && (j[field].size() == 3 || j[field].size() == 4)) {
        glm::vec4 c(1);
        for (size_t i = 0; i < j[field].size(); ++i) {
            if (!j[field][i].is_number()) break;
            c[int(i)] = j[field][i].get<float>();
            if (i + 1 == j[field].size()) {
                out = c;
                return success();
            }
        }
    }
    return Status::failure("field '" + std::string(field) + "' must be \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)] in 0..1");
}

Status readVec2(const json& j, const char* field, glm::vec2& out) {
    if (!j.contains(field)) return success();
    const json& v = j[field];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        return Status::failure("field '" + std::string(field) + "' must be [x, y] numbers");
    out = {v[0].get<float>(), v[1].get<float>()};
    return success();
}

Status readVec4(const json& j, const char* field, glm::vec4& out) {
    if (!j.contains(field)) return success();
    const json& v = j[field];
    bool ok = v.is_array() && v.size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = v[i].is_number();
    if (!ok) return Status::failure("field '" + std::string(field) + "' must be [x, y, width, height] numbers");
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    return success();
}

template <typename E>
Status readChoice(const json& j, const char* field, E& out, std::initializer_list<std::pair<const char*, E>> choices) {
    if (!j.contains(field)) return success();
    std::string names;
    if (j[field].is_string()) {
        const std::string v = j[field].get<std::string>();
        for (const auto& [name, value] : choices)
            if (v == name) {
                out = value;
                return success();
            }
    }
    for (const auto& [name, value] : choices) names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
    return Status::failure("field '" + std::string(field) + "' must be one of " + names);
}

// Meshes with parameters are cached by their JSON so two identical ramps share one mesh.
std::map<std::string, std::shared_ptr<Mesh>>& shapedMeshes() {
    static std::map<std::string, std::shared_ptr<Mesh>> m;
    return m;
}

Status loadMeshRenderer(GameObject& o, const json& j) {
    if (Status s = onlyFields(j, {"type", "mesh", "material", "enabled"}); !s) return s;
    if (!j.contains("mesh")) return Status::failure("field 'mesh' is missing");
    auto mesh = RenderTemplates::readMesh(j["mesh"]);
    if (!mesh) return Status::failure("field 'mesh': " + mesh.error());
    auto material = RenderTemplates::readMaterial(j.contains("material") ? j["material"] : json::object());
    if (!material) return Status::failure("field 'material': " + material.error());
    bool enabled = true;
    if (Status s = readBool(j, "enabled", enabled); !s) return s;
    auto* r = o.addComponent<MeshRenderer>(*mesh, *material);
    r->setEnabled(enabled);
    return success();
}

Status loadCamera(GameObject& o, const json& j) {
    if (Status s = onlyFields(j, {"type", "fieldOfView", "near", "far", "orthographic", "size", "depth", "clear",
                                  "background", "viewport", "cullingMask", "enabled"});
        !s)
        return s;
    Camera c;
    bool enabled = true;
    Status checks[] = {
        readFloat(j, "fieldOfView", c.fieldOfView, 1, 179),
        readFloat(j, "near", c.nearClipPlane, 0.0001f, 1e6f),
        readFloat(j, "far", c.farClipPlane, 0.001f, 1e7f),
        readBool(j, "orthographic", c.orthographic),
        readFloat(j, "size", c.orthographicSize, 0.0001f, 1e6f),
        readFloat(j, "depth", c.depth, -1e6f, 1e6f),
        readChoice(j, "clear", c.clearFlags,
                   {{"color", CameraClear::Color}, {"depth", CameraClear::DepthOnly}, {"nothing", CameraClear::Nothing}}),
        readColor(j, "background", c.backgroundColor),
        readVec4(j, "viewport", c.viewportRect),
        readBool(j, "enabled", enabled),
    };
    for (const Status& s : checks)
        if (!s) return s;
    if (c.farClipPlane <= c.nearClipPlane) return Status::failure("field 'far' must be beyond 'near'");
    if (j.contains("cullingMask")) {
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

Result<std::shared_ptr<Mesh>> RenderTemplates::readMesh(const json& j) {
    using R = Result<std::shared_ptr<Mesh>>;
    if (j.is_string()) return RenderAssets::mesh(j.get<std::string>());
    if (!j.is_object() || !j.contains("primitive") || !j["primitive"].is_string())
        return R::failure("must be a primitive name, a model path or {\"primitive\": ...}");
    const std::string kind = j["primitive"].get<std::string>();
    const std::string key = j.dump();
    if (auto it = shapedMeshes().find(key); it != shapedMeshes().end()) return it->second;

    std::shared_ptr<Mesh> mesh;
    Status s = success();
    auto all = [&](std::initializer_list<Status> list) {
        for (const Status& x : list)
            if (!x) {
                s = x;
                return false;
            }
        return true;
    };
    if (kind == "box" || kind == "cube" || kind == "wedge" || kind == "ramp") {
        auto size = TemplateRegistry::readVec3(j, "size", glm::vec3(1));
        if (!size) return R::failure(size.error());
        if (Status f = onlyFields(j, {"primitive", "size"}); !f) return R::failure(f.error());
        mesh = (kind == "box" || kind == "cube") ? MeshPrimitives::box(*size) : MeshPrimitives::wedge(*size);
    } else if (kind == "cylinder") {
        float radius = 0.5f, height = 1;
        int segments = 16;
        if (all({onlyFields(j, {"primitive", "radius", "height", "segments"}), readFloat(j, "radius", radius, 1e-4f, 1e4f),
                 readFloat(j, "height", height, 1e-4f, 1e4f), readInt(j, "segments", segments, 3, 256)}))
            mesh = MeshPrimitives::cylinder(radius, height, segments);
    } else if (kind == "halfpipe" || kind == "halfPipe") {
        float radius = 2, thickness = 0.25f, length = 4;
        int segments = 12;
        if (all({onlyFields(j, {"primitive", "radius", "thickness", "length", "segments"}),
                 readFloat(j, "radius", radius, 1e-4f, 1e4f), readFloat(j, "thickness", thickness, 1e-4f, 1e4f),
                 readFloat(j, "length", length, 1e-4f, 1e4f), readInt(j, "segments", segments, 2, 256)}))
            mesh = MeshPrimitives::halfPipe(radius, thickness, length, segments);
    } else if (kind == "quad" || kind == "plane") {
        float width = 1, height = 1, depth = 1;
        const bool quad = kind == "quad";
        if (all({onlyFields(j, {"primitive", "width", quad ? "height" : "depth"}), readFloat(j, "width", width, 1e-4f, 1e5f),
                 readFloat(j, "height", height, 1e-4f, 1e5f), readFloat(j, "depth", depth, 1e-4f, 1e5f)}))
            mesh = quad ? MeshPrimitives::quad(width, height) : MeshPrimitives::plane(width, depth);
    } else if (kind == "sphere") {
        float radius = 0.5f;
        int segments = 16, rings = 8;
        if (all({onlyFields(j, {"primitive", "radius", "segments", "rings"}), readFloat(j, "radius", radius, 1e-4f, 1e4f),
                 readInt(j, "segments", segments, 3, 256), readInt(j, "rings", rings, 2, 256)}))
            mesh = MeshPrimitives::sphere(radius, segments, rings);
    } else {
        return R::failure("unknown primitive '" + kind + "'");
    }
    if (!s) return R::failure(s.error());
    shapedMeshes()[key] = mesh;
    return mesh;
}

Result<std::shared_ptr<Material>> RenderTemplates::readMaterial(const json& j) {
    using R = Result<std::shared_ptr<Material>>;
    if (!j.is_object()) return R::failure("must be an object");
    if (Status s = onlyFields(j, {"name", "color", "texture", "shading", "blend", "fog", "doubleSided", "depthTest",
                                  "textureScale", "textureOffset", "renderQueue"});
        !s)
        return R::failure(s.error());
    auto m = std::make_shared<Material>();
    Status checks[] = {
        readColor(j, "color", m->color),
        readChoice(j, "shading", m->shading, {{"lit", Shading::Lit}, {"unlit", Shading::Unlit}}),
        readChoice(j, "blend", m->blend,
                   {{"opaque", BlendMode::Opaque}, {"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}}),
        readBool(j, "fog", m->fog),
        readBool(j, "doubleSided", m->doubleSided),
        readBool(j, "depthTest", m->depthTest),
        readVec2(j, "textureScale", m->textureScale),
        readVec2(j, "textureOffset", m->textureOffset),
        readInt(j, "renderQueue", m->renderQueue, -100000, 100000),
    };
    for (const Status& s : checks)
        if (!s) return R::failure(s.error());
    if (j.contains("name")) {
        if (!j["name"].is_string()) return R::failure("field 'name' must be text");
        m->name = j["name"].get<std::string>();
    }
    if (j.contains("texture")) {
        if (!j["texture"].is_string()) return R::failure("field 'texture' must be a resource path");
        auto t = RenderAssets::texture(j["texture"].get<std::string>());
        if (!t) return R::failure("field 'texture': " + t.error());
        m->texture = *t;
    }
    return m;
}

void RenderTemplates::registerTypes() {
    TemplateRegistry::registerComponent("MeshRenderer", loadMeshRenderer);
    TemplateRegistry::registerComponent("Camera", loadCamera);
}

}  // namespace engine
