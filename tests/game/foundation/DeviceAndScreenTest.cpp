/*
 * Checks screen scaling and device lookup, which keep their state in statics, so the fixture
 * resets DeviceInfo and DrawingSettings around each test. A screen size goes into DetectDimensions
 * and comes back as multipliers against a 640 x 960 reference. A model and a dpi reach DeviceInfo
 * by setter, parsed JSON or platform.json, and DeviceProfiles then answers from its table or falls
 * back to the reported dpi. The first getter after a reset reads the data folder, so the folder
 * must be set before that getter runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "support/TestDataFolder.h"
#include "game/foundation/DeviceProfiles.h"
#include "game/foundation/DrawingSettings.h"
#include "platform/device/DeviceInfo.h"

class DeviceAndScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DeviceInfo::reset();
        DrawingSettings::Reset();
    }
    // Resetting here as well as in SetUp keeps a simulated model or screen size from reaching
    // tests outside this fixture.
    void TearDown() override {
        platform::DeviceInfo::reset();
        DrawingSettings::Reset();
    }
};

TEST_F(DeviceAndScreenTest, DetectDimensionsTable) {
    struct C {
        int w, h;
        float width, height, scale;
    };
    // Width is divided by 640 and height by 960, and the smaller factor becomes the scale: 1080 x
    // 1920 gives 1080 / 640 = 1.6875 and 1920 / 960 = 2.0, so 1.6875 wins.
    const C cases[] = {
        {1080, 1920, 1.6875f, 2.0f, 1.6875f},
        {640, 960, 1.0f, 1.0f, 1.0f},
        {540, 960, 0.84375f, 1.0f, 0.84375f},
        {1280, 960, 2.0f, 1.0f, 1.0f},     // landscape: the height limits
        {1280, 1920, 2.0f, 2.0f, 2.0f},    // equal factors
    };
    for (const C& c : cases) {
        DrawingSettings::DetectDimensions(c.w, c.h);
        EXPECT_FLOAT_EQ(DrawingSettings::WidthMultiplier(), c.width) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(DrawingSettings::HeightMultiplier(), c.height) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), c.scale) << c.w << "x" << c.h;
    }
    // These read the state left by the last row, 1280 x 1920, where both factors are 2.0: a tie
    // counts as Height.
    EXPECT_EQ(DrawingSettings::ScaleType(), KTScaleType::Height);
    EXPECT_FALSE(DrawingSettings::IsSD());
    const auto& fade = DrawingSettings::FadeTexture();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->width(), 1);
    EXPECT_EQ(fade->image().at(0, 0), glm::u8vec4(0, 0, 0, 166));
    // A second call must hand back the same texture, not build another one.
    EXPECT_EQ(DrawingSettings::FadeTexture(), fade);
}

TEST_F(DeviceAndScreenTest, UnusableScreenSizeKeepsTheReferenceScale) {
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    // A usable size goes first and sets the scale to 1.6875, so the 1.0 below proves that 0 x 0
    // puts the reference scale back rather than leaving the last good one.
    DrawingSettings::DetectDimensions(1080, 1920);
    DrawingSettings::DetectDimensions(0, 0);
    engine::Log::removeSink(&sink);
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(DrawingSettings::HeightMultiplier(), 1.0f);
    EXPECT_TRUE(sink.contains("0 x 0"));
}

TEST_F(DeviceAndScreenTest, DeviceTable) {
    struct C {
        const char* model;
        float dpi;
        bool highEnd, throttle;
    };
    // The reported dpi is 222 for every row, so 222 in the dpi column means the table had no
    // entry. The 0 of Macmini5,1 is a table value and is returned as it stands, not taken as
    // missing.
    const C cases[] = {
        {"samsung GT-I9100", 300.0f, true, false},
        {"Macmini5,1", 0.0f, true, false},
        {"motorola MotoA953", 144.0f, false, true},
        {"Sony Ericsson ST25i", 282.622f, false, false},
        {"asus Nexus 7", 75.0f, true, false},
        {"samsung gt-i9100", 222.0f, false, false},  // exact match only: falls back to the report
        {"Pixel 9", 222.0f, false, false},
    };
    ASSERT_EQ(DeviceProfiles::Profiles().size(), 7u);
    EXPECT_EQ(DeviceProfiles::Profiles().front().Name, "Macmini5,1");
    EXPECT_EQ(DeviceProfiles::Profiles().back().Name, "samsung GT-I9100");
    for (const C& c : cases) {
        platform::DeviceInfo::setModel(c.model);
        platform::DeviceInfo::setScreenDpi(222.0f);
        EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), c.dpi) << c.model;
        EXPECT_EQ(DeviceProfiles::IsCurrentDeviceHighEnd(), c.highEnd) << c.model;
        EXPECT_EQ(DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle(), c.throttle) << c.model;
    }
}

TEST_F(DeviceAndScreenTest, SimulatedDeviceFromPlatformJson) {
    EXPECT_EQ(platform::DeviceInfo::model(), platform::DeviceInfo::kDefaultModel);
    EXPECT_EQ(platform::DeviceInfo::screenDpi(), 0.0f);

    platform::DeviceInfo::applySettings(
        nlohmann::json::parse(R"({"device": {"model": "samsung GT-I9300", "dpi": 320}})"));
    EXPECT_EQ(platform::DeviceInfo::model(), "samsung GT-I9300");
    EXPECT_FLOAT_EQ(platform::DeviceInfo::screenDpi(), 320.0f);
    // The table's 200 wins over the 320 just reported, because this model has a profile.
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), 200.0f);

    // A wrong-typed key reads as absent; the other key still applies.
    platform::DeviceInfo::applySettings(nlohmann::json::parse(R"({"device": {"model": "X", "dpi": "high"}})"));
    EXPECT_EQ(platform::DeviceInfo::model(), "X");
    EXPECT_FLOAT_EQ(platform::DeviceInfo::screenDpi(), 320.0f);

    // Files: a missing one keeps the defaults, a broken one is an error naming it.
    const auto dir = std::filesystem::temp_directory_path() / ("runner-device-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    platform::DeviceInfo::reset();
    EXPECT_TRUE(platform::DeviceInfo::loadSettings(dir / "absent.json").ok());
    EXPECT_EQ(platform::DeviceInfo::model(), platform::DeviceInfo::kDefaultModel);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before loadSettings opens it.
    std::ofstream(dir / "platform.json") << "{ \"device\": ";
    auto broken = platform::DeviceInfo::loadSettings(dir / "platform.json");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().find("platform.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST_F(DeviceAndScreenTest, PlatformJsonInTheDataFolderIsReadOnFirstUse) {
    const auto dir = std::filesystem::temp_directory_path() / ("runner-platform-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "platform.json") << R"({"device": {"model": "motorola MotoA953", "dpi": 180}})";
    engine::DataFolder::setOverride(dir);
    platform::DeviceInfo::reset();
    EXPECT_EQ(platform::DeviceInfo::model(), "motorola MotoA953");
    EXPECT_TRUE(DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle());
    EXPECT_FLOAT_EQ(platform::DeviceInfo::screenDpi(), 180.0f);

    // A broken file is logged and the default device stands.
    std::ofstream(dir / "platform.json") << "{ broken";
    // Without this reset the settings read above would stand and the broken file would not be
    // looked at.
    platform::DeviceInfo::reset();
    engine::CaptureSink sink;
    // The sink has to be attached before model(), since that call does the reading and so the
    // logging.
    engine::Log::addSink(&sink);
    EXPECT_EQ(platform::DeviceInfo::model(), platform::DeviceInfo::kDefaultModel);
    engine::Log::removeSink(&sink);
    EXPECT_TRUE(sink.contains("platform.json"));
    // The override goes before the folder does, so later tests don't look for data in a deleted
    // directory.
    restoreTestDataFolder();
    std::filesystem::remove_all(dir);
}
