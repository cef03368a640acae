#include "engine/core/PathCheck.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <string>
#include <system_error>

namespace engine {

namespace {

Status unusable(const std::filesystem::path& path, const std::string& why) {
    return Status::failure("cannot use " + PathCheck::quoted(path.string()) + ": " + why);
}

std::string reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Follows `path` one name at a time, so that what is wrong is said of the first name it is
// wrong at. Names past the first missing one are only checked for length; `missingTail`
// says whether a missing part is an error. Returns the kind of what is at the whole path
// (0 when it is missing).
Result<mode_t> walk(const std::filesystem::path& path, bool missingTail) {
    using R = Result<mode_t>;
    std::filesystem::path sofar;
    bool missing = false;
    mode_t kind = 0;
    for (const auto& name : path) {
        const std::string text = name.string();
        if (text.size() > NAME_MAX)
            return R::failure("the name " + PathCheck::quoted(text.substr(0, 24) + "...") + " is " + std::to_string(text.size()) +
                              " bytes long, more than the " + std::to_string(NAME_MAX) + " a name may have");
        sofar /= name;
        if (missing) continue;
        struct stat st {};
        if (::stat(sofar.c_str(), &st) != 0) {
            if (errno != ENOENT) return R::failure(reason(errno));
            if (!missingTail) return R::failure(PathCheck::quoted(sofar.string()) + " does not exist");
            missing = true;
            kind = 0;
            continue;
        }
        kind = st.st_mode & S_IFMT;
        if (kind != S_IFDIR) continue;
        // Only going into it shows whether this user may: the mode bits alone do not say
        // what root, capabilities or access lists allow.
        struct stat inside {};
        if (::stat((sofar / ".").c_str(), &inside) != 0) {
            if (errno == EACCES) return R::failure("the folder " + PathCheck::quoted(sofar.string()) + " cannot be entered");
            return R::failure(reason(errno));
        }
    }
    return missing ? 0 : kind;
}

}  // namespace

std::string PathCheck::quoted(std::string_view text) {
    std::string out = "'";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (u < 0x20 || u == 0x7f) {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "'";
}

Status PathCheck::check(const std::filesystem::path& path, Kind kind) {
    if (path.empty()) return Status::failure("no path given");
    auto found = walk(path, kind != Kind::FolderToRead);
    if (!found) return unusable(path, found.error());
    if (kind == Kind::FileToWrite && *found == S_IFDIR) return unusable(path, "it is a folder");
    // Opening a pipe to write waits until something reads it: the game would hang there.
    if (kind == Kind::FileToWrite && *found == S_IFIFO) return unusable(path, "it is a named pipe");
    if (kind != Kind::FileToWrite && *found != 0 && *found != S_IFDIR) return unusable(path, "it is not a folder");
    return success();
}

Status PathCheck::options(std::initializer_list<Option> options) {
    for (const Option& option : options) {
        if (option.path.empty()) continue;
        if (Status checked = check(option.path, option.kind); !checked)
            return Status::failure(std::string(option.name) + ": " + checked.error());
    }
    return success();
}

}  // namespace engine
