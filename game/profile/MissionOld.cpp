/*
 * Runs three mission slots over a shared pool and turns finished tiers into stars, ranks and
 * coins. Progress enters through AddProgressToMissions, which reaches SetProgress on the slotted
 * missions; reaching a goal there only marks the mission complete. The payout and the choice of a
 * successor happen later in CheckComplete, called from the two Update...Mission functions.
 * Missions register themselves in m_MissionList as they are constructed, so LoadAll and SaveAll
 * reach the pool only once OneStarMissions or Reset has built it. Rank, stars and slots are
 * statics shared by all of these functions.
 */
#include "game/profile/MissionOld.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/Saturating.h"
#include "game/profile/Achievements.h"
#include "game/profile/GameData.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProgressionHooks.h"

namespace {

// Ordered to match Slot(): position 0 is A, 1 is B, 2 is C.
constexpr const char* kSlotKeys[3] = {"CurrentMissionA", "CurrentMissionB", "CurrentMissionC"};

bool IsScoreKind(MissionType t) { return t == MissionType::GainPoints || t == MissionType::GainPointsWithMultiplier; }

// Keeps a tier usable as a row index into the four rows of goalsAndStars.
int ClampTier(int tier) { return tier < 0 ? 0 : (tier > 3 ? 3 : tier); }

// Returns a reference so that callers can assign the slot. Any position other than 0 or 1 yields
// C, so range checks belong to the caller, as in UpdateIndividualMission.
int& Slot(int pos) {
    return pos == 0 ? MissionOld::CurrentMissionA : (pos == 1 ? MissionOld::CurrentMissionB : MissionOld::CurrentMissionC);
}

}  // namespace

MissionOld::MissionOld(std::string name, MissionType type, bool oneRun, const Tiers& tiers, bool loopable, int cost)
    : m_Name(std::move(name)),
      goalsAndStars(tiers),
      m_Loopable(loopable),
      m_Cost(cost),
      m_MissionType(type),
      m_OneRun(oneRun) {
    // The list holds raw addresses, so a mission must stay where it was constructed. That is why
    // copying is deleted and the pool is a deque, whose emplace_back does not move existing
    // elements.
    m_MissionList.push_back(this);
}

// Only these rows of the old pool are known; the rest were never recovered, so the pool is
// smaller than the 38 the old system had. Score goals are multiplied here and again when read
// (Goal()), as the old system did.
void MissionOld::BuildPool(std::deque<MissionOld>& pool) {
    using T = MissionType;
    auto tiers = [](int g1, int g2, int g3, int g4) { return Tiers{{{1, g1}, {2, g2}, {3, g3}, {4, g4}}}; };
    // Read once, when the pool is built, while Goal() reads the multiplier afresh on each call. If
    // it is 3 both times, the first tier of "Mission 14" is stored as 15000 and Goal() returns
    // 45000.
    const int m = GameData::ScoreMultipluerNoDouble();
    pool.emplace_back("Mission 1", T::SecondsInClouds, true, tiers(5, 10, 15, 30));
    pool.emplace_back("Mission 5", T::CollectCoins, false, tiers(2500, 5000, 8000, 10000));
    pool.emplace_back("Mission 6", T::CollectCoins, true, tiers(250, 500, 800, 1000));
    pool.emplace_back("Mission 14", T::GainPoints, false, tiers(5000 * m, 10000 * m, 40000 * m, 120000 * m));
    pool.emplace_back("Mission 15", T::GainPoints, false, tiers(25000 * m, 50000 * m, 200000 * m, 500000 * m));
    pool.emplace_back("Mission 16", T::GainPointsWithMultiplier, false, tiers(5000 * m, 10000 * m, 50000 * m, 100000 * m));
    pool.emplace_back("Mission 17", T::GainPointsWithMultiplier, false, tiers(1000 * m, 2000 * m, 10000 * m, 15000 * m));
    pool.emplace_back("Mission 46", T::ChangeLanes, false, tiers(100, 250, 500, 1000));
}

std::deque<MissionOld>& MissionOld::OneStarMissions() {
    // Built on first use. Returning the deque from the lambda keeps its elements at their
    // addresses, so the pointers registered during BuildPool remain valid.
    static std::deque<MissionOld> pool = [] {
        std::deque<MissionOld> p;
        BuildPool(p);
        return p;
    }();
    return pool;
}

