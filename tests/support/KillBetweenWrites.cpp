/*
 * Runs an action in forked children, each set to die by SIGKILL at a later point than the last,
 * and records from the parent what every death left on disk. runKills holds the loop; the two
 * public functions supply how the files are put back and where the count is taken, in a SQLite
 * file system shim or in KTFileGroup's step hook. A round goes: put back, fork, then restart, arm
 * and act in the child, then wait, restart and snapshot in the parent. Arming happens in the child
 * alone, so the parent's own file work is never counted.
 */
#include "support/KillBetweenWrites.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/KTFileGroup.h"

namespace {

// A shim over SQLite's default file system that counts the writes and kills the process at
// the chosen one. Registered as the default in the child only, so every connection the store
// opens goes through it whatever flags it uses.
sqlite3_vfs* realVfs = nullptr;
// Plain globals are enough: fork gives each child its own copy, so the parent's stay at zero from
// one round to the next.
int writesSeen = 0;
int killAt = 0;  // 0: not armed

// Called ahead of the real operation, so a kill at k leaves k - 1 counted operations done: with
// killAt 3 the first two go through and the third never starts. SIGKILL cannot be caught, so no
// destructor or SQLite rollback tidies up in the child.
void beforeWrite() {
    if (killAt == 0) return;
    if (++writesSeen >= killAt) ::kill(::getpid(), SIGKILL);
}

// SQLite knows this only as a sqlite3_file*, and the casts below rely on both having the same
// address, so base must stay the first member.
struct ShimFile {
    sqlite3_file base;
    sqlite3_file* real;  // the default file system's file, allocated right after this one
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<ShimFile*>(f)->real; }

int shimClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int shimRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return real(f)->pMethods->xRead(real(f), buf, n, off);
}
int shimWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    beforeWrite();
    return real(f)->pMethods->xWrite(real(f), buf, n, off);
}
int shimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    beforeWrite();
    return real(f)->pMethods->xTruncate(real(f), size);
}
// A sync changes no bytes but is a kill point too. What the kernel already took survives the death
// of a process, so the parent finds the earlier writes here even though they were not flushed;
// this is a killed process, not a power cut.
int shimSync(sqlite3_file* f, int flags) {
    beforeWrite();
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int shimLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int shimUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int shimCheckReservedLock(sqlite3_file* f, int* out) {
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int shimSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int shimDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1 methods only: SQLite then uses no shared memory (no WAL) and no memory mapping
// through the shim, so every change of the files passes the counted calls above.
const sqlite3_io_methods shimMethods = {
    1, shimClose, shimRead, shimWrite, shimTruncate, shimSync, shimFileSize, shimLock, shimUnlock,
    shimCheckReservedLock, shimFileControl, shimSectorSize, shimDeviceCharacteristics,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// SQLite hands over one block of szOsFile bytes. The shim takes the front of it and the real file
// starts at shim + 1, which is why installShim adds the two sizes.
int shimOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(f);
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    int rc = realVfs->xOpen(realVfs, name, shim->real, flags, outFlags);
    // SQLite calls xClose on any file whose pMethods is set, even after a failed open, so a
    // failure must leave it null.
    shim->base.pMethods = rc == SQLITE_OK ? &shimMethods : nullptr;
    return rc;
}
int shimDelete(sqlite3_vfs*, const char* name, int syncDir) {
    beforeWrite();  // deleting the journal is how a save commits
    return realVfs->xDelete(realVfs, name, syncDir);
}
int shimAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return realVfs->xAccess(realVfs, name, flags, out);
}
int shimFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return realVfs->xFullPathname(realVfs, name, n, out);
}
int shimRandomness(sqlite3_vfs*, int n, char* out) { return realVfs->xRandomness(realVfs, n, out); }
int shimSleep(sqlite3_vfs*, int micro) { return realVfs->xSleep(realVfs, micro); }
int shimCurrentTime(sqlite3_vfs*, double* out) { return realVfs->xCurrentTime(realVfs, out); }
int shimGetLastError(sqlite3_vfs*, int n, char* out) { return realVfs->xGetLastError(realVfs, n, out); }

sqlite3_vfs shimVfs;

// The real default has to be looked up before the shim is registered as the default; afterwards
// the lookup would return the shim, and each call would forward to itself.
void installShim(int at) {
    realVfs = sqlite3_vfs_find(nullptr);
    std::memset(&shimVfs, 0, sizeof shimVfs);
    shimVfs.iVersion = 1;
    shimVfs.szOsFile = static_cast<int>(sizeof(ShimFile)) + realVfs->szOsFile;
    shimVfs.mxPathname = realVfs->mxPathname;
    shimVfs.zName = "kill-between-writes";
    shimVfs.xOpen = shimOpen;
    shimVfs.xDelete = shimDelete;
    shimVfs.xAccess = shimAccess;
    shimVfs.xFullPathname = shimFullPathname;
    shimVfs.xRandomness = shimRandomness;
    shimVfs.xSleep = shimSleep;
    shimVfs.xCurrentTime = shimCurrentTime;
    shimVfs.xGetLastError = shimGetLastError;
    sqlite3_vfs_register(&shimVfs, 1);
    writesSeen = 0;
    killAt = at;
}

