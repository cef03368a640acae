/*
 * Picks one folder, creates it on demand and, once claimed, holds an exclusive lock on a file
 * inside it. The public calls share one State behind a mutex: the first path(), ensure() or
 * claim() resolves the location and caches it, and later ones only check that this folder still
 * exists. setOverride() and reset() drop both the cached location and the lock, so a claim has to
 * be made again after either.
 */
#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <optional>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kGameFolder = "kerbside-rush";
// Held locked by the process that owns the folder; it names that process.
constexpr const char* kLockFile = ".lock";

struct State {
    std::mutex mutex;
    std::optional<std::filesystem::path> override_;
    std::optional<std::filesystem::path> resolved;
    bool reported = false;
    // An flock lasts only while its descriptor stays open, so this one is kept for as long as the
    // claim holds; -1 means nothing is claimed.
    int lockFd = -1;
};

void releaseLock(State& s) {
    if (s.lockFd >= 0) close(s.lockFd);
    s.lockFd = -1;
}

State& state() {
    static State s;
    return s;
}

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // No HOME (started from a service manager): ask the password database.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, hence the fixed fallback size.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // pw_dir points into buffer; the returned path copies the text before buffer is freed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir)
        return found->pw_dir;
    return {};
}

// With XDG_DATA_HOME=/data this gives /data/kerbside-rush; with the relative value "data" it falls
// through to the home folder.
std::filesystem::path resolve(const State& s) {
    if (s.override_) return *s.override_;
    // The base directory spec says a relative $XDG_DATA_HOME is invalid and to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / kGameFolder;
    std::filesystem::path home = homeFolder();
    if (home.empty()) {
        Log::warning(std::string("DataFolder: no home folder known; using ./") + kGameFolder);
        std::error_code ec;
        return std::filesystem::current_path(ec) / kGameFolder;  // no working folder: relative
    }
    return home / ".local" / "share" / kGameFolder;
}

// The caller must already hold s.mutex. It is not recursive, so path() and claim() come here
// instead of calling ensure().
Result<std::filesystem::path> ensureLocked(State& s) {
    if (!s.resolved) s.resolved = resolve(s);
    const std::filesystem::path& folder = *s.resolved;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Checked on every call: a folder removed while the game runs is made again.
    if (!ec && std::filesystem::is_directory(folder, ec)) return folder;
    std::string why = ec ? ec.message() : "a file of that name is in the way";
    return Result<std::filesystem::path>::failure("cannot create the data folder " +
                                                  folder.string() + ": " + why);
}

}  // namespace

std::filesystem::path DataFolder::path() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto folder = ensureLocked(s);
    if (folder.ok()) return *folder;
    if (!s.reported) {
        s.reported = true;
        Log::error("DataFolder: " + folder.error());
    }
    // ensureLocked fills resolved even when it fails, so there is a path to return here.
    return *s.resolved;
}

Result<std::filesystem::path> DataFolder::ensure() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return ensureLocked(s);
}

Result<std::filesystem::path> DataFolder::claim() {
    using R = Result<std::filesystem::path>;
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto folder = ensureLocked(s);
    if (!folder) return folder;
    // A repeated claim must stop here: opening the file again would make a second, separate lock
    // request, which this process's own lock would refuse.
    if (s.lockFd >= 0) return folder;
    const std::string where = folder->string();

    // A folder that can be listed but not written lets the game start and then fail every
    // save; a file made and removed again proves it can be written.
    std::string probe = (*folder / ".write-test-XXXXXX").string();
    // mkstemp writes the name it chose over the X's in probe, and unlink below relies on that.
    int fd = mkstemp(probe.data());
    if (fd < 0) return R::failure("cannot write in the data folder " + where + ": " + std::strerror(errno));
    close(fd);
    unlink(probe.c_str());

    const std::string lockPath = (*folder / kLockFile).string();
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return R::failure("cannot open the lock file " + lockPath + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because pread and close may overwrite errno.
        const int why = errno;
        char holder[32] = {};
        const ssize_t n = pread(fd, holder, sizeof holder - 1, 0);
        close(fd);
        if (why == EWOULDBLOCK) {
            // A file holding "4321\n" is trimmed to "4321" and reported as "(process 4321)"; an
            // empty or unreadable one leaves that part out.
            std::string pid = n > 0 ? std::string(holder, static_cast<size_t>(n)) : std::string();
            while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
            return R::failure("the data folder " + where + " is in use by another copy of the game" +
                              (pid.empty() ? std::string() : " (process " + pid + ")") +
                              "; close it or choose another folder");
        }
        return R::failure("cannot lock the data folder " + where + ": " + std::strerror(why));
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    // Emptied only once the lock is held, so a refused copy cannot wipe the holder's number.
    // Without the truncation, "987\n" written over "12345\n" would leave "5\n" behind it. A
    // failure here only warns, since the lock itself is already taken.
    if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::warning("DataFolder: could not write this process's number into " + lockPath);
    s.lockFd = fd;
    return folder;
}

void DataFolder::setOverride(std::filesystem::path folder) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Made absolute now, so a later change of working folder cannot move the saves.
    std::error_code ec;
    auto absolute = std::filesystem::absolute(folder, ec);
    s.override_ = ec ? std::move(folder) : std::move(absolute);
    // The lock belongs to the previous folder. If lockFd stayed set, the next claim() would return
    // early without locking the new one.
    releaseLock(s);
    s.resolved.reset();
    s.reported = false;
}

void DataFolder::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    releaseLock(s);
    s.override_.reset();
    s.resolved.reset();
    s.reported = false;
}

}  // namespace engine
