/*
 * Builds the currency bar from its template, keeps its two counters in step with the player's
 * balance and launches coin flights towards the coin counter. Build makes a root that stays active
 * and puts the template's copy below it; showing and hiding switches only that copy, so the
 * component on the root goes on listening. A part the template lacks stays null, and the methods
 * check for that before use. What start hooks up to PlayerData and KTMsgBox, onDestroy takes down
 * again.
 */
#include "game/ui/TopBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SubtreePath.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/UIBurstParticles.h"

using engine::GameObject;

TopBar* TopBar::Build(GameObject& parent) {
    // Across the whole canvas, so the template's anchors place the bar at the top.
    engine::ui::RectTransform* rect = engine::ui::RectTransform::createChild(parent, "TopBar", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Anchors at opposite corners with a zero size make the root exactly as large as its parent.
    rect->setAnchors({0, 0}, {1, 1});
    GameObject* root = &rect->gameObject();
    auto* bar = root->addComponent<TopBar>();
    GameObject* proto = engine::Resources::loadTemplate(kTemplate);
    if (!proto) return bar;  // the loader has said which file; the menus work without a bar
    GameObject* copy = GameObject::instantiate(*proto, &root->transform());
    bar->panel = copy;
    bar->lock_ = copy->getComponent<engine::ui::CanvasGroup>();
    // SetInteractable needs a group over the whole copy, so one is added when the template brings
    // none.
    if (!bar->lock_) bar->lock_ = copy->addComponent<engine::ui::CanvasGroup>();
    using engine::ui::SubtreePath;
    bar->coinsButton = SubtreePath::named<engine::ui::Button>(*copy, "Coins", "TopBar");
    bar->gemsButton = SubtreePath::named<engine::ui::Button>(*copy, "Gems", "TopBar");
    bar->coinsText = SubtreePath::named<engine::ui::Text>(*copy, "Coins/Amount", "TopBar");
    bar->gemsText = SubtreePath::named<engine::ui::Text>(*copy, "Gems/Amount", "TopBar");
    bar->coinFlight = SubtreePath::named<UIBurstParticles>(*copy, "CoinFlight", "TopBar");
    // Hidden only after the parts are wired; SetUp(true) switches it on.
    copy->setActive(false);
    return bar;
}

void TopBar::start() {
    // Guards against adding the click and currency listeners twice, which would open the popup
    // twice for one tap.
    if (wired_) return;
    wired_ = true;
    if (coinsButton) coinsButton->onClick.addListener([this] { CoinsOnClick(); });
    if (gemsButton) gemsButton->onClick.addListener([this] { GemsOnClick(); });
    // The id is kept because the callback holds this and has to be removed before the bar goes.
    currencyListener_ = PlayerData::AddCurrencyUpdated([this] { UpdateCurrency(); });
    // The message box's coin burst flies to the coin counter.
    KTMsgBox::CoinCounterTransform = [this] { return GetCoinsTransform(); };
    // The listener reports only later changes, so the first amounts are written here.
    UpdateCurrency();
}

void TopBar::onDestroy() {
    // An id of 0 means that start never registered a listener.
    if (currencyListener_) PlayerData::RemoveCurrencyUpdated(currencyListener_);
    currencyListener_ = 0;
    // The function set in start captures this bar, so it must not outlive it.
    KTMsgBox::CoinCounterTransform = nullptr;
}

void TopBar::SetUp(bool show) {
    // Refreshed before the panel is switched on, so no old amount shows.
    if (show) UpdateCurrency();
    if (panel) panel->setActive(show);
}

void TopBar::SetInteractable(bool on) {
    if (lock_) lock_->setInteractable(on);
}

void TopBar::UpdateCurrency() {
    if (coinsText) coinsText->setText(GameCulture::FormatN0(static_cast<int64_t>(PlayerData::Coins())));
    if (gemsText) gemsText->setText(GameCulture::FormatN0(static_cast<int64_t>(PlayerData::Gems())));
}

void TopBar::CoinsOnClick() {
    // The flag picks coins (true) or gems (false), and -1 stands for no particular amount missing.
    if (NMenuManager::Manager) NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(true, -1);
}

void TopBar::GemsOnClick() {
    if (NMenuManager::Manager) NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(false, -1);
}

engine::Transform* TopBar::GetCoinsTransform() const { return coinsButton ? &coinsButton->transform() : nullptr; }

void TopBar::FlyPaidCoins(engine::Transform* from) {
    TopBar* bar = NMenuManager::Manager ? NMenuManager::Manager->topBar : nullptr;
    if (!from || !bar || !bar->coinFlight) return;
    // The flight lives on the bar, not on the paying screen, so the coins keep flying when
    // that screen closes (a popup closing with its claim).
    bar->coinFlight->pointsFromPaths = false;
    // Play reads the points when it starts, so both are set first; with the flag above left on, it
    // would replace them with those the template's paths name.
    bar->coinFlight->setStartPoint(from);
    bar->coinFlight->setEndPoint(bar->GetCoinsTransform());
    bar->coinFlight->Play();
}
