/*
 * Keeps advert state for the whole process: a request configuration copied in and out under a
 * mutex, and an atomic started flag. Initialisation finishes later, in a posted task.
 */
#include "platform/ads/AdService.h"

#include <mutex>

#include "engine/core/Log.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ServiceThread.h"

namespace platform {

namespace {
std::mutex gMutex;
AdService::RequestConfig gConfig;
std::atomic<bool> gInitialised{false};
}  // namespace

void AdService::initialise(bool verbose, std::function<void()> onInitialised) {
    if (verbose) engine::Log::info("AdService: initialising");
    ServiceThread::post(PlatformSettings::get().callbackDelaySeconds, [cb = std::move(onInitialised)] {
        // Set before the callback, so code in it already sees initialised() as true.
        gInitialised = true;
        if (cb) cb();
    });
}

bool AdService::initialised() { return gInitialised; }

void AdService::setRequestConfig(bool isInEEA, int userAge, const std::vector<std::string>& testDevices) {
    std::lock_guard lock(gMutex);
    gConfig.isInEEA = isInEEA;
    gConfig.userAge = userAge;
    gConfig.testDevices = testDevices;
    // Counts calls, even those that repeat the same values, until reset() restores the defaults.
    ++gConfig.updates;
}

void AdService::setVolume(float) {}
void AdService::setMute(bool) {}

AdService::RequestConfig AdService::requestConfig() {
    std::lock_guard lock(gMutex);
    return gConfig;
}

void AdService::reset() {
    std::lock_guard lock(gMutex);
    gConfig = {};
    gInitialised = false;
}

}  // namespace platform
