/*
 * Builds the achievement table at program start and moves rows towards their goals.
 * AddProgressToSpecificAchievements adds to a row picked by position, while SetProgress replaces
 * the value of one object; both stop at the goal and ignore a completed row. The reports by type
 * and the save and load functions have empty bodies, so calling them changes nothing. Only the
 * SentToPlay flag goes through PlayerData.
 */
#include "game/profile/Achievements.h"

#include <string>

#include "engine/core/Log.h"
#include "game/profile/PlayerData.h"

// playId is copied into m_PlayId before being moved into m_GameCenterId. Members initialise in
// declaration order, so m_PlayId must stay declared first or it would copy an emptied string.
Achievements::Achievements(std::string name, std::string playId, AchievementType type, int goal, bool oneRun,
                           bool incremental, int steps)
    : m_Name(std::move(name)),
      m_PlayId(playId),
      m_GameCenterId(std::move(playId)),
      m_Goal(goal),
      m_OneRun(oneRun),
      m_Type(type),
      m_Incremental(incremental),
      m_Steps(steps) {}

std::vector<Achievements> Achievements::AchievementList;
// Filled during static initialisation, so static initialisers in other source files must not rely
// on the rows being there.
std::array<Achievements, Achievements::RowCount> Achievements::AchievementsArray = Achievements::BuildTable();

// Callers address rows by position, so inserting or moving one redirects their progress;
// AirTimeRow 5 must stay on the AirTime row. RowCount must change with the list: extra rows fail
// to compile, but missing ones become default rows with goal 0. In the present rows, incremental
// goes with oneRun false, and steps equals the goal except for the 100000 coin row, which has 100.
std::array<Achievements, Achievements::RowCount> Achievements::BuildTable() {
    using T = AchievementType;
    // Titles and store ids are ours: no store service is connected, nothing shows them.
    return {{
        {"Street Score", "ach_score_100k", T::ScorePoints, 100000, true, false, 0},
        {"Avenue Score", "ach_score_500k", T::ScorePoints, 500000, true, false, 0},
        {"Million Miler", "ach_score_1m", T::ScorePoints, 1000000, true, false, 0},
        {"Kerbside Legend", "ach_score_2500k", T::ScorePoints, 2500000, true, false, 0},
        {"Second Wind", "ach_revive_2", T::Resurrect, 2, true, false, 0},
        {"Frequent Flyer", "ach_air_30", T::AirTime, 30, true, false, 0},
        {"Big Spender", "ach_spend_100k", T::SpendCoins, 100000, false, true, 100},
        {"Exactly 316", "ach_exact_316", T::CollectExactCoins, 316, true, false, 0},
        {"Exactly 434", "ach_exact_434", T::CollectExactCoins, 434, true, false, 0},
        {"Exactly 619", "ach_exact_619", T::CollectExactCoins, 619, true, false, 0},
        {"Coin Hoarder", "ach_have_9001", T::HaveCoins, 9001, true, false, 0},
        {"Hard Knocks", "ach_crash_100", T::Crash, 100, false, true, 100},
        {"Full Kit", "ach_all_powerups", T::UseAllPowerups, 1, true, false, 0},
        {"Fully Stocked", "ach_all_consumables", T::UseAllConsumables, 1, true, false, 0},
        {"First Purchase", "ach_buy_consumable", T::BuyConsumable, 1, true, false, 0},
        {"Errand Runner", "ach_missions_10", T::CompleteMission, 10, false, true, 10},
        {"Courier", "ach_missions_25", T::CompleteMission, 25, false, true, 25},
        {"Dispatcher", "ach_missions_50", T::CompleteMission, 50, false, true, 50},
        {"Mission Master", "ach_missions_100", T::CompleteMission, 100, false, true, 100},
        {"Tuned Up", "ach_upgrade", T::UpgradePowerup, 1, true, false, 0},
        {"Moving Up", "ach_rank_up", T::RankUp, 1, true, false, 0},
        {"Top Multiplier", "ach_rank_35", T::RankUp, 35, false, true, 35},
        {"Top Of The Street", "ach_rank_98", T::RankUp, 98, false, true, 98},
    }};
}

void Achievements::SetProgress(float value) {
    // Completion is final: a later, lower value cannot undo it.
    if (isComplete) return;
    m_Progress = value;
    m_IsDirty = true;
    if (value >= float(m_Goal)) {
        isComplete = true;
        m_Progress = float(m_Goal);
    }
}

void Achievements::AddProgressToSpecificAchievements(int pos, float progress) {
    if (pos < 0 || pos >= RowCount) {
        engine::Log::error("Achievements: no row " + std::to_string(pos) + " (the table has " +
                           std::to_string(RowCount) + ")");
        return;
    }
    // The cast to size_t comes after the range check, which has already turned negative positions
    // away.
    Achievements& row = AchievementsArray[size_t(pos)];
    if (row.isComplete) return;
    row.m_IsDirty = true;
    row.m_Progress += progress;
    // With goal 30, a row at 29.5 that gains 0.75 reaches 30.25, is cut to 30 and becomes
    // complete.
    if (row.m_Progress >= float(row.m_Goal)) {
        row.m_Progress = float(row.m_Goal);
        row.isComplete = true;
    }
}

// The reports are kept at every call site so that counting them later needs no caller change.
void Achievements::AddProgressToAchievements(AchievementType, float) {}
void Achievements::AddExactProgressToAchievements(AchievementType, float) {}
void Achievements::ResetOneRunAchievements() {}
// Empty like the four functions around it, so m_IsDirty is neither read nor cleared here.
void Achievements::Save() {}
void Achievements::Load() {}
void Achievements::SaveAll() {}
void Achievements::LoadAll() {}

bool Achievements::SentToPlay() { return PlayerData::GetBoolSecure("SentToPlay", false); }
void Achievements::SetSentToPlay(bool value) { PlayerData::SetBoolSecure("SentToPlay", value); }

void Achievements::Reset() {
    AchievementList.clear();
    // Assigns into the existing array, so references to rows stay valid but see fresh values.
    AchievementsArray = BuildTable();
}
