#pragma once
// The one coins-and-gems bar across the top of the screen. It shows while the screen in
// front asks for it (IMenu::requiresTopBar) and keeps its counts current even while hidden,
// so it is right the moment a screen shows it. Tapping a counter opens the shortfall popup
// with no particular amount missing.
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

class TopBar : public engine::ComponentT<TopBar> {
public:
    static constexpr const char* kTemplate = "UI/TopBar";

    // Parts of the bar's template, wired by Build.
    engine::GameObject* panel = nullptr;
    engine::ui::Button* coinsButton = nullptr;
    engine::ui::Button* gemsButton = nullptr;
    engine::ui::Text* coinsText = nullptr;
    engine::ui::Text* gemsText = nullptr;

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

protected:
    void start() override;
    void onDestroy() override;

private:
    PlayerData::CallbackId currencyListener_ = 0;
    engine::ui::CanvasGroup* lock_ = nullptr;
    bool wired_ = false;
};
