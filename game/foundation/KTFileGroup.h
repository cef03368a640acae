#pragma once
// A group of files in one folder that change together: the level editor's tiles and
// segments files (and its coin settings) must never be read as half an old save and half a
// new one, whatever moment a kill, a crash or a pulled plug lands on.
//
// Replace, in this order, each step on disk before the next:
//   1. "<group>.saving" lists the files' names (nothing is changed yet);
//   2. every new text goes to "<name>.tmp";
//   3. "<group>.saving" is renamed "<group>.commit": from here the new group is the saved one;
//   4. every "<name>.tmp" is renamed over "<name>";
//   5. "<group>.commit" is removed.
// Settle, run before any file of the group is read (the editor's load, the game's test
// play), finishes steps 4 and 5 when it finds a commit record and otherwise removes what
// steps 1 and 2 left, so a reader sees the whole old group or the whole new one and no
// temporary file stays behind. Two records rather than one, because a partly written list
// must never be taken for a commit.
//
// The alternative rejected: one file holding both documents. The game and the editor's
// earlier saves name two files, and a designer compares and mends them by hand.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

class KTFileGroup {
public:
    struct File {
        std::string name;  // a plain file name in the folder
        std::string text;
    };
    // An error names the file and leaves the old group (before step 3) or a commit that the
    // next Settle finishes (after it).
    static engine::Status Replace(const std::filesystem::path& folder, std::string_view group,
                                  const std::vector<File>& files);
    // Nothing to do is success. An error (a folder that cannot be written, say) names the
    // file; with a commit record still there the group must not be read.
    static engine::Status Settle(const std::filesystem::path& folder, std::string_view group);

    // Called before every step that changes the disk: each create, write, flush to the
    // device, rename and removal. The kill tests stop the process there.
    static std::function<void()> BeforeStep;
    static void Reset();
};
