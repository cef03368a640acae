#pragma once
// The one coins-and-gems bar across the top of the screen. It shows while the screen in
// front asks for it (IMenu::requiresTopBar) and keeps its counts current even while hidden,
// so it is right the moment a screen shows it. Tapping a counter opens the shortfall popup
// with no particular amount missing. Coins a screen pays fly from where it showed them into
// the coin counter.
#include "engine/core/Component.h"
#include "game/profile/PlayerData.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
class UIBurstParticles;

class TopBar : public engine::ComponentT<TopBar> {
public:
    static constexpr const char* kTemplate = "UI/TopBar";

    // Parts of the bar's template, wired by Build.
    engine::GameObject* panel = nullptr;
    engine::ui::Button* coinsButton = nullptr;
    engine::ui::Button* gemsButton = nullptr;
    engine::ui::Text* coinsText = nullptr;
    engine::ui::Text* gemsText = nullptr;
    UIBurstParticles* coinFlight = nullptr;  // the coins paid, on their way to the counter

    TopBar() = default;
    TopBar(const TopBar&) : engine::ComponentT<TopBar>() {}

    // The bar from its template under `parent` (the menus' canvas); hidden until a screen asks.
    static TopBar* Build(engine::GameObject& parent);

    void SetUp(bool show);
    // A screen still loading keeps the counters deaf, as its own controls are.
    void SetInteractable(bool on);
    void UpdateCurrency();
    void CoinsOnClick();
    void GemsOnClick();
    engine::Transform* GetCoinsTransform() const;

    // Coins paid on the screen in front fly from `from` (where the screen showed them) to the
    // coin counter of the bar on show. Nothing flies while no bar is on show.
    static void FlyPaidCoins(engine::Transform* from);

protected:
    void start() override;
    void onDestroy() override;

private:
    PlayerData::CallbackId currencyListener_ = 0;
    engine::ui::CanvasGroup* lock_ = nullptr;
    bool wired_ = false;
};
