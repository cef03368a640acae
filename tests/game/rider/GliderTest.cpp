// The glide after the mega ramp: its length, broken bridges, a dead rider, the flight track,
// and the whole flight, glide and helicopter carry, on the shipped street.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "RiderFixture.h"
#include "game/rider/RiderScene.h"
#include "game/rider/RunMenus.h"
#include "game/track/HXSegmentManager.h"

namespace {
// Checks the glide's length as a formula, its landing routine on a small built street, and full
// flights on the shipped one. On the built street the flying state is set by hand and StopFlying
// is started directly; on the shipped street the run itself has to bring the rider into the air.
// Results are read by stepping frames of a sixtieth of a second and polling the static GameData
// flags, the rider's state and his jump velocity. The shipped runs wait for the opening cutscene
// to end before they arm a flight, and two of them hold the height they measure against the coins
// and pickups in the segment lists.
class Glider : public RiderFixture {};
using T = enCellType;

// The game scene with the real rider, the shipped street models and level data.
class ShippedStreetFlight : public RiderFixture {
protected:
    // Matches by segment name against the two glide lists and the mega ramp list; boost segments
    // are not looked at. A cell without a tile definition gives false, so a caller that wants an
    // ordinary cell has to check the definition as well.
    static bool InFlightSegment(const stCell::Ref& cell) {
        if (!cell->tileDefinition) return false;
        for (const auto* list : {&HXSegmentManager::GliderSegments, &HXSegmentManager::GliderSegments2, &HXSegmentManager::MegaRampSegments})
            for (const auto& segment : *list)
                if (segment && segment->Name == cell->tileDefinition->Segment) return true;
        return false;
    }
    // The shipped street ridden until the run is under way, the rider unhurt by what stands on it.
    GamePlayer* StartShippedRun() {
        RiderScene::BuildWithRun();
        // Allows at most 600 frames, ten seconds, for the run to reach Playing with the cutscene
        // over, so a start that hangs ends in the check below and not in an endless loop.
        for (int i = 0; i < 600 && !(GameData::GameState == GameState::Playing && !GameData::inCutscene); ++i) Frame(1 / 60.0f);
        // An EXPECT, since a fatal assertion can only return from a void function; the callers
        // check the returned pointer for null.
        EXPECT_EQ(GameData::GameState, GameState::Playing);
        GameData::IsInvincible = true;
        return GamePlayer::instance;
    }
    static float HeightOverRoad(GamePlayer& player) {
        const PlayerMovement& m = *player.playerMovement;
        // The height is taken from the point the ground ray hit, so it is relative to the road
        // under the rider. Without a hit the result is -1, which a caller waiting for a height of
        // zero or more reads as "not yet".
        return m.groundRayHit ? player.playerTransform->position().y - m.groundRayCast.point.y : -1.0f;
    }
    // A coin is taken within a unit of the rider on each axis, a pickup within two units up or
    // down: every one of the list's tiles must lie that close to the height the rider flies at.
    static void ExpectInReach(const HXSegmentManager::SegmentList& list, float height) {
        for (const auto& segment : list) {
            for (const auto& tile : segment->Definitions) {
                for (const glm::vec3& c : tile->CoinLocations)
                    EXPECT_LE(std::fabs(c.y - height), 1.0f) << segment->Name << ": " << tile->Name << " coin at " << c.y;
                for (const auto& slot : tile->Powerups)
                    EXPECT_LT(std::fabs(slot.Position.y - height), 2.0f)
                        << segment->Name << ": " << tile->Name << " pickup at " << slot.Position.y;
            }
        }
    }
};
}  // namespace

TEST_F(Glider, LengthIsTheBasePlusTheUpgradeByTheTaps) {
    struct Case {
        float power;
        int level;
        float seconds;
    };
    // The upgrade is scaled by the power and added to a base of 5 seconds. Level 7 at half power
    // gives 5 + 0.5 * 20.5 = 15.25, and level 99 at full power gives 5 + 20.5 = 25.5, so levels
    // past the top one add nothing. With power 0 the level does not matter.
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
    // 295 frames are about 4.92 seconds, just short of the 5 second glide; the ten frames after
    // the check carry it to 305, about 5.08, so the landing is pinned to a sixth of a second.
    Frames(5 * 60 - 5, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Flying);
    EXPECT_GT(rider->gliderTimeRemaining, 0.0f);
    Frames(10, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Running);
    EXPECT_FLOAT_EQ(movement().targetTilt, 0.0f);
    EXPECT_TRUE(PlayerData::Glided());
    // The track's times run from the landing: three seconds until the first flag gives way to the
    // second, then fifteen until the second clears. The five extra frames are slack for the frame
    // on which each wait ends.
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
    // Eight seconds is three more than the glide's base length, so only the bridge under the rider
    // can still be holding him up.
    Frames(8 * 60, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Flying);
    // The safe cell and the death are set together, before another frame runs, so the waiting
    // routine finds both at once and must end without putting the rider back to Running.
    GameData::PlayerCurrentCell = cells[2];
    rider->currentPlayerState = PlayerState::Dead;
    Frames(3, 1.0f / 60.0f);
    EXPECT_EQ(rider->currentPlayerState, PlayerState::Dead);
    EXPECT_TRUE(PlayerData::BeenOnHill());
}

