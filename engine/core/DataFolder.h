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

    // For the life of the process, this process's folder: it is made, proved writable and
    // locked, so a second copy of the game started on it is refused instead of saving over
    // the first one's progress. The error is one line naming the folder and why (another
    // process holds it, it cannot be written, a file is in the way). The lock goes with the
    // process, or with reset().
    static Result<std::filesystem::path> claim();

    static void setOverride(std::filesystem::path folder);
    static void reset();
};

}  // namespace engine
