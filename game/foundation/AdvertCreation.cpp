/*
 * Routes a request for adverts to the installed handler, or straight to the plug-in when there is
 * none.
 */
#include "game/foundation/AdvertCreation.h"

#include <memory>

#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/VideoAdsMediation.h"

namespace {
std::function<void()>& handler() {
    // A function-local static is built on first use, so a handler can be set during static
    // initialisation elsewhere.
    static std::function<void()> h;
    return h;
}
}  // namespace

void AdvertCreation::CreateAdverts() {
    if (handler())
        handler()();
    else
        CreateOrUpdateAdverts();
}

void AdvertCreation::SetHandler(std::function<void()> h) { handler() = std::move(h); }

void AdvertCreation::CreateOrUpdateAdverts() {
    using namespace PluginInterface;
    // Any status other than NotCreated counts as already created, so repeated calls never build a
    // second bridge.
    if (KTAdMobManager::CreationStatus() != KTAdMobCreationStatus::NotCreated) {
        KTAdMobManager::UpdateConsent();
        return;
    }
    KTAdMobManager::Create({std::make_shared<VideoAdsMediation>()});
}

void AdvertCreation::Reset() { handler() = nullptr; }