TEST_F(ShippedStreetFlight, TheMegaRampLaunchesTheGliderWhichLandsAndTheStreetComesBack) {
    RiderScene::BuildWithRun();
    for (int i = 0; i < 600 && !(GameData::GameState == GameState::Playing && !GameData::inCutscene); ++i) Frame(1 / 60.0f);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    GamePlayer* player = GamePlayer::instance;
    ASSERT_NE(player, nullptr);
    GameData::IsInvincible = true;  // the street on the way to the ramp is not this test's
    GameData::GliderLevel = 2;
    GameData::GliderPower = 0.5f;
    HXSegmentManager::timeSinceGlider = HXSegmentManager::TimeBetweenGlides;  // the next segment starts a glide

    const float dt = 1 / 60.0f;
    // A time of -1 means the event has not happened yet. Each is set once, and most wait for the
    // one before, so a state that shows up early cannot be taken for a later stage.
    float t = 0, launchedAt = -1, topAt = -1, landedAt = -1, touchdownAt = -1, secondModeAt = -1, normalAt = -1;
    float launchSpeed = 0, launchHeight = 0, topHeight = 0;
    PlayerState last = player->CurrentState();
    for (int i = 0; i < 120 * 60 && normalAt < 0; ++i, t += dt) {
        Frame(dt);
        // Stops on the first frame the run is no longer playing and gives its time; otherwise a
        // crash would only show as a missing event after two minutes of frames.
        ASSERT_EQ(GameData::GameState, GameState::Playing) << "at " << t;
        const PlayerState now = player->CurrentState();
        PlayerMovement& m = *player->playerMovement;
        if (last == PlayerState::MegaRamp && now == PlayerState::Flying && launchedAt < 0) {
            launchedAt = t;
            launchSpeed = m.playerJumpVelocity;
            launchHeight = player->playerTransform->position().y;
        }
        // The top is the first flying frame with a velocity of exactly zero. A small remaining
        // climb speed does not count, so the height is read after the climb is over.
        if (launchedAt >= 0 && topAt < 0 && now == PlayerState::Flying && m.playerJumpVelocity == 0.0f) {
            topAt = t;
            topHeight = player->playerTransform->position().y;
        }
        // The glide ends when the state returns to Running, which can come while the rider is
        // still in the air; the touchdown is timed separately.
        if (topAt >= 0 && landedAt < 0 && now == PlayerState::Running) landedAt = t;
        if (landedAt >= 0 && touchdownAt < 0 && player->IsOnGround()) touchdownAt = t;
        if (landedAt >= 0 && secondModeAt < 0 && GameData::SpawnFlightTiles2) {
            secondModeAt = t;
            EXPECT_FALSE(GameData::SpawnFlightTiles);
        }
        if (secondModeAt >= 0 && !GameData::SpawnFlightTiles2 && normalAt < 0) {
            // The flag alone is not enough: the last cell in the street's list must also carry a
            // named segment from outside the flight lists, which shows that ordinary street is
            // being laid again.
            const stCell::Ref& back = csVelmor::Instance->m_cells.back();
            if (!InFlightSegment(back) && back->tileDefinition && !back->tileDefinition->Segment.empty()) normalAt = t;
        }
        last = now;
    }
    ASSERT_GE(launchedAt, 0.0f) << "never left the mega ramp's lip";
    EXPECT_NEAR(launchSpeed, 10.0f, 0.5f);
    ASSERT_GE(topAt, 0.0f);
    // The climb is v * v / (2 * a): 100 / 14.76 is about 6.78 units for a launch at 10 and a
    // slowdown of 7.38.
    EXPECT_NEAR(topHeight - launchHeight, 100.0f / (2 * 7.38f), 0.3f) << "the climb at 10 units per second";
    ASSERT_GE(landedAt, 0.0f) << "the glide never ended";
    // Level 2 at half power: 5 + 2.75 = 7.75 seconds, counted from the top of the climb and not
    // from the launch.
    EXPECT_NEAR(landedAt - topAt, 5.0f + 5.5f * 0.5f, 0.1f) << "base glide plus the upgrade by the taps";
    ASSERT_GE(touchdownAt, 0.0f);
    EXPECT_LT(touchdownAt - landedAt, 3.0f);
    ASSERT_GE(secondModeAt, 0.0f);
    EXPECT_NEAR(secondModeAt - landedAt, 3.0f, 0.1f);
    ASSERT_GE(normalAt, 0.0f) << "the street never left flight mode";
    // Only a lower bound, because an ordinary cell has to be laid after the flag clears and that
    // takes a varying time.
    EXPECT_GE(normalAt - secondModeAt, 15.0f);
}

