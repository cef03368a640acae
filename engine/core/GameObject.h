#pragma once
// A named node of a scene: a transform, an active flag, a layer and a tag, and components.
// The engine owns every GameObject; raw pointers stay valid until the end of the frame in
// which the object is destroyed. Code that keeps a reference across frames keeps the id and
// asks fromId(), which answers nullptr once the object is gone.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject {
public:
    static GameObject* create(std::string name = "GameObject", Transform* parent = nullptr);
    // Deferred to the end of the frame (at once when no frame is running); takes the subtree.
    static void destroy(GameObject* object);
    static void destroyImmediate(GameObject* object);
    // Deep copy of the tree. A copy of a template prototype is a live scene object.
    static GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* find(std::string_view name);
    static GameObject* fromId(uint64_t id);
    static void dontDestroyOnLoad(GameObject* object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    int layer() const { return layer_; }
    void setLayer(int layer);
    void setLayerRecursively(int layer);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool isAsset() const { return asset_; }
    bool isDestroyed() const { return destroyed_; }
    bool isPersistent() const { return persistent_; }

    template <typename T, typename... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <typename T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !asset_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (size_t i = 0; i < transform_.childCount(); ++i)
            if (T* t = transform_.child(i)->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !asset_) return;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (size_t i = 0; i < transform_.childCount(); ++i)
            transform_.child(i)->gameObject().getComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().getComponent<T>()) return c;
        return nullptr;
    }
    // For components made elsewhere (copies, the template loader).
    Component* addComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        attach(std::move(component));
        return raw;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    void removeComponent(Component* component);

    // Template prototypes: loaded once, never active, never updated, drawn or hit.
    void markAsAsset();

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    void attach(std::unique_ptr<Component> component);
    void onParentChanged() { refreshActive(); }
    // Tells every live component that this object's parent (else its list of children)
    // changed; by index, as a hook may add a component.
    void deliverHierarchyChange(bool parentChanged);
    void refreshActive();
    void deliverEnable(Component& c);
    void deliverDisable(Component& c);

    uint64_t id_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool asset_ = false;
    bool destroyed_ = false;
    bool persistent_ = false;
    size_t slot_ = 0;  // index in the engine's object list
};

}  // namespace engine
