/*
 * Keeps the catalogue of city models. Initialize registers each path with the environment manager,
 * stores the returned pointers in named statics and groups some of them into the lists used for
 * random draws. The manager owns the assets, so these pointers are good only as long as it lives,
 * and Reset clears them. No model is loaded here; that happens when the manager loads the theme.
 */
#include "game/track/TrixelEnvironmentSet.h"

#include "game/track/TrixelEnvironmentAssetData.h"

using NY = TrixelEnvironmentSet::New_York;

// Each run appends a fresh set of assets to the manager's list, so a second run would register
// every path twice. The manager's m_HasInitialised flag prevents that.
void NY::Initialize() {
    // The theme given here is what LoadEnvironment compares to decide which assets to load.
    const auto reg = [](const char* path) { return TrixelEnvironmentAssetData::Register(enCellTheme::NewYork, path); };
    StartTile = reg("Env/Start/Trixel_Tile_Start");
    StartTileFirst = reg("Env/Start/Trixel_Tile_Start_First");
    Straight1 = reg("Env/NewYork/Trixel_Tile_Straight");
    Straight2 = reg("Env/NewYork/Trixel_Tile_Straight_2");
    Straight3 = reg("Env/NewYork/Trixel_Tile_Straight_3");
    StraightCross = reg("Env/NewYork/Trixel_Tile_Crossroad");
    Bridge = reg("Env/NewYork/Bridges/Trixel_Tile_Bridge");
    LeftBridge = reg("Env/NewYork/Bridges/Trixel_Tile_Bridge_1_Lane_Left");
    MiddleBridge = reg("Env/NewYork/Bridges/Trixel_Tile_Bridge_1_Lane_Middle");
    RightBridge = reg("Env/NewYork/Bridges/Trixel_Tile_Bridge_1_Lane_Right");
    DoubleBridge = reg("Env/NewYork/Bridges/Trixel_Tile_Bridge_2_Lanes");
    GliderStraight1 = reg("Env/NewYork/Trixel_Tile_Straight_1_For_Glider");
    GliderStraight2 = reg("Env/NewYork/Trixel_Tile_Straight_2_For_Glider");
    GliderStraight3 = reg("Env/NewYork/Trixel_Tile_Straight_3_For_Glider");
    Hill1 = reg("Env/NewYork/Trixel_Tile_Hill");
    MegaRamp1 = reg("Env/NewYork/Trixel_Tile_Ramp");
    MegaRampStart1 = reg("Env/NewYork/Trixel_Tile_Ramp_Start");
    RoadBridge = reg("Env/NewYork/Bridges/Trixel_Tile_Roadbridge");
    BrokenBridge = reg("Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge");
    BrokenBridgeLeft = reg("Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge_Left");
    BrokenBridgeRight = reg("Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge_Right");
    BrokenBridgeCenter = reg("Env/NewYork/Bridges/Trixel_Tile_Broke_Bridge_Center");
    CityBridgeStart = reg("Env/NewYork/Bridges/Trixel_Tile_Roadbridge_City2Bridge");
    CityBridgeEnd = reg("Env/NewYork/Bridges/Trixel_Tile_Roadbridge_Bridge2City");
    CityUnderPassStart = reg("Env/NewYork/Underpass/Trixel_Tile_Underpass_City_Start");
    CityUnderpassEnd = reg("Env/NewYork/Underpass/Trixel_Tile_Underpass_City_End");
    CityUnderpassTile = reg("Env/NewYork/Underpass/Trixel_Tile_Underpass");

    // The lists copy the pointers, so they must be filled after the registrations above; earlier
    // they would hold nulls. The crossroad is drawn as one of the straights.
    StraightTiles = {Straight1, Straight2, Straight3, StraightCross};
    // Lists of one keep the random getters working as they are: a second hill needs only a
    // registration and an entry here.
    HillTiles = {Hill1};
    MegaRampTiles = {MegaRamp1};
    MegaRampStartTiles = {MegaRampStart1};
    GliderTiles = {GliderStraight1, GliderStraight2, GliderStraight3};
}

// Types without a case get the full bridge, so the result is null only while the set is not
// registered.
NY::Asset NY::GetBridge(enCellType type) {
    switch (type) {
        case enCellType::Bridge_Left_Lane:
            return LeftBridge;
        case enCellType::Bridge_Right_Lane:
            return RightBridge;
        case enCellType::Bridge_Middle_Lane:
            return MiddleBridge;
        case enCellType::Bridge_Two_Lane:
            return DoubleBridge;
        default:
            return Bridge;
    }
}

bool NY::HasRoadModel(enCellType type) {
    switch (type) {
        // The half-pipe models were never made, and an area transition never had one.
        case enCellType::Half_Pipe:
        case enCellType::Half_Pipe_End:
        case enCellType::AreaTransition:
            return false;
        default:
            // Numbers outside the enum's range are refused. A type added after TutorialEnd also
            // counts as having no road model until this bound is moved.
            return static_cast<int>(type) >= 0 && type <= enCellType::TutorialEnd;
    }
}

// The manager's Reset destroys the assets just before calling this, so the old pointers are
// overwritten here and must not be followed.
void NY::Reset() {
    // A new asset static must be added to this list, or it would still point at a destroyed asset
    // after a reset.
    for (Asset* a : {&StartTile, &StartTileFirst, &Straight1, &Straight2, &Straight3, &StraightCross, &Bridge,
                     &LeftBridge, &MiddleBridge, &RightBridge, &DoubleBridge, &GliderStraight1, &GliderStraight2,
                     &GliderStraight3, &Hill1, &MegaRamp1, &MegaRampStart1, &RoadBridge, &BrokenBridge,
                     &BrokenBridgeLeft, &BrokenBridgeRight, &BrokenBridgeCenter, &CityBridgeStart, &CityBridgeEnd,
                     &CityUnderPassStart, &CityUnderpassEnd, &CityUnderpassTile, &HalfPipe1, &HalfPipeEnd1})
        *a = nullptr;
    // The lists hold their own copies of the pointers, which setting the statics to null does not
    // touch. Once empty, they make RandomOf return null.
    StraightTiles.clear();
    HillTiles.clear();
    MegaRampTiles.clear();
    MegaRampStartTiles.clear();
    GliderTiles.clear();
}
