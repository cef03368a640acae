#pragma once
// The current set of three missions, taken in order from MissionTable. Past the last set the
// player has no missions: the set is three None missions that never complete.
#include <array>
#include <vector>

#include "game/profile/Mission.h"

class MissionSet {
public:
    static constexpr int SetCount = 29;

    MissionSet(Mission a, Mission b, Mission c);

    Mission missionA;
    Mission missionB;
    Mission missionC;

    // "MissionSetIndex", cached after the first read. A negative stored index (an edited
    // save) reads as the first set.
    static int MissionSetIndex();
    static void SetMissionSetIndex(int value);

    // The table's set at the stored index, or past the table a fresh set of None missions.
    static MissionSet& GetMissionSet();
    static bool IsCompleted();
    static int Progress();  // missions of the current set at or past their goal, 0..3

    // Next set, rank and multiplier up, new set's progress cleared, store flushed. Refused
    // (false, logged) unless the current set is completed: a second tap on the renew button
    // must not skip a set or raise the rank twice.
    static bool CompleteCurrentMissionSet();
    // Unfinished one-run missions of the current set go back to 0; finished ones keep theirs.
    static void ResetOneRunMissions();

    static std::vector<MissionSet>& missionSets();

    // Forgets the cached index and every cached progress (tests).
    static void Reset();

private:
    static int _missionSet;
    static std::vector<MissionSet> BuildSets();
    static MissionSet EmptySet();
};
