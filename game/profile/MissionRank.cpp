/*
 * Reads and writes the rank and its multiplier straight through PlayerData's secure integers on
 * each call, holding no copy here and passing 0 as the default for both.
 */
#include "game/profile/MissionRank.h"

#include "game/profile/PlayerData.h"

namespace {
constexpr const char* kRankKey = "CurrentRank";
constexpr const char* kMultiplierKey = "CurrentMultiplier";
}  // namespace

int MissionRank::CurrentRank() { return PlayerData::GetIntSecure(kRankKey, 0); }
void MissionRank::SetCurrentRank(int rank) { PlayerData::SetIntSecure(kRankKey, rank); }
int MissionRank::CurrentRankMultiplier() { return PlayerData::GetIntSecure(kMultiplierKey, 0); }
void MissionRank::SetCurrentRankMultiplier(int value) {
    PlayerData::SetIntSecure(kMultiplierKey, value > MaxMultiplier ? MaxMultiplier : value);
}
