#pragma once
// Kinds of the legacy missions (MissionOld). Values are fixed: they were stored.
#include <cstdint>
#include <string_view>

enum class MissionType : int32_t {
    CollectCoins = 0,
    RunDistance = 1,
    GainPoints = 2,
    GainPointsWithMultiplier = 3,
    Jumps = 4,
    PlayGame = 5,
    PickupWithMagnet = 6,
    PickupWithCoinMultiplier = 7,
    SecondsInClouds = 8,
    GrindForSeconds = 9,
    DistanceWithoutPowerup = 10,
    DistanceWithoutCoins = 11,
    DistanceWithTrixel = 12,
    DistanceWithChopper = 13,
    UseHelmet = 14,
    PickupWithGlider = 15,
    HitMegaRamp = 16,
    GoThroughTunnel = 17,
    CrossBrokenBridge = 18,
    PurchaseAndUseSuperBoost = 19,
    PurchaseAndUseDeathRocket = 20,
    PurchaseAnItem = 21,
    VisitPark = 22,
    GainRank = 23,
    Revive = 24,
    DoubleJump = 25,
    PickUpPowerup = 26,
    CollectCoinsWithGlider = 27,
    Spring = 28,
    ChangeLanes = 29,
    Slide = 30,
    RideAsMax = 31,
    RideAsAmy = 32,
    RideAsJosh = 33,
    RideAsLeon = 34,
    RideAsVuzev = 35,
    RideAsOther = 36,  // the ride-as kind of one more character
    RideAsCharlie = 37,
    RideAsRoboy = 38,
    BeatFriendsScore = 39,
    ShareOnFacebook = 40,
    NoMoreMissions = 41,
};

// The kind's name as written in the code ("{0}: {1} units" descriptions use it).
std::string_view MissionTypeName(MissionType type);
