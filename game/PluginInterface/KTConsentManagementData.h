/*
 * Holds the options the consent service is created with.
 */
#pragma once
// Settings asset "ConsentManagementSettings".
#include <string>

#include "game/PluginInterface/KTConsentManagement.h"

namespace PluginInterface {

struct KTConsentManagementData {
    std::string adMobAndroidAppId;
    bool debugModeEnabled = false;
    bool verboseLogging = false;
    // This and debugGeography reach the service only when debugModeEnabled is set; verboseLogging
    // is passed on regardless.
    std::string testDeviceId;
    KTConsentDebugGeography debugGeography = KTConsentDebugGeography::Disabled;

    static const KTConsentManagementData& Instance();
    static void Reset();
};

}  // namespace PluginInterface
