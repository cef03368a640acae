/*
 * Maps each mission kind to its enumerator's own spelling through a single switch, so code that
 * builds text about a mission can get a printable name without a table that must be kept in
 * numeric order.
 */
#include "game/profile/MissionType.h"

// The returned view points at a string literal, so it stays valid for the whole run, nothing is
// allocated and the caller frees nothing. For example, a stored 4 cast to MissionType is Jumps and
// gives "Jumps".
std::string_view MissionTypeName(MissionType type) {
    // There is no default label on purpose of the switch: compilers that check enum switches can
    // then warn when a new kind has no case here.
    switch (type) {
        case MissionType::CollectCoins: return "CollectCoins";
        case MissionType::RunDistance: return "RunDistance";
        case MissionType::GainPoints: return "GainPoints";
        case MissionType::GainPointsWithMultiplier: return "GainPointsWithMultiplier";
        case MissionType::Jumps: return "Jumps";
        case MissionType::PlayGame: return "PlayGame";
        case MissionType::PickupWithMagnet: return "PickupWithMagnet";
        case MissionType::PickupWithCoinMultiplier: return "PickupWithCoinMultiplier";
        case MissionType::SecondsInClouds: return "SecondsInClouds";
        case MissionType::GrindForSeconds: return "GrindForSeconds";
        case MissionType::DistanceWithoutPowerup: return "DistanceWithoutPowerup";
        case MissionType::DistanceWithoutCoins: return "DistanceWithoutCoins";
        case MissionType::DistanceWithTrixel: return "DistanceWithTrixel";
        case MissionType::DistanceWithChopper: return "DistanceWithChopper";
        case MissionType::UseHelmet: return "UseHelmet";
        case MissionType::PickupWithGlider: return "PickupWithGlider";
        case MissionType::HitMegaRamp: return "HitMegaRamp";
        case MissionType::GoThroughTunnel: return "GoThroughTunnel";
        case MissionType::CrossBrokenBridge: return "CrossBrokenBridge";
        case MissionType::PurchaseAndUseSuperBoost: return "PurchaseAndUseSuperBoost";
        case MissionType::PurchaseAndUseDeathRocket: return "PurchaseAndUseDeathRocket";
        case MissionType::PurchaseAnItem: return "PurchaseAnItem";
        case MissionType::VisitPark: return "VisitPark";
        case MissionType::GainRank: return "GainRank";
        case MissionType::Revive: return "Revive";
        case MissionType::DoubleJump: return "DoubleJump";
        case MissionType::PickUpPowerup: return "PickUpPowerup";
        case MissionType::CollectCoinsWithGlider: return "CollectCoinsWithGlider";
        case MissionType::Spring: return "Spring";
        case MissionType::ChangeLanes: return "ChangeLanes";
        case MissionType::Slide: return "Slide";
        case MissionType::RideAsMax: return "RideAsMax";
        case MissionType::RideAsAmy: return "RideAsAmy";
        case MissionType::RideAsJosh: return "RideAsJosh";
        case MissionType::RideAsLeon: return "RideAsLeon";
        case MissionType::RideAsVuzev: return "RideAsVuzev";
        case MissionType::RideAsOther: return "RideAsOther";
        case MissionType::RideAsCharlie: return "RideAsCharlie";
        case MissionType::RideAsRoboy: return "RideAsRoboy";
        case MissionType::BeatFriendsScore: return "BeatFriendsScore";
        case MissionType::ShareOnFacebook: return "ShareOnFacebook";
        case MissionType::NoMoreMissions: return "NoMoreMissions";
    }
    // Reached when the value matches no enumerator. The enum has a fixed underlying type, so
    // casting any int32_t to it is legal; a stored 42, one past NoMoreMissions, ends up here
    // instead of running off the function's end.
    return "Unknown";
}
