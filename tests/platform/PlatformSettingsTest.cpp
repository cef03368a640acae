/*
 * Puts settings and remembered answers, as JSON text or as real files, through the platform's
 * readers and checks both the values that result and the lines logged about them. Much of it runs
 * as tables of cases through one loop, with the log cleared between cases so that a line from one
 * cannot satisfy the next. Settings, device values, the notification service, the log's sinks and
 * the data folder override are shared by the whole process, so tests reset or restore what they
 * change. Files live in temporary folders that are deleted at the end of the test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "platform/consent/ConsentService.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceFile.h"
#include "platform/device/DeviceInfo.h"
#include "platform/notifications/NotificationService.h"
#include "support/TestDataFolder.h"

using platform::PlatformSettings;

TEST(PlatformSettingsTest, ReadsKnownKeys) {
    PlatformSettings::reset();
    ASSERT_TRUE(PlatformSettings::apply(nlohmann::json::parse(
        R"({"online": false, "ads": {"fillRate": 0.5}, "consent": {"required": false}, "device": {"model": "Tab"}})")));
    EXPECT_FALSE(PlatformSettings::get().online);
    EXPECT_DOUBLE_EQ(PlatformSettings::get().ads.fillRate, 0.5);
    EXPECT_FALSE(PlatformSettings::get().consent.required);
    EXPECT_EQ(platform::DeviceInfo::model(), "Tab");
    // A document whose top level is a list is refused as a whole, unlike one wrong key inside an
    // object.
    EXPECT_FALSE(PlatformSettings::apply(nlohmann::json::parse("[1]")));
    PlatformSettings::reset();
}

// One key of the wrong type made the whole file read as defaults. Now that key is logged,
// naming the file and the key, and read as absent; every other key of the file still applies
// (each case also turns "online" off).
TEST(PlatformSettingsTest, AWrongTypedKeyIsLoggedAndReadAsAbsent) {
    // The key is the quoted, dotted path expected in the log. The check is a plain function
    // pointer, which works because the lambdas capture nothing; it reads the settings only when
    // called, after apply.
    struct Case {
        const char* json;
        const char* key;
        bool (*keptDefault)();
    };
    using S = PlatformSettings;
    // No value is converted to fit: 1 is not taken for true, nor a list holding a valid word for
    // the word. Null counts as a wrong type and is logged, unlike a key that is not there. For
    // 50.5 the value alone proves little, since cutting it to 50 would give the default too; the
    // logged line tells the two apart. Where a whole section has the wrong type, the keys in it
    // keep their defaults.
    const Case cases[] = {
        {R"({"ads": {"fillRate": "lots"}})", "\"ads.fillRate\"", [] { return S::get().ads.fillRate == 1.0; }},
        {R"({"ads": {"closeEarly": 1}})", "\"ads.closeEarly\"", [] { return !S::get().ads.closeEarly; }},
        {R"({"ads": {"bannerHeightDp": 50.5}})", "\"ads.bannerHeightDp\"", [] { return S::get().ads.bannerHeightDp == 50; }},
        {R"({"analytics": {"fetch": "maybe"}})", "\"analytics.fetch\"", [] { return S::get().analytics.fetch == "success"; }},
        {R"({"analytics": {"fetch": ["failure"]}})", "\"analytics.fetch\"", [] { return S::get().analytics.fetch == "success"; }},
        {R"({"analytics": {"remoteValues": [1]}})", "\"analytics.remoteValues\"", [] { return S::get().analytics.remoteValues.empty(); }},
        {R"({"consent": 3})", "\"consent\"", [] { return S::get().consent.required; }},
        {R"({"consent": {"required": "no"}})", "\"consent.required\"", [] { return S::get().consent.required; }},
        {R"({"notifications": {"apiLevel": 3.5}})", "\"notifications.apiLevel\"", [] { return S::get().notifications.apiLevel == 33; }},
        {R"({"notifications": {"answer": null}})", "\"notifications.answer\"", [] { return S::get().notifications.answer == "granted"; }},
        {R"({"device": {"model": 7}})", "\"device.model\"", [] { return platform::DeviceInfo::model() == platform::DeviceInfo::kDefaultModel; }},
        {R"({"device": {"dpi": "high"}})", "\"device.dpi\"", [] { return platform::DeviceInfo::screenDpi() == 0.0f; }},
        {R"({"device": []})", "\"device\"", [] { return platform::DeviceInfo::model() == platform::DeviceInfo::kDefaultModel; }},
    };
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        PlatformSettings::reset();
        // The dpi case expects 0, so the value is set here and does not hang on what ran earlier.
        platform::DeviceInfo::setScreenDpi(0.0f);
        nlohmann::json doc = nlohmann::json::parse(c.json);
        doc["online"] = false;
        // The second argument only names the source in log lines: the document is already parsed,
        // so no such file has to exist.
        ASSERT_TRUE(PlatformSettings::apply(doc, "dir/platform.json"));
        EXPECT_FALSE(PlatformSettings::get().online) << "the file's other keys apply";
        EXPECT_TRUE(c.keptDefault()) << "the wrong-typed key reads as absent";
        EXPECT_TRUE(log.contains(std::string("dir/platform.json: ") + c.key)) << "a line names the file and the key";
        EXPECT_TRUE(log.contains("read as absent"));
        log.clear();
    }
    // The sink is a local whose address the log holds, so it has to be taken out before the test
    // returns.
    engine::Log::removeSink(&log);
    PlatformSettings::reset();
}

// The whole path from the data folder: a file with one bad key still sets the others.
TEST(PlatformSettingsTest, AFileWithOneBadKeyKeepsTheOthers) {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X's.
    // Afterwards it holds the folder's path.
    char pattern[] = "/tmp/platform-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "platform.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before load opens it. Two keys are bad here, the seed and the dpi, each beside a good
    // one in its section.
    std::ofstream(file) << R"({"ads": {"fillRate": 0.25, "seed": "x"}, "device": {"model": "Tab", "dpi": {}}})";
    PlatformSettings::reset();
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    ASSERT_TRUE(PlatformSettings::load(file));
    engine::Log::removeSink(&log);
    EXPECT_DOUBLE_EQ(PlatformSettings::get().ads.fillRate, 0.25);
    // 1 is the default seed, which stands because the text given for it was not taken.
    EXPECT_EQ(PlatformSettings::get().ads.seed, 1u);
    EXPECT_EQ(platform::DeviceInfo::model(), "Tab");
    EXPECT_TRUE(log.contains(file.string() + ": \"ads.seed\""));
    EXPECT_TRUE(log.contains(file.string() + ": \"device.dpi\""));
    // Opening the stream again empties the file, so only this broken piece is left in it.
    std::ofstream(file) << "{ \"ads\": ";
    auto broken = PlatformSettings::load(file);
    ASSERT_FALSE(broken);
    EXPECT_NE(broken.error().find(file.string()), std::string::npos);
    // 0.25 is neither the default of 1.0 nor in the broken file, so it shows that the failed load
    // neither reset nor half applied anything.
    EXPECT_DOUBLE_EQ(PlatformSettings::get().ads.fillRate, 0.25) << "a file that is no JSON changes nothing";
    PlatformSettings::reset();
    std::filesystem::remove_all(pattern);
}

// Values that reached the services as written: a negative delay, a fill rate of 7, a banner
// height or API level too wide for an int, a seed of -1.
TEST(PlatformSettingsTest, NumbersOutOfRangeAreClampedAndLogged) {
    // Reading everything as double lets whole and fractional settings share one table; a double
    // holds the largest whole number here, 4294967295, exactly.
    struct Case {
        const char* json;
        double (*read)();
        double expected;
    };
    using S = PlatformSettings;
    // The limit has to be applied before the number is narrowed to the setting's type. A seed of
    // -1 gives 0 and does not wrap to 4294967295, while 99999999999 stops at that largest 32-bit
    // value. A banner height of 1000000000000 gives 500, not whatever its low bits would spell.
    // The API level starts at 1, so -3 becomes 1 and not 0.
    const Case cases[] = {
        {R"({"callbackDelaySeconds": -5})", [] { return S::get().callbackDelaySeconds; }, 0.0},
        {R"({"callbackDelaySeconds": 1e9})", [] { return S::get().callbackDelaySeconds; }, 60.0},
        {R"({"ads": {"fillRate": 7}})", [] { return S::get().ads.fillRate; }, 1.0},
        {R"({"ads": {"fillRate": -0.5}})", [] { return S::get().ads.fillRate; }, 0.0},
        {R"({"ads": {"loadSeconds": -1}})", [] { return S::get().ads.loadSeconds; }, 0.0},
        {R"({"ads": {"showSeconds": 1e300}})", [] { return S::get().ads.showSeconds; }, 600.0},
        {R"({"ads": {"bannerHeightDp": 1000000000000}})", [] { return double(S::get().ads.bannerHeightDp); }, 500.0},
        {R"({"ads": {"bannerHeightDp": -40}})", [] { return double(S::get().ads.bannerHeightDp); }, 0.0},
        {R"({"ads": {"seed": -1}})", [] { return double(S::get().ads.seed); }, 0.0},
        {R"({"ads": {"seed": 99999999999}})", [] { return double(S::get().ads.seed); }, 4294967295.0},
        {R"({"analytics": {"fetchDelaySeconds": -0.1}})", [] { return S::get().analytics.fetchDelaySeconds; }, 0.0},
        {R"({"consent": {"answerSeconds": 86400}})", [] { return S::get().consent.answerSeconds; }, 600.0},
        {R"({"notifications": {"apiLevel": 99999999999}})", [] { return double(S::get().notifications.apiLevel); }, 1000.0},
        {R"({"notifications": {"apiLevel": -3}})", [] { return double(S::get().notifications.apiLevel); }, 1.0},
    };
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    for (const Case& c : cases) {
        PlatformSettings::reset();
        ASSERT_TRUE(PlatformSettings::apply(nlohmann::json::parse(c.json), "dir/platform.json")) << c.json;
        EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.json;
        EXPECT_TRUE(log.contains("dir/platform.json")) << c.json << ": the clamp is logged naming the file";
        log.clear();
    }
    // A screen's dpi out of range is refused rather than clamped: the screen's own stands.
    for (const char* json : {R"({"device": {"dpi": 0.5}})", R"({"device": {"dpi": 0}})", R"({"device": {"dpi": 5000}})"}) {
        // Set before each case, so that a dpi taken from the document would show as something
        // other than 0.
        platform::DeviceInfo::setScreenDpi(0.0f);
        ASSERT_TRUE(PlatformSettings::apply(nlohmann::json::parse(json), "dir/platform.json")) << json;
        EXPECT_EQ(platform::DeviceInfo::screenDpi(), 0.0f) << json;
        EXPECT_TRUE(log.contains("dir/platform.json: \"device.dpi\"")) << json;
        // The clear after the last case matters too: the check below wants a log without a single
        // line.
        log.clear();
    }
    // Inside the range nothing is said.
    PlatformSettings::reset();
    // Both values differ from their defaults of 1.0 and 50, so they must have been read from the
    // document.
    ASSERT_TRUE(PlatformSettings::apply(nlohmann::json::parse(R"({"ads": {"fillRate": 0.25, "bannerHeightDp": 90}})")));
    EXPECT_DOUBLE_EQ(PlatformSettings::get().ads.fillRate, 0.25);
    EXPECT_EQ(PlatformSettings::get().ads.bannerHeightDp, 90);
    EXPECT_TRUE(log.lines().empty());
    engine::Log::removeSink(&log);
    PlatformSettings::reset();
}

// Only a regular JSON object of sane size and nesting is read; anything else is an error
// naming the file, and a missing file is no error at all.
TEST(ServiceFileTest, OnlyRegularFilesOfSaneShapeAreRead) {
    char pattern[] = "/tmp/service-file-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    // Creates the file and returns its path, so a row of the table below can make its own file
    // while the table is being built.
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    };
    // Nothing ever opens the other end, so a plain open for reading would wait for ever. The type
    // has to be looked at before opening, through links as well, which is what the link to the
    // pipe checks.
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.json");
    std::filesystem::create_symlink(dir / "fifo.json", dir / "link.json");
    // Linux shows this entry as a regular file, yet reading it from the start fails because
    // nothing is mapped at address 0. It therefore passes a check of the type and fails only in
    // the read itself.
    std::filesystem::create_symlink("/proc/self/mem", dir / "unreadable.json");
    // The link's target is its own name, so resolving it never ends and the system gives up with
    // an error. That must not be mistaken for a missing file, which reads without an error.
    std::filesystem::create_symlink("loop.json", dir / "loop.json");
    struct Case {
        const char* label;
        std::filesystem::path file;
        const char* fragment;  // nullptr: read fine
    };
    // The deep file has 100001 levels, counting the object round the 100000 lists. The big one
    // holds 2 << 20 = 2097152 letters plus 8 characters of JSON around them, and is otherwise
    // valid, so only its size can refuse it.
    const Case cases[] = {
        {"missing", dir / "none.json", nullptr},
        {"an object", write("ok.json", R"({"answered": true})"), nullptr},
        {"a FIFO, which would block", dir / "fifo.json", "not a regular file"},
        {"a link to the FIFO", dir / "link.json", "not a regular file"},
        {"a folder", dir / "folder.json", "not a regular file"},
        {"a file that fails on read", dir / "unreadable.json", "cannot be read: Input/output error"},
        {"a loop of links", dir / "loop.json", "cannot be read: Too many levels of symbolic links"},
        {"nested deep", write("deep.json", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), "nested more than"},
        {"too big", write("big.json", "{\"a\":\"" + std::string(2 << 20, 'x') + "\"}"), "bytes, more than"},
        {"a list", write("list.json", "[true]"), "not a JSON object"},
        {"not JSON", write("junk.json", "{answered: yes"), "not valid JSON"},
    };
    for (const Case& c : cases) {
        auto doc = platform::ServiceFile::readObject(c.file);
        // A case without a fragment must succeed, and the loop moves on because there is no error
        // text to look at.
        if (!c.fragment) {
            EXPECT_TRUE(doc.ok()) << c.label << ": " << (doc.ok() ? "" : doc.error());
            continue;
        }
        ASSERT_FALSE(doc.ok()) << c.label;
        EXPECT_NE(doc.error().find(c.file.string()), std::string::npos) << c.label << ": " << doc.error();
        EXPECT_NE(doc.error().find(c.fragment), std::string::npos) << c.label << ": " << doc.error();
    }
    // Brackets inside strings are text, not nesting.
    EXPECT_EQ(platform::ServiceFile::nestingDepth(R"({"a": "[[[[{{{\"[[", "b": [1]})"), 2);
    std::filesystem::remove_all(dir);
}

// What the services remember in the data folder: a value of the wrong type is logged naming
// the file and the key and read as absent (no answer, no permission), never trusted as given.
TEST(ServiceFileTest, RememberedAnswersOfTheWrongTypeReadAsAbsent) {
    char pattern[] = "/tmp/service-answers-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir = pattern;
    // Points the services at this folder, so the records written below are the ones they read.
    engine::DataFolder::setOverride(dir);
    struct Case {
        const char* file;
        const char* text;
        const char* key;  // nullptr: read as written, nothing logged
        bool answered;
    };
    // A wrong type costs only its own key: with a bad notRequired the answer beside it still
    // counts. The text "true" is no more a permission than a number is, and both end as not given.
    const Case cases[] = {
        {"consent.json", R"({"answered": true})", nullptr, true},
        {"consent.json", R"({"answered": "yes"})", "answered", false},
        {"consent.json", R"({"answered": 1})", "answered", false},
        {"consent.json", R"({"answered": true, "notRequired": [false]})", "notRequired", true},
        {"notifications.json", R"({"permissionGranted": true})", nullptr, true},
        {"notifications.json", R"({"permissionGranted": "true"})", "permissionGranted", false},
        {"notifications.json", R"({"permissionGranted": {}, "scheduled": 5})", "permissionGranted", false},
    };
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        // Both records go, so that each case sees only the file it writes itself.
        std::filesystem::remove(dir / "consent.json");
        std::filesystem::remove(dir / "notifications.json");
        std::ofstream(dir / c.file) << c.text;
        // Comes after the write: the service keeps its state between calls, and what it answers
        // next must come from this case's record. The consent service needs no such step, as a new
        // one is made for each case.
        platform::NotificationService::reset();
        const bool answered = std::string(c.file) == "consent.json"
                                  ? platform::ConsentService(nullptr, false).canRequestAds()
                                  : platform::NotificationService::checkPermission("android.permission.POST_NOTIFICATIONS");
        EXPECT_EQ(answered, c.answered);
        if (c.key)
            EXPECT_TRUE(log.contains((dir / c.file).string() + ": \"" + c.key + "\" must be true or false; read as absent"));
        else
            EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
        log.clear();
    }
    engine::Log::removeSink(&log);
    platform::NotificationService::reset();
    // The usual test folder is put back before this one is deleted, so no later test is left with
    // a data folder that is gone.
    restoreTestDataFolder();
    std::filesystem::remove_all(dir);
}

// The notifications' record is written as a temporary file renamed over the record: a pipe,
// a link out of the data folder or a folder at either name is logged naming it and the write
// skipped, at once (a pipe would hold the game for ever), with nothing outside changed.
TEST(ServiceFileTest, NotificationsAreNeverWrittenThroughWhatStandsAtTheirFiles) {
    char pattern[] = "/tmp/service-writes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path root = pattern;
    // The data folder sits one level down, so that outside.json lies beyond it and yet inside the
    // temporary tree that is removed at the end.
    const std::filesystem::path dir = root / "data";
    const std::filesystem::path outside = root / "outside.json";
    std::filesystem::create_directory(dir);
    engine::DataFolder::setOverride(dir);
    // The error is a std::string because one of the messages is put together with the path of the
    // outside file.
    struct Case {
        const char* name;
        const char* what;
        std::string error;
    };
    // Each obstacle is tried at both names, as the write touches both: the temporary file is
    // opened and the record is replaced. The same link is reported differently, in the way at the
    // temporary name, but by its target at the record's name.
    const Case cases[] = {
        {"notifications.json.tmp", "pipe", "a named pipe is in the way"},
        {"notifications.json.tmp", "link", "a symbolic link is in the way"},
        {"notifications.json.tmp", "folder", "a folder is in the way"},
        {"notifications.json", "pipe", "a named pipe is in the way"},
        {"notifications.json", "link", "it is a symbolic link to " + outside.string() + ", outside its folder"},
        {"notifications.json", "folder", "a folder is in the way"},
    };
    engine::CaptureSink log;
    engine::Log::addSink(&log);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + c.name);
        // remove_all copes with a pipe, a link or a filled folder alike, and it removes a link
        // itself without touching the file it points to.
        std::filesystem::remove_all(dir / "notifications.json");
        std::filesystem::remove_all(dir / "notifications.json.tmp");
        // Written again for each case, before any link to it exists, so a change made in one case
        // cannot carry into the next.
        std::ofstream(outside) << "kept as it was";
        const std::filesystem::path at = dir / c.name;
        if (std::string(c.what) == "pipe") {
            ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
        }
        if (std::string(c.what) == "link") std::filesystem::create_symlink(outside, at);
        if (std::string(c.what) == "folder") std::filesystem::create_directory(at);
        // The reset drops the notification of the case before, without which the count below would
        // grow past 1. The log is cleared after it, so only lines from the scheduling call are
        // checked.
        platform::NotificationService::reset();
        log.clear();
        platform::NotificationService::scheduleBasicNotification("Default", 1, "Title", "Text", 60);
        EXPECT_EQ(platform::NotificationService::scheduled().size(), 1u) << "kept for this session";
        // The line must name the path where the obstacle stands, which in half of the cases is the
        // temporary file and not the record.
        EXPECT_TRUE(log.contains("NotificationService: cannot write " + at.string() + ": " + c.error));
        std::ifstream in(outside);
        // Reads the outside file back whole; had the write gone through the link, its text would
        // be the notification record.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept as it was");
    }
    engine::Log::removeSink(&log);
    platform::NotificationService::reset();
    restoreTestDataFolder();
    std::filesystem::remove_all(root);
}
