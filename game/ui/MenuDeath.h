#pragma once
// The end-of-run screen, the last of the result screens after a run. The first showing after
// a run counts up the score and the coins on the score panel (holding on a new best score),
// then offers 500 more coins for an advert or "No thanks"; either brings in the bottom bar,
// the reward card (free gems, or advert progress towards the next locked rider or board), the
// daily word or the weekly league card, and the rider who ran. A later showing (back from the
// rider select or the shop) brings the cards straight back. After a run it also asks once to
// rate the game, or logs the run and shows an interstitial when the pacing allows.
//
// Template (resources/UI/Screens/MenuDeath.json), paths below the panel:
//   ScorePanel, ScorePanel/Scale (the part that pops) with Score, Coins, AddCoins, NoThanks;
//   Character (the rider's holder); FreeGem with Watch; MysteryChar, MysteryBoard, KnownChar,
//   KnownBoard, each with Progress, Slider, Watch (the known ones also Sprite); DailyWord with
//   Front and Back; Rank/Rows with the row templates Champion, Gold, Silver, Bronze, Player and
//   the headers ChampionHeader, GoldHeader, SilverHeader, BronzeHeader; BottomNav with Home,
//   Riders, Shop and Play; HomeTutorial with its own Home.
#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Routine.h"
#include "game/foundation/DateTime.h"
#include "game/screens/RewardedPress.h"
#include "game/ui/IMenu.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

class MenuDeath : public MenuT<MenuDeath> {
public:
    static constexpr const char* kMenuName = "MenuDeath";
    static constexpr const char* kLastGemCollectionKey = "LastGemCollection";
    static constexpr float kPopSeconds = 0.4f;
    static constexpr float kTallyRate = 1.5f;  // the whole count takes 1 / 1.5 s
    static constexpr float kHighScoreHold = 0.6f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kHideSeconds = 0.4f;
    static constexpr int kAdvertCoins = 500;
    static constexpr int kFreeGems = 3;
    // Before this many seconds of the app's life the rate-me prompt waits.
    static constexpr double kRateMeAfterSeconds = 300.0;

    struct KnownItem {
        int itemId;
        bool isCharacter;
    };
    // The riders and boards the unlock adverts work through, in order.
    static constexpr std::array<KnownItem, 15> knownItemsArray{{{3, false}, {3, true}, {7, false}, {6, true}, {9, false},
                                                              {9, true}, {12, false}, {13, false}, {13, true},
                                                              {18, false}, {19, false}, {15, true}, {21, false},
                                                              {16, true}, {24, false}}};

    // What the run's end decided, for the screen and its tests.
    enum class AfterRun { Nothing, RateMe, Analytics, Interstitial };

    MenuDeath();
    MenuDeath(const MenuDeath& other);

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void PlayButtonOnClick();
    void CharactersButtonOnClick();
    void ScoreHolderNoThanksOnClick();
    void ScoreHolderAddCoinsOnClick();
    void GemOnClick();
    void CharBoardOnClick();

    // The day the free gems were last taken; an unreadable stored date reads as never.
    static DateTime LastGemCollection();
    static bool GemsTakenToday();
    // The first listed rider or board still locked, if any.
    static const KnownItem* FirstLockedItem();
    // One advert's step towards FirstLockedItem, saved with the unlock it completes. False
    // when nothing is left to unlock or the save failed.
    static bool AddUnlockStep();
    // The pacing: the rate-me prompt once, else the run's analytics and perhaps an
    // interstitial. `uptime`: seconds since the game started, the clock the pacing is kept on.
    static AfterRun DecideAfterRun(double uptime);

    // Shows the unlock card for the first locked item; nullptr (all cards hidden) when none.
    engine::GameObject* SetUpCharBoardHolder();

    bool TallyDone() const { return tallyDone_; }
    const std::string& ShownScore() const;
    AfterRun LastDecision() const { return lastDecision_; }

protected:
    void start() override;

private:
    engine::Routine TallyScores();
    engine::Routine IClosedScoreHolder();
    engine::Routine AnimatedHide(std::function<void()> finish);
    void UpdateRanks();
    void UpdateDailyWord();
    void ShowRider();
    void SlideIn(engine::GameObject* part);
    std::vector<engine::GameObject*> Cards() const;

    engine::GameObject* scorePanel = nullptr;
    engine::GameObject* scoreScaleHolder = nullptr;
    engine::ui::Text* coinText = nullptr;
    engine::ui::Text* scoreText = nullptr;
    engine::GameObject* noThanksButton = nullptr;
    engine::GameObject* addCoinsButton = nullptr;
    engine::GameObject* homeButton = nullptr;
    engine::GameObject* homeTutorial = nullptr;
    engine::GameObject* characterObject = nullptr;
    engine::GameObject* freeGemObject = nullptr;
    engine::GameObject* gemWatchButton = nullptr;
    engine::GameObject* mysteryCharObject = nullptr;
    engine::GameObject* mysteryBoardObject = nullptr;
    engine::GameObject* knownCharObject = nullptr;
    engine::GameObject* knownBoardObject = nullptr;
    engine::GameObject* dailyWordObject = nullptr;
    engine::GameObject* rankObject = nullptr;
    engine::GameObject* rankRows = nullptr;
    engine::GameObject* bottomNavObject = nullptr;
    engine::GameObject* playerObject = nullptr;
    engine::GameObject* riderView_ = nullptr;  // the UI's drawing of playerObject
    std::vector<engine::GameObject*> rankLines;  // rows and headers made for the current card

    glm::vec2 leftOffset{-800.0f, 0.0f};
    glm::vec2 downOffset{0.0f, -200.0f};
    glm::vec2 downUberOffset{0.0f, -800.0f};
    glm::vec2 scorePanelOpen{0.0f, 0.0f};

    bool tallyDone_ = false;
    AfterRun lastDecision_ = AfterRun::Nothing;
    // Counts the screen's showings and hidings, so an advert answered after the screen moved
    // on pays nothing.
    int visit_ = 0;
    RewardedPress press_;
};
