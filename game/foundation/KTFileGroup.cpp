/*
 * Saves and recovers a group of files through small helpers for writing, flushing, renaming and
 * removing. Those helpers call the BeforeStep hook before they touch the disk and turn a system
 * error into a Status that names the path. Replace runs Settle first, then builds the new group
 * beside the old one and switches over by renaming its record. Both build the record and ".tmp"
 * names in the same way, so a change to the naming in one must be made in the other.
 */
#include "game/foundation/KTFileGroup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "game/foundation/KTFile.h"

std::function<void()> KTFileGroup::BeforeStep;

namespace {

namespace fs = std::filesystem;
using engine::Status;

void Step() {
    if (KTFileGroup::BeforeStep) KTFileGroup::BeforeStep();
}

Status Failure(const fs::path& file, std::string_view what, const std::string& why) {
    return Status::failure("cannot " + std::string(what) + " " + file.string() + ": " + why);
}

// The whole text on the device, not only in the page cache: a rename after it must never
// publish a file whose bytes a power cut could still lose.
Status WriteDurably(const fs::path& file, std::string_view text) {
    Step();
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure(file, "write", std::strerror(errno));
    size_t done = 0;
    while (done < text.size()) {
        Step();
        // write may take fewer bytes than asked: with 10000 bytes and 4096 taken, done becomes
        // 4096 and the next round asks for the remaining 5904. An empty text skips the loop and
        // leaves an empty file.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal arrived before anything was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The reason is copied before close, which may overwrite errno.
            const std::string why = n < 0 ? std::strerror(errno) : "nothing was written";
            ::close(fd);
            return Failure(file, "write", why);
        }
        done += size_t(n);
    }
    Step();
    if (::fsync(fd) != 0) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return Failure(file, "write", why);
    }
    if (::close(fd) != 0) return Failure(file, "write", std::strerror(errno));
    return engine::success();
}

// Renames and removals are only on the device once the folder itself is flushed.
Status SyncFolder(const fs::path& folder) {
    Step();
    // A folder can only be opened for reading, and that is enough for fsync.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failure(folder, "flush", std::strerror(errno));
    const int rc = ::fsync(fd);
    const std::string why = rc != 0 ? std::strerror(errno) : "";
    ::close(fd);
    return rc == 0 ? engine::success() : Failure(folder, "flush", why);
}

Status Rename(const fs::path& from, const fs::path& to) {
    Step();
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec ? Failure(to, "replace", ec.message()) : engine::success();
}

Status Remove(const fs::path& file) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is missing still counts as
    // present and is removed. A file already gone is a success, which lets an interrupted clean-up
    // be run again.
    if (!fs::exists(fs::symlink_status(file, ec))) return engine::success();
    Step();
    fs::remove(file, ec);
    return ec ? Failure(file, "remove", ec.message()) : engine::success();
}

bool PlainName(std::string_view name) {
    // A slash or a dot name could lead out of the folder, and a zero byte would end the path early
    // in the system calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

// The names a record lists, one a line; a line that is no plain name (a record cut short
// mid-name, or one tampered with) is skipped, so a record never reaches outside the folder.
std::vector<std::string> NamesIn(const std::string& record) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < record.size()) {
        size_t end = record.find('\n', start);
        if (end == std::string::npos) end = record.size();
        std::string name = record.substr(start, end - start);
        if (PlainName(name)) names.push_back(std::move(name));
        // Steps over the line break. For "a\nb\n" start goes 0, 2, 4 and the loop ends with "a"
        // and "b", without an empty name for the final break.
        start = end + 1;
    }
    return names;
}

}  // namespace

