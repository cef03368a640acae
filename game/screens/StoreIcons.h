#pragma once
// The pictures of what the store and reward screens sell and give: coins and gems use the
// menus' own sprites, everything else a disc in the item's colour with a mark in the UI font
// (whose baked letters are Latin-1), so one table gives the shop rows, the card faces, the
// chain's cells and the calendar the same look. A rider or board the catalogue names shows
// its own picture (the row's charSprite); without one, the disc of its kind, a rider's with
// its initial.
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct CatalogueRow;

class StoreIcons {
public:
    enum class Kind {
        Coins,
        Gems,
        SuperBoost,
        BonusBlast,
        Hoverboard,
        Magnet,
        DoubleJump,
        ScoreDoubler,
        Glider,
        MysteryCard,
        Character,
        Board,
    };
    // Either part may be missing; the glyph is cleared for the sprite kinds.
    static void Apply(Kind kind, engine::ui::Image* icon, engine::ui::Text* glyph);
    static void ApplyPicture(const CatalogueRow& row, bool isCharacter, engine::ui::Image* icon, engine::ui::Text* glyph);
};
