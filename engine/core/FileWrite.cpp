#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

std::string reason(int error) { return std::error_code(error, std::generic_category()).message(); }

Status cannotWrite(const std::filesystem::path& file, const std::string& why) {
    return Status::failure("cannot write " + file.string() + ": " + why);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // The last chance for a write error (some file systems report a full disk only here).
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// The error of a write that did not take every byte; a descriptor that would have to wait
// (a pipe nobody empties) is an error too, since the descriptor never blocks.
std::optional<std::string> writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return reason(errno);
        if (n == 0) return "no byte could be written";
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return std::nullopt;
}

// What is in the way at `file` when it is neither missing nor a regular file (a link is
// reported as such: it is never followed here).
std::optional<std::string> notAFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return errno == ENOENT ? std::nullopt : std::optional(reason(errno));
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return "a folder is in the way";
    if (S_ISFIFO(st.st_mode)) return "a named pipe is in the way";
    if (S_ISLNK(st.st_mode)) return "a symbolic link is in the way";
    return "something other than a regular file is in the way";
}

// Opened without following a link and without waiting on a pipe; whatever was swapped in
// since the checks, anything but a regular file is refused before a byte is written.
Result<int> openRegular(const std::filesystem::path& file, int flags) {
    const int fd = ::open(file.c_str(), flags | O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Result<int>::failure(errno == ELOOP ? "a symbolic link is in the way" : reason(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Result<int>::failure("it is not a regular file");
    }
    return fd;
}

// The file a write to `file` goes to: `file` itself, or the file in the same folder its
// link leads to.
Result<std::filesystem::path> writeTarget(const std::filesystem::path& file) {
    using R = Result<std::filesystem::path>;
    if (auto problem = FileWrite::linkProblem(file)) return R::failure("it " + *problem);
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return file;
    auto target = std::filesystem::canonical(file, ec);
    if (ec) return R::failure("its link cannot be followed: " + ec.message());
    return target;
}

}  // namespace

std::optional<std::string> FileWrite::linkProblem(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec))) return std::nullopt;
    const std::filesystem::path target = std::filesystem::canonical(file, ec);
    if (ec) return "is a symbolic link that leads nowhere";
    const std::filesystem::path folder =
        std::filesystem::canonical(file.parent_path().empty() ? "." : file.parent_path(), ec);
    if (ec) return "is a symbolic link in a folder that cannot be resolved";
    const auto [end, ignored] = std::mismatch(folder.begin(), folder.end(), target.begin(), target.end());
    if (end != folder.end()) return "is a symbolic link to " + target.string() + ", outside its folder";
    return std::nullopt;
}

Status FileWrite::appendInFolder(const std::filesystem::path& file, std::string_view text) {
    auto target = writeTarget(file);
    if (!target) return cannotWrite(file, target.error());
    if (auto inTheWay = notAFile(*target)) return cannotWrite(*target, *inTheWay);
    auto fd = openRegular(*target, O_APPEND);
    if (!fd) return cannotWrite(*target, fd.error());
    Descriptor out(*fd);
    if (auto failed = writeAll(out.get(), text)) return cannotWrite(*target, *failed);
    if (out.close() != 0) return cannotWrite(*target, reason(errno));
    return success();
}

Status FileWrite::replaceInFolder(const std::filesystem::path& file, std::string_view text) {
    auto target = writeTarget(file);
    if (!target) return cannotWrite(file, target.error());
    if (auto inTheWay = notAFile(*target)) return cannotWrite(*target, *inTheWay);
    std::filesystem::path temp = *target;
    temp += ".tmp";
    if (auto inTheWay = notAFile(temp)) return cannotWrite(temp, *inTheWay);
    // A leftover of an earlier write is removed rather than truncated: it may be a second
    // name of a file elsewhere (a hard link), which truncating would empty.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return cannotWrite(temp, reason(errno));
    auto fd = openRegular(temp, O_EXCL);
    if (!fd) return cannotWrite(temp, fd.error());
    Descriptor out(*fd);
    std::optional<std::string> failed = writeAll(out.get(), text);
    if (!failed && ::fsync(out.get()) != 0) failed = reason(errno);
    if (out.close() != 0 && !failed) failed = reason(errno);
    if (failed) {
        ::unlink(temp.c_str());
        return cannotWrite(temp, *failed);
    }
    if (::rename(temp.c_str(), target->c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return cannotWrite(*target, reason(error));
    }
    return success();
}

Status FileWrite::writeWhole(const std::filesystem::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return cannotWrite(file, reason(errno));
    Descriptor out(fd);
    if (auto failed = writeAll(out.get(), bytes)) return cannotWrite(file, *failed);
    if (out.close() != 0) return cannotWrite(file, reason(errno));
    return success();
}

}  // namespace engine
