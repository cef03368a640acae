/*
 * Finds files under a root folder, reads them whole and caches the results under the path string
 * the caller gave, in one state shared by the methods. Texts are cached as copies, templates as
 * object ids looked up again on each load. A load tries the cache, then resolve and readFile;
 * templates go on through JSON parsing and TemplateRegistry. Failures are logged but not cached,
 * so a later call tries the disk again.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"

namespace engine {

namespace {
struct State {
    std::filesystem::path root = build_info::kResourceDir;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, uint64_t, std::less<>> templates;  // by object id: safe if one was destroyed
};
State& state() {
    static State s;
    return s;
}

Result<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<std::string>::failure("can't read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is not an error: inserting no characters sets only the fail bit of text, which
    // is not tested, and the result is an empty string.
    if (in.bad()) return Result<std::string>::failure("error while reading " + file.string());
    return text.str();
}
}  // namespace

void Resources::setRoot(std::filesystem::path root) {
    // Entries are keyed by the path asked for, so those of the old root would otherwise answer for
    // the new one.
    clearCache();
    state().root = std::move(root);
}

const std::filesystem::path& Resources::root() { return state().root; }

Result<std::filesystem::path> Resources::resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) {
    const std::filesystem::path base = root() / std::filesystem::path(path);
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    for (std::string_view ext : extensions) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces an extension: with ".json", "Obstacles/Bus" becomes
        // "Obstacles/Bus.json" and "a.b" becomes "a.b.json".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return Result<std::filesystem::path>::failure("Resources: no resource '" + std::string(path) + "' under " +
                                                  root().string());
}

Result<std::string> Resources::loadText(std::string_view path) {
    State& s = state();
    if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
    auto file = resolve(path, {".json", ".txt"});
    if (!file) {
        Log::error(file.error());
        return Result<std::string>::failure(file.error());
    }
    auto text = readFile(*file);
    if (!text) {
        const std::string error = "Resources: '" + std::string(path) + "': " + text.error();
        Log::error(error);
        return Result<std::string>::failure(error);
    }
    s.texts.emplace(std::string(path), *text);
    return text;
}

Result<GameObject*> Resources::tryLoadTemplate(std::string_view path) {
    State& s = state();
    if (auto it = s.templates.find(path); it != s.templates.end())
        if (GameObject* o = GameObject::fromId(it->second)) return o;
    auto fail = [&](const std::string& error) {
        Log::error(error);
        return Result<GameObject*>::failure(error);
    };
    auto file = resolve(path, {".json"});
    if (!file) return fail(file.error());
    auto text = readFile(*file);
    if (!text) return fail("Resources: '" + std::string(path) + "': " + text.error());
    // The false turns exceptions off: bad input yields a discarded value, tested next.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) return fail("Resources: " + file->string() + ": not valid JSON");
    auto built = TemplateRegistry::build(json, file->string());
    if (!built) return fail("Resources: " + built.error());
    // Assigned, not emplaced: after a prototype was destroyed its old id is still here, and
    // emplace would keep it, so each later call would read the file again.
    s.templates[std::string(path)] = (*built)->id();
    return built;
}

GameObject* Resources::loadTemplate(std::string_view path) {
    auto r = tryLoadTemplate(path);
    return r ? *r : nullptr;
}

void Resources::clearCache() {
    State& s = state();
    s.texts.clear();
    // Destroys the prototypes still alive, so pointers from earlier template loads must not be
    // used afterwards.
    for (auto& [path, id] : s.templates)
        if (GameObject* o = GameObject::fromId(id)) GameObject::destroyImmediate(o);
    s.templates.clear();
}

void Resources::reset() {
    clearCache();
    state().root = build_info::kResourceDir;
}

}  // namespace engine
