#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

namespace {
enum Pass { kStart, kUpdate, kLateUpdate };

void reportThrow(const Component& c, const char* phase, const char* what) {
    Log::error(std::string("Exception in ") + phase + " of '" + c.gameObject().name() + "': " + what);
}

// One hook's throw is logged and the pass goes on with the next component.
template <typename Hook>
void callGuarded(Component& c, const char* phase, Hook&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        reportThrow(c, phase, e.what());
    }
}
}  // namespace

Engine::Engine() {
    objects_.reserve(4096);
    byId_.reserve(4096);
    spareChildLists_.reserve(256);
    components_.reserve(8192);
    live_.reserve(8192);
    awaitingStart_.reserve(4096);
    updating_.reserve(4096);
    lateUpdating_.reserve(4096);
    destroyQueue_.reserve(256);
    freeList_.reserve(256);
    marking_.reserve(256);
}

Engine& Engine::get() {
    // Never destroyed: components' destructors at process exit must not race other statics.
    static Engine* instance = new Engine();
    return *instance;
}

void Engine::reset() {
    Engine& e = get();
    Resources::reset();
    SceneManager::reset();
    e.routines_.clear();
    // Roots first; destroyNow takes the subtrees.
    while (!e.objects_.empty()) {
        GameObject* root = &e.objects_.back()->transform().root()->gameObject();
        e.destroyNow(*root);
    }
    e.components_.clear();
    e.live_.clear();
    e.awaitingStart_.clear();
    e.updating_.clear();
    e.lateUpdating_.clear();
    e.walking_ = nullptr;
    e.passListsStale_ = false;
    e.destroyQueue_.clear();
    e.byId_.clear();
    e.systems_.clear();
    e.inFrame_ = false;
    e.quitRequested_ = false;
    e.quitGuard_ = nullptr;
    e.componentsDirty_ = false;
    Time::reset();
    Random::reset();
    MainThreadQueue::reset();
    // Values in memory go too; the file stays where the data folder says.
    PlayerPrefs::reset();
}

void Engine::addSystem(EngineSystem* system, int order) {
    removeSystem(system);
    systems_.push_back({system, order});
    std::stable_sort(systems_.begin(), systems_.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
}

void Engine::removeSystem(EngineSystem* system) {
    systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [&](const auto& s) { return s.system == system; }),
                   systems_.end());
}

GameObject* Engine::createObject(std::string name, bool asset) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* o = object.get();
    o->id_ = nextId_++;
    o->asset_ = asset;
    o->slot_ = objects_.size();
    objects_.push_back(std::move(object));
    byId_.insert(o->id_, o);
    return o;
}

void Engine::lendChildList(std::vector<Transform*>& children) {
    if (children.capacity() > 0 || spareChildLists_.empty()) return;
    children.swap(spareChildLists_.back());
    spareChildLists_.pop_back();
}

void Engine::registerComponent(Component* component) {
    component->slot_ = static_cast<uint32_t>(components_.size());
    component->passes_ = component->framePasses();
    component->listed_ = 0;
    components_.push_back(component);
    live_.push_back(0);
}

void Engine::setLive(Component& component, bool live) {
    if (component.slot_ >= live_.size() || components_[component.slot_] != &component) return;
    live_[component.slot_] = live;
    if (live)
        enlist(component);
    else if (component.listed_)
        passListsStale_ = true;
}

void Engine::enlist(Component& c) {
    if (!c.started_) {
        // Even without a start hook: the start pass is what lets update run.
        if (c.passes_) enlistIn(awaitingStart_, Component::kStartPass, c);
        return;
    }
    if (c.passes_ & Component::kUpdatePass) enlistIn(updating_, Component::kUpdatePass, c);
    if (c.passes_ & Component::kLateUpdatePass) enlistIn(lateUpdating_, Component::kLateUpdatePass, c);
}

