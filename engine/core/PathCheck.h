#pragma once
// The checks of a path the player gave on the command line, made before anything is read or
// written there. A path the system cannot use (a name longer than a folder entry may be, a
// loop of links, a folder this user may not enter, a file where a folder must be) is an
// error of one line naming the option, the path (quoted) and why, never an exception out of the file
// system.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class PathCheck {
public:
    enum class Kind {
        FolderToRead,   // has to be there already
        FolderToWrite,  // whatever part is missing is made later
        FileToWrite,    // made later; its folder, as far as it exists yet, must be enterable,
                        // and it must not be a folder or a named pipe
    };
    struct Option {
        const char* name;  // "--data-dir"
        std::string path;  // empty: the option was not given
        Kind kind;
    };

    static Status check(const std::filesystem::path& path, Kind kind);

    // A path or any value as the one line of an error message can hold it: in quotes, with
    // line breaks, other control characters and backslashes written as escapes.
    static std::string quoted(std::string_view text);
    // The first given option whose path cannot be used, as "--name: cannot use PATH: why".
    static Status options(std::initializer_list<Option> options);
};

}  // namespace engine
