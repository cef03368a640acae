#pragma once
// Everything loaded by path relative to the resource folder ("JSON/LevelData/ServerData_tiles",
// "Obstacles/Bus"). Loads are cached; a missing or unreadable resource is an error naming the
// path, logged once, never a crash.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Result.h"

namespace engine {

class Resources {
public:
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();

    // The file for `path`, as given or with one of the extensions.
    static Result<std::filesystem::path> resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions);
    // Text of "path", "path.json" or "path.txt".
    static Result<std::string> loadText(std::string_view path);
    // The template prototype of "path.json" (inactive, an asset): instantiate copies of it.
    // nullptr when it can't be loaded; the error is logged.
    static GameObject* loadTemplate(std::string_view path);
    static Result<GameObject*> tryLoadTemplate(std::string_view path);

    static void clearCache();
    static void reset();
};

}  // namespace engine
