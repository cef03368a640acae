/*
 * Walks the player through MissionTable one set at a time, using a stored index. The table is
 * expanded once into live Mission objects, and GetMissionSet picks the current three by index.
 * CompleteCurrentMissionSet is the step that advances index, multiplier and rank together. An
 * index at or past the table's end stands for having no missions left.
 */
#include "game/profile/MissionSet.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/MissionRank.h"
#include "game/profile/MissionTable.h"
#include "game/profile/PlayerData.h"

namespace {
constexpr const char* kIndexKey = "MissionSetIndex";
}

int MissionSet::_missionSet = -1;

MissionSet::MissionSet(Mission a, Mission b, Mission c)
    : missionA(std::move(a)), missionB(std::move(b)), missionC(std::move(c)) {}

std::vector<MissionSet> MissionSet::BuildSets() {
    std::vector<MissionSet> sets;
    sets.reserve(MissionTable::Sets.size());
    for (const auto& row : MissionTable::Sets) {
        auto make = [&](int slot) {
            // Slots are numbered from 1, while the row's array starts at 0.
            const auto& m = row.missions[size_t(slot - 1)];
            return Mission(slot, m.type, m.goal, m.oneRun, m.skipCost, m.skipIsCoins);
        };
        sets.emplace_back(make(1), make(2), make(3));
    }
    return sets;
}

std::vector<MissionSet>& MissionSet::missionSets() {
    static std::vector<MissionSet> sets = BuildSets();
    return sets;
}

MissionSet MissionSet::EmptySet() {
    using T = Mission::Type;
    return MissionSet(Mission(1, T::None, 1, false, 1, true), Mission(2, T::None, 1, false, 1, true),
                      Mission(3, T::None, 1, false, 1, true));
}

int MissionSet::MissionSetIndex() {
    // -1 means not read yet. SetMissionSetIndex never stores a negative, so the marker cannot
    // clash with a real index.
    if (_missionSet < 0) {
        int stored = engine::PlayerPrefs::getInt(kIndexKey, 0);
        if (stored < 0) {
            engine::Log::warning("Missions: stored " + std::string(kIndexKey) + " " + std::to_string(stored) +
                                 " is negative; using the first set");
            stored = 0;
        }
        _missionSet = stored;
    }
    return _missionSet;
}

void MissionSet::SetMissionSetIndex(int value) {
    _missionSet = value < 0 ? 0 : value;
    engine::PlayerPrefs::setInt(kIndexKey, _missionSet);
}

MissionSet& MissionSet::GetMissionSet() {
    const int index = MissionSetIndex();
    auto& sets = missionSets();
    // With 29 sets, index 28 is the last real one and 29 already yields the empty set.
    if (index < int(sets.size())) return sets[size_t(index)];
    static MissionSet pastTheTable = EmptySet();
    pastTheTable = EmptySet();  // built afresh on every call, so no progress sticks to it
    return pastTheTable;
}

bool MissionSet::IsCompleted() {
    // Without this stop, the placeholder set could be judged by its goals of 1 and the index could
    // go on climbing.
    if (MissionSetIndex() >= int(missionSets().size())) return false;
    return Progress() == 3;
}

int MissionSet::Progress() {
    if (MissionSetIndex() >= int(missionSets().size())) return 0;
    MissionSet& set = GetMissionSet();
    int done = 0;
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
        if (m->Progress() >= m->goal) ++done;
    }
    return done;
}

bool MissionSet::CompleteCurrentMissionSet() {
    if (!IsCompleted()) {
        engine::Log::warning("Missions: set " + std::to_string(MissionSetIndex() + 1) +
                             " is not completed; not moving on");
        return false;
    }
    // The index must move before GetMissionSet is called below, or the zeroes would be written to
    // the set just finished instead of the new one.
    SetMissionSetIndex(MissionSetIndex() + 1);
    MissionRank::SetCurrentRankMultiplier(MissionRank::CurrentRankMultiplier() + 1);
    MissionRank::SetCurrentRank(MissionRank::CurrentRank() + 1);
    MissionSet& next = GetMissionSet();
    for (Mission* m : {&next.missionA, &next.missionB, &next.missionC}) m->SetProgress(0.0f);
    PlayerData::SaveAll();
    return true;
}

void MissionSet::ResetOneRunMissions() {
    MissionSet& set = GetMissionSet();
    for (Mission* m : {&set.missionA, &set.missionB, &set.missionC}) {
        if (m->oneRunMission && m->Progress() < m->goal) m->SetProgress(0.0f);
    }
}

void MissionSet::Reset() {
    _missionSet = -1;
    // Replaces the vector's elements, so a reference obtained earlier from GetMissionSet must not
    // be used after this.
    missionSets() = BuildSets();
}
