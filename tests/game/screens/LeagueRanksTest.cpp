/*
 * Checks how LeagueRanks::Build lays out a league by turning its lines into one short string per
 * case. Card makes the rival data from a small table, passes it to Build with the player's best
 * score of the week, and writes out the lines it gets back, so each case compares a whole card at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/screens/LeagueRanks.h"

namespace {

struct Rival {
    const char* name;
    int score;
    bool inRunOnly = false;
};

// The card's lines as text: "[Gold]" a header, a name a row, "-" after it its divider.
std::string Card(const std::vector<Rival>& table, int weekBest) {
    std::vector<LeaderboardController::Data> rivals;
    for (const Rival& r : table) {
        LeaderboardController::Data d;
        d.name = std::string("LeagueRanksTest") + r.name;
        d.inRunOnly = r.inRunOnly;
        d.SetCurrentScore(r.score);
        rivals.push_back(d);
    }
    // Indexed by the numeric value of line.section, so the order here must match that enum.
    static const char* const kSections[] = {"Champion", "Gold", "Silver", "Bronze"};
    std::string out;
    for (const LeagueRanks::Line& line : LeagueRanks::Build(rivals, weekBest)) {
        if (!out.empty()) out += " ";
        if (line.header) {
            out += std::string("[") + kSections[static_cast<int>(line.section)] + "]";
            continue;
        }
        // The line's index counts run-only rivals too: with A, E (run only) and D, the last row
        // carries 2, which is D in the table. kPlayer is no index, so it is tested first.
        out += line.rival == LeagueRanks::kPlayer ? "You" : table[static_cast<size_t>(line.rival)].name;
        if (line.splitter) out += "-";
    }
    return out;
}

TEST(LeagueRanksTest, RivalsAndThePlayerFallInTheirSectionsWithNoEmptySection) {
    engine::PlayerPrefs::reset();
    const std::vector<Rival> league = {{"A", 1000000}, {"B", 900000}, {"C", 500000}, {"D", 100000}};
    struct Case {
        const char* what;
        std::vector<Rival> rivals;
        int weekBest;
        const char* card;
    };
    // A tie goes to the player: 1000000 against A's 1000000 makes the player champion and moves A
    // down to gold. A divider follows a rival with another row below it in its section, so the
    // player above C has none.
    const Case cases[] = {
        {"below everyone: last of bronze", league, 50, "[Champion] A [Gold] B [Silver] C [Bronze] D- You"},
        {"the champion's score or more", league, 1000000, "[Champion] You [Gold] A- B [Silver] C [Bronze] D"},
        {"in silver, above its rival", league, 600000, "[Champion] A [Gold] B [Silver] You C [Bronze] D"},
        {"on the gold boundary", league, 882991, "[Champion] A [Gold] B- You [Silver] C [Bronze] D"},
        {"no one in silver", {{"A", 1000000}, {"B", 900000}, {"D", 100000}}, 50,
         "[Champion] A [Gold] B [Bronze] D- You"},
        {"no one in gold, the player in silver", {{"A", 1000000}, {"C", 500000}}, 300000,
         "[Champion] A [Silver] C- You"},
        {"rivals of the run only are left out", {{"A", 1000000}, {"E", 60000, true}, {"D", 100000}}, 50,
         "[Champion] A [Bronze] D- You"},
        {"no rivals", {}, 0, "[Champion] You"},
    };
    for (const Case& c : cases) EXPECT_EQ(Card(c.rivals, c.weekBest), c.card) << c.what;
}

}  // namespace
