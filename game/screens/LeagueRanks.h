#pragma once
// Where each rival and the player stand on the weekly league's card: a champion line, then
// the gold, silver and bronze sections by the league's score boundaries. The rivals come
// strongest first; rivals met only in a run are left out. A section may be empty (a rival list
// with no one between two boundaries): it then has no line, header included, and no last row
// whose divider is hidden.
#include <vector>

#include "game/profile/LeaderboardController.h"

class LeagueRanks {
public:
    enum class Section { Champion, Gold, Silver, Bronze };
    static constexpr int kPlayer = -1;

    struct Line {
        Section section;
        bool header = false;  // the section's title line
        int rival = kPlayer;  // index into the rivals, or kPlayer
        bool splitter = false;  // the divider under a row; off for a section's last row
    };

    // Lines top to bottom.
    static std::vector<Line> Build(const std::vector<LeaderboardController::Data>& rivals, int weekBest);
    // The section a score falls in below the champion.
    static Section SectionOf(int score);
};
