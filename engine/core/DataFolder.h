#pragma once
// The one folder where the game keeps what it writes (preferences, analytics, settings):
// the runner's --data-dir when given, else $XDG_DATA_HOME/kerbside-rush, else
// ~/.local/share/kerbside-rush. Resolved once, then kept until reset().
#include <filesystem>

#include "engine/core/Result.h"

namespace engine {

class DataFolder {
public:
    // The folder, created on first use. If it cannot be created the problem is logged
    // (once) and the path is still returned, so writers fail with their own clear error.
    static std::filesystem::path path();
    // The same, but a folder that cannot be created is an error naming the folder and why.
    static Result<std::filesystem::path> ensure();

    static void setOverride(std::filesystem::path folder);
    static void reset();
};

}  // namespace engine
