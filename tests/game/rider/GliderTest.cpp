// The glide after the mega ramp: its length, broken bridges, a dead rider, the flight track.
#include "RiderFixture.h"
#include "game/rider/RunMenus.h"

namespace {
class Glider : public RiderFixture {};
using T = enCellType;
}  // namespace

TEST_F(Glider, LengthIsTheBasePlusTheUpgradeByTheTaps) {
    struct Case {
        float power;
        int level;
        float seconds;
    };
    for (const Case& c : {Case{0.0f, 5, 5.0f}, Case{1.0f, 0, 8.0f}, Case{0.5f, 7, 15.25f}, Case{1.0f, 99, 25.5f}}) {
        GameData::GliderPower = c.power;
        GameData::GliderLevel = c.level;
        EXPECT_FLOAT_EQ(GamePlayer::GlideSeconds(), c.seconds) << c.power << " " << c.level;
    }
}

TEST_F(Glider, GlideLandsInTheMiddleAndTheFlightTrackEndsLater) {
    BuildStreet({T::Run, T::Run, T::Run, T::Run});
    StartRun();
    GameData::SpawnFlightTiles = true;
    rider->currentPlayerState = PlayerState::Flying;
    movement().targetTilt = 1.5f;
    rider->startRoutine(rider->StopFlying());
    Frames(5 * 60 - 5, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Flying);
    EXPECT_GT(rider->gliderTimeRemaining, 0.0f);
    Frames(10, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Running);
    EXPECT_FLOAT_EQ(movement().targetTilt, 0.0f);
    EXPECT_TRUE(PlayerData::Glided());
    Frames(3 * 60 + 5, 1.0f / 60.0f);
    EXPECT_FALSE(GameData::SpawnFlightTiles);
    EXPECT_TRUE(GameData::SpawnFlightTiles2);
    Frames(15 * 60 + 5, 1.0f / 60.0f);
    EXPECT_FALSE(GameData::SpawnFlightTiles2);
}

TEST_F(Glider, GlideHoldsOverABrokenBridgeAndADeadRiderStaysDead) {
    BuildStreet({T::Broken_Bridge, T::Broken_Bridge, T::Run, T::Run});
    StartRun();
    GameData::inCutscene = true;  // the rider stays over the bridge
    rider->currentPlayerState = PlayerState::Flying;
    rider->startRoutine(rider->StopFlying());
    Frames(8 * 60, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Flying);
    GameData::PlayerCurrentCell = cells[2];
    rider->currentPlayerState = PlayerState::Dead;
    Frames(3, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Dead);
    EXPECT_TRUE(PlayerData::BeenOnHill());
}
