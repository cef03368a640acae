#include "game/track/HXSegmentManager.h"

#include <string>

#include "game/track/SegmentRoutineHost.h"

bool HXSegmentManager::spawnGlideTiles = false;
bool HXSegmentManager::spawnBoostTiles = false;
bool HXSegmentManager::transitionedFromPark = false;
float HXSegmentManager::timeSinceGlider = 0.0f;
float HXSegmentManager::timeSinceTransition = 0.0f;
float HXSegmentManager::TimeBetweenGlides = 120.0f;
bool HXSegmentManager::HasSortedLists = false;

HXSegmentManager::BucketedList HXSegmentManager::SortedCitySegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedParkSegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedBoostSegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedGliderSegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedGliderSegments2;
HXSegmentManager::BucketedList HXSegmentManager::SortedFromParkTransitionSegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedFromCityTransitionSegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedMegaRampSegments;
HXSegmentManager::BucketedList HXSegmentManager::SortedTutorialSegments;

HXSegmentManager::SegmentList HXSegmentManager::CitySegments;
HXSegmentManager::SegmentList HXSegmentManager::ParkSegments;
HXSegmentManager::SegmentList HXSegmentManager::BoostSegments;
HXSegmentManager::SegmentList HXSegmentManager::GliderSegments;
HXSegmentManager::SegmentList HXSegmentManager::GliderSegments2;
HXSegmentManager::SegmentList HXSegmentManager::FromParkTransitionSegments;
HXSegmentManager::SegmentList HXSegmentManager::FromCityTransitionSegments;
HXSegmentManager::SegmentList HXSegmentManager::MegaRampSegments;
HXSegmentManager::SegmentList HXSegmentManager::TutorialSegments;

bool (*HXSegmentManager::IsRiderFlying)() = nullptr;


engine::Routine HXSegmentManager::HXSegment::LockSegmentForTime(float t) {
    // Taken before the first wait, so a reload that replaces the lists while the lock runs
    // cannot free the segment under the routine.
    Ref self = shared_from_this();
    self->CanUseSegment = false;
    co_await engine::WaitSeconds{t};
    self->CanUseSegment = true;
}

int HXSegmentManager::BucketForSpeed(float spawnSpeed) {
    int bucket = 0;
    for (int k = kBucketCount - 1; k >= 0; --k) {
        if (spawnSpeed <= spawnSpeeds[static_cast<size_t>(k)]) bucket = k;
    }
    return bucket;
}

void HXSegmentManager::SortSegments() {
    const std::pair<BucketedList*, const SegmentList*> pairs[] = {
        {&SortedCitySegments, &CitySegments},
        {&SortedParkSegments, &ParkSegments},
        {&SortedBoostSegments, &BoostSegments},
        {&SortedGliderSegments, &GliderSegments},
        {&SortedGliderSegments2, &GliderSegments2},
        {&SortedFromParkTransitionSegments, &FromParkTransitionSegments},
        {&SortedFromCityTransitionSegments, &FromCityTransitionSegments},
        {&SortedMegaRampSegments, &MegaRampSegments},
        {&SortedTutorialSegments, &TutorialSegments},
    };
    for (const auto& [sorted, source] : pairs) {
        for (int k = 0; k < kBucketCount; ++k) {
            const float speed = spawnSpeeds[static_cast<size_t>(k)];
            SegmentList& bucket = (*sorted)[static_cast<size_t>(k)];
            bucket.clear();
            for (const auto& segment : *source) {
                if (!segment) continue;
                if (segment->MinSpawnDistance <= speed &&
                    (segment->MaxSpawnDistance == 0.0f || segment->MaxSpawnDistance >= speed))
                    bucket.push_back(segment);
            }
        }
    }
    HasSortedLists = true;
}

void HXSegmentManager::Reset() {
    spawnGlideTiles = false;
    spawnBoostTiles = false;
    transitionedFromPark = false;
    timeSinceGlider = 0.0f;
    timeSinceTransition = 0.0f;
    TimeBetweenGlides = 120.0f;
    HasSortedLists = false;
    for (BucketedList* sorted : {&SortedCitySegments, &SortedParkSegments, &SortedBoostSegments, &SortedGliderSegments,
                                 &SortedGliderSegments2, &SortedFromParkTransitionSegments,
                                 &SortedFromCityTransitionSegments, &SortedMegaRampSegments, &SortedTutorialSegments}) {
        for (SegmentList& bucket : *sorted) bucket.clear();
    }
    for (SegmentList* list : {&CitySegments, &ParkSegments, &BoostSegments, &GliderSegments, &GliderSegments2,
                              &FromParkTransitionSegments, &FromCityTransitionSegments, &MegaRampSegments,
                              &TutorialSegments}) {
        list->clear();
    }
    IsRiderFlying = nullptr;
    SegmentRoutineHost::Reset();
}
