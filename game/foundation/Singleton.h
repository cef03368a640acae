/*
 * Looks up and remembers the component under one mutex per T, keeping its pointer together with
 * the id of the object that owns it. Instance first tests that id, so a pointer into a destroyed
 * object is dropped before use, then searches live non-asset objects, and creates an object last.
 * Reset forgets pointer and id but destroys nothing, so the next Instance call can find the same
 * component again.
 */
#pragma once
// The scene's one component of type T, found on first use or made when there is none.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

template <typename T>
class Singleton {
public:
    static T* Instance() {
        // Held during the search and creation too; std::mutex is not recursive, so code run from
        // here must not call Instance or Reset for the same T.
        std::lock_guard<std::mutex> lock(padlock);
        // A remembered instance whose object has gone (scene change) is looked for afresh.
        if (instance != nullptr && engine::GameObject::fromId(s_ownerId) == nullptr) instance = nullptr;
        if (instance == nullptr) {
            engine::Engine::get().forEachObject([](engine::GameObject& go) {
                // The walk is not stopped at a match; this test makes later visits do nothing, so
                // the first match stays.
                if (instance != nullptr || go.isAsset() || go.isDestroyed()) return;
                if (T* t = go.getComponent<T>()) {
                    instance = t;
                    s_ownerId = go.id();
                }
            });
        }
        if (instance == nullptr) {
            engine::Log::warning("An instance of " + TypeName() +
                                 " was needed in the scene, but there is none, so one was created");
            engine::GameObject* go = engine::GameObject::create();
            instance = go->addComponent<T>();
            s_ownerId = go->id();
        }
        return instance;
    }

    static void Reset() {
        std::lock_guard<std::mutex> lock(padlock);
        instance = nullptr;
        s_ownerId = 0;
    }

private:
    static std::string TypeName() {
        int status = 0;
        // __cxa_demangle allocates with malloc, hence std::free as the deleter.
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline T* instance = nullptr;
    static inline uint64_t s_ownerId = 0;
    static inline std::mutex padlock;
};
