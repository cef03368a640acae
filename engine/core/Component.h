#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the lifecycle hooks in
// this order: awake (when the object is first active), onEnable, start (before the first
// update; next frame for objects made during a frame), update, lateUpdate, onDisable, and
// onDestroy at the end of the frame in which the object was destroyed.
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Copies made by GameObject::instantiate. Pointers to other objects are copied as they
    // are, not remapped into the copy: components find their own children in awake/start.
    virtual std::unique_ptr<Component> clone() const = 0;

    // Runs the routine at once up to its first wait. Refused (invalid handle, logged) on an
    // inactive object, whose routines could never be resumed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

protected:
    // A copy is a fresh component with the same settings: it has not woken or started.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool /*hasFocus*/) {}
    virtual void onApplicationQuit() {}
    // This object was moved under another parent (or to the root).
    virtual void onTransformParentChanged() {}
    // A child was added to, taken from or moved among this object's children.
    virtual void onTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    template <typename>
    friend class ComponentT;

    // Which of the frame's passes the component has work in (kStartPass | kUpdatePass |
    // kLateUpdatePass). The engine walks only the components that have: a street holds
    // thousands of renderers and colliders that never run per-frame code. Unknown means all.
    static constexpr uint8_t kStartPass = 1, kUpdatePass = 2, kLateUpdatePass = 4;
    static constexpr uint8_t kAllPasses = kStartPass | kUpdatePass | kLateUpdatePass;
    virtual uint8_t framePasses() const { return kAllPasses; }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // onEnable delivered and not yet matched by onDisable
    bool destroyed_ = false;
    uint8_t passes_ = 0;       // framePasses(), asked once when the engine takes it in
    uint8_t listed_ = 0;       // which of the engine's pass lists hold it (same bits)
    uint32_t slot_ = 0;        // index in the engine's component list
    uint64_t startFrame_ = 0;  // made during a frame: starts in the next one
};

// Derive from ComponentT<MyComponent> to get clone() from the copy constructor, and to have
// the engine skip the passes MyComponent has no hook for.
template <typename Derived>
class ComponentT : public Component {
public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

private:
    // A hook not overridden anywhere below Component is still Component's own member. An
    // override the check can't see (declared protected or private) counts as one.
    static constexpr uint8_t kDerivedPasses =
        (requires { requires std::is_same_v<decltype(&Derived::start), void (Component::*)()>; } ? 0 : kStartPass) |
        (requires { requires std::is_same_v<decltype(&Derived::update), void (Component::*)()>; } ? 0 : kUpdatePass) |
        (requires { requires std::is_same_v<decltype(&Derived::lateUpdate), void (Component::*)()>; }
             ? 0
             : kLateUpdatePass);

    // A class derived from Derived may add hooks Derived lacks: it is walked in every pass.
    uint8_t framePasses() const override {
        return typeid(*this) == typeid(Derived) ? kDerivedPasses : kAllPasses;
    }
};

}  // namespace engine
