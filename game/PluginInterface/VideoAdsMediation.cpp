/*
 * Logs a line when constructed and counts consent calls; no consent value is kept.
 */
#include "game/PluginInterface/VideoAdsMediation.h"

#include "engine/core/Log.h"

namespace PluginInterface {

VideoAdsMediation::VideoAdsMediation() { engine::Log::info("VideoAdsMediation: Initialise"); }

void VideoAdsMediation::SetConsent() { ++consentUpdates_; }

}  // namespace PluginInterface
