/*
 * Keeps one process-wide list of names and finders, scanned in order by registration, lookup and
 * the error listing.
 */
#include "engine/anim/AnimatedProperty.h"

#include <utility>
#include <vector>

namespace engine {

namespace {
// Built on first call, so code registering during static initialisation still meets a constructed
// list.
std::vector<std::pair<std::string, AnimatedProperty::Find>>& table() {
    static std::vector<std::pair<std::string, AnimatedProperty::Find>> registered;
    return registered;
}
}  // namespace

void AnimatedProperty::registerFloat(std::string name, Find find) {
    for (auto& [known, finder] : table())
        if (known == name) {
            finder = find;
            return;
        }
    table().emplace_back(std::move(name), find);
}

AnimatedProperty::Find AnimatedProperty::find(std::string_view name) {
    for (const auto& [known, finder] : table())
        if (known == name) return finder;
    return nullptr;
}

std::string AnimatedProperty::names() {
    std::string out;
    // The separator goes before every name but the first, giving "A.x, B.y".
    for (const auto& entry : table()) out += (out.empty() ? "" : ", ") + entry.first;
    return out.empty() ? "none" : out;
}

void AnimatedProperty::reset() { table().clear(); }

}  // namespace engine
