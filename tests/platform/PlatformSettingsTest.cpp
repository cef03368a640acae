#include <gtest/gtest.h>

#include "platform/core/PlatformSettings.h"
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
