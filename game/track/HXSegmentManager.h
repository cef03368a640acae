#pragma once
// The segment scheduler: decides which pre-authored segment comes next and appends its
// tiles to the run's tile queue (GameData::TileSpawnList).
//
// Sections: segment records; the nine lists the segments loader fills; speed buckets;
// choosing (rules in priority order: glider, second glider, boost, glider start,
// transition, sub-theme); per-frame timers; lock-outs.
//
// Everything is static: one scheduler per process, reset by Reset() for tests.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/track/KTTile.h"

class HXSegmentManager {
public:
    class HXSegment : public std::enable_shared_from_this<HXSegment> {
    public:
        using Ref = std::shared_ptr<HXSegment>;

        std::string Name;
        std::vector<KTTile::Ref> Definitions;  // shared with the tile list and other segments
        bool CanUseSegment = true;             // false while locked out
        float TimeUntilNextAllowed = 0.0f;     // seconds locked after being queued; <= 0: never
        float MinSpawnDistance = 0.0f;         // lowest spawn speed that may choose it
        float MaxSpawnDistance = 10.0f;        // highest spawn speed; 0 means no upper bound

        // Locks the segment for t seconds of game time. Must be started on a segment held
        // by a Ref: the routine keeps the segment alive until it unlocks it.
        engine::Routine LockSegmentForTime(float t);
    };
    using SegmentList = std::vector<HXSegment::Ref>;
    static constexpr int kBucketCount = 8;
    using BucketedList = std::array<SegmentList, kBucketCount>;

    // Read and written nowhere else; kept because the saved tuning names them.
    static bool spawnGlideTiles;
    static bool spawnBoostTiles;
    static bool transitionedFromPark;  // the Park side of a glider start has been taken
    static float timeSinceGlider;      // seconds of play since the last glider start
    static float timeSinceTransition;  // seconds of play since the last transition
    static float TimeBetweenGlides;    // seconds timeSinceGlider must reach for a glider start

    static constexpr float StartMinGlideTime = 1.0f;
    static constexpr float StartMaxGlideTime = 120.0f;
    static constexpr float MinGlideTime = 60.0f;
    static constexpr float MaxGlideTime = 180.0f;
    static constexpr float TimeBetweenTransitions = 30.0f;

    static bool HasSortedLists;  // buckets are built from the current lists
    static constexpr std::array<float, kBucketCount> spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f,
                                                                 0.65f, 0.7f, 0.75f, 0.8f};

    static BucketedList SortedCitySegments;
    static BucketedList SortedParkSegments;
    static BucketedList SortedBoostSegments;
    static BucketedList SortedGliderSegments;
    static BucketedList SortedGliderSegments2;
    static BucketedList SortedFromParkTransitionSegments;
    static BucketedList SortedFromCityTransitionSegments;
    static BucketedList SortedMegaRampSegments;
    static BucketedList SortedTutorialSegments;

    // Written only by the segments loader, all nine at once.
    static SegmentList CitySegments;
    static SegmentList ParkSegments;
    static SegmentList BoostSegments;
    static SegmentList GliderSegments;
    static SegmentList GliderSegments2;
    static SegmentList FromParkTransitionSegments;
    static SegmentList FromCityTransitionSegments;
    static SegmentList MegaRampSegments;  // location GliderStart: the start of a glider section
    static SegmentList TutorialSegments;

    // Whether the rider is flying (its glider timer stands still meanwhile). Set by whoever
    // owns the rider; unset reads as not flying.
    static bool (*IsRiderFlying)();

    // Per-frame timer step; does nothing unless the game state is Playing.
    static void Update();
    // Restarts the timers for a new run; segment lists, buckets and locks survive it.
    static void ResetData();
    // Chooses numSegments segments one after the other and queues their tiles.
    static void AddSegments(int numSegments);

    // The bucket whose speed first reaches the spawn speed (0 above the fastest).
    static int BucketForSpeed(float spawnSpeed);

    static void Reset();

private:
    static void SortSegments();
    static HXSegment::Ref ChooseSegment(int bucket);
    static void QueueSegment(const HXSegment::Ref& segment);
};
