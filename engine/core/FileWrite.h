#pragma once
// The game's writes that must never hang the game or land somewhere they should not.
// Whoever starts the game may have put anything where it writes: a named pipe nobody reads
// (an open or write on it would wait for ever), a link to a file elsewhere (the write would
// change that file), a folder, a full disk. Every write here either puts all its bytes where
// it was meant to or is an error naming the file and why; nothing waits on a pipe or a device.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class FileWrite {
public:
    // Adds `text` at the end of `file`, a file of the game's own folder (the folder it is in).
    // A link is only written through when it leads to a file in that same folder.
    static Status appendInFolder(const std::filesystem::path& file, std::string_view text);

    // Makes `text` the whole of `file` at once: written to `file`.tmp beside it, then renamed
    // over it, so a crash leaves the old file or the new one, never half of one. The same
    // rule for links as appendInFolder; a link, pipe or folder at the .tmp name is refused.
    static Status replaceInFolder(const std::filesystem::path& file, std::string_view text);

    // Writes `bytes` as the whole of `file`, wherever the player chose to put it; a short
    // write (a full disk, /dev/full) is an error, never a file reported as written.
    static Status writeWhole(const std::filesystem::path& file, std::string_view bytes);

    // Why `file`, when it is a symbolic link, must not be followed: it leads nowhere or out of
    // the folder it is in (following it would read or overwrite whatever it points at).
    static std::optional<std::string> linkProblem(const std::filesystem::path& file);
};

}  // namespace engine
