#include "game/foundation/LoadGame.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/ui/NMenuManager.h"
#include "game/profile/NorvashRemoteConfig.h"

using namespace PluginInterface;

namespace {
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void LoadGame::start() {
    // The culture needs no setting here: every number the game reads or writes goes through
    // the fixed-culture module, whatever the machine's locale.
    engine::Time::setTargetFrameRate(60);
    startRoutine(Load());
    clipRect = 0.0f;
}

void LoadGame::update() {
    if (loadOperation) clipRect = 0.25f + 0.25f * clamp01(loadOperation->progress());
    if (loadingBar) loadingBar(clipRect);
}

engine::Routine LoadGame::Load() {
    co_await engine::NextFrame{};

    KTFirebaseManager::Create(NorvashRemoteConfig::Instance());
    float timer = 0.0f;
    // At most five seconds for the remote values; the flag first, so values already there
    // cost no frame.
    while (!KTFirebaseManager::RemoteConfig()->HasFetched() && timer < 1.0f) {
        timer += engine::Time::deltaTime() / 5.0f;
        clipRect = 0.1f * clamp01(timer);
        co_await engine::NextFrame{};
    }
    clipRect = 0.1f;

    // On every path, so a form dismissed later still creates (or updates) the adverts.
    KTConsentManagement::AddListenerOnConsentDismissed([] { NMenuManager::CreateAdverts(); });

    if (KTConsentManagement::CanRequestAds()) {
        NMenuManager::CreateAdverts();
        timer = 0.0f;
        do {
            timer += engine::Time::deltaTime();
            clipRect = 0.1f + 0.15f * clamp01(timer);
            co_await engine::NextFrame{};
        } while (timer < 1.0f);
    } else {
        timer = 0.0f;
        // Up to three seconds for the consent service to settle.
        while (timer < 1.0f && KTConsentManagement::CanUpdateConsentStatus() &&
               !KTConsentManagement::ShouldShowConsentForm()) {
            timer += engine::Time::deltaTime() / 3.0f;
            clipRect = 0.1f + 0.15f * clamp01(timer);
            co_await engine::NextFrame{};
        }
    }

    clipRect = 0.25f;
    if (KTConsentManagement::ShouldShowConsentForm()) KTConsentManagement::ShowConsentForm();
    co_await engine::NextFrame{};

    loadOperation = engine::SceneManager::loadSceneAsync("main");
    if (!loadOperation) co_return;  // no game scene: logged by the scene manager
    loadOperation->setAllowSceneActivation(false);
    while (KTConsentManagement::ConsentFormShowing()) co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    loadOperation->setAllowSceneActivation(true);
}
