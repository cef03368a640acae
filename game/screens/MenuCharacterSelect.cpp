#include "game/screens/MenuCharacterSelect.h"

#include <algorithm>
#include <cstdlib>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/profile/PlayerData.h"
#include "game/screens/CharacterShop.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreIcons.h"
#include "game/ui/KTScrollPage.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/UIMeshRenderer.h"

namespace {

using Offer = CharacterShop::Offer;

constexpr int kBoardRowOffset = 1000;  // advert rows: boards apart from riders
const glm::vec3 kPreviewPlace{0.0f, -1000.0f, 0.0f};
constexpr float kTouchCameraDistance = 10.0f;  // world units in front of the model
// The tabs: the one on show in the accent with dark letters, the other a plain panel.
constexpr glm::vec4 kLitTab{1.0f, 0.745f, 0.043f, 1.0f};
constexpr glm::vec4 kLitTabInk{0.114f, 0.176f, 0.267f, 1.0f};
constexpr glm::vec4 kPlainTab{0.180f, 0.290f, 0.420f, 1.0f};
constexpr glm::vec4 kPlainTabInk{1.0f, 1.0f, 1.0f, 1.0f};

void setActive(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

engine::ui::Text* textOf(const IMenu& menu, const std::string& path) { return menu.Find<engine::ui::Text>(path); }

// A catalogue picture, or nullptr when the row names none that loads.
std::shared_ptr<engine::ui::Sprite> spriteAt(const std::string& path) {
    if (path.empty()) return nullptr;
    auto sprite = engine::ui::Sprite::load(path);
    return sprite ? *sprite : nullptr;
}

}  // namespace

MenuCharacterSelect::MenuCharacterSelect() : videoPress_([this] { return RowLookedAt(); }) {}

MenuCharacterSelect::MenuCharacterSelect(const MenuCharacterSelect& other)
    : MenuT<MenuCharacterSelect>(other), videoPress_([this] { return RowLookedAt(); }) {}

int MenuCharacterSelect::RowLookedAt() const {
    if (!IsPanelShowing()) return -1;
    return boardsSelected ? kBoardRowOffset + prevBoardSelected : prevCharSelected;
}

void MenuCharacterSelect::CharSelectItem::UpdateUI() const {
    if (!row) return;
    const bool equipped = row->id == (isCharacter ? PlayerData::CharacterSelected() : PlayerData::BikeSelected());
    setActive(equippedTick, equipped);
    setActive(unlockedTick, !equipped && row->IsUnlocked());
}

void MenuCharacterSelect::start() {
    Bind("Close", [this] { OnBackButtonPressed(); });
    Bind("Tabs/Characters", [this] { CharactersOnClick(); });
    Bind("Tabs/Boards", [this] { BikesOnClick(); });
    Bind("Detail/Equip", [this] { EquipOnPress(); });
    Bind("Detail/Buy", [this] { EquipOnPress(); });
    Bind("Detail/Advert/Watch", [this] { VideoOnClick(); });
    Bind("Detail/DailyReward", [] {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayDailyRewardMenu();
    });
    Bind("Tutorial/Buy", [this] {
        EquipOnPress();
        setActive(ScreenParts::Object(*this, "Tutorial"), false);
    });
    Bind("Tutorial/Boy", [this] {
        MakeCharacter(0);
        setActive(ScreenParts::Object(*this, "Tutorial/Boy"), false);
        setActive(ScreenParts::Object(*this, "Tutorial/Buy"), true);
    });
    Bind("Tutorial/Girl", [this] {
        MakeCharacter(1);
        setActive(ScreenParts::Object(*this, "Tutorial/Girl"), false);
        setActive(ScreenParts::Object(*this, "Tutorial/Buy"), true);
    });
    previewSlot_ = Find<engine::ui::RectTransform>("Preview");

    // One thumbnail per catalogue row, copies of the template in the list.
    engine::GameObject* item = ScreenParts::Object(*this, "List/Viewport/Content/Item");
    if (item) {
        std::string missingPictures;
        auto make = [&](const CatalogueRow& row, bool isCharacter) {
            engine::GameObject* copy = engine::GameObject::instantiate(*item, item->transform().parent());
            copy->setName(std::string(isCharacter ? "Rider" : "Board") + row.name);
            CharSelectItem thumb;
            thumb.root = copy;
            thumb.row = &row;
            thumb.isCharacter = isCharacter;
            if (auto* t = copy->transform().find("Picture")) thumb.thisImage = t->gameObject().getComponent<engine::ui::Image>();
            if (auto* t = copy->transform().find("Picture/Initial")) thumb.initial = t->gameObject().getComponent<engine::ui::Text>();
            if (auto* t = copy->transform().find("Unlocked")) thumb.unlockedTick = &t->gameObject();
            if (auto* t = copy->transform().find("Equipped")) thumb.equippedTick = &t->gameObject();
            // A row without its own picture shows its initial on the disc.
            auto sprite = spriteAt(row.charSprite);
            if (sprite && thumb.thisImage) thumb.thisImage->setSprite(sprite);
            if (!sprite) missingPictures += " " + row.name;
            if (thumb.initial) thumb.initial->setText(sprite ? "" : row.name.substr(0, 1));
            const int id = row.id;
            if (auto* button = copy->getComponent<engine::ui::Button>())
                button->onClick.addListener([this, id, isCharacter] { isCharacter ? MakeCharacter(id) : MakeBike(id); });
            thumb.UpdateUI();
            return thumb;
        };
        CharacterData::GetDataForID(0);  // the catalogues load on first need
        HoverboardData::GetDataForId(0);
        characterItems.clear();
        boardItems.clear();
        for (const auto& row : CharacterData::characterDataList) characterItems.push_back(make(row, true));
        for (const auto& row : HoverboardData::dataList) boardItems.push_back(make(row, false));
        item->setActive(false);
        if (!missingPictures.empty())
            engine::Log::info("MenuCharacterSelect: no picture for" + missingPictures + "; their thumbnails show initials");
    }
    setActive(ScreenParts::Object(*this, "Tutorial"), false);
}

void MenuCharacterSelect::onDestroy() { DestroyModel(); }

void MenuCharacterSelect::Show() {
    const bool wasShowing = IsPanelShowing();
    IMenu::Show();
    if (!wasShowing) {
        // Under a closing popup the tab and the preview stay as they were.
        boardsSelected = false;
        prevCharSelected = PlayerData::CharacterSelected();
        prevBoardSelected = PlayerData::BikeSelected();
        prevGliderSelected = PlayerData::GliderSelected();
        MakeCharacter(PlayerData::CharacterSelected());
    }
    UpdateScrollItems(boardsSelected);
    if (!PlayerData::OnboardingSeenCharSelect()) {
        const bool boyLocked = !CharacterData::GetDataForID(0).IsUnlocked();
        const bool girlLocked = !CharacterData::GetDataForID(1).IsUnlocked();
        if (boyLocked || girlLocked) {
            setActive(ScreenParts::Object(*this, "Tutorial/Buy"), false);
            setActive(ScreenParts::Object(*this, "Tutorial/Boy"), boyLocked);
            setActive(ScreenParts::Object(*this, "Tutorial/Girl"), !boyLocked);
            setActive(ScreenParts::Object(*this, "Tutorial"), true);
        }
        PlayerData::SetOnboardingSeenCharSelect(true);
    }
}

void MenuCharacterSelect::Hide() {
    videoPress_.Cancel();
    IMenu::Hide();
}

void MenuCharacterSelect::ForceShowBoard(int boardId) {
    boardsSelected = true;
    MakeBike(boardId);
}

bool MenuCharacterSelect::ShowCharacterNotifDot() { return CharacterShop::ShowCharacterNotifDot(); }
bool MenuCharacterSelect::ShowBoardNotifDot() { return CharacterShop::ShowBoardNotifDot(); }

void MenuCharacterSelect::UpdateScrollItems(bool bikes) {
    // The tab of the list on show is lit in the accent colour, the other one plain.
    for (const auto& [path, lit] : {std::pair{"Tabs/Characters", !bikes}, std::pair{"Tabs/Boards", bikes}}) {
        if (auto* tab = ScreenParts::Object(*this, path))
            if (auto* back = tab->getComponent<engine::ui::Image>()) back->setColor(lit ? kLitTab : kPlainTab);
        if (auto* label = textOf(*this, std::string(path) + "/Label")) label->setColor(lit ? kLitTabInk : kPlainTabInk);
    }
    for (const CharSelectItem& item : characterItems) {
        setActive(item.root, !bikes);
        if (!bikes) item.UpdateUI();
    }
    for (const CharSelectItem& item : boardItems) {
        setActive(item.root, bikes);
        if (bikes) item.UpdateUI();
    }
}

engine::GameObject* MenuCharacterSelect::Turntable() {
    engine::GameObject* turntable = turntableId_ ? engine::GameObject::fromId(turntableId_) : nullptr;
    if (!turntable) {
        // The model, its spinner and its page went with it.
        turntableId_ = 0;
        spinner_ = nullptr;
        page_ = nullptr;
        characterObject = nullptr;
        return nullptr;
    }
    return turntable;
}

void MenuCharacterSelect::DestroyModel() {
    engine::GameObject::destroy(viewId_ ? engine::GameObject::fromId(viewId_) : nullptr);
    viewId_ = 0;
    engine::GameObject::destroy(Turntable());
    turntableId_ = 0;
    spinner_ = nullptr;
    page_ = nullptr;
    characterObject = nullptr;
}

// The UI renderer draws the model in the space of the turntable it is given, so the model
// turns on a spinner below that, upright whatever tilt the model has.
void MenuCharacterSelect::ShowModel(const std::string& templatePath, bool isBoard) {
    DestroyModel();
    engine::GameObject* model = templatePath.empty() ? nullptr : engine::Resources::loadTemplate(templatePath);
    engine::GameObject* stand = engine::Resources::loadTemplate(kPreviewTemplate);
    if (!model || !stand || !previewSlot_) return;  // the loader logged the missing template
    engine::GameObject* turntable = engine::GameObject::instantiate(*stand);
    // Well below the street: the stand's touch box is then in no query of the world's.
    turntable->transform().setPosition(kPreviewPlace);
    turntableId_ = turntable->id();
    engine::Transform* page = turntable->transform().find("Page");
    engine::Transform* spinner = page ? page->find("Spinner") : nullptr;
    page_ = page ? page->gameObject().getComponent<KTScrollPage>() : nullptr;
    if (!spinner || !page_) {
        engine::Log::error(std::string("MenuCharacterSelect: ") + kPreviewTemplate + " has no Page with a KTScrollPage and its Spinner");
        DestroyModel();
        return;
    }
    spinner_ = &spinner->gameObject();
    fittedSlot_ = {{0.0f, 0.0f}, {-1.0f, -1.0f}};
    characterObject = engine::GameObject::instantiate(*model, &spinner_->transform());
    engine::Transform& t = characterObject->transform();
    if (isBoard) {
        // Tipped up to show its deck, and seen by length rather than by its thin height.
        t.setLocalPosition({0.0f, 0.35f, 0.0f});
        t.setLocalEulerAngles({-70.0f, 0.0f, 0.0f});
        t.setLocalScale(glm::vec3(0.7f));
    }
    viewId_ = UIMeshRenderer::Show(*previewSlot_, *turntable, nullptr, isBoard ? 0.6f : 0.95f)->gameObject().id();
}

void MenuCharacterSelect::update() { FitPreviewTouch(); }

// The model is drawn by the canvas, not by a camera of the world: the stand's own camera is
// fitted to see it as the canvas draws it, and its touch box to cover the preview's box alone,
// so a drag on the list or the buttons never moves the model. Fitted again whenever the box
// moves on the screen (a slide, a new screen size).
void MenuCharacterSelect::FitPreviewTouch() {
    if (!Turntable() || !page_) return;
    page_->EnableScroll = IsPanelShowing() && NMenuManager::Manager && NMenuManager::Manager->Top() == this;
    engine::GameObject* viewObject = viewId_ ? engine::GameObject::fromId(viewId_) : nullptr;
    auto* view = viewObject ? viewObject->getComponent<UIMeshRenderer>() : nullptr;
    if (!view || !previewSlot_ || !page_->touchCamera || !page_->draggableRegion) return;
    const engine::ui::Rect slot = previewSlot_->worldRect();
    if (slot == fittedSlot_) return;
    fittedSlot_ = slot;
    engine::Camera& camera = *page_->touchCamera;
    view->FitCamera(camera, kTouchCameraDistance);
    const float unitsPerPixel = 2.0f * camera.orthographicSize / float(engine::Screen::height());
    engine::Transform& region = page_->draggableRegion->transform();
    region.setRotation(camera.transform().rotation());
    region.setPosition(camera.screenToWorldPoint({slot.center(), kTouchCameraDistance * 0.5f}));
    page_->draggableRegion->setSize({slot.size.x * unitsPerPixel, slot.size.y * unitsPerPixel, 0.1f});
}

void MenuCharacterSelect::MakeCharacter(int itemId) {
    SetEquipText(itemId, true);
    prevCharSelected = itemId;
    ShowModel(CharacterData::GetDataForID(itemId).characterObject, false);
    if (auto* anim = characterObject ? characterObject->getComponentInChildren<engine::Animation>() : nullptr)
        anim->play("Character_Select");
    justStartedIdle = true;
}

void MenuCharacterSelect::MakeBike(int itemId) {
    SetEquipText(itemId, false);
    prevBoardSelected = itemId;
    if (auto* name = textOf(*this, "Detail/Name")) name->setText(HoverboardData::GetDataForId(itemId).name);
    prevGliderSelected = CharacterShop::GliderForBoard(itemId, prevGliderSelected);
    ShowModel(HoverboardData::GetDataForId(itemId).boardObject, true);
}

void MenuCharacterSelect::CharactersOnClick() {
    boardsSelected = false;
    const int looked = std::max(prevCharSelected, 0);
    MakeCharacter(CharacterData::GetDataForID(looked).IsUnlocked() ? looked : PlayerData::CharacterSelected());
    UpdateScrollItems(boardsSelected);
}

void MenuCharacterSelect::BikesOnClick() {
    boardsSelected = true;
    const int looked = std::max(prevBoardSelected, 0);
    MakeBike(HoverboardData::GetDataForId(looked).IsUnlocked() ? looked : PlayerData::BikeSelected());
    UpdateScrollItems(boardsSelected);
}

void MenuCharacterSelect::SetEquipText(int itemId, bool fromCharacter) {
    const CatalogueRow& row = fromCharacter ? static_cast<const CatalogueRow&>(CharacterData::GetDataForID(itemId))
                                            : static_cast<const CatalogueRow&>(HoverboardData::GetDataForId(itemId));
    const Offer offer = fromCharacter ? CharacterShop::OfferFor(CharacterData::GetDataForID(itemId))
                                      : CharacterShop::OfferFor(HoverboardData::GetDataForId(itemId));
    if (auto* name = textOf(*this, "Detail/Name")) name->setText(row.name);
    if (auto* rank = Find<engine::ui::Image>("Detail/Rank"))
        if (auto sprite = spriteAt(row.rankSprite)) rank->setSprite(sprite);
    setActive(ScreenParts::Object(*this, "Detail/FreeRevive"), fromCharacter && row.freeRevives > 0);
    const bool owned = offer == Offer::Equipped || offer == Offer::Equip;
    setActive(ScreenParts::Object(*this, "Detail/Equip"), owned);
    setActive(ScreenParts::Object(*this, "Detail/Buy"), offer == Offer::Buy);
    setActive(ScreenParts::Object(*this, "Detail/DailyReward"), offer == Offer::DailyReward);
    setActive(ScreenParts::Object(*this, "Detail/Advert"), offer == Offer::Adverts);
    switch (offer) {
        case Offer::Equipped:
        case Offer::Equip:
            if (auto* label = textOf(*this, "Detail/Equip/Label")) label->setText(offer == Offer::Equipped ? "Equipped" : "Equip");
            break;
        case Offer::Adverts: {
            const int watched = row.VideoProgress();
            if (auto* progress = textOf(*this, "Detail/Advert/Progress"))
                progress->setText(std::to_string(watched) + "/" + std::to_string(row.price));
            if (auto* slider = Find<engine::ui::Slider>("Detail/Advert/Slider"))
                slider->setNormalizedValue(row.price > 0 ? static_cast<float>(watched) / row.price : 0.0f);
            break;
        }
        case Offer::DailyReward:
            if (auto* label = textOf(*this, "Detail/DailyReward/Label"))
                label->setText(fromCharacter ? "Day 3 Reward" : "Day 7 Reward");
            break;
        case Offer::Buy:
            if (auto* icon = Find<engine::ui::Image>("Detail/Buy/Icon"))
                StoreIcons::Apply(CharacterShop::PriceIsCoins(row) ? StoreIcons::Kind::Coins : StoreIcons::Kind::Gems, icon,
                                  nullptr);
            if (auto* price = textOf(*this, "Detail/Buy/Price"))
                price->setText(GameCulture::FormatN0(static_cast<int64_t>(std::abs(row.price))));
            break;
    }
    UpdateScrollItems(boardsSelected);
}

void MenuCharacterSelect::ShowOutcome(const StoreInventory::Result& result) {
    if (!NMenuManager::Manager) return;
    if (result.outcome == StoreInventory::Outcome::ShortOfCoins)
        NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(true, result.shortBy);
    else if (result.outcome == StoreInventory::Outcome::ShortOfGems)
        NMenuManager::Manager->DisplayNotEnoughCoinsGemsMenu(false, result.shortBy);
}

void MenuCharacterSelect::EquipOnPress() {
    if (boardsSelected) {
        const auto& row = HoverboardData::GetDataForId(prevBoardSelected);
        const bool buying = !row.IsUnlocked();
        const auto result = CharacterShop::EquipOrBuy(row, prevGliderSelected);
        if (buying && result.done()) GameAudioController::PlayRewardOne();
        ShowOutcome(result);
        SetEquipText(prevBoardSelected, false);
    } else {
        const auto& row = CharacterData::GetDataForID(prevCharSelected);
        const bool buying = !row.IsUnlocked();
        const auto result = CharacterShop::EquipOrBuy(row);
        if (buying && result.done()) GameAudioController::PlayRewardOne();
        ShowOutcome(result);
        SetEquipText(prevCharSelected, true);
    }
    UpdateScrollItems(boardsSelected);
}

void MenuCharacterSelect::VideoOnClick() {
    const bool boards = boardsSelected;
    const int id = boards ? prevBoardSelected : prevCharSelected;
    videoPress_.Show(
        "CharacterVideo", RowLookedAt(),
        [this, boards, id] {
            if (boards)
                CharacterShop::AddAdvert(HoverboardData::GetDataForId(id));
            else
                CharacterShop::AddAdvert(CharacterData::GetDataForID(id));
            SetEquipText(id, !boards);
        },
        [] { KTMsgBox::Show("An Error Occurred", "Something went wrong with the video, please try again later."); });
}

void MenuCharacterSelect::OnUpdate() {
    if (!IsPanelShowing() || !Turntable() || !characterObject) return;
    auto* anim = boardsSelected ? nullptr : characterObject->getComponentInChildren<engine::Animation>();
    const bool hasSelectClips = anim && anim->state("Character_Select") && anim->state("Long_Idle_Loop");
    if (!hasSelectClips) {
        // Boards, and riders whose model has no select clips, turn on the spot.
        engine::Transform& t = spinner_->transform();
        t.setLocalEulerAngles(t.localEulerAngles() + glm::vec3(0.0f, kBoardTurnDegrees, 0.0f));
        return;
    }
    if (anim->isPlaying()) return;
    if (justStartedIdle) {
        anim->play("Character_Select");
        justStartedIdle = false;
    } else {
        anim->play("Long_Idle_Loop");
    }
}

void MenuCharacterSelect::OnBackButtonPressed() {
    engine::GameObject* tutorial = ScreenParts::Optional(*this, "Tutorial");
    if (tutorial && tutorial->activeSelf()) return;
    GameAudioController::PlayMenuBack();
    DestroyModel();
    if (!NMenuManager::Manager) return;
    if (PlayerData::OnboardingSeenTreasureChain()) {
        NMenuManager::Manager->PopMenu();
    } else {
        NMenuManager::Manager->PopMenu(false);
        NMenuManager::Manager->DisplayTreasureChainMenu();
    }
}
