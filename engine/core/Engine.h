#pragma once
// The frame loop and the owner of every GameObject.
//
// One frame, as step(dt) runs it:
//   1. clock: Time advances by dt (capped), scaled by the time scale
//   2. systems' beginFrame (input)
//   3. work posted from other threads (MainThreadQueue)
//   4. start for components that have not started (not those made during this frame)
//   5. update
//   6. routines whose wait has ended
//   7. systems' afterUpdate (animation)
//   8. lateUpdate (cameras follow what moved)
//   9. systems' afterLateUpdate (collision sync, particles, audio, drawing)
//  10. end of frame: destroyed objects are freed, a requested scene load happens
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/IdTable.h"
#include "engine/core/RecyclingAllocator.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

class Engine {
public:
    static Engine& get();
    // Everything back to a fresh process: objects (with their destroy callbacks), routines,
    // scenes, systems, clock, random seed, posted work, cached resources and the preference
    // values held in memory.
    static void reset();

    void step(float dt);
    bool inFrame() const { return inFrame_; }

    void addSystem(EngineSystem* system, int order = 0);
    void removeSystem(EngineSystem* system);

    // The window gained or lost focus (phones: the app went to the background); losing it
    // saves the preferences.
    void notifyFocus(bool hasFocus);
    // An orderly quit: components hear onApplicationQuit, preferences are saved.
    void quit();
    bool quitRequested() const { return quitRequested_; }
    // The user asked to quit (the window's close button). A guard may hold the quit back and
    // ask first (the level editor with unsaved work); it answers true to let it go ahead.
    // Without a guard this is quit().
    void requestQuit();
    void setQuitGuard(std::function<bool()> guard) { quitGuard_ = std::move(guard); }

    RoutineScheduler& routines() { return routines_; }
    size_t objectCount() const { return objects_.size(); }
    template <typename F>
    void forEachObject(F&& f) {
        for (size_t i = 0; i < objects_.size(); ++i) f(*objects_[i]);
    }

    // Called by GameObject and SceneManager.
    GameObject* createObject(std::string name, bool asset);
    void registerComponent(Component* component);
    // A transform takes its first child: it gets the room of a gone object's child list.
    void lendChildList(std::vector<Transform*>& children);
    // The component is active and enabled (it hears the frame's passes) or no longer is.
    void setLive(Component& component, bool live);
    void requestDestroy(GameObject& object);
    void destroyNow(GameObject& object);
    GameObject* findById(uint64_t id) const;
    void unloadSceneObjects();

private:
    Engine();
    void runPass(int pass);
    void endFrame();
    void freeObject(GameObject& object);
    void destroySubtree(GameObject& object, std::vector<GameObject*>& out);
    void compactComponents();

    // The pass lists: components with work in a pass, in creation (slot) order. They may hold
    // entries that went dead this frame (disabled, destroyed, started); the walk skips them and
    // tidyPassLists drops them once no walk is running.
    struct PassEntry {
        uint32_t slot;  // kept apart: the component may be freed while the entry waits to go
        Component* component;
    };
    void enlist(Component& c);
    void enlistIn(std::vector<PassEntry>& list, uint8_t bit, Component& c);
    void dropFreedEntries();
    void tidyPassLists();
    template <typename Visit>
    void walk(std::vector<PassEntry>& list, Visit&& visit);

    struct SystemEntry {
        EngineSystem* system;
        int order;
    };
    std::vector<SystemEntry> systems_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    IdTable byId_;
    std::vector<std::vector<Transform*>> spareChildLists_;  // emptied, room kept, for new objects
    std::vector<Component*> components_;
    std::vector<uint8_t> live_;  // per slot of components_: enabled on an active object
    std::vector<PassEntry> awaitingStart_;
    std::vector<PassEntry> updating_;
    std::vector<PassEntry> lateUpdating_;
    std::vector<PassEntry>* walking_ = nullptr;  // the list a pass is walking, and where
    size_t walkIndex_ = 0;
    bool passListsStale_ = false;
    std::vector<uint64_t> destroyQueue_;
    std::vector<GameObject*> freeList_;
    std::vector<GameObject*> marking_;  // requestDestroy's walk of the subtree
    RoutineScheduler routines_;
    uint64_t nextId_ = 1;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    std::function<bool()> quitGuard_;
    bool componentsDirty_ = false;
};

}  // namespace engine
