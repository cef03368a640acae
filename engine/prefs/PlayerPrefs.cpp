#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Stored in the file's user_version; a later build that changes the table raises it.
constexpr int kFormatVersion = 1;
constexpr const char* kFileName = "prefs.sqlite";
constexpr int kBusyTimeoutMs = 2000;

using Value = std::variant<int, float, std::string>;

// A row this build cannot read (a type it does not know, a NULL, a value of another storage
// class, an int beyond its range): held exactly as stored and written back by every save,
// so a newer or older build's data survives a round through this one.
class UnreadableRow {
public:
    explicit UnreadableRow(sqlite3_stmt* row) {
        for (int i = 0; i < 3; ++i) columns_[i] = sqlite3_value_dup(sqlite3_column_value(row, i));
        if (auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0)))
            key_.assign(key, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
    }
    UnreadableRow(UnreadableRow&& other) noexcept : key_(std::move(other.key_)) {
        for (int i = 0; i < 3; ++i) columns_[i] = std::exchange(other.columns_[i], nullptr);
    }
    UnreadableRow& operator=(UnreadableRow&& other) noexcept {
        std::swap(key_, other.key_);
        for (int i = 0; i < 3; ++i) std::swap(columns_[i], other.columns_[i]);
        return *this;
    }
    ~UnreadableRow() {
        for (sqlite3_value* v : columns_) sqlite3_value_free(v);
    }
    const std::string& key() const { return key_; }
    // Binds key, type and value to parameters 1 to 3.
    void bind(sqlite3_stmt* st) const {
        for (int i = 0; i < 3; ++i) sqlite3_bind_value(st, i + 1, columns_[i]);
    }

private:
    std::string key_;
    sqlite3_value* columns_[3] = {nullptr, nullptr, nullptr};
};

struct State {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    std::vector<UnreadableRow> unreadable;
    // Keys of unreadable rows the game deleted since the last save.
    std::vector<std::string> unreadableDeleted;
    std::optional<std::filesystem::path> file;
    bool loaded = false;
    // Set when saving would destroy something we must keep (a damaged file that could not
    // be moved aside, a file another process holds locked); save() refuses with this text.
    std::string saveBlocked;
};

State& state() {
    static State s;
    return s;
}

// Why a read failed, and whether the file itself is at fault (then it is moved aside) or
// only unavailable right now (then it is left alone).
struct ReadFailure {
    std::string reason;
    bool fileAtFault = true;
};

class Database {
public:
    ~Database() {
        if (db_) sqlite3_close(db_);
    }
    int open(const std::filesystem::path& file, int flags) {
        int rc = sqlite3_open_v2(file.c_str(), &db_, flags, nullptr);
        if (rc == SQLITE_OK) sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        return rc;
    }
    sqlite3* get() const { return db_; }
    std::string message() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }
    int errorCode() const { return db_ ? sqlite3_errcode(db_) : SQLITE_NOMEM; }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Only a file that is not a database, or a damaged one, is the file's fault. Anything else