const std::array<MissionOld::Rank, 99>& MissionOld::Ranks() {
    static const std::array<Rank, 99> ranks = [] {
        // (last rank of the run, stars needed, coin reward)
        struct Run {
            int last, stars, coins;
        };
        // Each entry covers the ranks after the previous entry's last, up to and including its
        // own. Ranks 1 and 2 need 3 stars, ranks 3 and 4 need 4, and rank 5 also needs 4 but pays
        // 400 instead of 200. The last values must ascend and end at 99, or the lookup below would
        // run off the table.
        static constexpr Run kRuns[] = {{2, 3, 200},   {4, 4, 200},   {5, 4, 400},   {8, 5, 400},   {9, 6, 400},
                                        {11, 6, 600},  {14, 7, 600},  {17, 8, 800},  {19, 9, 800},  {20, 9, 1000},
                                        {23, 10, 1000}, {24, 11, 1000}, {26, 11, 1200}, {29, 12, 1200}, {32, 13, 1400},
                                        {34, 14, 1400}, {95, 15, 1500}, {96, 20, 1500}, {97, 25, 1500}, {98, 30, 1500},
                                        {99, 30, 9999}};
        std::array<Rank, 99> r;
        int run = 0;
        for (int n = 1; n <= 99; ++n) {
            while (n > kRuns[run].last) ++run;
            Rank& k = r[size_t(n - 1)];
            k.Name = "RANK " + std::to_string(n);
            k.StarsInLevel = kRuns[run].stars;
            k.CoinReward = kRuns[run].coins;
            // Ranks 1 to 35 each add one multiplier step, which matches the cap of 35 that
            // SaveRank applies.
            k.Reward = n <= 35 ? RankRewards::Multiplier : RankRewards::MysteryBox;
        }
        return r;
    }();
    return ranks;
}

// Slot values come straight from the store without clamping, so this is where a bad index is
// caught. Callers must handle the null result.
MissionOld* MissionOld::At(int index) {
    auto& pool = OneStarMissions();
    if (index < 0 || index >= int(pool.size())) {
        engine::Log::error("MissionOld: no mission " + std::to_string(index) + " in the pool of " +
                           std::to_string(pool.size()));
        return nullptr;
    }
    return &pool[size_t(index)];
}

// Depends on timesCompleted, so it changes as soon as a tier is advanced. CheckComplete therefore
// pays the stars before it raises the tier.
int MissionOld::Stars() const { return goalsAndStars[size_t(ClampTier(timesCompleted))][0]; }

int MissionOld::Goal() const {
    const int goal = goalsAndStars[size_t(ClampTier(timesCompleted))][1];
    return IsScoreKind(m_MissionType) ? goal * GameData::ScoreMultipluerNoDouble() : goal;
}

void MissionOld::SetProgress(float value) {
    // Once the goal is reached, further non-zero writes are dropped, so the notification and sound
    // below happen once per tier. Zero has to get through so that a finished mission can be
    // restarted.
    if (value != 0.0f && float(Goal()) <= m_Progress) return;
    m_Progress = value;
    m_IsDirty = true;
    // Overshoot is cut back to the goal: 2600 coins against a goal of 2500 leaves 2500. Writing 0
    // afterwards does not clear isComplete; CheckComplete does that itself.
    if (value >= float(Goal())) {
        Skip = false;
        isComplete = true;
        m_Progress = float(Goal());
        ProgressionHooks::Notify("Mission Complete", Description());
        ProgressionHooks::PlayUnlockSound();
        CompletedAMission = true;
    }
}

void MissionOld::Save() {
    // Progress is stored as a whole number, so 12.7 seconds is saved as 12 and the fraction is
    // gone after a reload. The name is part of the key, so renaming a mission detaches it from its
    // saved values.
    PlayerData::SetIntSecure("M" + m_Name, int(std::trunc(m_Progress)));
    PlayerData::SetIntSecure("TimesCompletedM" + m_Name, timesCompleted);
    PlayerData::SetBoolSecure("CompletedM" + m_Name, isComplete);
    m_IsDirty = false;
}

void MissionOld::Load() {
    m_Progress = float(PlayerData::GetIntSecure("M" + m_Name, 0));
    timesCompleted = ClampTier(PlayerData::GetIntSecure("TimesCompletedM" + m_Name, 0));
    isComplete = PlayerData::GetBoolSecure("CompletedM" + m_Name, false);
    m_IsDirty = false;
}

