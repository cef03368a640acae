#pragma once
// The key-value preference store: int, float and string values by key.
//
// Values live in memory; nothing reaches the disk until save(), which writes the whole
// store in one SQLite transaction, so a crash or a kill mid-save leaves the previous save
// intact. The file is DataFolder::path()/"prefs.sqlite" unless open() names another one,
// and it is read on the first call that needs it.
//
// A damaged file (not a database, failing its integrity check, not ours) is renamed aside
// with a ".damaged-<UTC time>" suffix, never overwritten, the problem is logged with both
// paths, and the store starts from defaults. A file that is fine but cannot be used now
// (no permission, a lock, an input/output error), a file of a newer format, and a symbolic
// link leading out of its folder are left exactly as they are: the problem is logged, and
// save() refuses with it. Rows this build cannot read (an unknown type, a NULL, a value of
// another storage class) read as defaults and are written back unchanged by every save;
// a save that replaces or deletes one first copies the file aside (".unreadable-<UTC
// time>") and names the keys in a warning. Reading a key stored with another type gives
// the default. Calls may come from any thread; one lock covers the whole store.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class PlayerPrefs {
public:
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);

    static int getInt(std::string_view key, int defaultValue = 0);
    static float getFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string getString(std::string_view key, std::string_view defaultValue = "");

    static bool hasKey(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();

    // Writes every value; an error (logged too) names the file and the cause, and the
    // values stay in memory for the next attempt.
    static Status save();

    // Forgets the values in memory and reads `file` instead of the default one. Succeeds
    // when later saves can go to that file, including after a damaged file was moved aside.
    static Status open(std::filesystem::path file);

    // Forgets the values and the file (tests). The next call reads the default file.
    static void reset();
};

}  // namespace engine
