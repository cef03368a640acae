/*
 * Binds one HUD bar to its parts in the panel, then drives them from the power-up kind and
 * remaining share passed in. SetUp has to come first, since until then the part pointers are null
 * and SetValue changes only its own bookkeeping.
 */
#include "game/ui/PowerupFill.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/ui/IMenu.h"

void PowerupFill::SetUp(const IMenu& hud, const char* path) {
    const std::string base(path);
    holder = ScreenParts::Object(hud, base);
    fillImage_ = hud.Find<engine::ui::Image>(base + "/Track/Fill");
    powerupImage_ = hud.Find<engine::ui::Image>(base + "/Icon");
    glyph_ = hud.Find<engine::ui::Text>(base + "/Icon/Glyph");
}

void PowerupFill::SetValue(PowerUpType power, float value) {
    if (value > 0) {
        if (holder) holder->setActive(true);
        wasActive = true;
    }
    // shownKind_ starts at -1, so the first call draws the icon. A kind outside the four known
    // ones hides the icon, yet the bar still shows and fills.
    if (static_cast<int>(power) != shownKind_) {
        shownKind_ = static_cast<int>(power);
        const bool known = power == PowerUpType::Magnet || power == PowerUpType::ScoreMultiplier ||
                           power == PowerUpType::DoubleJump || power == PowerUpType::Helmet;
        if (powerupImage_) powerupImage_->gameObject().setActive(known);
        // Helmet takes the last branch and gets the Hoverboard icon; a kind added to `known`
        // without its own branch would get it too.
        if (known)
            StoreIcons::Apply(power == PowerUpType::Magnet            ? StoreIcons::Kind::Magnet
                              : power == PowerUpType::ScoreMultiplier ? StoreIcons::Kind::ScoreDoubler
                              : power == PowerUpType::DoubleJump      ? StoreIcons::Kind::DoubleJump
                                                                      : StoreIcons::Kind::Hoverboard,
                              powerupImage_, glyph_);
    }
    if (fillImage_) fillImage_->setFillAmount(value);
    // For example, 0.4 shows the holder and fills it to 0.4; a following 0 empties the fill, then
    // hides the holder.
    if (value <= 0) {
        if (holder) holder->setActive(false);
        wasActive = false;
    }
}