void MissionOld::LoadAll() {
    for (MissionOld* m : m_MissionList) m->Load();
    LoadRank();
    Achievements::LoadAll();
}

void MissionOld::LoadRank() {
    const int last = int(Ranks().size()) - 1;
    CurrentRank = PlayerData::GetIntSecure("CurrentRank", 0);
    // CheckComplete indexes Ranks() with this value unchecked, so it must lie in 0..98: a stored
    // 120 becomes 98 and a stored -1 becomes 0.
    CurrentRank = CurrentRank < 0 ? 0 : (CurrentRank > last ? last : CurrentRank);
    CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier", 0);
    StarsInRank = PlayerData::GetIntSecure("StarsInRank", 0);
    for (int pos = 0; pos < 3; ++pos) Slot(pos) = PlayerData::GetIntSecure(kSlotKeys[pos], 0);
}

void MissionOld::SaveAll() {
    for (MissionOld* m : m_MissionList) {
        if (m->m_IsDirty) m->Save();
    }
    if (M_IsRankDirty) SaveRank();
}

void MissionOld::SaveRank() {
    PlayerData::SetIntSecure("CurrentRank", CurrentRank);
    // The stored multiplier is derived from the rank index rather than from CurrentMultiplier:
    // index 12 stores 12 and index 60 stores 35.
    PlayerData::SetIntSecure("CurrentMultiplier", CurrentRank < 35 ? CurrentRank : 35);
    PlayerData::SetIntSecure("StarsInRank", StarsInRank);
    for (int pos = 0; pos < 3; ++pos) PlayerData::SetIntSecure(kSlotKeys[pos], Slot(pos));
    M_IsRankDirty = false;
}

void MissionOld::UpdateCurrentMissionSet() {
    for (int pos = 0; pos < 3; ++pos) Slot(pos) = PlayerData::GetIntSecure(kSlotKeys[pos], 0);
    // Zero is both the default for an absent key and the index of a real mission, so it counts as
    // unset only when A is zero as well. With nothing stored the slots become 0, 1 and 2; with A
    // at 4, a zero in B is kept as mission 0.
    if (CurrentMissionA == 0 && CurrentMissionB == 0) {
        CurrentMissionB = 1;
        PlayerData::SetIntSecure(kSlotKeys[1], 1);
    }
    if (CurrentMissionA == 0 && CurrentMissionC == 0) {
        CurrentMissionC = 2;
        PlayerData::SetIntSecure(kSlotKeys[2], 2);
    }
    for (int pos = 0; pos < 3; ++pos) CheckComplete(Slot(pos), kSlotKeys[pos]);
    // Makes the next SaveAll write the slots and rank even when CheckComplete found nothing
    // finished.
    M_IsRankDirty = true;
}

void MissionOld::UpdateIndividualMission(int pos) {
    if (pos < 0 || pos > 2) {
        engine::Log::error("MissionOld: no slot " + std::to_string(pos));
        return;
    }
    int& slot = Slot(pos);
    slot = PlayerData::GetIntSecure(kSlotKeys[pos], 0);
    // A default filled in here lives only in memory until SaveRank writes the slots.
    if (pos == 1 && slot == 0) slot = 1;
    if (pos == 2 && slot == 0) slot = 2;
    CheckComplete(slot, kSlotKeys[pos]);
}

