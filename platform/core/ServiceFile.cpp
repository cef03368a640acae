/*
 * Turns a settings file into a JSON object, or into an error that names the file. readObject puts
 * the cheap checks first: file type and reported size, then the bytes as they are read, then the
 * nesting through nestingDepth, and only then the parse. A missing file counts as an empty object,
 * so callers need no case of their own for it. flag then picks single booleans out of such an
 * object.
 */
#include "platform/core/ServiceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

// Counts brackets outside strings without parsing: {"a":[1]} gives 2 and {"a":"[["} gives 1. The
// text isn't validated yet, so stray closing brackets may take depth below zero, but deepest never
// falls.
int ServiceFile::nestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote doesn't end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

engine::Result<nlohmann::json> ServiceFile::readObject(const std::filesystem::path& file) {
    using R = engine::Result<nlohmann::json>;
    const auto because = [&file](int error) {
        return R::failure(file.string() + ": cannot be read: " + std::error_code(error, std::generic_category()).message());
    };
    // Opened so that nothing can wait: a FIFO or a device would block or never end, and only
    // plain files are read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? R(nlohmann::json::object()) : because(errno);
    // Closes the descriptor on every return below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return because(errno);
    if (!S_ISREG(st.st_mode)) return R::failure(file.string() + ": not a regular file");
    const auto tooBig = [&file](size_t size) {
        return R::failure(file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                          std::to_string(kMaxBytes) + " a settings file may have");
    };
    if (static_cast<size_t>(st.st_size) > kMaxBytes) return tooBig(static_cast<size_t>(st.st_size));
    // Read to the end rather than to the size given: files under /proc say 0 and have more.
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return because(errno);
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
        // Checked after each block, so a file that grows or reports no size is stopped at most one
        // buffer past the limit.
        if (text.size() > kMaxBytes) return tooBig(text.size());
    }
    if (nestingDepth(text) > kMaxDepth)
        return R::failure(file.string() + ": nested more than " + std::to_string(kMaxDepth) + " levels deep");
    // With exceptions off, a syntax error gives a discarded value; an empty file ends up here too.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return R::failure(file.string() + ": not valid JSON");
    if (!doc.is_object()) return R::failure(file.string() + ": not a JSON object");
    return doc;
}

std::optional<bool> ServiceFile::flag(const nlohmann::json& doc, const char* key, const std::filesystem::path& file,
                                      std::string_view who) {
    // Absent and wrong-typed both give nullopt; only the second is logged.
    auto it = doc.find(key);
    if (it == doc.end()) return std::nullopt;
    if (it->is_boolean()) return it->get<bool>();
    engine::Log::warning(std::string(who) + ": " + file.string() + ": \"" + key +
                         "\" must be true or false; read as absent");
    return std::nullopt;
}

}  // namespace platform
