/*
 * Checks how level text becomes numbers, flags, vectors and enum values, and that the enum name
 * tables agree with the numbers behind them. The parsers hand back a result holding either a value
 * or an error text, except the lenient flag, which is a plain bool. Refusals are checked through
 * ok() and in places through a word the message must contain. The last test guards the tables that
 * the enum parser is given to look names and numbers up in.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/track/HXObstacleType.h"
#include "game/track/LevelDataParse.h"
#include "game/track/SegmentSpawnLoc.h"
#include "game/track/WrapMode.h"
#include "game/track/enCellType.h"

namespace {

TEST(LevelDataParse, FloatsAndInts) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    const Case floats[] = {
        {"1.5", true, 1.5f}, {"-2", true, -2.0f}, {" 3.25 ", true, 3.25f}, {"1e2", true, 100.0f},
        {"1,5", true, 15.0f},  // the game culture drops a comma as a group separator
        {"", false, 0}, {"abc", false, 0}, {"1.5x", false, 0}, {"nan", false, 0}, {"inf", false, 0},
    };
    for (const Case& c : floats) {
        auto r = LevelDataParse::Float(c.text);
        EXPECT_EQ(r.ok(), c.ok) << c.text;
        // A failed EXPECT does not end the test, so the value is read only when there is one; the
        // error text below is guarded the same way.
        if (c.ok && r.ok()) {
            EXPECT_FLOAT_EQ(*r, c.value) << c.text;
        }
        if (!c.ok && !r.ok()) {
            EXPECT_NE(r.error().find("not a number"), std::string::npos) << r.error();
        }
    }
    EXPECT_EQ(*LevelDataParse::Int("6"), 6);
    EXPECT_EQ(*LevelDataParse::Int("-3"), -3);
    // A fraction is refused, not cut down to 6.
    EXPECT_FALSE(LevelDataParse::Int("6.5").ok());
    EXPECT_FALSE(LevelDataParse::Int("").ok());
    // Larger than a 32-bit int can hold (2147483647), so it must fail and not wrap round.
    EXPECT_FALSE(LevelDataParse::Int("99999999999").ok());
}

TEST(LevelDataParse, Flags) {
    for (const char* t : {"True", "true", "TRUE", "tRuE"}) EXPECT_TRUE(*LevelDataParse::StrictFlag(t)) << t;
    for (const char* t : {"False", "false", "FALSE"}) EXPECT_FALSE(*LevelDataParse::StrictFlag(t)) << t;
    for (const char* t : {"", "yes", "1", "Truee"}) EXPECT_FALSE(LevelDataParse::StrictFlag(t).ok()) << t;

    // The lenient form cannot fail: empty text and "false" in capitals give false, while other
    // words give true, even "0".
    EXPECT_FALSE(LevelDataParse::LenientFlag(""));
    EXPECT_FALSE(LevelDataParse::LenientFlag("FALSE"));
    EXPECT_TRUE(LevelDataParse::LenientFlag("True"));
    EXPECT_TRUE(LevelDataParse::LenientFlag("yes"));
    EXPECT_TRUE(LevelDataParse::LenientFlag("0"));
}

TEST(LevelDataParse, Vectors) {
    auto v = LevelDataParse::Vector("1.5,0,10");
    ASSERT_TRUE(v.ok());
    EXPECT_EQ(*v, glm::vec3(1.5f, 0.0f, 10.0f));
    // Parts after the third are ignored without being parsed, so "junk" does no harm, and blanks
    // around a number are accepted.
    auto extra = LevelDataParse::Vector("1, 2, 3, 4, junk");
    ASSERT_TRUE(extra.ok()) << extra.error();
    EXPECT_EQ(*extra, glm::vec3(1, 2, 3));
    // "1,2," does have a third part, but an empty one, and an empty part is no number.
    for (const char* bad : {"1,2", "1", "", "1,2,", "1,a,3"}) {
        auto r = LevelDataParse::Vector(bad);
        EXPECT_FALSE(r.ok()) << bad;
    }
    // The message has to point at the axis: the second part is y.
    EXPECT_NE(LevelDataParse::Vector("1,a,3").error().find("y"), std::string::npos);
}

TEST(LevelDataParse, EnumsByExactNameOrMemberNumber) {
    auto parseType = [](const char* t) { return LevelDataParse::Enum<enCellType>(t, kEnCellTypeNames, "enCellType"); };
    EXPECT_EQ(*parseType("Run"), enCellType::Run);
    EXPECT_EQ(*parseType("1"), enCellType::Run);
    EXPECT_EQ(*parseType("TutorialEnd"), enCellType::TutorialEnd);
    EXPECT_FALSE(parseType("run").ok());  // names are case-sensitive
    EXPECT_FALSE(parseType("29").ok());   // a number must be a member's
    EXPECT_FALSE(parseType("").ok());
    EXPECT_NE(parseType("run").error().find("enCellType"), std::string::npos);

    auto loc = LevelDataParse::Enum<SegmentSpawnLoc>("12", kSegmentSpawnLocNames, "SegmentSpawnLoc");
    EXPECT_FALSE(loc.ok());
    // "Clamp" is a second spelling in the wrap table and reads as Once.
    EXPECT_EQ(*LevelDataParse::Enum<WrapMode>("Clamp", kWrapModeNames, "wrap mode"), WrapMode::Once);
    EXPECT_FALSE(LevelDataParse::Enum<WrapMode>("3", kWrapModeNames, "wrap mode").ok());
}

TEST(LevelEnums, TablesMatchTheirNumbers) {
    // Each table must list every member once, in number order, so a level file written by
    // number and one written by name read alike.
    ASSERT_EQ(kEnCellTypeNames.size(), 29u);
    // With the size fixed at 29, value equal to index proves that 0 to 28 each occur once; a
    // swapped or doubled entry fails at its own index.
    for (size_t i = 0; i < kEnCellTypeNames.size(); ++i) EXPECT_EQ(static_cast<size_t>(kEnCellTypeNames[i].value), i);
    ASSERT_EQ(kHXObstacleTypeNames.size(), 45u);
    for (size_t i = 0; i < kHXObstacleTypeNames.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(kHXObstacleTypeNames[i].value), i) << kHXObstacleTypeNames[i].name;
    // The loop only compares the table with the enum, so a shift in both would pass it. These
    // fixed numbers catch that.
    EXPECT_EQ(HXObstacleType::RAMP, static_cast<HXObstacleType>(9));
    EXPECT_EQ(HXObstacleType::ROAD_WORKS, static_cast<HXObstacleType>(29));
    EXPECT_EQ(HXObstacleType::GRIND_SECTION_HIGH_KERB, static_cast<HXObstacleType>(39));
    for (size_t i = 0; i < kSegmentSpawnLocNames.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(kSegmentSpawnLocNames[i].value), i);
}

}  // namespace
