#include "game/track/HXSegmentManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/profile/GameData.h"
#include "game/track/csVelmor.h"
#include "game/ui/NMenuManager.h"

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

namespace {

// A draw that finds a locked segment is drawn again. A list whose segments are all locked
// makes the choice fall through to the next rule; a list that misses this often gives one
// of its usable segments directly. Either way the choice ends.
constexpr int kMaxDrawsPerList = 32;
constexpr int kMaxDrawsPerChoice = 128;

bool AnyUsable(const HXSegmentManager::SegmentList& list) {
    for (const auto& segment : list) {
        if (segment && segment->CanUseSegment) return true;
    }
    return false;
}

// The lists that a choice has given up on; fixed size so choosing allocates nothing.
struct ExhaustedLists {
    std::array<const HXSegmentManager::SegmentList*, 16> lists{};
    int count = 0;
    bool has(const HXSegmentManager::SegmentList* list) const {
        for (int i = 0; i < count; ++i) {
            if (lists[static_cast<size_t>(i)] == list) return true;
        }
        return false;
    }
    void add(const HXSegmentManager::SegmentList* list) {
        if (count < static_cast<int>(lists.size()) && !has(list)) lists[static_cast<size_t>(count++)] = list;
    }
};

// Each kind of complaint is logged once per set of loaded segments: the same gap in the data
// would otherwise be reported on every draw.
enum Complaint : unsigned { kNoGliderStart = 1, kNothingToDraw = 2, kAllLocked = 4, kNoChoice = 8 };
unsigned s_Complained = 0;
bool FirstComplaint(Complaint c) {
    const bool first = (s_Complained & c) == 0;
    s_Complained |= c;
    return first;
}

const char* ListName(const HXSegmentManager::BucketedList& sorted) {
    using M = HXSegmentManager;
    if (&sorted == &M::SortedCitySegments) return "City";
    if (&sorted == &M::SortedParkSegments) return "Park";
    if (&sorted == &M::SortedBoostSegments) return "Boost";
    if (&sorted == &M::SortedGliderSegments) return "Glider";
    if (&sorted == &M::SortedGliderSegments2) return "Glider2";
    if (&sorted == &M::SortedFromParkTransitionSegments) return "FromParkTransition";
    if (&sorted == &M::SortedFromCityTransitionSegments) return "FromCityTransition";
    if (&sorted == &M::SortedMegaRampSegments) return "GliderStart";
    return "Tutorial";
}

}  // namespace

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
    s_Complained = 0;
}