// A journal left by a killed child must not lie beside the restored store: SQLite would take it
// for an interrupted save and roll its pages back into the fresh copy.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

void restoreFile(const std::filesystem::path& store, const std::filesystem::path& copy, bool hadFile) {
    std::error_code ec;
    for (const char* c : kCompanions) std::filesystem::remove(store.string() + c, ec);
    if (hadFile)
        std::filesystem::copy_file(copy, store, std::filesystem::copy_options::overwrite_existing, ec);
    else
        std::filesystem::remove(store, ec);
}

// Exit codes of a child; anything else is a child that went wrong.
constexpr int kFinished = 0;
// The highest kill point tried. An action with 399 counted operations still finishes in the last
// child; one with 400 or more is reported as a failure.
constexpr int kTooManyTries = 400;

// The loop both kinds of kill share: put the files back, fork, arm the kill at write k in
// the child, and record what a relaunch finds.
KillReport runKills(const std::function<void()>& putBack, const std::function<void(int)>& arm,
                    const std::function<void()>& forget, const std::function<void()>& restart,
                    const std::function<void()>& action, const std::function<std::string()>& snapshot) {
    KillReport report;
    restart();
    report.before = snapshot();
    // Nothing of the parent's may be open or half-read when a child starts.
    forget();
    // An action with five counted writes gives five killed children and a sixth that finishes, so
    // states has five entries and after comes from the sixth.
    for (int k = 1; k <= kTooManyTries; ++k) {
        putBack();
        const pid_t child = ::fork();
        if (child < 0) {
            ADD_FAILURE() << "fork failed";
            break;
        }
        // The child leaves through _exit, so it neither returns into the test nor runs the exit
        // handlers and flushes the output buffers it copied from the parent. If it hangs, the
        // alarm ends it after 20 seconds with SIGALRM.
        if (child == 0) {
            ::alarm(20);
            // The restart comes before arming, so what the launch itself writes is not counted and
            // k refers to the action.
            restart();
            arm(k);
            action();
            ::_exit(kFinished);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == kFinished;
        // A crash, the alarm or another exit code says nothing about the save, so the table stops
        // here instead of recording that state.
        if (!killed && !finished) {
            ADD_FAILURE() << "the child of kill point " << k << " ended with status " << status;
            break;
        }
        restart();
        if (finished) {
            report.after = snapshot();
            break;
        }
        report.states.push_back(snapshot());
        // The parent lets go of what restart() loaded before the next round replaces the files
        // underneath it.
        forget();
        if (k == kTooManyTries) ADD_FAILURE() << "the action kept writing past " << kTooManyTries << " writes";
    }
    return report;
}

}  // namespace

std::vector<std::string> KillReport::distinct() const {
    std::vector<std::string> out;
    for (const auto& s : states)
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    return out;
}

// The store is not put back after the last round: it keeps what the finished child saved.
KillReport killBetweenWrites(const std::filesystem::path& store, const std::function<void()>& restart,
                             const std::function<void()>& action,
                             const std::function<std::string()>& snapshot) {
    // Noted before the first try, because a store that did not exist yet must be absent again at
    // the start of each round.
    const bool hadFile = std::filesystem::exists(store);
    const std::filesystem::path copy = store.string() + ".kill-between-writes";
    std::error_code ec;
    if (hadFile) std::filesystem::copy_file(store, copy, std::filesystem::copy_options::overwrite_existing, ec);
    KillReport report = runKills([&] { restoreFile(store, copy, hadFile); }, installShim,
                                 [] { engine::PlayerPrefs::reset(); }, restart, action, snapshot);
    std::filesystem::remove(copy, ec);
    return report;
}

KillReport killBetweenFileSteps(const std::filesystem::path& folder, const std::function<void()>& restart,
                                const std::function<void()>& action,
                                const std::function<std::string()>& snapshot) {
    namespace fs = std::filesystem;
    // The copy sits beside the folder, out of reach of the remove_all in putBack. That needs a
    // path without a trailing slash, since the suffix is simply appended.
    const fs::path copy = folder.string() + ".kill-between-steps";
    std::error_code ec;
    fs::remove_all(copy, ec);
    fs::copy(folder, copy, fs::copy_options::recursive, ec);
    // The folder is emptied first, so that files a killed child had created do not survive into
    // the next round.
    auto putBack = [&] {
        std::error_code ignore;
        fs::remove_all(folder, ignore);
        fs::copy(copy, folder, fs::copy_options::recursive, ignore);
    };
    auto arm = [](int at) {
        // The count lives in the closure, hence mutable. Each child installs its own hook,
        // starting from zero.
        KTFileGroup::BeforeStep = [at, seen = 0]() mutable {
            if (++seen >= at) ::kill(::getpid(), SIGKILL);
        };
    };
    KillReport report = runKills(putBack, arm, [] { KTFileGroup::Reset(); }, restart, action, snapshot);
    // The last child ran the action to its end, so the folder still holds the new files at this
    // point.
    putBack();
    fs::remove_all(copy, ec);
    return report;
}
