/*
 * Holds the tuning numbers as static members, so code reads them by name and no object is made.
 * All but one are fixed at compile time, and a changed number takes effect only in code that is
 * rebuilt. The exception is the store flag, which can be switched while the program runs and which
 * the version text looks up on each call. Many numbers work in groups, such as a minimum with its
 * maximum or a distance with the lane width, so check the partners before changing one.
 */
#pragma once
// The compile-time tuning sheet shared by the rider, the track, the camera and the shop.
// Units: seconds, metres (track units), percent for chances, unless a line says otherwise.
//
// Sections: flags and version | power-ups and chances | glider | camera | rider motion |
// track and cells | coins | pickups | revive | obstacles | packs and prices | effects
#include <array>
#include <string_view>

#include "game/track/enCellType.h"

struct GameConstants {
    // --- flags and version ---
    static inline bool CompileForAmazonAppStore = false;
    // The element count is part of the type, so a second tutorial cell also needs the 1 changed to
    // 2.
    static constexpr std::array<enCellType, 1> TutorialCells{enCellType::Run};
    static constexpr std::string_view BaseVersionNumber = "1.0.0";
    // Looks at the store flag on each call, so set the flag before the text is first shown or
    // kept. Both results view string literals and stay valid for the whole program. The store text
    // is written out in full, not built from BaseVersionNumber, so a version change has to be made
    // in both.
    static std::string_view VersionNumber() {
        return CompileForAmazonAppStore ? std::string_view("1.0.0.amzn") : BaseVersionNumber;
    }
    static constexpr bool UsingGems() { return true; }
    // The social-network app id is not ours to ship; nothing reads it.
    static constexpr std::string_view FacebookAppID = "";

    // --- power-ups and chances ---
    static constexpr float MinTimeBetweenPowerups = 9.0f;
    static constexpr float TimeBetweenHelmets = 30.0f;
    static constexpr float HelmetLength = 30.0f;  // seconds of hoverboard protection
    static constexpr float TimeBeforePowerupSpawn = 25.0f;
    static constexpr float GlobalPowerupChance = 15.0f;          // below run speed 0.7
    // The two chances meet at run speed 0.7 without a blend: just below it the chance is 15
    // percent, at 0.7 it is 35.
    static constexpr float GlobalPowerupChanceHighSpeed = 35.0f;  // at run speed 0.7 and up
    static constexpr float GlobalLetterChance = 100.0f;
    static constexpr float GlobalMysteryBoxChance = 5.0f;
    static constexpr float MinMysteryBoxChance = 0.0f;
    static constexpr float MaxMysteryBoxChance = 30.0f;
    // Going from MinMysteryBoxChance to MaxMysteryBoxChance in this time averages 30 / 600 = 0.05
    // percentage points a second, or 3 a minute.
    static constexpr float TimeTillMaxMysteryBox = 600.0f;
    static constexpr float MountTimeBetweenSpawns = 20.0f;
    static constexpr float MountSpawnChance = 10.0f;
    static constexpr float ActionMaxTimeAllowed = 0.4f;  // queued swipe older than this is dropped

    // --- glider ---
    static constexpr float MaxGliderTap = 1.0f;  // GliderPower grows 0.0625 a tap up to this
    // Levels run from 0 to 7, so a table indexed by level needs eight entries.
    static constexpr int MaxGliderLevel = 7;
    // A full GliderPower of 1.0 is gone after 4 seconds. One tap gives back 0.0625, so four taps a
    // second just hold the power level.
    static constexpr float GliderTapDropSpeed = 0.25f;  // power lost per second between taps

    // --- camera ---
    static constexpr float SMOOTH_START_HEIGHT = 0.89f;
    static constexpr float CameraStartDamping = 2.0f;
    static constexpr float CameraEndDamping = 5.0f;
    static constexpr float CameraNormalDistance = 4.0f;
    // Equal to CameraNormalDistance, so moving between the two distances shows no change until one
    // of them is altered.
    static constexpr float CameraChaseDistance = 4.0f;
    static constexpr float CameraDistanceStartDamping = 2.0f;
    static constexpr float CameraDistanceEndDamping = 6.0f;
    static constexpr float CameraTargetOffsetForward = 0.4f;
    static constexpr float CameraTargetOffsetUp = 1.0f;
    static constexpr float CameraSlideDuck = -1.0f;
    // The deepest of the three ducks. Their dampings rise with depth: bridge 0.8 has 3, slide 1.0
    // has 5 and pipe 1.315 has 8.
    static constexpr float CameraPipeDuck = -1.315f;
    static constexpr float CameraBridgeDuck = -0.8f;
    static constexpr float CameraHeightLevelSeperator = 1.5f;
    static constexpr float CameraHeightLevelUpDamping = 4.4f;
    static constexpr float CameraSlideDamping = 5.0f;
    static constexpr float CameraPipeDamping = 8.0f;
    static constexpr float CameraBridgeDamping = 3.0f;
    // More than twice CameraHeightLevelUpDamping, so the two directions are tuned apart and a
    // change to one leaves the other as it was.
    static constexpr float CameraHeightLevelDownDamping = 10.0f;
    static constexpr float CameraXLevelDamping = 8.0f;