Status KTFileGroup::Settle(const fs::path& folder, std::string_view group) {
    const fs::path commit = folder / (std::string(group) + ".commit");
    const fs::path saving = folder / (std::string(group) + ".saving");
    std::error_code ec;
    // The commit record is looked for first: once it exists the new texts are complete, so the
    // save is carried forward and not dropped.
    if (fs::exists(commit, ec)) {
        auto record = KTFile::ReadAllText(commit);
        if (!record) return Status::failure("an interrupted save could not be finished: " + record.error());
        for (const std::string& name : NamesIn(*record)) {
            const fs::path temp = folder / (name + ".tmp");
            if (!fs::exists(temp, ec)) continue;  // renamed before the interruption
            if (Status s = Rename(temp, folder / name); !s)
                return Status::failure("an interrupted save could not be finished: " + s.error());
        }
        // The renames must be on the device before the record goes. Otherwise a power cut could
        // keep the removal but lose a rename, with nothing left to say that the save needs
        // finishing.
        if (Status s = SyncFolder(folder); !s) return s;
        if (Status s = Remove(commit); !s) return s;
        engine::Log::info("KTFileGroup: finished the interrupted save of " + (folder / std::string(group)).string());
        return SyncFolder(folder);
    }
    if (!fs::exists(saving, ec)) return engine::success();
    // The old group is whole; only the new one's beginnings go.
    auto record = KTFile::ReadAllText(saving);
    if (record) {
        for (const std::string& name : NamesIn(*record)) {
            // The temporary files go before the record that lists them, so an interruption here
            // still leaves the next run the names.
            if (Status s = Remove(folder / (name + ".tmp")); !s) return s;
        }
    }
    if (Status s = Remove(saving); !s) return s;
    engine::Log::info("KTFileGroup: dropped an interrupted save of " + (folder / std::string(group)).string() +
                      "; the files are as they were before it");
    return engine::success();
}

Status KTFileGroup::Replace(const fs::path& folder, std::string_view group, const std::vector<File>& files) {
    for (const File& file : files) {
        if (!PlainName(file.name)) return Status::failure("KTFileGroup: \"" + file.name + "\" is no plain file name");
    }
    // An earlier committed save may still need its temporary files, and the writes below would
    // overwrite them.
    if (Status s = Settle(folder, group); !s) return s;
    const fs::path commit = folder / (std::string(group) + ".commit");
    const fs::path saving = folder / (std::string(group) + ".saving");
    std::string record;
    for (const File& file : files) record += file.name + "\n";
    // Used only up to the rename of the record. It ignores its own errors, so the caller gets the
    // failure that stopped the save.
    auto undo = [&](const Status& failed) {
        // Only what this save made: a folder in the way of a temporary name is someone else's.
        std::error_code ignore;
        for (const File& file : files) {
            const fs::path temp = folder / (file.name + ".tmp");
            if (fs::is_regular_file(fs::symlink_status(temp, ignore))) fs::remove(temp, ignore);
        }
        fs::remove(saving, ignore);
        return Status::failure(failed.error() + "; the saved files were left as they were");
    };
    // The list reaches the device before the first temporary file is made, so an interrupted save
    // can be cleaned up by name.
    if (Status s = WriteDurably(saving, record); !s) return undo(s);
    if (Status s = SyncFolder(folder); !s) return undo(s);
    for (const File& file : files) {
        if (Status s = WriteDurably(folder / (file.name + ".tmp"), file.text); !s) return undo(s);
    }
    if (Status s = SyncFolder(folder); !s) return undo(s);
    // The turning point: before this rename Settle drops the new texts, after it Settle puts them
    // in place.
    if (Status s = Rename(saving, commit); !s) return undo(s);
    // From here failures return without undo, because the commit record now promises the temporary
    // files that undo would delete.
    if (Status s = SyncFolder(folder); !s) return s;
    for (const File& file : files) {
        // A failure keeps the record and the remaining temporary files. If "a" was renamed and "b"
        // failed, Settle finds no "a.tmp", skips it and renames only "b.tmp".
        if (Status s = Rename(folder / (file.name + ".tmp"), folder / file.name); !s)
            return Status::failure(s.error() + "; the save is finished the next time the files are read");
    }
    if (Status s = SyncFolder(folder); !s) return s;
    if (Status s = Remove(commit); !s) return s;
    return SyncFolder(folder);
}

void KTFileGroup::Reset() { BeforeStep = nullptr; }
