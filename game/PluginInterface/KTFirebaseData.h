/*
 * Holds the switches that decide which parts of the analytics bridge start and how they behave.
 */
#pragma once
// Settings asset "FirebaseSettings".
namespace PluginInterface {

struct KTFirebaseData {
    bool useAnalytics = true;
    bool useCrashlytics = true;
    bool useRemoteConfig = true;
    bool testCrashlytics = false;
    bool verboseLogging = false;
    // Makes the remote configuration fetch with an expiry of 0 instead of twelve hours.
    bool instantFetchConfig = false;
    bool triggerHardwareEvent = false;

    static const KTFirebaseData& Instance();
    static void Reset();
};

}  // namespace PluginInterface
