#pragma once
// The weekly leaderboard: the player's best score of the week against a list of generated
// rivals. The week starts on a Monday at local midnight; the first check after seven days
// keeps last week's results for the end-of-week screen and deals the rivals new scores.
//
// The rivals and portraits are authored data ("Leaderboard/LeaderboardRivals"), the first
// rival being the week's champion. Dates come from GameClock, scores from engine::Random.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/foundation/DateTime.h"

class LeaderboardController : public engine::ComponentT<LeaderboardController> {
public:
    struct Data {
        std::string name;  // also part of its stored keys
        int minScore = 0;  // range of its weekly score, both ends possible
        int maxScore = 0;
        bool inRunOnly = false;

        int CurrentScore() const;
        void SetCurrentScore(int score) const;
        int SpriteIndex() const;
        void SetSpriteIndex(int index) const;
    };

    static constexpr int ChampionReward = 10000;
    static constexpr int GoldReward = 5000;
    static constexpr int SilverReward = 3000;
    static constexpr int BronzeReward = 1000;
    static constexpr int GoldScoreBoundary = 882991;
    static constexpr int SilverScoreBoundary = 213976;

    static constexpr const char* DefaultRivalsPath = "Leaderboard/LeaderboardRivals";

    // Loads the rivals from DefaultRivalsPath (a load error is logged and leaves no rivals).
    LeaderboardController();
    LeaderboardController(std::vector<Data> rivals, std::vector<std::string> sprites);

    static LeaderboardController* instance;
    std::vector<std::string> playerSprites;  // portrait texture paths
    std::vector<Data> dataList;

    struct RivalTable {
        std::vector<Data> rivals;
        std::vector<std::string> portraits;
    };
    // The rival file: {"version": 1, "portraits": [paths], "rivals": [{"name", "minScore",
    // "maxScore", "inRunOnly"}]}. Errors name the resource, the row and the field.
    static engine::Result<RivalTable> LoadRivals(std::string_view resourcePath);
    static engine::Result<RivalTable> ParseRivals(std::string_view text, std::string_view source);

    static DateTime StartDate();
    static void SetStartDate(const DateTime& date);
    static DateTime VeryFirstStartDate();
    static void SetVeryFirstStartDate(const DateTime& date);
    static int CurrentWeek();

    static int WeekBestScore();
    static void SetWeekBestScore(int score);
    static int OldWeekBestScore();
    static void SetOldWeekBestScore(int score);
    static int OldChampionBest();
    static void SetOldChampionBest(int score);

    static void TryResetLeaderboard();

    static void Reset();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static bool _startDateLoaded;
    static DateTime _startDate;
};
