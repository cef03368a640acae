#pragma once
// The environment sets: the model templates of each theme. The city is the only theme.
#include <vector>

#include "game/track/enCellType.h"

class TrixelEnvironmentAssetData;

class TrixelEnvironmentSet {
public:
    class New_York {
    public:
        using Asset = TrixelEnvironmentAssetData*;
        static inline Asset StartTile = nullptr;
        static inline Asset StartTileFirst = nullptr;  // the very first run of a new player
        static inline Asset Straight1 = nullptr;
        static inline Asset Straight2 = nullptr;
        static inline Asset Straight3 = nullptr;
        static inline Asset StraightCross = nullptr;
        static inline Asset Bridge = nullptr;
        static inline Asset LeftBridge = nullptr;
        static inline Asset MiddleBridge = nullptr;
        static inline Asset RightBridge = nullptr;
        static inline Asset DoubleBridge = nullptr;
        static inline Asset GliderStraight1 = nullptr;
        static inline Asset GliderStraight2 = nullptr;
        static inline Asset GliderStraight3 = nullptr;
        static inline Asset Hill1 = nullptr;
        static inline Asset MegaRamp1 = nullptr;
        static inline Asset MegaRampStart1 = nullptr;
        static inline Asset RoadBridge = nullptr;
        static inline Asset BrokenBridge = nullptr;
        static inline Asset BrokenBridgeLeft = nullptr;
        static inline Asset BrokenBridgeRight = nullptr;
        static inline Asset BrokenBridgeCenter = nullptr;
        static inline Asset CityBridgeStart = nullptr;
        static inline Asset CityBridgeEnd = nullptr;
        static inline Asset CityUnderPassStart = nullptr;
        static inline Asset CityUnderpassEnd = nullptr;
        static inline Asset CityUnderpassTile = nullptr;
        static inline Asset HalfPipe1 = nullptr;     // declared, never filled
        static inline Asset HalfPipeEnd1 = nullptr;  // declared, never filled

        static inline std::vector<Asset> StraightTiles;
        static inline std::vector<Asset> HillTiles;
        static inline std::vector<Asset> MegaRampTiles;
        static inline std::vector<Asset> MegaRampStartTiles;
        static inline std::vector<Asset> GliderTiles;

        // Registers the 27 templates with the environment manager and builds the pick lists.
        static void Initialize();
        // The bridge of a lane layout: one lane left, middle or right, two lanes, or the
        // full bridge for any other type.
        static Asset GetBridge(enCellType type);
        static Asset GetGate() { return Straight1; }
        // Whether cells of this type get a road model from the set (the track builder's
        // choice of model by type); the tile loader warns of tiles that would not.
        static bool HasRoadModel(enCellType type);

        static void Reset();
    };
};
