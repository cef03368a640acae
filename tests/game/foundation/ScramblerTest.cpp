#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/foundation/KTUtility.h"
#include "game/profile/PlayerDataKeys.h"

// Stored profiles hold keys and texts made by the scrambler. These values are frozen: if
// this test fails, the scrambler changed and every tamper-checked value in every existing
// save would silently read as its default. Fix the code, never the table.
TEST(ScramblerTest, GoldenValues) {
    EXPECT_EQ(KTUtility::ScrambleEvenAddend, 3);
    EXPECT_EQ(KTUtility::ScrambleOddAddend, 4);
    EXPECT_EQ(KTUtility::ScrambleBandLow, u'!');
    EXPECT_EQ(KTUtility::ScrambleBandHigh, u'~');
    struct G {
        const char* plain;
        const char* scrambled;
    };
    const G golden[] = {
        {"", ""},
        {"a", "d"},
        {"abcde", "hfdfh"},
        {"0", "3"},
        {"10", "44"},
        {"-5", "90"},
        {"123456", ":86468"},
        {"GemValue", "ipZiJpdx"},
        {"CompTut", "ytsFpWw"},
        {"dblCoins", "wmGfgorq"},
        {"CurrentRank", "rVrvyFuhwdn"},
        {"MusicMuted", "hxQmyPvfxh"},
        {"ShowingNewDailyMissionTag", "ermwQpe{Rr{lVrljhGl|lvrWj"},
    };
    for (const G& g : golden) EXPECT_EQ(KTUtility::ScrambleStringFlip(g.plain), g.scrambled) << g.plain;
    EXPECT_EQ(KTUtility::ScrambleString("abcde"), "defgh");
}

TEST(ScramblerTest, OrderShiftAndClamp) {
    // c0..c4 come out as s3 s1 s0 s2 s4.
    EXPECT_EQ(KTUtility::ScrambleStringFlip("AAAAA"), std::string("EEDDD"));
    EXPECT_EQ(KTUtility::ScrambleStringFlip("ABCDE"), std::string("HFDFH"));
    // Clamped into the printable band: control characters go to the bottom, anything
    // beyond '~' (and every non-ASCII character) to the top.
    EXPECT_EQ(KTUtility::ScrambleStringFlip(std::string(1, '\x01')), "!");
    EXPECT_EQ(KTUtility::ScrambleStringFlip("~"), "~");
    EXPECT_EQ(KTUtility::ScrambleStringFlip("\xC3\xA9"), "~");  // é is one character
    EXPECT_EQ(KTUtility::ScrambleStringFlip("Coins"), KTUtility::ScrambleStringFlip("Coins"));
}

// Every key that the profile and its neighbours keep in the store, plain or tamper-checked:
// the profile's own table and the keys of the missions, tokens and the rest (the catalogue
// test checks that those are the keys the missions and tokens really use).
static const std::vector<std::string>& ProfileKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const ProfileKey& k : PlayerDataKeys::All) all.emplace_back(k.key);
        for (std::string_view k : PlayerDataKeys::NeighbourKeys) all.emplace_back(k);
        return all;
    }();
    return keys;
}

TEST(ScramblerTest, ScrambledKeysNeverMeetPlainKeys) {
    const auto& keys = ProfileKeys();
    std::set<std::string> plain(keys.begin(), keys.end());
    ASSERT_EQ(plain.size(), keys.size()) << "a key is listed twice";
    std::set<std::string> scrambled;
    for (const std::string& k : keys) {
        const std::string s = KTUtility::ScrambleStringFlip(k);
        EXPECT_EQ(s.size(), k.size());
        EXPECT_EQ(plain.count(s), 0u) << k << " scrambles to the plain key " << s;
        EXPECT_TRUE(scrambled.insert(s).second) << k << " shares its scrambled key " << s;
    }
    // Letters and digits are never clamped, so distinct keys of the same length can
    // never share a scrambled key.
    for (char c = '0'; c <= 'z'; ++c) {
        const std::string one(1, c);
        EXPECT_NE(KTUtility::ScrambleStringFlip(one), "~") << c;
    }
}
