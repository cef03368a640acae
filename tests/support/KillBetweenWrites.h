#pragma once
// Kill-between-writes: does an operation leave the save as it was or as it should end,
// whichever write of the preference store a kill (a crash, a phone that runs dry, the player
// swiping the game away) lands on?
//
// killBetweenWrites(store, restart, action, snapshot):
//  - `store` is the preference file as the caller saved it: the starting point of every try.
//  - For k = 1, 2, ...: the file is put back, a child process runs restart() (the game as a
//    new launch sees it: statics fresh, the store read from `store`) and then action(), and is
//    killed just before the k-th write SQLite makes to the store's files (every write, sync,
//    truncate and delete, journal included). The parent then runs restart() over what the
//    child left and records snapshot().
//  - The first child that finishes action() before its k-th write ends the table; its state
//    is `after`, the state before any try is `before`.
// The test then asserts that every state in `states` is `before`, `after` or a step between
// that it names (an action that saves twice has one): never coins gone without their prize,
// never a prize paid twice. snapshot() should read every value the action touches, as text,
// so a failure prints the state that was found.
//
//   auto report = killBetweenWrites(file_, [&] { relaunch(); }, [] { ShopCatalogue::Buy(...); },
//                                   [] { return "coins=" + std::to_string(PlayerData::Coins()); });
//   for (const auto& s : report.states) EXPECT_TRUE(s == report.before || s == report.after) << s;
//
// The child is forked from the test process: action() must not need other threads, and
// gtest assertions in it are not seen (a child that does not finish fails the run instead).
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct KillReport {
    std::string before;                // the state the file started in
    std::string after;                 // the state an action that finished left
    std::vector<std::string> states;   // states[k - 1]: after a kill before write k
    std::vector<std::string> distinct() const;  // states in the order first seen, once each
};

KillReport killBetweenWrites(const std::filesystem::path& store, const std::function<void()>& restart,
                             const std::function<void()>& action,
                             const std::function<std::string()>& snapshot);

// The same for files replaced through KTFileGroup (the level editor's save): `folder` is put
// back before every try, and the child is killed just before its k-th step on disk (each
// create, write, flush to the device, rename and removal). The folder is left as it started.
KillReport killBetweenFileSteps(const std::filesystem::path& folder, const std::function<void()>& restart,
                                const std::function<void()>& action,
                                const std::function<std::string()>& snapshot);
