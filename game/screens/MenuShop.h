#pragma once
// The shop: three consumables and the paid mystery card, four upgrade ladders, and one free
// mystery card a day (an advert's card once the free one is taken). Prices, stocks and levels
// come from the shop catalogue; every purchase pays and gives through it in one save.
//
// Template (resources/UI/Screens/MenuShop.json), paths below the panel:
//   Header/Back, Header/PowerUps, Header/FreeCard, Header/VideoCard,
//   Scroll (the scroll view), Scroll/Viewport/Content/<Row> for each row named after its
//   item (SuperBoost, Helmet, BonusBlast, MysteryCard; Magnet, DoubleJump, ScoreDoubler,
//   Glider), each with Buy (button) and Buy/Price; consumables also Owned, upgrades also
//   Level and Bar/Fill.
#include <memory>
#include <string>
#include <vector>

#include "game/screens/RewardedPress.h"
#include "game/screens/ShopCatalogue.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace ui
}  // namespace engine

class MenuShop : public MenuT<MenuShop> {
public:
    static constexpr const char* kMenuName = "MenuShop";
    using ItemType = ShopItemType;

    struct ShopConsumable {
        ItemType itemType;
        engine::ui::Text* priceText = nullptr;
        engine::ui::Text* itemAmount = nullptr;
        engine::ui::Button* buyButton = nullptr;
        void SetPriceAndDescription() const;
        void SetAmount() const;
    };
    struct ShopPowerup {
        ItemType itemType;
        engine::ui::Text* priceText = nullptr;
        engine::ui::Text* levelText = nullptr;
        engine::ui::Button* buyButton = nullptr;
        engine::ui::Image* progressFill = nullptr;
        void SetPriceAndDescription() const;
    };

    MenuShop();
    MenuShop(const MenuShop& other);

    std::vector<ShopConsumable> consumableItems;
    std::vector<ShopPowerup> powerupItems;
    engine::GameObject* freeMysteryCardButton = nullptr;
    engine::GameObject* videoMysteryCardButton = nullptr;
    engine::ui::ScrollRect* scrollRect = nullptr;

    void Show() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    void PurchaseItem(ItemType itemType);
    void FreeMysteryCard();
    void VideoMysteryCard();
    void PowerUpsOnClick();

protected:
    void start() override;

private:
    // Opens the card screen on a card the save already owes.
    void DealOwedCard();
    // The advert card counts only while the shop it was pressed in is still in front.
    RewardedPress videoPress_;
};