// (no permission, a full disk, an input/output error, a lock) says nothing about the bytes,
// and moving the file aside would only make the player start over.
bool fileIsDamaged(int code) { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

// SQLite's message, with the system's reason when the operating system refused.
std::string reasonOf(const Database& db) {
    std::string reason = db.message();
    if (db.get()) {
        if (int err = sqlite3_system_errno(db.get()); err != 0) reason += " (" + std::error_code(err, std::generic_category()).message() + ")";
    }
    return reason;
}

struct FileContents {
    std::map<std::string, Value, std::less<>> values;
    std::vector<UnreadableRow> unreadable;
    int version = 0;
};

std::optional<ReadFailure> readFile(const std::filesystem::path& file, FileContents& contents) {
    auto& out = contents.values;
    Database db;
    // Read-write, so a save cut short by a crash is rolled back from its journal here.
    if (db.open(file, SQLITE_OPEN_READWRITE) != SQLITE_OK)
        return ReadFailure{"cannot open it: " + reasonOf(db), fileIsDamaged(db.errorCode())};

    auto failure = [&db]() { return ReadFailure{reasonOf(db), fileIsDamaged(db.errorCode())}; };

    {
        Statement check(db.get(), "PRAGMA quick_check");
        if (!check) return failure();
        int rc = sqlite3_step(check.get());
        if (rc != SQLITE_ROW) return failure();
        auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok")
            return ReadFailure{std::string("integrity check: ") + (verdict ? verdict : "no answer")};
    }

    int version = 0;
    int tables = 0;
    bool hasPrefs = false;
    {
        Statement q(db.get(), "PRAGMA user_version");
        if (!q || sqlite3_step(q.get()) != SQLITE_ROW) return failure();
        version = sqlite3_column_int(q.get(), 0);
        contents.version = version;
    }
    {
        Statement q(db.get(),
                    "SELECT count(*), sum(name = 'prefs') FROM sqlite_master WHERE type = 'table'");
        if (!q || sqlite3_step(q.get()) != SQLITE_ROW) return failure();
        tables = sqlite3_column_int(q.get(), 0);
        hasPrefs = sqlite3_column_int(q.get(), 1) > 0;
    }
    // An empty database is what a first save interrupted before its commit leaves.
    if (tables == 0) return std::nullopt;
    if (!hasPrefs) return ReadFailure{"a database without a prefs table"};

    Statement rows(db.get(), "SELECT key, type, value FROM prefs");
    if (!rows) return failure();
    int rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* r = rows.get();
        auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(r, 0));
        auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(r, 1));
        if (!keyText || !typeText) {
            contents.unreadable.emplace_back(r);
            Log::warning("PlayerPrefs: " + file.string() + ": a row without a key or a type; it is kept in the file");
            continue;
        }
        std::string key(keyText, static_cast<size_t>(sqlite3_column_bytes(r, 0)));
        std::string_view type(typeText);
        int storage = sqlite3_column_type(r, 2);
        if (type == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(r, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out[std::move(key)] = static_cast<int>(v);
                continue;
            }
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            out[std::move(key)] = static_cast<float>(sqlite3_column_double(r, 2));
            continue;
        } else if (type == "string" && storage == SQLITE_TEXT) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(r, 2));
            out[std::move(key)] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(r, 2)));
            continue;
        }
        Log::warning("PlayerPrefs: " + file.string() + ": key \"" + key + "\" has an unreadable " +
                     std::string(type) + " value; it reads as its default and is kept in the file");
        contents.unreadable.emplace_back(r);
    }
    if (rc != SQLITE_DONE) return failure();
    Log::info("PlayerPrefs: read " + std::to_string(out.size()) + " values from " + file.string() +
              " (format version " + std::to_string(version) + ")");
    return std::nullopt;
}

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

// SQLite's companions of a database file. They move with it: a journal left behind would
// be played back into the next file of that name and wreck it.
constexpr const char* kCompanions[] = {"", "-journal", "-wal", "-shm"};

std::filesystem::path withSuffix(const std::filesystem::path& p, std::string_view suffix) {
    std::filesystem::path out = p;
    out += std::string(suffix);
    return out;
}

// A name beside `file`, ending in `.<what>-<UTC time>`, that neither it nor a companion uses.
std::optional<std::filesystem::path> freeName(const std::filesystem::path& file, std::string_view what) {
    std::string base = "." + std::string(what) + "-" + utcStamp();
    std::error_code ec;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string suffix = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        bool taken = false;
        for (const char* companion : kCompanions)
            if (std::filesystem::exists(withSuffix(withSuffix(file, suffix), companion), ec)) taken = true;
        if (!taken) return withSuffix(file, suffix);
    }
    return std::nullopt;
}

// Renames the damaged file to a name nothing uses yet; returns the new name.
Result<std::filesystem::path> moveAside(const std::filesystem::path& file) {
    auto target = freeName(file, "damaged");
    if (!target) return Result<std::filesystem::path>::failure("no free name to move it to");
    std::error_code ec;
    std::filesystem::rename(file, *target, ec);
    if (ec)
        return Result<std::filesystem::path>::failure("cannot rename it to " + target->string() + ": " + ec.message());
    for (const char* companion : kCompanions) {
        if (!*companion) continue;
        auto from = withSuffix(file, companion);
        if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, withSuffix(*target, companion), ec);
        if (ec) Log::error("PlayerPrefs: cannot move " + from.string() + " aside: " + ec.message());
    }
    return *target;
}