void Engine::enlistIn(std::vector<PassEntry>& list, uint8_t bit, Component& c) {
    if (c.listed_ & bit) return;
    c.listed_ |= bit;
    const PassEntry entry{c.slot_, &c};
    if (list.empty() || list.back().slot < entry.slot) {
        list.push_back(entry);
        return;
    }
    // An older component came back to life (a pooled copy reused): it takes its place by age.
    // Behind the walk it waits for the next frame, ahead of it it is reached in this one.
    const auto at = std::upper_bound(list.begin(), list.end(), entry.slot,
                                     [](uint32_t slot, const PassEntry& e) { return slot < e.slot; });
    const size_t index = static_cast<size_t>(at - list.begin());
    list.insert(at, entry);
    if (walking_ == &list && index <= walkIndex_) ++walkIndex_;
}

void Engine::dropFreedEntries() {
    for (auto* list : {&awaitingStart_, &updating_, &lateUpdating_})
        for (PassEntry& e : *list)
            if (e.component && e.component->destroyed_) e.component = nullptr;
    passListsStale_ = true;
}

void Engine::tidyPassLists() {
    auto tidy = [&](std::vector<PassEntry>& list, uint8_t bit, bool dropStarted) {
        size_t out = 0;
        for (const PassEntry& e : list) {
            Component* c = e.component;
            if (!c) continue;
            if (c->destroyed_ || !live_[c->slot_] || (dropStarted && c->started_)) {
                c->listed_ &= static_cast<uint8_t>(~bit);
                continue;
            }
            list[out++] = {c->slot_, c};
        }
        list.resize(out);
    };
    tidy(awaitingStart_, Component::kStartPass, true);
    tidy(updating_, Component::kUpdatePass, false);
    tidy(lateUpdating_, Component::kLateUpdatePass, false);
    passListsStale_ = false;
}

void Engine::compactComponents() {
    size_t out = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->destroyed_) continue;
        c->slot_ = static_cast<uint32_t>(out);
        components_[out] = c;
        live_[out] = live_[i];
        ++out;
    }
    components_.resize(out);
    live_.resize(out);
    tidyPassLists();
}

GameObject* Engine::findById(uint64_t id) const {
    GameObject* o = byId_.find(id);
    return o && !o->destroyed_ ? o : nullptr;
}

void Engine::requestDestroy(GameObject& object) {
    if (!inFrame_) {
        destroyNow(object);
        return;
    }
    // Marked now so the rest of this frame sees it as gone; freed at the end of the frame.
    std::vector<GameObject*>& stack = marking_;
    stack.clear();
    stack.push_back(&object);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (size_t i = 0; i < o->transform_.childCount(); ++i) stack.push_back(&o->transform_.child(i)->gameObject());
    }
    destroyQueue_.push_back(object.id_);
}

void Engine::destroySubtree(GameObject& o, std::vector<GameObject*>& out) {
    // Marked before any callback runs, as a destroy during a frame marks the whole tree: a
    // component that destroys its own object when it is switched off must not start the
    // teardown of this object a second time from inside it.
    o.destroyed_ = true;
    for (size_t i = 0; i < o.transform_.childCount(); ++i) destroySubtree(o.transform_.child(i)->gameObject(), out);
    for (auto& c : o.components_) {
        if (c->destroyed_) continue;
        if (c->enabledState_) {
            c->enabledState_ = false;
            setLive(*c, false);
            c->onDisable();
        }
        routines_.stopAll(*c);
        // Only what ever woke hears its destruction, as on the phone.
        if (c->awoken_) c->onDestroy();
        c->destroyed_ = true;
    }
    o.destroyed_ = true;
    o.activeInHierarchy_ = false;
    for (const auto& s : systems_) s.system->onObjectDestroyed(o);
    out.push_back(&o);
}

void Engine::destroyNow(GameObject& object) {
    if (object.slot_ >= objects_.size() || objects_[object.slot_].get() != &object) return;  // already freed
    std::vector<GameObject*> doomed;
    doomed.swap(freeList_);
    doomed.clear();
    destroySubtree(object, doomed);
    object.transform_.detachFromParent();
    // Drop the engine's pointers before the memory goes. During a pass the list is being
    // walked by index, so slots are blanked there and squeezed out at the end of the frame.
    if (inFrame_) {
        for (size_t i = 0; i < components_.size(); ++i)
            if (components_[i] && components_[i]->destroyed_) {
                components_[i] = nullptr;
                live_[i] = 0;
            }
        dropFreedEntries();
        componentsDirty_ = true;
    } else {
        compactComponents();
    }
    // Children come first in the list, so no freed transform is reached through a parent.
    for (GameObject* o : doomed) freeObject(*o);
    doomed.clear();
    freeList_.swap(doomed);
}

