#include "game/ui/IMenu.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/PluginInterface/KTAdMobInterface.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"
#include "platform/core/PlatformSettings.h"

IMenu::IMenu(const IMenu& other)
    : engine::Component(other),
      requiresTopBar(other.requiresTopBar),
      ShowsBannerAd(other.ShowsBannerAd),
      ShouldPlayMusic(other.ShouldPlayMusic) {}

void IMenu::Show() {
    if (NMenuManager::Manager && NMenuManager::Manager->topBar) NMenuManager::Manager->topBar->SetUp(requiresTopBar);
    if (Panel) Panel->setActive(true);
    ApplyBannerRule();
}

void IMenu::Hide() {
    stopAllRoutines();
    // The slide-out that set it was just stopped before it could clear it: left set, the
    // screen would ignore its buttons and the back key at its next showing.
    animating = false;
    if (Panel) Panel->setActive(false);
}

void IMenu::OnBackButtonPressed() {
    if (NMenuManager::Manager) NMenuManager::Manager->PopMenu();
}

bool IMenu::Bind(const std::string& path, std::function<void()> handler) const {
    auto* button = Find<engine::ui::Button>(path);
    if (!button) return false;
    button->onClick.addListener(std::move(handler));
    return true;
}

void IMenu::ReportMissing(const std::string& path) const {
    engine::Log::error(std::string(MenuName()) + ": the part '" + path + "' is missing from resources/UI/Screens/" + MenuName() +
                       ".json or is not the kind of control the screen needs");
}

void IMenu::ApplyBannerRule() const {
    using PluginInterface::KTAdMobInterface;
    // Before the adverts are created there is no banner to ask for or take away; asking here
    // would create the advert bridge behind the boot scene's back.
    KTAdMobInterface* adverts = KTAdMobInterface::Instance;
    if (!adverts || adverts->AdsCreated == PluginInterface::KTAdMobCreationStatus::NotCreated) return;
    if (ShowsBannerAd && platform::PlatformSettings::get().online) {
        adverts->Banner.Show();
        return;
    }
    if (adverts->Banner.IsBannerShowing()) adverts->Banner.Hide();
}