HXSegmentManager::HXSegment::Ref HXSegmentManager::ChooseSegment(int b) {
    const auto bucketList = [b](BucketedList& sorted) -> SegmentList& { return sorted[static_cast<size_t>(b)]; };
    // "With fallback": an empty bucket list gives way to bucket 0 of the same array.
    const auto withFallback = [b](BucketedList& sorted) -> SegmentList& {
        SegmentList& list = sorted[static_cast<size_t>(b)];
        return list.empty() ? sorted[0] : list;
    };

    ExhaustedLists exhausted;
    const auto available = [&exhausted](const SegmentList& list) { return !list.empty() && !exhausted.has(&list); };
    const SegmentList* lastList = nullptr;
    int drawsOnList = 0;

    for (int pass = 0; pass < kMaxDrawsPerChoice; ++pass) {
        SegmentList* chosen = nullptr;
        BucketedList* chosenArray = nullptr;

        // Rules 1 to 3: the flight and boost modes, each only while its list has something.
        if (GameData::SpawnFlightTiles && available(bucketList(SortedGliderSegments))) {
            chosenArray = &SortedGliderSegments;
        } else if (GameData::SpawnFlightTiles2 && available(bucketList(SortedGliderSegments2))) {
            chosenArray = &SortedGliderSegments2;
        } else if (GameData::SpawnBoostTiles && available(bucketList(SortedBoostSegments))) {
            chosenArray = &SortedBoostSegments;
        }
        if (chosenArray) chosen = &bucketList(*chosenArray);

        // The tutorial is ridden to its end: a glider start or a transition laid into it would
        // leave the tutorial's road for cells of the city's (and a rebuild of the track while
        // the timers are due would lay them where the tutorial's road is expected).
        const bool tutorial = GameData::CurrentSubTheme == enCellSubTheme::Tutorial;

        // Rule 4: the glider start, due by its timer. Its test looks at the Park transition
        // list, not at the list it draws from.
        if (!chosen && !tutorial && timeSinceGlider >= TimeBetweenGlides && !bucketList(SortedFromParkTransitionSegments).empty() &&
            !(GameData::CurrentSubTheme == enCellSubTheme::Park && transitionedFromPark)) {
            if (GameData::CurrentSubTheme == enCellSubTheme::Park) {
                transitionedFromPark = true;
                timeSinceTransition = 0.0f;
                chosenArray = &SortedFromParkTransitionSegments;
                chosen = &bucketList(SortedFromParkTransitionSegments);
            } else {
                transitionedFromPark = false;
                timeSinceTransition = 0.0f;
                timeSinceGlider = 0.0f;
                GameData::CanUpdateGlider = false;
                TimeBetweenGlides = engine::Random::range(MinGlideTime, MaxGlideTime);
                chosenArray = &SortedMegaRampSegments;
                chosen = &withFallback(SortedMegaRampSegments);
            }
            // The timers are spent either way; with nothing to draw the later rules choose.
            if (!available(*chosen)) {
                if (chosen->empty() && FirstComplaint(kNoGliderStart))
                    engine::Log::warning(std::string("HXSegmentManager: a glider start is due but no ") + ListName(*chosenArray) +
                                         " segment is loaded for bucket " + std::to_string(b));
                chosen = nullptr;
            }
        }

        // Rule 5: a transition, due by its timer, when both transition lists have one.
        if (!chosen && !tutorial && timeSinceTransition >= TimeBetweenTransitions &&
            !bucketList(SortedFromParkTransitionSegments).empty() && !bucketList(SortedFromCityTransitionSegments).empty()) {
            timeSinceTransition = 0.0f;
            chosenArray = GameData::CurrentSubTheme == enCellSubTheme::Park ? &SortedFromParkTransitionSegments
                                                                            : &SortedFromCityTransitionSegments;
            chosen = &withFallback(*chosenArray);
            if (!available(*chosen)) chosen = nullptr;
        }

        // Rule 6: the sub-theme's own list.
        if (!chosen) {
            switch (GameData::CurrentSubTheme) {
                case enCellSubTheme::City:
                case enCellSubTheme::Default:
                    chosenArray = &SortedCitySegments;
                    break;
                case enCellSubTheme::Park:
                    chosenArray = &SortedParkSegments;
                    break;
                case enCellSubTheme::Tutorial:
                    chosenArray = &SortedTutorialSegments;
                    if (withFallback(SortedTutorialSegments).empty()) chosenArray = nullptr;
                    break;
                default:
                    chosenArray = nullptr;
                    break;
            }
            if (!chosenArray) {
                // No tutorial in the data (or a sub-theme we don't know): ride the city.
                GameData::CurrentSubTheme = enCellSubTheme::City;
                continue;
            }
            chosen = &withFallback(*chosenArray);
            if (!available(*chosen)) {
                if (FirstComplaint(chosen->empty() ? kNothingToDraw : kAllLocked)) {
                    const char* why = !chosen->empty() ? " (all are locked out)" : (b == 0 ? " (none loaded)" : " or 0 (none loaded)");
                    engine::Log::error(std::string("HXSegmentManager: no ") + ListName(*chosenArray) +
                                       " segment can be drawn in bucket " + std::to_string(b) + why +
                                       "; queueing a plain straight");
                }
                return nullptr;
            }
        }

        if (chosen != lastList) {
            lastList = chosen;
            drawsOnList = 0;
        }
        const int index = engine::Random::range(0, static_cast<int>(chosen->size()));
        const HXSegment::Ref& segment = (*chosen)[static_cast<size_t>(index)];
        if (segment && segment->CanUseSegment) return segment;

        // A locked draw is drawn again, as long as something in the list can be used; a
        // list that keeps missing gives one of its usable segments, chosen evenly.
        if (!AnyUsable(*chosen)) {
            exhausted.add(chosen);
        } else if (++drawsOnList >= kMaxDrawsPerList) {
            int usable = 0;
            for (const auto& s : *chosen) usable += (s && s->CanUseSegment) ? 1 : 0;
            int pick = engine::Random::range(0, usable);
            for (const auto& s : *chosen) {
                if (s && s->CanUseSegment && pick-- == 0) return s;
            }
        }
    }
    if (FirstComplaint(kNoChoice))
        engine::Log::error("HXSegmentManager: no segment could be chosen after " + std::to_string(kMaxDrawsPerChoice) +
                       " passes; queueing a plain straight");
    return nullptr;
}

void HXSegmentManager::QueueSegment(const HXSegment::Ref& segment) {
    for (const KTTile::Ref& tile : segment->Definitions) {
        tile->MinSpawn = segment->MinSpawnDistance;
        tile->MaxSpawn = segment->MaxSpawnDistance;
        tile->Segment = segment->Name;
        GameData::TileSpawnList.push_back(tile);
    }
    if (segment->TimeUntilNextAllowed > 0.0f) {
        // The lock runs on the menu manager, which lives as long as the game scene; a street
        // without menus (the track's own tools) times it on the run controller instead.
        engine::Component* host = NMenuManager::Manager;
        if (!host) host = csVelmor::Instance;
        if (host)
            host->startRoutine(segment->LockSegmentForTime(segment->TimeUntilNextAllowed));
        else
            engine::Log::warning("HXSegmentManager: nothing to time the lock of '" + segment->Name + "' on; it stays usable");
    }
}

void HXSegmentManager::AddSegments(int numSegments) {
    if (!HasSortedLists) {
        TimeBetweenGlides = engine::Random::range(StartMinGlideTime, StartMaxGlideTime);
        SortSegments();
    }
    const int bucket = BucketForSpeed(GameData::PlayerSpawnSpeed);
    for (int n = 0; n < numSegments; ++n) {
        HXSegment::Ref segment = ChooseSegment(bucket);
        if (segment) {
            QueueSegment(segment);
        } else {
            GameData::TileSpawnList.push_back(KTTile::StraightEmpty);
        }
    }
}

void HXSegmentManager::Update() {
    if (GameData::GameState != GameState::Playing) return;
    const bool flying = IsRiderFlying && IsRiderFlying();
    if (GameData::CanUpdateGlider && !flying) timeSinceGlider += GameData::deltaTime;
    timeSinceTransition += GameData::deltaTime;
}

void HXSegmentManager::ResetData() {
    TimeBetweenGlides = engine::Random::range(StartMinGlideTime, StartMaxGlideTime);
    timeSinceGlider = 0.0f;
    timeSinceTransition = 0.0f;
    GameData::CanUpdateGlider = true;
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
    s_Complained = 0;
}
