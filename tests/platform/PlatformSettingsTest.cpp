#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceFile.h"
#include "platform/device/DeviceInfo.h"

using platform::PlatformSettings;

TEST(PlatformSettingsTest, ReadsKnownKeysAndNamesTheBadOne) {
    PlatformSettings::reset();
    ASSERT_TRUE(PlatformSettings::apply(nlohmann::json::parse(
        R"({"online": false, "ads": {"fillRate": 0.5}, "consent": {"required": false}, "device": {"model": "Tab"}})")));
    EXPECT_FALSE(PlatformSettings::get().online);
    EXPECT_DOUBLE_EQ(PlatformSettings::get().ads.fillRate, 0.5);
    EXPECT_FALSE(PlatformSettings::get().consent.required);
    EXPECT_EQ(platform::DeviceInfo::model(), "Tab");
    struct Case {
        const char* json;
        const char* names;
    };
    const Case bad[] = {{R"({"ads": {"fillRate": "lots"}})", "\"ads.fillRate\""},
                        {R"({"analytics": {"fetch": "maybe"}})", "\"analytics.fetch\""},
                        {R"({"consent": 3})", "\"consent\""},
                        {R"({"notifications": {"apiLevel": 3.5}})", "\"notifications.apiLevel\""}};
    for (const Case& c : bad) {
        auto s = PlatformSettings::apply(nlohmann::json::parse(c.json));
        ASSERT_FALSE(s) << c.json;
        EXPECT_NE(s.error().find(c.names), std::string::npos) << s.error();
    }
    EXPECT_DOUBLE_EQ(PlatformSettings::get().ads.fillRate, 0.5);  // a bad document changes nothing
    PlatformSettings::reset();
}

// Values that reached the services as written: a negative delay, a fill rate of 7, a banner
// height or API level too wide for an int, a seed of -1.
TEST(PlatformSettingsTest, NumbersOutOfRangeAreClampedAndLogged) {
    struct Case {
        const char* json;
        double (*read)();
        double expected;
    };
    using S = PlatformSettings;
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
    // Inside the range nothing is said.
    PlatformSettings::reset();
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
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    };
    ASSERT_EQ(mkfifo((dir / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.json");
    std::filesystem::create_symlink(dir / "fifo.json", dir / "link.json");
    struct Case {
        const char* label;
        std::filesystem::path file;
        const char* fragment;  // nullptr: read fine
    };
    const Case cases[] = {
        {"missing", dir / "none.json", nullptr},
        {"an object", write("ok.json", R"({"answered": true})"), nullptr},
        {"a FIFO, which would block", dir / "fifo.json", "not a regular file"},
        {"a link to the FIFO", dir / "link.json", "not a regular file"},
        {"a folder", dir / "folder.json", "not a regular file"},
        {"nested deep", write("deep.json", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}"), "nested more than"},
        {"too big", write("big.json", "{\"a\":\"" + std::string(2 << 20, 'x') + "\"}"), "bytes, more than"},
        {"a list", write("list.json", "[true]"), "not a JSON object"},
        {"not JSON", write("junk.json", "{answered: yes"), "not valid JSON"},
    };
    for (const Case& c : cases) {
        auto doc = platform::ServiceFile::readObject(c.file);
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
