#pragma once
// The fixed table of 23 achievements. Only the rider's air time (row 5) ever moves: every
// other report is accepted and dropped, and nothing is stored, loaded, shown or sent, so
// progress starts from nothing at each launch.
#include <array>
#include <string>
#include <vector>

#include "game/profile/AchievementType.h"

class Achievements {
public:
    static constexpr int RowCount = 23;
    static constexpr int AirTimeRow = 5;

    Achievements() = default;
    Achievements(std::string name, std::string playId, AchievementType type, int goal, bool oneRun,
                 bool incremental, int steps);

    std::string m_Name;
    std::string m_PlayId;
    std::string m_GameCenterId;
    int m_Goal = 0;
    bool m_OneRun = false;
    float m_Progress = 0.0f;
    AchievementType m_Type = AchievementType::ScorePoints;
    bool m_IsDirty = false;
    bool isComplete = false;
    bool m_Incremental = false;
    int m_Steps = 0;

    float Progress() const { return m_Progress; }
    void SetProgress(float value);

    static std::vector<Achievements> AchievementList;  // never filled
    static std::array<Achievements, RowCount> AchievementsArray;

    // A position outside the table is logged and ignored (the rows are addressed by number
    // from the rider's code).
    static void AddProgressToSpecificAchievements(int pos, float progress);

    static void AddProgressToAchievements(AchievementType type, float progress);
    static void AddExactProgressToAchievements(AchievementType type, float progress);
    static void ResetOneRunAchievements();
    void Save();
    void Load();
    static void SaveAll();
    static void LoadAll();

    // Tamper-checked flag "SentToPlay"; nothing in the game uses it.
    static bool SentToPlay();
    static void SetSentToPlay(bool value);

    // Rebuilds the table with no progress (tests).
    static void Reset();

private:
    static std::array<Achievements, RowCount> BuildTable();
};