TEST_F(ShippedStreetFlight, TheGlideTilesHoldTheirCoinsAndPickupsAtTheGlideHeight) {
    GamePlayer* player = StartShippedRun();
    ASSERT_NE(player, nullptr);
    HXSegmentManager::timeSinceGlider = HXSegmentManager::TimeBetweenGlides;
    const float dt = 1 / 60.0f;
    float held = -1;
    for (int i = 0; i < 60 * 60 && held < 0; ++i) {
        Frame(dt);
        if (player->CurrentState() == PlayerState::Flying && player->playerMovement->playerJumpVelocity == 0.0f)
            held = HeightOverRoad(*player);
    }
    ASSERT_GT(held, 0.0f) << "never reached the top of the glide";
    // Two seconds fit inside even the five second base glide, so the rider must still be flying
    // when the height is compared again.
    Frames(120, dt);
    ASSERT_EQ(player->CurrentState(), PlayerState::Flying);
    EXPECT_NEAR(HeightOverRoad(*player), held, 0.01f) << "the glide holds its height";
    ExpectInReach(HXSegmentManager::GliderSegments, held);
}

TEST_F(ShippedStreetFlight, TheHelicopterCarriesTheRiderThroughTheCoinsOfTheBoostTiles) {
    GamePlayer* player = StartShippedRun();
    ASSERT_NE(player, nullptr);
    GameData::IsSuperBoosting = true;  // the HUD's super-boost button
    GameData::SpawnBoostTiles = true;
    const float dt = 1 / 60.0f;
    std::vector<float> carry;  // the rider's height over the road on each carried frame
    float top = -1;
    int coinsAtTop = -1;
    PlayerState last = player->CurrentState();
    for (int i = 0; i < 30 * 60; ++i) {
        Frame(dt);
        const PlayerState now = player->CurrentState();
        if (now == PlayerState::BoostHelicopter) {
            carry.push_back(HeightOverRoad(*player));
            top = std::max(top, carry.back());
            // The velocity may also be zero before the lift begins, so the top counts only once
            // the rider has been more than one unit up. The coins held at that moment are the mark
            // for the carry that follows.
            if (coinsAtTop < 0 && player->playerMovement->playerJumpVelocity <= 0.0f && top > 1.0f)
                coinsAtTop = GameData::CoinsCollectedOnRun;
        }
        if (last == PlayerState::BoostHelicopter && now == PlayerState::Running) break;
        last = now;
    }
    ASSERT_EQ(last, PlayerState::BoostHelicopter) << "the helicopter never let go";
    ASSERT_GE(coinsAtTop, 0) << "the lift never topped out";
    // Coins picked up during the climb are already in the mark, so a higher count means some were
    // taken after the lift topped out.
    EXPECT_GT(GameData::CoinsCollectedOnRun, coinsAtTop) << "no coin taken while held at the top";
    // The lift is short next to the carry: tiles at the top serve most of it.
    const auto atTop = std::count_if(carry.begin(), carry.end(), [&](float h) { return std::fabs(h - top) < 0.1f; });
    // More than half of the carried frames must lie within 0.1 of the top: of 100 frames, at least
    // 51. The cast keeps both sides signed, as the count is.
    EXPECT_GT(atTop * 2, static_cast<std::ptrdiff_t>(carry.size())) << "the rider spends most of the carry below its top";
    ExpectInReach(HXSegmentManager::BoostSegments, top);
}
