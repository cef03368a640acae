#pragma once
// One tile definition of the level data. A tile is loaded once and shared, read-only, by
// every segment that names it, by the tile queue and by every cell built from it; hold it
// through KTTile::Ref so a reload never leaves a cell pointing at a freed tile.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/track/HXObstacleDefinition.h"
#include "game/track/KTCoinCurveDefinition.h"
#include "game/track/KTPowerupDefinition.h"
#include "game/track/enCellType.h"

class KTTile {
public:
    using Ref = std::shared_ptr<KTTile>;

    // Stamped by the scheduler each time a segment queues this tile; nothing reads them.
    float MinSpawn = 0.0f;
    float MaxSpawn = 0.0f;
    std::string Segment;

    std::string Name;  // unique within a tiles document; the tutorial reads meaning into it
    enCellType Type = enCellType::StartTile;

    std::vector<glm::vec3> CoinLocations;  // offsets from the cell origin, document order
    std::vector<KTCoinCurveDefinition> CoinCurves;
    std::vector<KTPowerupDefinition> Powerups;
    std::vector<HXObstacleDefinition> Obstacles;

    std::string CameraEffect;  // written by the editor only; the game never fills or reads it

    // Plain straight road with nothing on it, queued by the track builder between and
    // around segments.
    static Ref StraightEmpty;

    static void Reset();
};