    // --- rider motion ---
    static constexpr bool CanStumble = true;
    static constexpr float STUMBLE_DISTANCE = 2.0f;
    static constexpr float SprintSpeed = 1.5f;
    static constexpr float SensitivityLowest = 0.1f;
    static constexpr float StartPosZ = -5.8f;
    static constexpr float PlayerBaseHeight = 0.0f;
    static constexpr float PlayerFlyingHeight = 6.0f;
    // Neighbouring lanes are 1.5 apart and the outer two 3.0. The pickup and ring distances below
    // only make sense against this spacing, so widening the lanes means checking them too.
    static constexpr float TiltRange = 1.5f;  // lanes lie at -1.5, 0, +1.5
    static constexpr float TiltSpeed = 6.0f;
    // Ten seconds of this add 1.0, a sixth of the base TiltSpeed.
    static constexpr float TiltSpeedIncrease = 0.1f;  // per second, from 25 runs on
    static constexpr float TiltLerpSpeed = 10.0f;
    static constexpr float JumpSpeedMod = 1.3f;
    static constexpr float PlayerJumpGravity = -7.38f;
    // Both gravities are negative because up is positive. This one is about 1.6 times
    // PlayerJumpGravity, so a fall gathers speed faster than a rise loses it.
    static constexpr float PlayerFallGravity = -12.0f;
    static constexpr float PlayerJumpForce = 3.2f;
    static constexpr float MinCeilingDistance = 1.2f;
    // At this rate the slide value goes from 0 to 1 in about 0.61 seconds; a larger number makes
    // the slide shorter.
    static constexpr float SlideMultiplier = 1.63f;  // slide value per second
    static constexpr float AnimationSpeedJump = 1.0f;
    static constexpr float AnimationSpeedRun = 1.0f;
    static constexpr float AnimationSpeedSlide = 1.0f;
    static constexpr float AnimationSpeedAttack = 1.0f;

    // --- track and cells ---
    static constexpr float CellSpacing = 39.99f;  // not 40: the level models are authored so
    // Counted distance is not world distance: ten cells count as 250 metres but cover 399.9 units
    // of track at CellSpacing. Do not use one to work out the other without this ratio.
    static constexpr int DistancePerTile = 25;    // metres counted per cell passed
    static constexpr int DistanceToDisplayCounter = 100;
    // Six cells laid end to end cover 239.94 units, a little more than ObstacleSpawnDistance.
    static constexpr int MaxCells = 6;
    // These thresholds are in counted metres and are whole multiples of DistancePerTile, so each
    // falls exactly on a cell: 250 is cell 10, 500 is cell 20 and 2000 is cell 80. They rise in
    // the order listed, which brings the cell kinds in one after another.
    static constexpr int DistanceUntilSlideCells = 250;
    static constexpr int DistanceUntilCornerCells = 500;
    static constexpr int DistanceUntilSlideJumpCells = 750;
    static constexpr int DistanceUntilJunctionCells = 1000;
    static constexpr int DistanceUntilLeftRightCells = 1250;
    static constexpr int DistanceUntilDinosaurCells = 1500;
    static constexpr int DistanceUntilHardLeftRightCells = 2000;
    static constexpr float ChanceOfHardLeftRightCell = 20.0f;
    static constexpr float CloudChance = 25.0f;
    static constexpr float ScenerySpawnRate = 1.0f;
    static constexpr float TileBaseHeightRuin = 0.0f;
    static constexpr float TileBaseHeightBridge = 0.0f;
    static constexpr float Hill_Down_Offset = -10.0f;
    static constexpr float ManholePopupSpeed = 2.0f;

