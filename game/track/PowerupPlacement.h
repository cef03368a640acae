#pragma once
// The pickup roll of a new cell: each power-up slot of the cell's tile is rolled once and may
// place a pooled pickup in the cell's powerUps. Ordinary slots share the run controller's
// timer since the last pickup (at most one every 9 s, one for sure after 25 s); the daily
// word's letter slots hand over to the daily task, or become a mystery box while no letters
// are due; at most one mystery box is on the track, and none once one was collected in the run.
#include <functional>

#include <glm/vec3.hpp>

#include "game/track/PowerUpType.h"
#include "game/track/stCell.h"

namespace engine {
class GameObject;
}
class csVelmor;
class KTPowerupDefinition;

class PowerupPlacement {
public:
    // The random source of the rolls: an integer in [min, maxExclusive). Tests script it;
    // unset, the engine's random source.
    static inline std::function<int(int min, int maxExclusive)> Range;

    static void CreatePowerups(csVelmor& velmor, const stCell::Ref& cell);
    // One of the run controller's three random kinds, drawn uniformly.
    static PowerUpType GetRandomPowerupIndexFromArray(const csVelmor& velmor);

    static void Reset() { Range = nullptr; }

private:
    static int Draw(int min, int maxExclusive);
    static void LetterSlot(csVelmor& velmor, const stCell::Ref& cell, const KTPowerupDefinition& slot);
    static void Place(csVelmor& velmor, const stCell::Ref& cell, PowerUpType kind, const glm::vec3& position);
    static void PutInCell(const stCell::Ref& cell, engine::GameObject* prefab, PowerUpType kind, const glm::vec3& position);
};