// Reads the current file into memory, dealing with a damaged one. Caller holds the lock.
void load(State& s) {
    s.values.clear();
    s.unreadable.clear();
    s.unreadableDeleted.clear();
    s.saveBlocked.clear();
    s.loaded = true;
    if (!s.file) s.file = DataFolder::path() / kFileName;
    const std::filesystem::path& file = *s.file;
    const auto block = [&s, &file](const std::string& why) {
        s.saveBlocked = "PlayerPrefs: " + file.string() + " " + why;
        Log::error(s.saveBlocked);
    };

    // A save file that is a link may only lead to a file in its own folder.
    if (auto problem = FileWrite::linkProblem(file)) {
        block(*problem + "; not reading or saving through it");
        return;
    }
    std::error_code ec;
    auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return;  // first run: nothing saved yet
    if (!std::filesystem::is_regular_file(status)) {
        block("is not a file; not saving over it");
        return;
    }

    FileContents read;
    auto failure = readFile(file, read);
    if (!failure) {
        s.values = std::move(read.values);
        s.unreadable = std::move(read.unreadable);
        // A newer build's file in this build's format would lose what only the newer build
        // knows: it is read, never written.
        if (read.version > kFormatVersion)
            block("has format version " + std::to_string(read.version) + ", newer than this build's " +
                  std::to_string(kFormatVersion) + "; it is read but kept untouched, and nothing is saved");
        return;
    }
    if (!failure->fileAtFault) {
        block("could not be read: " + failure->reason + "; starting from defaults and not saving over it");
        return;
    }
    auto aside = moveAside(file);
    if (aside.ok()) {
        Log::error("PlayerPrefs: " + file.string() + " is damaged (" + failure->reason +
                   "); kept it as " + aside->string() + " and starting from defaults");
    } else {
        block("is damaged (" + failure->reason + ") and " + aside.error() + "; starting from defaults and not saving over it");
    }
}

void ensureLoaded(State& s) {
    if (!s.loaded) load(s);
}

// One transaction: either the whole new store is on disk or the previous save still is.
Status writeFile(const std::filesystem::path& file, const std::map<std::string, Value, std::less<>>& values,
                 const std::vector<const UnreadableRow*>& unreadable, int& sqliteCode) {
    Database db;
    auto fail = [&](const std::string& what) {
        sqliteCode = db.errorCode();
        if (db.get()) db.exec("ROLLBACK");
        return Status::failure("PlayerPrefs: cannot save to " + file.string() + ": " + what);
    };
    if (db.open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) != SQLITE_OK) return fail(db.message());
    if (!db.exec("PRAGMA synchronous = FULL") || !db.exec("BEGIN IMMEDIATE") ||
        !db.exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                 "type TEXT NOT NULL, value)") ||
        !db.exec("DELETE FROM prefs"))
        return fail(db.message());
    {
        Statement insert(db.get(), "INSERT INTO prefs (key, type, value) VALUES (?, ?, ?)");
        if (!insert) return fail(db.message());
        sqlite3_stmt* st = insert.get();
        for (const auto& [key, value] : values) {
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
                sqlite3_bind_int(st, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_text(st, 2, "float", -1, SQLITE_STATIC);
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& text = std::get<std::string>(value);
                sqlite3_bind_text(st, 2, "string", -1, SQLITE_STATIC);
                sqlite3_bind_text(st, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            if (sqlite3_step(st) != SQLITE_DONE) return fail("key \"" + key + "\": " + db.message());
            sqlite3_reset(st);
        }
        for (const UnreadableRow* row : unreadable) {
            row->bind(st);
            if (sqlite3_step(st) != SQLITE_DONE) return fail("unreadable key \"" + row->key() + "\": " + db.message());
            sqlite3_reset(st);
        }
    }
    std::string setVersion = "PRAGMA user_version = " + std::to_string(kFormatVersion);
    if (!db.exec(setVersion.c_str()) || !db.exec("COMMIT")) return fail(db.message());
    return success();
}

std::string joinKeys(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "\"" : ", \"") + key + "\"";
    return out;
}

