#pragma once
// What the track builder asks for (a start tile, a straight, a hill, a bridge of a lane
// layout ...) mapped to a model template of the current theme, drawn at random where the
// set offers several. Every getter gives none outside the city theme; the getters of
// city-only pieces give none in the park and tutorial sub-themes.
#include "game/track/enCellType.h"

namespace engine {
class GameObject;
}
struct stCell;

class TrixelEnvironmentHelper {
public:
    using Template = engine::GameObject*;

    static Template GetStartTile(bool flag, const stCell& cell);
    static Template GetRandomStraightTile(const stCell& cell, bool nextIsStraight = false);
    static Template GetSmallBridge(const stCell& cell);
    static Template GetCityBridge(const stCell& cell, enCellType type);
    static Template GetRoadBridge(const stCell& cell, enCellType type);
    static Template GetBrokenBridge(const stCell& cell, enCellType type);
    static Template GetBrokenBridgeCenter(const stCell& cell, enCellType type);
    static Template GetBrokenBridgeLeft(const stCell& cell, enCellType type);
    static Template GetBrokenBridgeRight(const stCell& cell, enCellType type);
    static Template GetTunnelStart(const stCell& cell);
    static Template GetTunnelSection(const stCell& cell);
    static Template GetParkGate(const stCell& cell);
    static Template GetRandomHillTile(const stCell& cell);
    static Template GetRandomMegaRampTile(const stCell& cell);
    static Template GetRandomMegaRampStartTile(const stCell& cell);
    static Template GetRandomGliderTile(const stCell& cell);
    static Template GetCityBridgeStart(const stCell& cell);
    static Template GetCityBridgeEnd(const stCell& cell);
    static Template GetUnderpassStart(const stCell& cell);
    static Template GetUnderpassSection(const stCell& cell);
    static Template GetCityUnderpassEnd(const stCell& cell);
};