// Pays out a finished mission, refills its slot and moves the mission to its next tier, in that
// order. currentMission is a reference to the slot itself, so assigning it changes what the other
// functions see. An unfinished mission or a bad index returns early with nothing changed.
void MissionOld::CheckComplete(int& currentMission, std::string_view missionString) {
    MissionOld* done = At(currentMission);
    if (done == nullptr || !done->isComplete) return;

    done->SetProgress(0.0f);

    const auto& ranks = Ranks();
    // Stars are paid one at a time so that a payout can cross a rank boundary. With 2 of 3 stars
    // in rank 1 and a two-star tier, the first star completes the rank and pays 200 coins, and the
    // second counts as 1 toward rank 2.
    for (int star = 0; star < done->Stars(); ++star) {
        ++StarsInRank;
        // Bound before CurrentRank moves, so the reward and coins are those of the rank just
        // finished.
        const Rank& rank = ranks[size_t(CurrentRank)];
        if (StarsInRank >= rank.StarsInLevel) {
            if (rank.Reward == RankRewards::Multiplier) ++CurrentMultiplier;
            PlayerData::SetCoins(Saturating::Add(PlayerData::Coins(), rank.CoinReward));
            // The last rank has no successor: the index stays at 98 while the star count restarts,
            // so every further 30 stars pay its coins again.
            if (CurrentRank < int(ranks.size()) - 1) {
                ++CurrentRank;
                Achievements::AddProgressToAchievements(AchievementType::RankUp, 1);
            }
            StarsInRank = 0;
            AddProgressToMissions(MissionType::GainRank, 1);
        }
    }

    // A new mission for the slot: not complete and in no slot, preferring those within the
    // rank's star band that still have a tier to go; loopable ones outside it as a fallback.
    const int band = CurrentRank < 5 ? 1 : (CurrentRank < 10 ? 2 : 3);
    std::vector<int> preferred, fallback;
    auto& pool = OneStarMissions();
    for (int i = 0; i < int(pool.size()); ++i) {
        const MissionOld& m = pool[size_t(i)];
        // The finished mission still has isComplete set at this point, which keeps it from being
        // picked as its own successor. Clearing the flag must therefore wait until after the
        // choice.
        if (m.isComplete || i == CurrentMissionA || i == CurrentMissionB || i == CurrentMissionC) continue;
        if (m.Stars() <= band && m.timesCompleted < 3) {
            preferred.push_back(i);
        } else if (m.m_Loopable) {
            fallback.push_back(i);
        }
    }
    const std::vector<int>& from = preferred.empty() ? fallback : preferred;
    if (from.empty()) {
        engine::Log::warning("MissionOld: no free mission for " + std::string(missionString) + "; the slot keeps its mission");
    } else {
        const int next = from[size_t(engine::Random::range(0, int(from.size())))];
        PlayerData::SetShowingNewMissionTag(true);
        pool[size_t(next)].SetProgress(0.0f);
        currentMission = next;
        PlayerData::SetIntSecure(missionString, next);
    }

    // Tiers run from 0 to 3. Below 3 the mission moves up one and can be played again; at 3 a
    // loopable mission repeats its last tier without raising the count.
    if (done->timesCompleted < 3) {
        done->isComplete = false;
        done->m_Progress = 0.0f;
        ++done->timesCompleted;
        Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1);
    } else if (done->m_Loopable) {
        done->isComplete = false;
        done->m_Progress = 0.0f;
        Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1);
    }
    done->m_IsDirty = true;

    // Saved only after the slot, tier and rank have all changed, so the stored values describe the
    // same state. Each mission is written here, whether dirty or not.
    for (MissionOld* m : m_MissionList) m->Save();
    SaveRank();
    Achievements::SaveAll();
}

// Only the three slotted missions can gain progress; a matching mission elsewhere in the pool is
// left alone.
void MissionOld::AddProgressToMissions(MissionType type, float progress) {
    for (int pos = 0; pos < 3; ++pos) {
        MissionOld* m = At(Slot(pos));
        if (m != nullptr && m->m_MissionType == type) AddMissionProgressInner(type, progress, Slot(pos));
    }
}

void MissionOld::AddMissionProgressInner(MissionType type, float progress, int currentMission) {
    MissionOld* m = At(currentMission);
    if (m != nullptr && m->m_MissionType == type) m->SetProgress(m->m_Progress + progress);
}

void MissionOld::ResetOneRunMissions() {
    for (MissionOld* m : m_MissionList) {
        // Walks the whole list, not just the slots. A finished mission sits exactly at its goal
        // and so keeps its progress: 3 of 5 seconds drops to 0, while 5 of 5 stays.
        if (m->m_OneRun && m->m_Progress < float(m->Goal())) m->SetProgress(0.0f);
    }
}

void MissionOld::UpdateCurrentTile(enCellType cellType, bool& counted) {
    if (counted) return;
    // Set before the switch, so a cell of a type that counts for nothing is also marked and not
    // looked at again.
    counted = true;
    switch (cellType) {
        case enCellType::Tunnel_Start:
        case enCellType::Underpass_Start:
            AddProgressToMissions(MissionType::GoThroughTunnel, 1);
            break;
        case enCellType::Broken_Bridge:
        case enCellType::Broken_Bridge_Left:
        case enCellType::Broken_Bridge_Right:
            AddProgressToMissions(MissionType::CrossBrokenBridge, 1);
            break;
        default:
            break;
    }
}