Status saveLocked(State& s) {
    ensureLoaded(s);
    if (!s.saveBlocked.empty()) return Status::failure(s.saveBlocked);
    const std::filesystem::path& file = *s.file;

    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        auto error = "PlayerPrefs: cannot save to " + file.string() + ": cannot create " +
                     file.parent_path().string() + ": " + ec.message();
        Log::error(error);
        return Status::failure(error);
    }

    // Unreadable rows go back into the file unless the game has since written or deleted
    // their key; those it would lose are copied aside first, once, with their file.
    std::vector<const UnreadableRow*> kept;
    std::vector<std::string> dropped = s.unreadableDeleted;
    for (const UnreadableRow& row : s.unreadable) {
        if (s.values.count(row.key()))
            dropped.push_back(row.key());
        else
            kept.push_back(&row);
    }
    if (!dropped.empty() && std::filesystem::exists(file, ec)) {
        auto copy = freeName(file, "unreadable");
        if (copy) std::filesystem::copy_file(file, *copy, ec);
        if (!copy || ec) {
            auto error = "PlayerPrefs: not saving to " + file.string() + ": it holds values this build cannot read (" +
                         joinKeys(dropped) + ") and they could not be copied aside" + (ec ? ": " + ec.message() : "");
            Log::error(error);
            return Status::failure(error);
        }
        Log::warning("PlayerPrefs: " + file.string() + ": this save replaces values this build could not read (" +
                     joinKeys(dropped) + "); the file as it was is kept as " + copy->string());
    }

    int code = SQLITE_OK;
    Status result = writeFile(file, s.values, kept, code);
    if (!result.ok() && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)) {
        // The file went bad after we read it: keep it, as on load, and write a fresh one.
        auto aside = moveAside(file);
        if (aside.ok()) {
            Log::error("PlayerPrefs: " + file.string() + " was damaged when saving; kept it as " +
                       aside->string());
            // The rows it could not read went aside with it; the fresh file has only ours.
            kept.clear();
            s.unreadable.clear();
            result = writeFile(file, s.values, kept, code);
        }
    }
    if (!result.ok()) {
        Log::error(result.error());
        return result;
    }
    std::erase_if(s.unreadable, [&s](const UnreadableRow& row) { return s.values.count(row.key()) > 0; });
    s.unreadableDeleted.clear();
    return result;
}

template <typename T>
T get(std::string_view key, T defaultValue) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ensureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void set(std::string_view key, Value value) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ensureLoaded(s);
    auto it = s.values.find(key);
    if (it != s.values.end())
        it->second = std::move(value);
    else
        s.values.emplace(std::string(key), std::move(value));
}

}  // namespace

void PlayerPrefs::setInt(std::string_view key, int value) { set(key, value); }
void PlayerPrefs::setFloat(std::string_view key, float value) { set(key, value); }
void PlayerPrefs::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

int PlayerPrefs::getInt(std::string_view key, int defaultValue) { return get<int>(key, defaultValue); }
float PlayerPrefs::getFloat(std::string_view key, float defaultValue) { return get<float>(key, defaultValue); }
std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
    return get<std::string>(key, std::string(defaultValue));
}

bool PlayerPrefs::hasKey(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ensureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::deleteKey(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ensureLoaded(s);
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
    const size_t before = s.unreadable.size();
    std::erase_if(s.unreadable, [key](const UnreadableRow& row) { return row.key() == key; });
    if (s.unreadable.size() != before) s.unreadableDeleted.emplace_back(key);
}

void PlayerPrefs::deleteAll() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    ensureLoaded(s);
    s.values.clear();
    for (const UnreadableRow& row : s.unreadable) s.unreadableDeleted.push_back(row.key());
    s.unreadable.clear();
}

Status PlayerPrefs::save() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return saveLocked(s);
}

Status PlayerPrefs::open(std::filesystem::path file) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.file = std::move(file);
    load(s);
    if (!s.saveBlocked.empty()) return Status::failure(s.saveBlocked);
    return success();
}

void PlayerPrefs::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.unreadable.clear();
    s.unreadableDeleted.clear();
    s.file.reset();
    s.loaded = false;
    s.saveBlocked.clear();
}

}  // namespace engine
