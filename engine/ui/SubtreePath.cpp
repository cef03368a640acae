/*
 * Records a part's place by walking up from it to the control's object, and finds it again by
 * walking down the same child indices. A path holds only while the sibling order stays the same.
 */
#include "engine/ui/SubtreePath.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::ui {

std::optional<std::vector<int>> SubtreePath::capture(const GameObject& from, const GameObject& to) {
    std::vector<int> path;
    for (const Transform* t = &to.transform(); t; t = t->parent()) {
        if (t == &from.transform()) {
            // Indices were gathered from the part upward: child 0 of child 2 gives {0, 2},
            // reversed to {2, 0}.
            std::reverse(path.begin(), path.end());
            return path;
        }
        path.push_back(t->siblingIndex());
    }
    return std::nullopt;
}

GameObject* SubtreePath::resolve(GameObject& from, const std::vector<int>& path) {
    Transform* t = &from.transform();
    for (int index : path) {
        if (index < 0 || size_t(index) >= t->childCount()) return nullptr;
        t = t->child(size_t(index));
    }
    return &t->gameObject();
}

void SubtreePath::reportMissing(const GameObject& from, const std::string& path, const char* what) {
    Log::error("UI: '" + from.name() + "' has no " + what + " at '" + path + "'");
}

}  // namespace engine::ui
