#pragma once
// The earlier mission system: three slots filled from a pool of starred missions with four
// tiers each, and 99 named ranks earned by collecting stars.
//
// NOTHING IN THE GAME CALLS THIS, and nothing may: it stores its rank under the live rank's
// keys "CurrentRank" and "CurrentMultiplier" (MissionRank), so running it would rewrite the
// player's real rank. It is kept buildable and tested only so that old saves' keys stay
// explained. The pool holds only the missions whose rows are known (see BuildPool).
//
// Sections: mission | statics | rank table | operations
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/MissionType.h"
#include "game/track/enCellType.h"

class MissionOld {
public:
    // --- mission ---
    // Tier rows of goalsAndStars: {stars of the tier, goal of the tier}.
    using Tiers = std::array<std::array<int, 2>, 4>;

    MissionOld(std::string name, MissionType type, bool oneRun, const Tiers& goalsAndStars, bool loopable = true,
               int cost = 500);
    MissionOld(const MissionOld&) = delete;
    MissionOld& operator=(const MissionOld&) = delete;

    std::string m_Name = "INVALID NAME";
    Tiers goalsAndStars{};
    std::string m_Description = "INVALID DESC";
    bool m_Loopable = true;
    float m_Progress = 0.0f;
    int timesCompleted = 0;  // the current tier, 0..3
    bool isComplete = false;
    int m_Loop_Stars = 4;
    int m_Cost = 500;
    MissionType m_MissionType = MissionType::CollectCoins;
    bool m_OneRun = false;
    bool m_IsDirty = false;
    bool Skip = false;

    const std::string& Name() const { return m_Name; }
    MissionType Type() const { return m_MissionType; }
    std::string Description() const { return GenerateDescriptionFromMission(*this); }
    bool Loopable() const { return m_Loopable; }
    int TimesCompleted() const { return timesCompleted; }
    bool IsComplete() const { return isComplete; }
    float Progress() const { return m_Progress; }
    // A finished tier keeps its progress until its slot is completed; writing 0 always works.
    void SetProgress(float value);
    int Stars() const;
    // Score kinds are multiplied by the run's multiplier (without the pickup doubling).
    int Goal() const;
    int Cost() const { return m_Cost; }

    void Save();
    void Load();

    // --- statics ---
    enum class RankRewards { Multiplier = 0, MysteryBox = 1 };
    struct Rank {
        std::string Name = "INVALID NAME";
        int StarsInLevel = 1;
        int CoinReward = 200;
        RankRewards Reward = RankRewards::Multiplier;
    };

    static inline bool CompletedAMission = false;
    static inline int CurrentRank = 0;  // index into Ranks ("RANK 1" is 0)
    static inline int CurrentMultiplier = 0;
    static inline int StarsInRank = 0;
    static inline int CurrentMissionA = 0;  // indexes into OneStarMissions
    static inline int CurrentMissionB = 0;
    static inline int CurrentMissionC = 0;
    static inline int MissionsCompleted = 0;
    static inline std::vector<MissionOld*> m_MissionList;
    static inline std::vector<int> MissionSetsCompletedThisRun;
    static inline bool M_IsRankDirty = false;

    static std::deque<MissionOld>& OneStarMissions();
    static const std::array<Rank, 99>& Ranks();

    // --- operations ---
    static void LoadAll();
    static void LoadRank();
    static void SaveAll();
    static void SaveRank();
    static void UpdateCurrentMissionSet();
    static void UpdateIndividualMission(int pos);  // 0 = A, 1 = B, 2 = C
    static void CheckComplete(int& currentMission, std::string_view missionString);
    static void AddProgressToMissions(MissionType type, float progress);
    static void AddMissionProgressInner(MissionType type, float progress, int currentMission);
    static void ResetOneRunMissions();
    // Counts the rider's cell once (`counted` is the cell's own flag).
    static void UpdateCurrentTile(enCellType cellType, bool& counted);
    static std::string GenerateDescriptionFromMission(const MissionOld& mission);

    // Rebuilds the pool and forgets every static (tests).
    static void Reset();

private:
    static void BuildPool(std::deque<MissionOld>& pool);
    static MissionOld* At(int index);
};
