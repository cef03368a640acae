/*
 * Numbers the spawn locations and pairs each with its spelling, so a name and its value can be
 * matched through one table.
 */
#pragma once
// A segment's "location": which of the scheduler's lists it is put in (see
// KTSegmentLoader for the routing).
#include <array>

#include "game/track/LevelEnumName.h"

enum class SegmentSpawnLoc : int {
    Anywhere = 0,
    City = 1,
    Park = 2,
    Glider = 3,
    Glider2 = 4,
    Boost = 5,
    GliderOrBoost = 6,
    TransitionFromCity = 7,
    TransitionFromPark = 8,
    TransitionGeneric = 9,
    GliderStart = 10,
    Tutorial = 11,
};

// The size is written out, so a thirteenth row does not compile until 12 is raised. A new enum
// value without a row here does compile, and then has no name.
inline constexpr std::array<LevelEnumName<SegmentSpawnLoc>, 12> kSegmentSpawnLocNames{{
    {"Anywhere", SegmentSpawnLoc::Anywhere},
    {"City", SegmentSpawnLoc::City},
    {"Park", SegmentSpawnLoc::Park},
    {"Glider", SegmentSpawnLoc::Glider},
    {"Glider2", SegmentSpawnLoc::Glider2},
    {"Boost", SegmentSpawnLoc::Boost},
    {"GliderOrBoost", SegmentSpawnLoc::GliderOrBoost},
    {"TransitionFromCity", SegmentSpawnLoc::TransitionFromCity},
    {"TransitionFromPark", SegmentSpawnLoc::TransitionFromPark},
    {"TransitionGeneric", SegmentSpawnLoc::TransitionGeneric},
    {"GliderStart", SegmentSpawnLoc::GliderStart},
    {"Tutorial", SegmentSpawnLoc::Tutorial},
}};
