/*
 * Creates, copies, finds and retires scene objects, and turns their active flags into component
 * callbacks. Creation, lookup and destruction go through Engine, while the parent and child links
 * live in each object's Transform. setActive, create, markAsAsset and a change of parent meet in
 * refreshActive, which works out activeInHierarchy_ from the parent down and delivers awake,
 * enable and disable. awoken_ limits awake to one call per component, and enabledState_ keeps
 * enable and disable in pairs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// transform_ receives *this while components_, tag_ and the flags are not yet constructed, so its
// constructor must not use them.
GameObject::GameObject(std::string name) : id_(0), name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name, Transform* parent) {
    GameObject* o = Engine::get().createObject(std::move(name), false);
    if (parent) o->transform_.setParent(parent, false);
    // activeInHierarchy_ starts false; under an inactive or asset parent it stays so.
    o->refreshActive();
    return o;
}

void GameObject::destroy(GameObject* object) {
    if (object && !object->destroyed_) Engine::get().requestDestroy(*object);
}

void GameObject::destroyImmediate(GameObject* object) {
    if (object) Engine::get().destroyNow(*object);
}

namespace {
GameObject* copyTree(const GameObject& src, Transform* parent, bool isRoot) {
    GameObject* o = Engine::get().createObject(src.name(), false);
    // The copy's root stays inactive while it is built, so awake runs once the whole tree
    // exists and a component can find its children there.
    if (isRoot) o->setActive(false);
    if (parent) o->transform().setParent(parent, false);
    o->transform().setLocalPositionAndRotation(src.transform().localPosition(), src.transform().localRotation());
    o->transform().setLocalScale(src.transform().localScale());
    o->setTag(src.tag());
    o->setLayer(src.layer());
    if (!isRoot) o->setActive(src.activeSelf());
    for (const auto& c : src.components()) {
        if (c->isDestroyed()) continue;
        // A component whose clone is null is left out of the copy.
        if (auto copy = c->clone()) o->addComponent(std::move(copy));
    }
    for (size_t i = 0; i < src.transform().childCount(); ++i)
        copyTree(src.transform().child(i)->gameObject(), &o->transform(), false);
    return o;
}
}  // namespace

GameObject* GameObject::instantiate(const GameObject& original, Transform* parent) {
    GameObject* copy = copyTree(original, parent, true);
    // Switching the root on wakes the finished tree, parents before children. When the original is
    // inactive this changes nothing, and awake waits for the first activation. asset_ is not
    // copied, so a prototype's copy can become active.
    copy->setActive(original.activeSelf());
    return copy;
}

GameObject* GameObject::find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::get().forEachObject([&](GameObject& o) {
        // The walk has no early exit; the first match in the engine's order is kept.
        if (!found && o.activeInHierarchy() && !o.destroyed_ && o.name() == name) found = &o;
    });
    return found;
}

GameObject* GameObject::fromId(uint64_t id) { return Engine::get().findById(id); }

void GameObject::dontDestroyOnLoad(GameObject* object) {
    // The flag goes on the root of the tree, not on the object passed in.
    if (object) object->transform_.root()->gameObject().persistent_ = true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::warning("GameObject '" + name_ + "': layer " + std::to_string(layer) + " is outside 0-31, kept " +
                     std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::setLayerRecursively(int layer) {
    setLayer(layer);
    for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i)->gameObject().setLayerRecursively(layer);
}

void GameObject::markAsAsset() {
    asset_ = true;
    refreshActive();
    for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i)->gameObject().markAsAsset();
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // Added while frame 120 runs, a component gets 121; added outside a frame, 0.
    c.startFrame_ = Time::inFrame() ? Time::frameCount() + 1 : 0;
    components_.push_back(std::move(component));
    Engine::get().registerComponent(&c);
    if (activeInHierarchy_) {
        c.awoken_ = true;
        c.awake();
        // awake may disable or remove the component or deactivate the object, so all three are
        // checked again.
        if (c.enabled_ && !c.destroyed_ && activeInHierarchy_) deliverEnable(c);
    }
}

// The flag is set last, so the hooks still find the component through getComponent. The entry
// stays in components_, which keeps the indexes of a running loop valid.
void GameObject::removeComponent(Component* component) {
    if (!component || component->owner_ != this || component->destroyed_) return;
    if (component->enabledState_) deliverDisable(*component);
    Engine::get().routines().stopAll(*component);
    if (component->awoken_) component->onDestroy();
    component->destroyed_ = true;
}

void GameObject::deliverEnable(Component& c) {
    if (c.enabledState_) return;
    // Set before the hook runs, so a nested call returns at once instead of enabling twice.
    c.enabledState_ = true;
    Engine::get().setLive(c, true);
    c.onEnable();
}

void GameObject::deliverDisable(Component& c) {
    if (!c.enabledState_) return;
    c.enabledState_ = false;
    Engine::get().setLive(c, false);
    c.onDisable();
}

void GameObject::deliverHierarchyChange(bool parentChanged) {
    for (size_t i = 0; i < components_.size(); ++i) {
        // The reference outlives a growing vector, since the components are held by pointer.
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (parentChanged) c.onTransformParentChanged();
        else c.onTransformChildrenChanged();
    }
}

void GameObject::refreshActive() {
    const Transform* p = transform_.parent();
    // Reads the parent's stored value, so a parent must be refreshed before its children.
    const bool now = activeSelf_ && !asset_ && !destroyed_ && (!p || p->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        // Stored before the callbacks: a component added by one is woken in attach, and when this
        // loop reaches it the flags prevent a second awake or enable.
        activeInHierarchy_ = now;
        // By index: a callback may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed_) continue;
            if (now) {
                if (!c.awoken_) {
                    c.awoken_ = true;
                    c.awake();
                }
                if (c.enabled_ && activeInHierarchy_) deliverEnable(c);
            } else {
                deliverDisable(c);
                // A deactivated object's routines end; they don't pause.
                Engine::get().routines().stopAll(c);
            }
        }
    }
    for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i)->gameObject().refreshActive();
}

}  // namespace engine
