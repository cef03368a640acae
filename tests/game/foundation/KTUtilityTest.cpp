/*
 * Checks the KTUtility helpers for rounding, curve points, text, URLs and hashes against tables of
 * inputs and exact results, with the edge cases beside the ordinary ones. Where a helper reports
 * bad input through the log, a sink on the stack is added just before the call and removed before
 * it goes out of scope. The touch modifier is the one cached value here, so its test resets the
 * cache between cases and puts the device's global state back at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/KTUtility.h"
#include "platform/device/DeviceInfo.h"

TEST(KTUtilityTest, RoundingTable) {
    struct F {
        float v;
        int roundFloatToInt, roundUp;
    };
    // RoundFloatToInt goes up only when the fraction is above one half, so 2.5 gives 2 but
    // 2.500001 gives 3, and the negative rows drop their fraction: -2.7 gives -2. RoundUp is a
    // ceiling: 2.1 gives 3 and -2.1 gives -2.
    const F cases[] = {{2.5f, 2, 3},       {2.500001f, 3, 3}, {2.51f, 3, 3}, {-2.7f, -2, -2}, {-0.4f, 0, 0},
                       {2.0f, 2, 2},       {2.1f, 2, 3},      {-2.1f, -2, -2}, {0.0f, 0, 0}, {0.6f, 1, 1}};
    for (const F& c : cases) {
        EXPECT_EQ(KTUtility::RoundFloatToInt(c.v), c.roundFloatToInt) << c.v;
        EXPECT_EQ(KTUtility::RoundUp(c.v), c.roundUp) << c.v;
    }
    // Goes down to a multiple of the second argument, not to the nearest one: 9 gives 0 and 25
    // gives 20.
    EXPECT_EQ(KTUtility::RoundToNumber(9, 10), 0);
    EXPECT_EQ(KTUtility::RoundToNumber(10, 10), 10);
    EXPECT_EQ(KTUtility::RoundToNumber(25, 10), 20);
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    // A step of zero has no multiples, so the value comes back unchanged and the call is logged.
    EXPECT_EQ(KTUtility::RoundToNumber(25, 0), 25);
    engine::Log::removeSink(&sink);
    EXPECT_TRUE(sink.contains("RoundToNumber"));
}

TEST(KTUtilityTest, RoundHalvesToEven) {
    struct C {
        double v;
        int digits;
        double expected;
    };
    // Negative digits round to the left of the point: 1250 with -2 is 12.5 hundreds, which goes to
    // the even 12, while 1350 is 13.5 and goes to 14. 0.5 with 15 digits sits on the allowed
    // limit, and the loop below starts one past it.
    const C cases[] = {{2.5, 0, 2},      {3.5, 0, 4},     {-2.5, 0, -2},   {1250, -2, 1200},
                       {1350, -2, 1400}, {1.25, 1, 1.2},  {1.35, 1, 1.4},  {123.456, 2, 123.46},
                       {1e17, 2, 1e17},  {0.5, 15, 0.5}};
    for (const C& c : cases) {
        auto r = KTUtility::Round(c.v, c.digits);
        ASSERT_TRUE(r.ok());
        EXPECT_DOUBLE_EQ(*r, c.expected) << c.v << " digits " << c.digits;
    }
    for (int bad : {16, -16, 100}) {
        auto r = KTUtility::Round(1, bad);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error(), "digits: Rounding digits must be between -15 and 15, inclusive.");
    }
}

TEST(KTUtilityTest, BezierPoints) {
    const std::vector<glm::vec3> one = {{1, 2, 3}};
    // With a single point the parameter has no influence, even outside 0 to 1.
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(KTUtility::Bezier(&one, t), glm::vec3(1, 2, 3));
    EXPECT_EQ(KTUtility::Bezier(nullptr, 0.5f), glm::vec3(0));
    const std::vector<glm::vec3> line = {{0, 0, 0}, {10, 0, 20}};
    EXPECT_EQ(KTUtility::Bezier(&line, 0.25f), glm::vec3(2.5f, 0, 5));
    // A coin arc: quadratic through a raised middle point peaks at half the control height.
    const std::vector<glm::vec3> arc = {{0, 0, 0}, {0, 4, 10}, {0, 0, 20}};
    // The weights at the middle are 1/4, 1/2 and 1/4, so y is 4 / 2 = 2 and z is 10 / 2 + 20 / 4 =
    // 10.
    EXPECT_EQ(KTUtility::Bezier(&arc, 0.5f), glm::vec3(0, 2, 10));
    // A parameter outside 0 to 1 is held to the ends; the curve is not extended past them.
    EXPECT_EQ(KTUtility::Bezier(&arc, -0.5f), arc.front());
    EXPECT_EQ(KTUtility::Bezier(&arc, 1.5f), arc.back());
    // Cubic at t = 0.5: (p0 + 3 p1 + 3 p2 + p3) / 8.
    const std::vector<glm::vec3> cubic = {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}};
    // x is (0 + 24 + 24 + 0) / 8 = 6 and y is (0 + 0 + 24 + 8) / 8 = 4.
    EXPECT_EQ(KTUtility::Bezier(&cubic, 0.5f), glm::vec3(6, 4, 0));
    // More points than the stack buffer holds still work.
    std::vector<glm::vec3> many(40, glm::vec3(5, 5, 5));
    // The weights sum to 1, so equal points must give that same point whatever their number.
    EXPECT_EQ(KTUtility::Bezier(&many, 0.7f), glm::vec3(5, 5, 5));

    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    const std::vector<glm::vec3> empty;
    EXPECT_EQ(KTUtility::Bezier(&empty, 0.5f), glm::vec3(0));
    engine::Log::removeSink(&sink);
    EXPECT_EQ(sink.count(engine::LogLevel::Error), 1u);
}

TEST(KTUtilityTest, ShortenName) {
    // "Alexander S." is exactly 12 characters, so it just fits. At 8 not even the first name fits
    // and it is cut; a name already within the limit is returned whole.
    EXPECT_EQ(*KTUtility::ShortenName("Alexander Smith", 12), "Alexander S.");
    EXPECT_EQ(*KTUtility::ShortenName("Alexander Smith", 8), "Alexande");
    EXPECT_EQ(*KTUtility::ShortenName("Al Smith", 10), "Al Smith");
    EXPECT_EQ(*KTUtility::ShortenName("Zoë Ångström", 6), "Zoë Å.");  // counted in characters, not bytes
    // A name that is too long and has no second word to take an initial from is an error, and a
    // trailing space doesn't count as a second word.
    EXPECT_FALSE(KTUtility::ShortenName("Alexander", 5).ok());
    EXPECT_FALSE(KTUtility::ShortenName("Alexander ", 5).ok());
}

TEST(KTUtilityTest, WordWrap) {
    struct C {
        const char* text;
        int width;
        const char* expected;
    };
    // A width of zero or less returns the text untouched. Otherwise each line gets a newline, even
    // a single one that fits, spaces at a break are dropped, and a word longer than the width is
    // cut: "abcdefgh" at 3 gives abc, def, gh.
    const C cases[] = {
        {"", 5, ""},
        {"ab cd", 0, "ab cd"},
        {"ab cd", -1, "ab cd"},
        {"ab cd", 2, "ab\ncd\n"},
        {"abcdefgh", 3, "abc\ndef\ngh\n"},
        {"the quick brown fox", 10, "the quick\nbrown fox\n"},
        {"one\n\ntwo", 10, "one\n\ntwo\n"},
        {"a  b", 1, "a\nb\n"},
        {"fits", 10, "fits\n"},
    };
    for (const C& c : cases) EXPECT_EQ(KTUtility::WordWrap(c.text, c.width), c.expected) << c.text;
    EXPECT_EQ(KTUtility::BreakLine(u"ab cd", 0, 2), 2);
    EXPECT_EQ(KTUtility::BreakLine(u"abcdef", 0, 3), 3);
    // The result is the line's length without its trailing spaces: four characters fit, but two of
    // them are spaces, so it is 2.
    EXPECT_EQ(KTUtility::BreakLine(u"ab   cd", 0, 4), 2);
}

TEST(KTUtilityTest, UrlEscapeKeepsTheUriShape) {
    EXPECT_EQ(KTUtility::URLEscape("http://example.org/a b?x=1&y=[2]#top"),
              "http://example.org/a%20b?x=1&y=[2]#top");
    EXPECT_EQ(KTUtility::URLEscape("100%"), "100%25");
    EXPECT_EQ(KTUtility::URLEscape("caf\xC3\xA9"), "caf%C3%A9");
    engine::CaptureSink sink;
    engine::Log::addSink(&sink);
    // 0xC3 opens a two-byte UTF-8 character and nothing follows it, so the text can't be escaped
    // and comes back as it was.
    EXPECT_EQ(KTUtility::URLEscape("bad\xC3"), "bad\xC3");
    engine::Log::removeSink(&sink);
    EXPECT_TRUE(sink.contains("KTUtility.URLEscape Exception on URL [bad"));
}

TEST(KTUtilityTest, Md5OfUtf8) {
    EXPECT_EQ(KTUtility::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(KTUtility::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(KTUtility::Md5Sum("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // MD5 padding needs 9 bytes, one marker and an 8-byte length, so 56 bytes no longer fit in one
    // 64-byte block and a second is needed.
    EXPECT_EQ(KTUtility::Md5Sum(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
    EXPECT_EQ(KTUtility::Md5Sum("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(KTUtilityTest, TouchInputModifierFollowsTheDeviceDpi) {
    struct C {
        const char* model;
        float reportedDpi;
        float modifier;
    };
    // The rows fit 300 divided by the dpi: 150 gives 2 and 300 gives 1. Without a known dpi the
    // modifier is 1.
    const C cases[] = {{"Unknown Phone", 0, 1.0f},
                       {"Unknown Phone", 150, 2.0f},
                       {"samsung GT-I9100", 75, 1.0f},  // the table's 300 wins over the report
                       {"Macmini5,1", 150, 1.0f}};      // the table's 0 means "none"
    for (const C& c : cases) {
        platform::DeviceInfo::setModel(c.model);
        platform::DeviceInfo::setScreenDpi(c.reportedDpi);
        KTUtility::Reset();
        EXPECT_FLOAT_EQ(KTUtility::TouchInputModifier(), c.modifier) << c.model;
    }
    // Read once: a later change of the device is not seen until Reset.
    platform::DeviceInfo::setModel("Unknown Phone");
    platform::DeviceInfo::setScreenDpi(600);
    // 600 dpi would give another modifier, so 1 shows the value kept from the last case.
    EXPECT_FLOAT_EQ(KTUtility::TouchInputModifier(), 1.0f);
    platform::DeviceInfo::reset();
    KTUtility::Reset();
}
