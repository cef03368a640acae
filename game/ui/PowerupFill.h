#pragma once
// One power-up bar of the HUD: the kind's icon and the remaining share of its time. A bar
// with nothing left hides itself. The icon is drawn again only when the bar's kind changes,
// so a steady frame writes nothing but the fill.
#include "game/track/PowerUpType.h"

class IMenu;
namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

class PowerupFill {
public:
    // The bar's parts below `path` of the HUD's panel (Icon, Icon/Glyph, Track/Fill).
    void SetUp(const IMenu& hud, const char* path);
    void SetValue(PowerUpType power, float value);

    bool wasActive = false;
    engine::GameObject* holder = nullptr;

private:
    engine::ui::Image* fillImage_ = nullptr;
    engine::ui::Image* powerupImage_ = nullptr;
    engine::ui::Text* glyph_ = nullptr;
    int shownKind_ = -1;
};
