// The game's own files are written only as regular files of their folder: whatever stands at
// the name (a pipe nobody reads, a link out of the folder, a folder, a hard-linked leftover)
// is refused with an error naming the file, at once, with nothing outside changed; and a
// write the disk cannot take is an error, never a file reported as written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/FileWrite.h"

using engine::FileWrite;
namespace fs = std::filesystem;

namespace {

class FileWriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/file-write-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        folder_ = root_ / "data";
        fs::create_directory(folder_);
        fs::create_directory(root_ / "outside");
        std::ofstream(outside()) << "kept as it was\n";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path outside() const { return root_ / "outside" / "target"; }
    static std::string read(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Makes `what` at `file`: "pipe", "link-out", "dangling-link", "folder".
    void put(const std::string& what, const fs::path& file) const {
        if (what == "pipe") {
            ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
        }
        if (what == "link-out") fs::create_symlink(outside(), file);
        if (what == "dangling-link") fs::create_symlink(root_ / "nowhere", file);
        if (what == "folder") fs::create_directory(file);
    }
    fs::path root_, folder_;
};

struct InTheWay {
    const char* what;
    const char* at;  // the name it stands at, in the data folder
    const char* error;
};

}  // namespace

TEST_F(FileWriteTest, AppendsAndReplacesRegularFilesAndLinksWithinTheFolder) {
    const fs::path log = folder_ / "events.jsonl";
    ASSERT_TRUE(FileWrite::appendInFolder(log, "one\n"));
    ASSERT_TRUE(FileWrite::appendInFolder(log, "two\n"));
    EXPECT_EQ(read(log), "one\ntwo\n");

    const fs::path answer = folder_ / "answer.json";
    ASSERT_TRUE(FileWrite::replaceInFolder(answer, "first"));
    ASSERT_TRUE(FileWrite::replaceInFolder(answer, "second"));
    EXPECT_EQ(read(answer), "second");
    EXPECT_FALSE(fs::exists(folder_ / "answer.json.tmp"));

    // A link to a file of the same folder is written through: the file it names changes.
    fs::create_symlink("answer.json", folder_ / "alias.json");
    ASSERT_TRUE(FileWrite::replaceInFolder(folder_ / "alias.json", "third"));
    EXPECT_EQ(read(answer), "third");
    EXPECT_TRUE(fs::is_symlink(folder_ / "alias.json"));
    fs::create_symlink("events.jsonl", folder_ / "alias.jsonl");
    ASSERT_TRUE(FileWrite::appendInFolder(folder_ / "alias.jsonl", "three\n"));
    EXPECT_EQ(read(log), "one\ntwo\nthree\n");
}

TEST_F(FileWriteTest, WhatStandsInTheWayIsRefusedAtOnceAndNothingOutsideChanges) {
    const InTheWay cases[] = {
        {"pipe", "f", "a named pipe is in the way"},
        {"link-out", "f", "outside its folder"},
        {"dangling-link", "f", "leads nowhere"},
        {"folder", "f", "a folder is in the way"},
        {"pipe", "f.tmp", "a named pipe is in the way"},
        {"link-out", "f.tmp", "a symbolic link is in the way"},
        {"folder", "f.tmp", "a folder is in the way"},
    };
    for (const InTheWay& c : cases) {
        for (const bool replace : {false, true}) {
            if (!replace && std::string(c.at) == "f.tmp") continue;  // appending uses no temporary file
            SCOPED_TRACE(std::string(c.what) + " at " + c.at + (replace ? ", replacing" : ", appending"));
            const fs::path file = folder_ / "f";
            fs::remove_all(file);
            fs::remove_all(folder_ / "f.tmp");
            put(c.what, folder_ / c.at);
            const fs::file_type standing = fs::symlink_status(folder_ / c.at).type();
            const engine::Status written =
                replace ? FileWrite::replaceInFolder(file, "new\n") : FileWrite::appendInFolder(file, "new\n");
            ASSERT_FALSE(written);
            EXPECT_NE(written.error().find((folder_ / c.at).string()), std::string::npos) << written.error();
            EXPECT_NE(written.error().find(c.error), std::string::npos) << written.error();
            EXPECT_EQ(read(outside()), "kept as it was\n");
            EXPECT_EQ(fs::symlink_status(folder_ / c.at).type(), standing) << "left where it was";
        }
    }
}

// A leftover temporary file may be a second name of a file elsewhere: it is replaced, never
// truncated, so the other file keeps its bytes.
TEST_F(FileWriteTest, AHardLinkedLeftoverTemporaryFileIsNotWrittenThrough) {
    fs::create_hard_link(outside(), folder_ / "f.tmp");
    ASSERT_TRUE(FileWrite::replaceInFolder(folder_ / "f", "new\n"));
    EXPECT_EQ(read(folder_ / "f"), "new\n");
    EXPECT_EQ(read(outside()), "kept as it was\n");
}

TEST_F(FileWriteTest, AWriteTheDiskCannotTakeIsAnError) {
    const engine::Status full = FileWrite::writeWhole("/dev/full", std::string(100000, 'x'));
    ASSERT_FALSE(full);
    EXPECT_NE(full.error().find("/dev/full"), std::string::npos) << full.error();
    EXPECT_NE(full.error().find("No space left"), std::string::npos) << full.error();

    ASSERT_TRUE(FileWrite::writeWhole(root_ / "shot.png", "png"));
    EXPECT_EQ(read(root_ / "shot.png"), "png");
    EXPECT_FALSE(FileWrite::writeWhole(root_ / "missing" / "shot.png", "png"));
}
