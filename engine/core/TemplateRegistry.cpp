/*
 * Turns a JSON description into a tree of GameObjects by recursion, finding each component's
 * loader by type name in one shared table. build creates the root, has buildInto fill it and
 * destroys it if any step fails; instantiate builds such a prototype, copies it into a live object
 * and destroys the prototype. A loader must be registered before a template naming its type is
 * built, or the build fails.
 */
#include "engine/core/TemplateRegistry.h"

#include <map>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// A local static is made on first use, so loaders can be registered from other static initialisers
// whatever their order. std::less<> lets a string_view be looked up without making a string.
std::map<std::string, TemplateRegistry::Loader, std::less<>>& loaders() {
    static std::map<std::string, TemplateRegistry::Loader, std::less<>> m;
    return m;
}

// A field read in buildInto must also be listed here, or the check at its top refuses it as
// unknown.
const char* const kObjectFields[] = {"name", "position", "rotation", "scale", "layer",
                                     "tag",  "active",   "components", "children"};

// Fills o in a fixed order: transform, layer, tag, active, components, then children. A loader
// therefore sees the object's own settings but none of its template children. A failure returns at
// once and leaves o partly filled; build does the clearing up.
Status buildInto(GameObject& o, const nlohmann::json& j, const std::string& where) {
    if (!j.is_object()) return Status::failure(where + ": an object must be a JSON object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* f : kObjectFields) known = known || key == f;
        if (!known) return Status::failure(where + ": unknown field '" + key + "'");
    }
    // An absent field takes its fallback: zero for position and rotation, one for scale. All three
    // are read before the transform is touched.
    auto pos = TemplateRegistry::readVec3(j, "position", glm::vec3(0));
    if (!pos) return Status::failure(where + ": " + pos.error());
    auto rot = TemplateRegistry::readVec3(j, "rotation", glm::vec3(0));
    if (!rot) return Status::failure(where + ": " + rot.error());
    auto scale = TemplateRegistry::readVec3(j, "scale", glm::vec3(1));
    if (!scale) return Status::failure(where + ": " + scale.error());
    o.transform().setLocalPositionAndRotation(*pos, Transform::eulerToQuat(*rot));
    o.transform().setLocalScale(*scale);
    if (j.contains("layer")) {
        if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 || j["layer"].get<int>() > 31)
            return Status::failure(where + ": field 'layer' must be an integer 0-31");
        o.setLayer(j["layer"].get<int>());
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) return Status::failure(where + ": field 'tag' must be text");
        o.setTag(j["tag"].get<std::string>());
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return Status::failure(where + ": field 'active' must be true or false");
        o.setActive(j["active"].get<bool>());
    }
    if (j.contains("components")) {
        const auto& list = j["components"];
        if (!list.is_array()) return Status::failure(where + ": field 'components' must be a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const auto& c = list[i];
            // For the first component of "Bus" from the source "bus.json" this is "bus.json: Bus:
            // components[0]".
            const std::string cw = where + ": components[" + std::to_string(i) + "]";
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                return Status::failure(cw + ": field 'type' is missing");
            const std::string type = c["type"].get<std::string>();
            auto it = loaders().find(type);
            if (it == loaders().end()) return Status::failure(cw + ": unknown component type '" + type + "'");
            // The loader gets the whole entry, "type" included, which is why TemplateFields::only
            // lets that key through.
            Status s = it->second(o, c);
            if (!s) return Status::failure(cw + " (" + type + "): " + s.error());
        }
    }
    if (j.contains("children")) {
        const auto& list = j["children"];
        if (!list.is_array()) return Status::failure(where + ": field 'children' must be a list");
        for (const auto& child : list) {
            // The name is needed before the child has been checked, both to create it and for the
            // error path. A child that isn't an object is called "GameObject" here and refused by
            // the call below.
            const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                         ? child["name"].get<std::string>()
                                         : std::string("GameObject");
            // Attached before it is filled, so a child that fails is already under its parent when
            // the root is destroyed.
            GameObject* c = GameObject::create(name, &o.transform());
            Status s = buildInto(*c, child, where + "/" + name);
            // The message already carries the full path, such as "bus.json: Bus/Wheel: ...", so it
            // goes up unchanged.
            if (!s) return s;
        }
    }
    return success();
}

// Accepts any JSON value, since build needs a root to fill before buildInto has checked that the
// template is an object.
std::string rootName(const nlohmann::json& j) {
    return j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                         : std::string("GameObject");
}
}  // namespace

void TemplateRegistry::registerComponent(std::string type, Loader loader) { loaders()[std::move(type)] = std::move(loader); }

bool TemplateRegistry::hasComponent(std::string_view type) { return loaders().count(type) != 0; }

Result<glm::vec3> TemplateRegistry::readVec3(const nlohmann::json& j, std::string_view field, glm::vec3 fallback) {
    auto it = j.find(field);
    if (it == j.end()) return fallback;
    const auto& v = *it;
    // The size is tested before the elements are indexed, and their types before get, which would
    // throw on text.
    if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
        return Result<glm::vec3>::failure("field '" + std::string(field) + "' must be [x, y, z] numbers");
    return glm::vec3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
}

Result<GameObject*> TemplateRegistry::build(const nlohmann::json& json, std::string_view source) {
    const std::string name = rootName(json);
    // Made as an asset from the start, so nothing in it wakes while it is built.
    GameObject* root = Engine::get().createObject(name, true);
    Status s = buildInto(*root, json, std::string(source) + ": " + name);
    if (!s) {
        GameObject::destroyImmediate(root);
        return Result<GameObject*>::failure(s.error());
    }
    root->markAsAsset();
    return root;
}

Result<GameObject*> TemplateRegistry::instantiate(const nlohmann::json& json, std::string_view source,
                                                  Transform* parent) {
    auto proto = build(json, source);
    if (!proto) return proto;
    // The copy is taken while the prototype still exists; only then can the prototype go.
    GameObject* live = GameObject::instantiate(**proto, parent);
    GameObject::destroyImmediate(*proto);
    return live;
}

}  // namespace engine
