/*
 * Maps each kind of item to a sprite, a tint and a mark, and puts them on an icon and a text.
 * ApplyPicture tries the catalogue row's own sprite first and falls back to Apply when the row
 * names none or it does not load. Both paths set the colour and glyph as well as the sprite,
 * because a reused widget would otherwise keep the tint or mark of its last item.
 */
#include "game/screens/StoreIcons.h"

#include <glm/vec4.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/profile/CatalogueRow.h"

namespace {

struct Look {
    const char* sprite;
    glm::vec4 colour;
    const char* glyph;
};

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0x33A1FD gives 51/255 = 0.2 red,
// 161/255 = 0.63 green and 253/255 = 0.99 blue.
constexpr glm::vec4 rgb(int hex) {
    return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, 1.0f};
}

Look lookOf(StoreIcons::Kind kind) {
    using K = StoreIcons::Kind;
    switch (kind) {
        case K::Coins: return {"UI/Sprites/coin", rgb(0xFFFFFF), ""};
        case K::Gems: return {"UI/Sprites/gem", rgb(0xFFFFFF), ""};
        case K::SuperBoost: return {"UI/Sprites/disc", rgb(0x33A1FD), "\u00BB"};
        case K::BonusBlast: return {"UI/Sprites/disc", rgb(0xF26419), "!"};
        case K::Hoverboard: return {"UI/Sprites/disc", rgb(0x3A86FF), "="};
        case K::Magnet: return {"UI/Sprites/disc", rgb(0xE63946), "U"};
        case K::DoubleJump: return {"UI/Sprites/disc", rgb(0x06D6A0), "^^"};
        case K::ScoreDoubler: return {"UI/Sprites/disc", rgb(0x8338EC), "x2"};
        case K::Glider: return {"UI/Sprites/disc", rgb(0x8D99AE), "V"};
        case K::MysteryCard: return {"UI/Sprites/disc", rgb(0xFFBE0B), "?"};
        case K::Character: return {"UI/Sprites/disc", rgb(0xC38D9E), ""};
        // Board takes the return after the switch, which also gives a value outside the enum a
        // usable look.
        case K::Board: break;
    }
    return {"UI/Sprites/disc", rgb(0x7E8FA6), "="};
}

}  // namespace

void StoreIcons::Apply(Kind kind, engine::ui::Image* icon, engine::ui::Text* glyph) {
    const Look look = lookOf(kind);
    if (icon) {
        auto sprite = engine::ui::Sprite::load(look.sprite);
        // A failed load is logged and leaves the icon's previous sprite; the colour and the glyph
        // are still applied.
        if (sprite)
            icon->setSprite(*sprite);
        else
            engine::Log::error("StoreIcons: " + sprite.error());
        icon->setColor(look.colour);
    }
    if (glyph) glyph->setText(look.glyph);
}

void StoreIcons::ApplyPicture(const CatalogueRow& row, bool isCharacter, engine::ui::Image* icon, engine::ui::Text* glyph) {
    if (!row.charSprite.empty()) {
        if (auto sprite = engine::ui::Sprite::load(row.charSprite)) {
            if (icon) {
                icon->setSprite(*sprite);
                icon->setColor(glm::vec4(1.0f));
            }
            if (glyph) glyph->setText("");
            return;
        }
    }
    Apply(isCharacter ? Kind::Character : Kind::Board, icon, glyph);
    // Has to follow Apply, which sets the empty glyph of the Character kind. An empty name gives
    // an empty glyph, since substr accepts position 0 of an empty string.
    if (glyph && isCharacter) glyph->setText(row.name.substr(0, 1));
}
