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
}  // namespace

Engine::Engine() {
    objects_.reserve(4096);
    components_.reserve(8192);
    live_.reserve(8192);
    destroyQueue_.reserve(256);
    freeList_.reserve(256);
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
    e.destroyQueue_.clear();
    e.byId_.clear();
    e.systems_.clear();
    e.inFrame_ = false;
    e.quitRequested_ = false;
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
    byId_.emplace(o->id_, o);
    return o;
}

void Engine::registerComponent(Component* component) {
    component->slot_ = static_cast<uint32_t>(components_.size());
    components_.push_back(component);
    live_.push_back(0);
}

void Engine::setLive(Component& component, bool live) {
    if (component.slot_ < live_.size() && components_[component.slot_] == &component) live_[component.slot_] = live;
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
}

GameObject* Engine::findById(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->destroyed_ ? nullptr : it->second;
}

void Engine::requestDestroy(GameObject& object) {
    if (!inFrame_) {
        destroyNow(object);
        return;
    }
    // Marked now so the rest of this frame sees it as gone; freed at the end of the frame.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (size_t i = 0; i < o->transform_.childCount(); ++i) stack.push_back(&o->transform_.child(i)->gameObject());
    }
    destroyQueue_.push_back(object.id_);
}

void Engine::destroySubtree(GameObject& o, std::vector<GameObject*>& out) {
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
    const size_t slot = o.slot_;
    const size_t last = objects_.size() - 1;
    if (slot != last) {
        std::swap(objects_[slot], objects_[last]);
        objects_[slot]->slot_ = slot;
    }
    objects_.pop_back();
}

void Engine::unloadSceneObjects() {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !o->persistent_ && !o->asset_) roots.push_back(o.get());
    for (GameObject* r : roots) destroyNow(*r);
}

void Engine::runPass(int pass) {
    const uint64_t frame = Time::frameCount();
    // Components added during the pass are appended; they wait for the next frame.
    // The live flags sit apart from the components so that a street full of idle pooled copies
    // costs a byte each, not a pointer chase each.
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!live_[i]) continue;
        Component* c = components_[i];
        if (c->destroyed_ || c->owner_->destroyed_) continue;
        try {
            switch (pass) {
                case kStart:
                    if (!c->started_ && frame >= c->startFrame_) {
                        c->started_ = true;
                        c->start();
                    }
                    break;
                case kUpdate:
                    if (c->started_) c->update();
                    break;
                case kLateUpdate:
                    if (c->started_) c->lateUpdate();
                    break;
            }
        } catch (const std::exception& e) {
            reportThrow(*c, pass == kStart ? "start" : pass == kUpdate ? "update" : "lateUpdate", e.what());
        }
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
        auto it = byId_.find(destroyQueue_[i]);
        if (it != byId_.end()) destroyNow(*it->second);
    }
    destroyQueue_.clear();
    if (componentsDirty_) {
        compactComponents();
        componentsDirty_ = false;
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
