/*
 * Fills the model pools ahead of a run by taking copies from them and giving them back. The Create
 * rounds pass single templates to Warm, while the TopUp rounds work out a number of copies and
 * pass it to Fill. Both helpers go through PoolingManager and do nothing while it has no manager,
 * so the pools must exist before these rounds run.
 */
#include "game/track/TrackPrewarm.h"

#include <array>
#include <map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/foundation/PoolingManager.h"
#include "game/track/HXObstacleType.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTTileLoader.h"
#include "game/track/csVelmor.h"

namespace {

// Null templates are skipped, so the rounds can pass template fields without checking them.
void Warm(engine::GameObject* prefab) {
    if (!prefab || !PoolingManager::Manager) return;
    if (KTManagedGameObject* copy = PoolingManager::Create(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        PoolingManager::Recycle(copy);
}

// Makes the template's pool hold at least `copies` copies.
void Fill(engine::GameObject* prefab, int copies) {
    if (!prefab || !PoolingManager::Manager) return;
    const auto* pool = PoolingManager::Manager->PoolFor(prefab);
    // A template without a pool counts as having no copies.
    const int have = pool ? static_cast<int>(pool->Objects.size()) : 0;
    if (have >= copies) return;
    std::vector<KTManagedGameObject*> taken;
    taken.reserve(static_cast<size_t>(copies));
    // Taking every idle copy first makes the pool copy the missing ones.
    for (int i = 0; i < copies; ++i) {
        KTManagedGameObject* h = PoolingManager::Create(prefab, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // When no copy can be made the loop stops, and those already taken still go back below.
        if (!h) break;
        taken.push_back(h);
    }
    // The copies go back only after the loop. With one copy in the pool and four wanted, the loop
    // takes that one and three new ones; giving each back at once would hand out the same copy
    // four times.
    for (KTManagedGameObject* h : taken) PoolingManager::Recycle(h);
}

}  // namespace

// GetRandomBus picks one model of a kind, so a kind with several colours gets just the drawn one
// warmed here. TopUpObstacles fills the other colours of the kinds that the segments use.
void TrackPrewarm::CreateBuses(const csVelmor& velmor) {
    const VelmorObstacles& o = velmor.Obstacles;
    using T = HXObstacleType;
    Warm(o.GetRandomBus(T::BUS));
    Warm(o.SceneryBusMini);
    Warm(o.GetRandomBus(T::BENDY_BUS));
    Warm(o.GetRandomBus(T::BENDY_BUS_2));
    Warm(o.GetRandomBus(T::BENDY_BUS_2_TRIPLE));
    Warm(o.GetRandomBus(T::BENDY_BUS_2_QUAD));
    Warm(o.GetRandomBus(T::BENDY_BUS_2_FIVE));
    Warm(o.GetRandomBus(T::SAFE_BUS));
}

void TrackPrewarm::CreateInitialObstacles(const csVelmor& velmor) {
    const VelmorObstacles& o = velmor.Obstacles;
    for (engine::GameObject* prefab :
         {o.SceneryPipe, o.SceneryPipeLong, o.SceneryPipeChock, o.SpringPlatform, o.GrindSection, o.GrindSectionUp,
          o.GrindSectionDown, o.GrindSectionHigh, o.GrindSectionLeftToRight, o.GrindSectionLeftToRightHigh,
          o.GrindSectionRightToLeft, o.GrindSectionRightToLeftHigh, o.SceneryRamp, o.SceneryRoadSign, o.SceneryTaxi,
          o.SceneryTrafficCalmingMid, o.SceneryTrafficCalmingSide, o.SceneryTrafficCalmingSideMirror, o.SceneryBanana,
          o.SceneryCoffeDead, o.SceneryCoffeeWaving, o.SceneryRoadWorks, o.SceneryFence, o.SceneryFenceDuck,
          o.SceneryFenceJump, o.ArrowDuck, o.GrindSectionLeftToRightKerb, o.GrindSectionRightToLeftKerb,
          o.GrindSectionDownKerb, o.GrindSectionHighKerb, o.GrindSectionKerb, o.GrindSectionUpKerb})
        Warm(prefab);
}

void TrackPrewarm::CreatePowerups(const csVelmor& velmor) {
    const Powerups& p = velmor.PowerupTemplates;
    for (engine::GameObject* prefab : {p.DoubleJump, p.Magnet, p.ScoreMultiplier, p.MysteryBox, p.ChristmasPresent})
        Warm(prefab);
}

// Finds for each kind the largest number in any one segment or tile, then fills its pool to that
// number times kSegmentsOnTrack. If one segment has 2 taxis and another 5, the most is 5 and the
// pool gets 15 copies, not 21. It reads the segment lists and the tile list, so both must be
// loaded first; a kind found in neither gets no copies here.
void TrackPrewarm::TopUpObstacles(const csVelmor& velmor) {
    std::map<HXObstacleType, int> most;
    std::map<HXObstacleType, int> counted;
    const auto countIn = [&](const std::vector<KTTile::Ref>& tiles) {
        // The map is reused between calls; without the clear, counts would add up across segments
        // instead of giving the most in one.
        counted.clear();
        for (const KTTile::Ref& tile : tiles) {
            if (!tile) continue;
            for (const HXObstacleDefinition& d : tile->Obstacles) ++counted[d.Type];
        }
        // A kind seen for the first time starts at 0 in most, so its first count is taken as it
        // is.
        for (const auto& [kind, n] : counted) most[kind] = std::max(most[kind], n);
    };
    using M = HXSegmentManager;
    for (const M::SegmentList* list : {&M::CitySegments, &M::ParkSegments, &M::BoostSegments, &M::GliderSegments,
                                       &M::GliderSegments2, &M::FromParkTransitionSegments,
                                       &M::FromCityTransitionSegments, &M::MegaRampSegments, &M::TutorialSegments}) {
        for (const M::HXSegment::Ref& segment : *list) {
            if (segment) countIn(segment->Definitions);
        }
    }
    if (const KTTileLoader::TileDictionary* tiles = KTTileLoader::tileList()) {
        // Each tile is counted on its own, so a kind that stands on a loaded tile but in no
        // segment still gets copies.
        for (const auto& entry : *tiles) countIn({entry.second});
    }

    const VelmorObstacles& o = velmor.Obstacles;
    for (const auto& [kind, n] : most) {
        const int copies = n * kSegmentsOnTrack;
        const std::array<engine::GameObject*, 4> colours = o.BusColours(kind);
        if (colours[0] || colours[1] || colours[2] || colours[3]) {
            // Each colour gets the full number, since the random draws may pick the same colour
            // every time. Colours that are null are skipped by Fill.
            for (engine::GameObject* prefab : colours) Fill(prefab, copies);
        } else {
            Fill(o.TemplateFor(kind), copies);
        }
    }
}

void TrackPrewarm::TopUpPowerups(const csVelmor& velmor) {
    const Powerups& p = velmor.PowerupTemplates;
    // MonthlyCollectable is not in CreatePowerups, so this is the round that makes its copies.
    for (engine::GameObject* prefab : {p.Magnet, p.ScoreMultiplier, p.DoubleJump, p.MonthlyCollectable, p.ChristmasPresent})
        Fill(prefab, kPickupsOnTrack);
}
