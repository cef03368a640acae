/*
 * Pins down the text that the number and date functions accept and produce: a point for decimals,
 * a comma between groups, the day before the month. Under the comma parameter SetUp switches the
 * locale and first proves that ordinary formatting writes 1.5 as 1,5, so a pass there shows that
 * the functions use their own format. TearDown lifts the switch before the next test.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <memory>
#include <sstream>

#include "game/foundation/CommaLocale.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/FloatExtensions.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTUtility.h"

// Every case runs twice: under "C" and under a process locale with a decimal comma.
class GameCultureTest : public ::testing::TestWithParam<bool> {
protected:
    // A failed ASSERT in here skips the test body, so no case passes under a locale that was not
    // really switched.
    void SetUp() override {
        if (GetParam()) {
            locale_ = std::make_unique<CommaLocale>();
            // An empty name means that the C library kept its point, so the snprintf proof would
            // fail; the stream proof below still applies.
            if (locale_->cLibraryLocale().empty()) {
                std::cerr << "note: no decimal-comma C locale could be set; only iostreams use a comma\n";
            } else {
                // Proof that the machine's locale really is hostile for this run.
                char buf[32];
                std::snprintf(buf, sizeof buf, "%.1f", 1.5);
                ASSERT_STREQ(buf, "1,5");
            }
            // A stream takes the global locale when it is constructed, so it must be created after
            // the switch.
            std::ostringstream s;
            s << 1.5;
            ASSERT_EQ(s.str(), "1,5");
        }
    }
    void TearDown() override { locale_.reset(); }
    std::unique_ptr<CommaLocale> locale_;
};

INSTANTIATE_TEST_SUITE_P(Locales, GameCultureTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DecimalComma" : "Plain"; });

TEST_P(GameCultureTest, FloatParseReadsTheCultureNotTheMachine) {
    struct Case {
        const char* text;
        float expected;
    };
    // Commas before the decimal point are dropped wherever they stand, so "1,5" reads as 15 and
    // not 1.5. A value too small for a float, such as 1e-50, becomes 0 and is no error.
    const Case cases[] = {
        {"1.5", 1.5f},      {"1,5", 15.0f},       {"1,234.5", 1234.5f}, {"1,,5", 15.0f},
        {"-2.25", -2.25f},  {"+3", 3.0f},         {"  7.5\t", 7.5f},    {".5", 0.5f},
        {"5.", 5.0f},       {"1e3", 1000.0f},     {"2.5E-1", 0.25f},    {"1,0e2", 1000.0f},
        {"0", 0.0f},        {"-0", -0.0f},        {"1e-50", 0.0f},      {"39.99", 39.99f},
        {"6", 6.0f},        {"007", 7.0f},
    };
    for (const Case& c : cases) {
        auto r = FloatExtensions::FloatForeignCharacterParse(c.text);
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.error();
        EXPECT_EQ(*r, c.expected) << c.text;
    }
}

TEST_P(GameCultureTest, FloatParseRejectsWhatIsNoNumber) {
    // A comma needs a digit before it and may not follow the point, hence ",5" and "1.5,3". Unlike
    // 1e-50, the too large 1e40 is refused.
    for (const char* text : {"", " ", "abc", ",5", "1.5,3", "1.2.3", "1e", "e5", "--1", "1 2", ".",
                             "NaN", "Infinity", "1e40", "0x10", "1f"}) {
        auto r = FloatExtensions::FloatForeignCharacterParse(text);
        EXPECT_FALSE(r.ok()) << '"' << text << "\" read as " << (r.ok() ? *r : 0.0f);
        if (!r.ok()) {
            // The error has to quote the input, so that whoever reads it can find the bad value.
            EXPECT_NE(r.error().find(std::string("\"") + text + "\""), std::string::npos) << r.error();
        }
    }
}

TEST_P(GameCultureTest, IntegerParse) {
    EXPECT_EQ(*GameCulture::ParseInt(" -42 "), -42);
    EXPECT_EQ(*GameCulture::ParseInt("+7"), 7);
    // Written as a subtraction because 2147483648 doesn't fit an int, so the literal with a minus
    // sign would have a wider type.
    EXPECT_EQ(*GameCulture::ParseInt("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(*GameCulture::ParseInt64("638000000000000000"), 638000000000000000LL);
    // Whole numbers take no group commas, unlike the float parser, and one past the largest int is
    // an error instead of wrapping.
    for (const char* bad : {"", "1.0", "1,000", "2147483648", "12a", "-"}) {
        EXPECT_FALSE(GameCulture::ParseInt(bad).ok()) << bad;
    }
}

TEST_P(GameCultureTest, GroupedWholeNumbers) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // INT64_MIN is here because its positive counterpart doesn't fit in an int64_t, so simply
    // negating it before grouping would overflow.
    const Case cases[] = {{0, "0"},           {7, "7"},           {999, "999"},
                          {1000, "1,000"},    {1234567, "1,234,567"}, {-1234, "-1,234"},
                          {100000, "100,000"}, {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) EXPECT_EQ(GameCulture::FormatN0(c.value), c.text);
    EXPECT_EQ(KTUtility::NumberWithCommas(1234567), "1,234,567");
    // Halves round away from zero, since rounding to even would give 1,234. A negative value that
    // rounds to zero loses its sign.
    EXPECT_EQ(GameCulture::FormatN0(1234.5), "1,235");
    EXPECT_EQ(GameCulture::FormatN0(-0.4), "0");
}

TEST_P(GameCultureTest, FloatTextRoundTrips) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{1.5, "1.5"},   {0.1, "0.1"},      {-2.0, "-2"},     {1234567.0, "1234567"},
                          {1e20, "1E+20"}, {0.0001, "0.0001"}, {1e-6, "1E-06"}, {39.99, "39.99"}};
    for (const Case& c : cases) EXPECT_EQ(GameCulture::FormatDouble(c.value), c.text);
    // Widened to double, 0.1f is about 0.100000001, so the text must be chosen by float precision.
    EXPECT_EQ(GameCulture::FormatFloat(0.1f), "0.1");
    // Includes the largest float and the smallest normal one; the text must read back as exactly
    // the same value.
    for (float f : {0.1f, 39.99f, -1.0e-3f, 3.4028235e38f, 1.17549435e-38f, 19.995f}) {
        auto back = GameCulture::ParseFloat(GameCulture::FormatFloat(f));
        ASSERT_TRUE(back.ok()) << GameCulture::FormatFloat(f);
        EXPECT_EQ(*back, f);
    }
}

TEST_P(GameCultureTest, GeneralDateText) {
    DateTime d(2026, 3, 7, 9, 5, 2);
    EXPECT_EQ(GameCulture::FormatDateTime(d), "07/03/2026 09:05:02");
    auto back = GameCulture::ParseDateTime("07/03/2026 09:05:02");
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(*back, d);
    // Leading zeros, the seconds and the whole time may be left out; missing time parts count as
    // zero.
    EXPECT_EQ(*GameCulture::ParseDateTime("7/3/2026"), DateTime(2026, 3, 7));
    EXPECT_EQ(*GameCulture::ParseDateTime("31/12/2025 23:59"), DateTime(2025, 12, 31, 23, 59, 0));
    // Day first: 13/01 is 13 January, 01/13 is no date.
    EXPECT_EQ(*GameCulture::ParseDateTime("13/01/2026 00:00:00"), DateTime(2026, 1, 13));
    // 2025 is no leap year, so 29/02 is refused rather than moved to 1 March, and text left over
    // after the date is an error too.
    for (const char* bad : {"", "01/13/2026", "29/02/2025", "2026-03-07", "07/03/2026 25:00:00", "07/03/2026 x"}) {
        EXPECT_FALSE(GameCulture::ParseDateTime(bad).ok()) << bad;
    }
}