std::string MissionOld::GenerateDescriptionFromMission(const MissionOld& mission) {
    using T = MissionType;
    // Uses the goal of the current tier, so the text changes as the mission advances: "Mission 6"
    // reads "Collect 250 coins in one run." at first and names 500 after one completion.
    const std::string goal = std::to_string(mission.Goal());
    std::string text;
    switch (mission.m_MissionType) {
        case T::CollectCoins: text = "Collect " + goal + " coins"; break;
        case T::RunDistance: text = "Run " + goal + " metres"; break;
        case T::GainPoints: text = "Score " + goal + " points"; break;
        case T::GainPointsWithMultiplier: text = "Score " + goal + " points with 2X multiplier"; break;
        case T::Jumps: text = "Jump " + goal + " times"; break;
        case T::PlayGame: text = "Play " + goal + " games"; break;
        case T::PickupWithMagnet: text = "Collect " + goal + " coins with a magnet"; break;
        case T::PickupWithCoinMultiplier: text = "Collect " + goal + " coins with a coin multiplier"; break;
        case T::SecondsInClouds: text = "Spend " + goal + " seconds in the clouds"; break;
        case T::GrindForSeconds: text = "Grind for " + goal + " seconds"; break;
        case T::UseHelmet: text = "Use " + goal + " helmet(s)"; break;
        case T::HitMegaRamp: text = "Hit " + goal + " Mega Ramp(s)"; break;
        case T::GoThroughTunnel: text = "Go through " + goal + " tunnel(s)"; break;
        case T::CrossBrokenBridge: text = "Cross " + goal + " Broken Bridge(s)"; break;
        case T::PurchaseAndUseSuperBoost: text = "Buy and use " + goal + " Super Boost(s)"; break;
        case T::PurchaseAndUseDeathRocket: text = "Buy and use " + goal + " Bonus Blast(s)"; break;
        case T::PurchaseAnItem: text = "Purchase " + goal + " item(s)"; break;
        case T::Revive: text = "Revive " + goal + " time(s)"; break;
        case T::DoubleJump: text = "Double jump " + goal + " times"; break;
        case T::PickUpPowerup: text = "Pick up " + goal + " powerups"; break;
        case T::CollectCoinsWithGlider: text = "Collect " + goal + " coins with the glider"; break;
        case T::Spring: text = "Bounce on " + goal + " springs"; break;
        case T::ChangeLanes: text = "Change lanes " + goal + " times"; break;
        case T::Slide: text = "Slide " + goal + " times"; break;
        case T::RideAsMax: text = "Ride As Max"; break;
        case T::RideAsAmy: text = "Ride As Amy"; break;
        case T::RideAsJosh: text = "Ride As Josh"; break;
        case T::RideAsLeon: text = "Ride As Leon"; break;
        case T::RideAsVuzev: text = "Ride As Vuzev"; break;
        case T::RideAsOther: text = "Ride As A New Rider"; break;
        case T::RideAsCharlie: text = "Ride As Charlie"; break;
        case T::RideAsRoboy: text = "Ride As Roboy"; break;
        case T::ShareOnFacebook: text = "Share Score On Facebook"; break;
        case T::NoMoreMissions: text = "More Missions Coming Soon"; break;
        default: text = std::string(MissionTypeName(mission.m_MissionType)) + ": " + goal + " units"; break;
    }
    return text + (mission.m_OneRun ? " in one run." : ".");
}

void MissionOld::Reset() {
    auto& pool = OneStarMissions();  // built here on first use, so clear after
    pool.clear();
    // The list's pointers dangle once the pool is cleared. It has to be emptied before BuildPool,
    // whose constructors register the new missions in it.
    m_MissionList.clear();
    BuildPool(pool);
    CompletedAMission = false;
    CurrentRank = CurrentMultiplier = StarsInRank = 0;
    CurrentMissionA = CurrentMissionB = CurrentMissionC = 0;
    MissionsCompleted = 0;
    MissionSetsCompletedThisRun.clear();
    M_IsRankDirty = false;
}
