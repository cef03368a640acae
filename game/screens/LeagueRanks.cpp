/*
 * Builds the league table as one flat list of section headers and rows, with the player placed
 * among the rivals. It walks the rivals once, so they must come sorted by score, highest first.
 */
#include "game/screens/LeagueRanks.h"

LeagueRanks::Section LeagueRanks::SectionOf(int score) {
    if (score >= LeaderboardController::GoldScoreBoundary) return Section::Gold;
    if (score >= LeaderboardController::SilverScoreBoundary) return Section::Silver;
    return Section::Bronze;
}

std::vector<LeagueRanks::Line> LeagueRanks::Build(const std::vector<LeaderboardController::Data>& rivals, int weekBest) {
    std::vector<Line> lines;
    // Room for up to four headers and the player's row besides the rivals.
    lines.reserve(rivals.size() + 5);
    // The first rival holds the champion line unless the player's best matches it.
    const bool playerChampion = rivals.empty() || weekBest >= rivals.front().CurrentScore();
    lines.push_back({Section::Champion, true});
    lines.push_back({Section::Champion, false, playerChampion ? kPlayer : 0, false});
    bool placed = playerChampion;
    Section open = Section::Champion;
    auto add = [&](Section section, int rival) {
        if (section != open) {
            // The last row before a new header loses its divider.
            if (lines.back().section == open) lines.back().splitter = false;
            lines.push_back({section, true});
            open = section;
        }
        lines.push_back({section, false, rival, true});
    };
    for (size_t i = playerChampion ? 0 : 1; i < rivals.size(); ++i) {
        const LeaderboardController::Data& rival = rivals[i];
        if (rival.inRunOnly) continue;
        const int score = rival.CurrentScore();
        // A tie puts the player above the rival.
        if (!placed && weekBest >= score) {
            add(SectionOf(weekBest), kPlayer);
            placed = true;
        }
        add(SectionOf(score), static_cast<int>(i));
    }
    // Reached when the player's best is below the score of each listed rival, which puts the
    // player last.
    if (!placed) add(SectionOf(weekBest), kPlayer);
    lines.back().splitter = false;
    for (Line& line : lines)
        if (line.rival == kPlayer) line.splitter = false;
    return lines;
}