    // --- coins ---
    static constexpr float CoinCurveHeightJump = 1.25f;
    static constexpr float CoinCurveLengthJump = 1.0f;
    static constexpr float CoinCurveHeightRamp = 1.95f;
    static constexpr float CoinCurveLengthRamp = 1.6f;
    static constexpr float CoinCurveOffsetStartRamp = 0.1f;
    static constexpr float CoinCurveOffsetEndRamp = 0.1f;
    static constexpr float CoinCurveHeightSpring = 5.3f;
    static constexpr float CoinCurveLengthSpring = 2.5f;
    static constexpr float CoinCurveOffsetStartSpring = 0.2f;
    static constexpr float CoinCurveOffsetEndSpring = 0.2f;
    static constexpr float CoinHeight = 0.5f;
    static constexpr float CoinLength = 8.0f;
    static constexpr float CoinWidth = 0.5f;
    static constexpr float CoinHeightRange = 1.0f;
    static constexpr float CoinHeightCurve = 0.8f;
    static constexpr float CoinHeightOffset = 0.5f;
    static constexpr float CoinHeightMultiplier = 1.0f;
    static constexpr float CoinSinMultiplier = 1.0f;
    static constexpr int CoinNumberPerSpawn = 4;
    static constexpr float CoinSpawnChance = 50.0f;
    static constexpr float DoubleCoinChance = 10.0f;
    static constexpr float TripleCoinChance = 5.0f;
    static constexpr float CoinDualLaneChance = 20.0f;
    static constexpr int CoinNumberPerLaneSpawn = 5;
    // Counted in coins, not spawns: at CoinNumberPerSpawn coins each, twelve spawns make 48 and
    // the thirteenth passes 50.
    static constexpr int CoinsSpawnedUntilDualLanes = 50;
    static constexpr float CoinDiagonalChance = 20.0f;
    static constexpr int CoinNumberPerDiagonalSpawn = 5;
    // Twice the dual-lane count, so dual lanes reach their threshold first.
    static constexpr int CoinsSpawnedUntilDiagonal = 100;

    // --- pickups ---
    static constexpr float CoinPickupDistance = 0.6f;
    static constexpr float CoinPickupDistanceY = 0.8f;
    static constexpr float PowerupPickupDistance = 0.8f;
    // Less than half the 1.5 between lanes, so a rider midway between two lanes is 0.75 from both
    // and in reach of neither.
    static constexpr float RingCheckDistance = 0.45f;   // across the track
    static constexpr float RingCheckDistanceZ = 1.8f;   // along the track
    static constexpr float RingCheckDistanceY = 1.0f;
    // More than the 3.0 between the outer lanes, so the sideways gap alone does not put a coin out
    // of range.
    static constexpr float MagnetDistance = 4.0f;
    static constexpr float ChavAttackDistance = 2.0f;
    static constexpr float PowerupMinSpeed = 2.0f;
    static constexpr float PowerupSpeedAdjustRateSlow = 1.0f;
    // Four times the slow rate: the 8 units between PowerupMinSpeed and PowerupMaxSpeed take 2
    // seconds at this rate and 8 at the slow one.
    static constexpr float PowerupSpeedAdjustRateFast = 4.0f;
    static constexpr float PowerupMaxSpeed = 10.0f;
    static constexpr float PowerupHeight = 0.5f;

    // --- revive ---
    static constexpr float ResurrectionTime = 3.0f;
    static constexpr float ResurrectionTimeout = 5.0f;
    static constexpr std::string_view VideoStringRessurection = "Resurrection";

    // --- obstacles ---
    static constexpr float ObstacleBrokenTileMinTimer = 1.0f;
    // Each minimum and maximum timer pair is a range, here 1 to 3 seconds, so the minimum must not
    // rise above the maximum.
    static constexpr float ObstacleBrokenTileMaxTimer = 3.0f;
    static constexpr float ObstacleJumpMinTimer = 1.0f;
    static constexpr float ObstacleJumpMaxTimer = 3.0f;
    static constexpr float ObstacleSpawnDistance = 200.0f;          // model shown within this
    static constexpr float ObstacleRemoveAfterDropDistance = 60.0f;  // along z

    // --- packs and prices ---
    static constexpr int GemPack1Amount = 20;
    static constexpr int GemPack2Amount = 60;
    static constexpr int GemPack3Amount = 150;
    static constexpr int GemPack4Amount = 400;
    static constexpr int CoinPack1Amount = 5000;
    static constexpr int CoinPack2Amount = 15000;
    static constexpr int CoinPack3Amount = 40000;
    static constexpr int CoinPack4Amount = 100000;
    static constexpr int CoinPack5Amount = 250000;
    static constexpr int PricePerMissionStar = 1000;
    static constexpr int CoinsForFriendsRun = 100;

    // --- effects ---
    static constexpr int ChaserAmount = 3;
    // A compile-time false, so a plain branch on it is settled when the code is built and
    // ChaserAmount does not affect it.
    static constexpr bool RenderChasers = false;
    static constexpr float ChaserTime = 1.0f;
    static constexpr int ParticleSmokeAmount = 10;
    static constexpr float ChavTileChance = 0.0f;
    static constexpr int ChavNumTilesToSpawn = 0;
    // The same number as TiltRange but not derived from it, so a change of lane width does not
    // carry over.
    static constexpr float ChavMaxWidth = 1.5f;
    static constexpr float ChavBashFlightWidth = 1.5f;
};
