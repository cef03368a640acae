#pragma once
// Controls point at parts of themselves (a toggle's check mark, a slider's fill, a list's
// content). When a prefab is copied those pointers would still name the prefab's parts, so a
// control records where the part sits below its own object (child indices) and finds the
// same place again in the copy. Parts outside the control's subtree keep the pointer as is.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {

class SubtreePath {
public:
    // Child indices leading from `from` down to `to` (empty: the same object), or nothing
    // when `to` is not in from's subtree.
    static std::optional<std::vector<int>> capture(const GameObject& from, const GameObject& to);
    static GameObject* resolve(GameObject& from, const std::vector<int>& path);

    // A part named by its path below `from` ("Check", "Fill Area/Fill"; "" is `from` itself),
    // as templates give them. Logs an error naming the control and the path when absent.
    template <typename T>
    static T* named(GameObject& from, const std::string& path, const char* what) {
        Transform* t = path.empty() ? &from.transform() : from.transform().find(path);
        T* part = t ? t->gameObject().template getComponent<T>() : nullptr;
        if (!part) reportMissing(from, path, what);
        return part;
    }
    static void reportMissing(const GameObject& from, const std::string& path, const char* what);

    // For a pointer to a component: the path to its object when it lies in from's subtree.
    template <typename T>
    static std::optional<std::vector<int>> captureComponent(const GameObject& from, const T* component) {
        if (!component || component->isDestroyed()) return std::nullopt;
        return capture(from, component->gameObject());
    }
    // The same kind of component at the path in the copy, or `fallback` without a path.
    template <typename T>
    static T* resolveComponent(GameObject& from, const std::optional<std::vector<int>>& path, T* fallback) {
        if (!path) return fallback;
        GameObject* go = resolve(from, *path);
        return go ? go->template getComponent<T>() : nullptr;
    }
};

}  // namespace engine::ui
