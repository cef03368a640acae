#pragma once
// Character and board select: thumbnails of the riders or the boards, the one looked at as a
// 3D model inside the UI, and for it equip, buy (coins or gems), advert progress or the
// pointer to the daily reward that gives it. The shelf's rules (what a row offers, buying,
// adverts, the main menu's dots) are CharacterShop's; buying pays, unlocks and selects in one
// save. The first visit shows an onboarding overlay; leaving opens the treasure chain until
// it has been seen once.
//
// Template (resources/UI/Screens/MenuCharacterSelect.json), paths below the panel:
//   Close, Tabs/Characters, Tabs/Boards, Preview (the model's view), Detail/Name, Detail/Rank,
//   Detail/FreeRevive, Detail/Equip (+ /Label), Detail/Buy (+ /Icon, /Price), Detail/Advert
//   with Watch, Progress and Slider, Detail/DailyReward (+ /Label), List/Viewport/Content/Item
//   (the thumbnail template: Picture, Picture/Initial, Unlocked, Equipped), Tutorial with Boy,
//   Girl and Buy.
// The model stands on a copy of resources/UI/Parts/CharacterPreview.json: a paging row of one
// (Page, its item Spinner) that the player drags sideways and that settles back, touched over
// Region through TouchCamera, which the screen fits to where the canvas draws the model.
#include <cstdint>
#include <string>
#include <vector>

#include "game/profile/CharacterData.h"
#include "game/profile/HoverboardData.h"
#include "game/screens/RewardedPress.h"
#include "game/screens/StoreInventory.h"
#include "engine/ui/Rect.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
class RectTransform;
}  // namespace ui
}  // namespace engine

class KTScrollPage;

class MenuCharacterSelect : public MenuT<MenuCharacterSelect> {
public:
    static constexpr const char* kMenuName = "MenuCharacterSelect";
    static constexpr const char* kPreviewTemplate = "UI/Parts/CharacterPreview";
    static constexpr float kBoardTurnDegrees = 1.0f;  // each frame

    // One thumbnail of the list.
    struct CharSelectItem {
        engine::GameObject* root = nullptr;
        engine::ui::Image* thisImage = nullptr;
        engine::ui::Text* initial = nullptr;
        engine::GameObject* unlockedTick = nullptr;
        engine::GameObject* equippedTick = nullptr;
        const CatalogueRow* row = nullptr;
        bool isCharacter = true;
        void UpdateUI() const;
    };

    MenuCharacterSelect();
    MenuCharacterSelect(const MenuCharacterSelect& other);

    engine::GameObject* characterObject = nullptr;  // the live preview model
    std::vector<CharSelectItem> characterItems;
    std::vector<CharSelectItem> boardItems;
    int prevCharSelected = -1;
    int prevBoardSelected = -1;
    int prevGliderSelected = -1;
    bool boardsSelected = false;
    bool justStartedIdle = false;

    void Show() override;
    void Hide() override;
    void OnUpdate() override;
    void OnBackButtonPressed() override;

    // Opens on the board tab with that board previewed.
    void ForceShowBoard(int boardId);
    static bool ShowCharacterNotifDot();
    static bool ShowBoardNotifDot();
    static bool ShowNotifDot() { return ShowCharacterNotifDot() || ShowBoardNotifDot(); }

    void MakeCharacter(int itemId);
    void MakeBike(int itemId);
    void CharactersOnClick();
    void BikesOnClick();
    void EquipOnPress();
    void VideoOnClick();

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void SetEquipText(int itemId, bool fromCharacter);
    void UpdateScrollItems(bool bikes);
    void ShowModel(const std::string& templatePath, bool isBoard);
    void DestroyModel();
    void ShowOutcome(const StoreInventory::Result& result);
    int RowLookedAt() const;

    // The preview is a root of its own, so a scene unload or an engine reset may free it
    // before this screen: it is kept by id and looked up again before each use.
    engine::GameObject* Turntable();
    // Lets the preview be dragged only while this screen is in front, over the preview's box.
    void FitPreviewTouch();

    engine::ui::RectTransform* previewSlot_ = nullptr;
    uint64_t turntableId_ = 0;                // the preview's source
    engine::GameObject* spinner_ = nullptr;  // under the turntable, turning the model
    KTScrollPage* page_ = nullptr;           // under the turntable, above the spinner
    engine::ui::Rect fittedSlot_{{0.0f, 0.0f}, {-1.0f, -1.0f}};  // where the touch was last fitted
    uint64_t viewId_ = 0;                     // the UIMeshRenderer's object in the slot
    RewardedPress videoPress_;
};