void Engine::freeObject(GameObject& o) {
    byId_.erase(o.id_);
    o.transform_.parent_ = nullptr;
    o.transform_.children_.clear();
    if (o.transform_.children_.capacity() > 0 && spareChildLists_.size() < spareChildLists_.capacity())
        spareChildLists_.emplace_back().swap(o.transform_.children_);
    const size_t slot = o.slot_;
    const size_t last = objects_.size() - 1;
    if (slot != last) {
        std::swap(objects_[slot], objects_[last]);
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
}

void Engine::unloadSceneObjects() {
    // By id, looked up again before each: a component going with one root may take another
    // root with it (an editor view owning the models it placed), which is then gone.
    std::vector<uint64_t> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !o->persistent_ && !o->asset_) roots.push_back(o->id_);
    for (uint64_t id : roots)
        if (GameObject* r = findById(id)) destroyNow(*r);
}

template <typename Visit>
void Engine::walk(std::vector<PassEntry>& list, Visit&& visit) {
    // Components added during the pass wait for the next frame.
    const size_t count = components_.size();
    walking_ = &list;
    // By index, re-read each time: a hook may bring a component back into this list.
    for (walkIndex_ = 0; walkIndex_ < list.size(); ++walkIndex_) {
        const PassEntry e = list[walkIndex_];
        Component* c = e.component;
        if (!c || e.slot >= count || !live_[e.slot]) continue;
        if (c->destroyed_ || c->owner_->destroyed_) continue;
        visit(*c);
    }
    walking_ = nullptr;
}

void Engine::runPass(int pass) {
    const uint64_t frame = Time::frameCount();
    switch (pass) {
        case kStart:
            walk(awaitingStart_, [&](Component& c) {
                if (c.started_ || frame < c.startFrame_) return;
                c.started_ = true;
                passListsStale_ = true;
                enlist(c);
                callGuarded(c, "start", [&] { c.start(); });
            });
            break;
        case kUpdate:
            walk(updating_, [](Component& c) {
                if (c.started_) callGuarded(c, "update", [&] { c.update(); });
            });
            break;
        case kLateUpdate:
            walk(lateUpdating_, [](Component& c) {
                if (c.started_) callGuarded(c, "lateUpdate", [&] { c.lateUpdate(); });
            });
            break;
    }
}

void Engine::step(float dt) {
    Time::beginFrame(dt);
    Time::inFrame_ = true;
    inFrame_ = true;

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->beginFrame();
    MainThreadQueue::drain();
    SceneManager::advanceLoading();
    runPass(kStart);
    runPass(kUpdate);
    routines_.resumeDue(Time::frameCount(), Time::time(), Time::unscaledTime());
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->afterUpdate();
    runPass(kLateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].system->afterLateUpdate();

    inFrame_ = false;
    Time::inFrame_ = false;
    endFrame();
}

void Engine::endFrame() {
    // Destroy callbacks may destroy more; by index until the queue is empty.
    // By id: a queued child may have gone with a parent queued before it.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        if (GameObject* o = byId_.find(destroyQueue_[i])) destroyNow(*o);
    }
    destroyQueue_.clear();
    if (componentsDirty_) {
        compactComponents();
        componentsDirty_ = false;
    } else if (passListsStale_) {
        tidyPassLists();
    }
    SceneManager::activatePending();
}

void Engine::notifyFocus(bool hasFocus) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->destroyed_ && c->enabledState_) c->onApplicationFocus(hasFocus);
    }
    // A phone may kill a backgrounded game without warning: what was played must be on disk.
    if (!hasFocus) PlayerPrefs::save();
}

void Engine::requestQuit() {
    if (quitGuard_ && !quitGuard_()) return;
    quit();
}

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->destroyed_ && c->enabledState_) c->onApplicationQuit();
    }
    PlayerPrefs::save();
}

}  // namespace engine
