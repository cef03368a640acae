/*
 * Runs the in-run HUD: score, coins, multiplier, next rival, notifications, tutorial prompts,
 * power-up bars, boost buttons and the resume countdown. FindParts must have run before anything
 * is shown, so both start and Show call it. OnUpdate refreshes what changes every frame, while
 * timed sequences are routines that Hide stops; flags such as countingDown_ and startofRunPlaying_
 * tell which is under way and have to be lowered when one is cut short. Much of the state is
 * shared through GameData, whose GameState decides whether clicks and timers count.
 */
#include "game/ui/MenuPlay.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/GenericExtensions.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/Mission.h"
#include "game/profile/MissionSet.h"
#include "game/profile/PlayerData.h"
#include "game/rider/GamePlayer.h"
#include "game/rider/InputManager.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StartRunMissionTab.h"
#include "game/screens/StoreIcons.h"
#include "game/screens/StoreInventory.h"
#include "game/track/KTTile.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"
#include "game/ui/NMenuManager.h"

namespace {

// Rich-text colour with zero alpha: letters after it are invisible but still take up their width,
// which keeps the two word labels aligned.
constexpr std::string_view kColorClear = "<color=#00000000>";

// The tutorial prompt of a tile by the end of its name; the first row that matches wins, so
// "Jumping 2" comes before "Jumping" would. The shipped street opens on "Tutorial Intro";
// "Introduction" stays for level files written with the longer name.
enum class Arrow { None, Left, Right, Up, Down };
// Keep leaves the finger as the previous prompt had it; ShowWithBoard also brings up the
// hoverboard button.
enum class Finger { Hide, Keep, ShowWithBoard };
struct Prompt {
    std::string_view suffix;
    const char* text;
    Arrow arrow;
    Finger finger;
};
// Only the end of the name is compared: "Tutorial Swipe Left 2" does not end in "Swipe Left", so
// it passes that row and reaches its own. The Grind row has empty text, which shows the panel
// without words.
constexpr Prompt kPrompts[] = {
    {"Introduction", "Bike Time!", Arrow::None, Finger::Hide},
    {"Intro", "Bike Time!", Arrow::None, Finger::Hide},
    {"Swipe Left", "Swipe Left!", Arrow::Left, Finger::Hide},
    {"Swipe Right", "Swipe Right!", Arrow::Right, Finger::Hide},
    {"Jumping", "Swipe Up To Jump!", Arrow::Up, Finger::Hide},
    {"Jumping 2", "Swipe Up To Grind!", Arrow::Up, Finger::Hide},
    {"Swipe Left 2", "Swipe Left!", Arrow::Left, Finger::Hide},
    {"Sliding", "Swipe Down To Slide!", Arrow::Down, Finger::Hide},
    {"Sliding 2", "Swipe Down To Slide!", Arrow::Down, Finger::Hide},
    {"Coins", "Collect Coins!", Arrow::None, Finger::Keep},
    {"DoubleTap", "Double Tap For Hoverboard!", Arrow::None, Finger::ShowWithBoard},
    {"End", "Double Tap For Hoverboard!", Arrow::None, Finger::ShowWithBoard},
    {"Grind", "", Arrow::None, Finger::Hide},
};
// Used for the hint at the start of a run, for the tutorial's end cell, and for tutorial tiles
// that match no row.
constexpr const char* kHoverboardHint = "Double Tap For Hoverboard!";

// Upgrade levels come from the save; one beyond its table reads as the table's last entry.
float LengthOf(StoreInventory::Ladder ladder, int level) { return StoreInventory::DurationAt(ladder, level); }

// A part missing from the template is a null pointer here, and the HUD carries on without it.
void SetActive(engine::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Reads the object's own switch and ignores its parents; a missing object counts as off.
bool ActiveSelf(const engine::GameObject* o) { return o && o->activeSelf(); }

// The UI looks up a part's rect and pieces the first time it shows; done for the whole HUD
// here, a part first shown mid-run (a power-up's bar, a notification) fills no lookup then.
void LookUpUiParts(const engine::Transform& t) {
    if (const engine::ui::RectTransform* rect = engine::ui::RectTransform::of(t.gameObject())) rect->parts();
    for (size_t i = 0; i < t.childCount(); ++i) LookUpUiParts(*t.child(i));
}

}  // namespace

// --- set-up ---

void MenuPlay::start() {
    FindParts();
    Bind("Pause", [this] { OnBackButtonPressed(); });
    Bind("SuperBoost", [this] { SuperBoostButtonOnClick(); });
    Bind("BonusBlast", [this] { DeathRocketButtonOnClick(); });
    Bind("Hoverboard", [this] { HoverboardButtonOnClick(); });
}

void MenuPlay::FindParts() {
    // With no Panel yet, found_ stays false so that a later call can try again. After a full pass
    // it must not run twice: the overlay has been moved by then and the notification may have left
    // its place.
    if (found_ || !Panel) return;
    found_ = true;
    using engine::ui::RectTransform;
    using engine::ui::Text;
    fireEffect_ = Find<RectTransform>("Glider/Fire");
    MaxBoostText_ = ScreenParts::Object(*this, "Glider/MaxBoost");
    tutorial_ = ScreenParts::Object(*this, "Tutorial");
    TutorialLeftArrow_ = ScreenParts::Object(*this, "Tutorial/Left");
    TutorialRightArrow_ = ScreenParts::Object(*this, "Tutorial/Right");
    TutorialDownArrow_ = ScreenParts::Object(*this, "Tutorial/Down");
    TutorialUpArrow_ = ScreenParts::Object(*this, "Tutorial/Up");
    FingerTap_ = ScreenParts::Object(*this, "Tutorial/Finger");
    NotificationObject_ = Find<RectTransform>("Notification");
    GliderBarObject_ = ScreenParts::Object(*this, "Glider");
    TapGliderCenter_ = ScreenParts::Object(*this, "TapGlider");
    TiltGliderCenter_ = ScreenParts::Object(*this, "TiltGlider");
    nextScoreHolder_ = Find<RectTransform>("NextScore");
    tutorialText_ = Find<Text>("Tutorial/Text");
    wordBack_ = Find<Text>("Notification/WordBack");
    wordFront_ = Find<Text>("Notification/WordFront");
    notificationTitle_ = Find<Text>("Notification/Title");
    resumeLabel_ = Find<Text>("ResumeLabel");
    resumeCountdownLabel_ = Find<Text>("Countdown");
    scoreText_ = Find<Text>("Score");
    coinText_ = Find<Text>("Coins");
    scoreMultiplierText_ = Find<Text>("Multiplier");
    nextScoreNameText_ = Find<Text>("NextScore/Name");
    nextScoreText_ = Find<Text>("NextScore/Points");
    nextScoreImage_ = Find<engine::ui::Image>("NextScore/Image");
    pauseButton_ = ScreenParts::Object(*this, "Pause");
    // Taken before any drop-down has moved the banner; Show and DropDownNotification send it back
    // to this position.
    if (NotificationObject_) origNotificationPos_ = NotificationObject_->anchoredPosition();

    static constexpr const char* kBarPaths[kBars] = {"Powerups/Bar0", "Powerups/Bar1", "Powerups/Bar2",
                                                      "Powerups/Bar3"};
    for (int i = 0; i < kBars; ++i) powerupFills_[size_t(i)].SetUp(*this, kBarPaths[i]);

    // Collects a boost's button and its amount label, and gives its icon, as image or glyph, the
    // same look as in the store.
    auto boost = [this](const char* path, StoreIcons::Kind kind) {
        Powerup p{ScreenParts::Object(*this, path), Find<Text>(std::string(path) + "/AmountBack/Amount")};
        StoreIcons::Apply(kind, Find<engine::ui::Image>(std::string(path) + "/Icon"),
                          Find<Text>(std::string(path) + "/Icon/Glyph"));
        return p;
    };
    superboostPowerup_ = boost("SuperBoost", StoreIcons::Kind::SuperBoost);
    deathRocketPowerup_ = boost("BonusBlast", StoreIcons::Kind::BonusBlast);
    hoverboardPowerup_ = boost("Hoverboard", StoreIcons::Kind::Hoverboard);

    static constexpr const char* kRows[3] = {"StartOfRun/MissionA", "StartOfRun/MissionB", "StartOfRun/MissionC"};
    // The overlay and its rows are looked up while it still sits at its template path; moving it
    // beside the panel comes after.
    startOfRunHolder_ = ScreenParts::Object(*this, "StartOfRun");
    for (size_t i = 0; i < 3; ++i) startRunMissionTabs_[i].Find(*this, kRows[i]);
    // The overlay shows while the panel is still hidden: it lives beside the panel.
    if (startOfRunHolder_) startOfRunHolder_->transform().setParent(&gameObject().transform(), false);

    // Room is taken now so that queueing a few notifications, or refilling the rivals during a
    // run, need not allocate. Clearing or erasing keeps that room.
    notificationQueue_.reserve(8);
    if (LeaderboardController::instance) rivals_.reserve(LeaderboardController::instance->dataList.size());
    // Starts at the menu's own object and not at Panel, so the overlay just moved out of the panel
    // is covered too.
    LookUpUiParts(gameObject().transform());
}

// --- showing ---

void MenuPlay::Show() {
    FindParts();
    // The missions overlay belongs to the first 20 units of a run, once per run, and only after
    // the tutorial. In every other case, such as coming back from a pause at 300, the panel shows
    // at once.
    if (GameData::DistanceThisRun >= 20 || startofRunPlaying_ || startOfRunDone_ || !PlayerData::CompletedTutorial()) {
        IMenu::Show();
        if (nextScoreHolder_) nextScoreHolder_->gameObject().setActive(false);
        startRoutine(IUpdateNextScore());
    } else {
        // The bar and the banner go with the screen before at once; only the panel waits
        // for the missions overlay.
        IMenu::Show();
        if (Panel) Panel->setActive(false);
        startRoutine(IAnimateStartOfRunMissions());
    }

    // Hide may have stopped a drop-down halfway. The banner goes home, and the queue and its flag
    // are cleared; a flag left up would keep new notifications from ever starting the routine.
    if (NotificationObject_) {
        NotificationObject_->setAnchoredPosition(origNotificationPos_);
        NotificationObject_->gameObject().setActive(false);
    }
    notificationQueue_.clear();
    currentlyShowingNotification_ = false;

    SetActive(TapGliderCenter_, false);
    SetActive(TiltGliderCenter_, false);

    UpdateCoinDisplay();
    // Outside GameState::Playing this call does nothing; while playing, the Running state also
    // resets GliderPower to zero.
    UpdateGliderBar(PlayerState::Running, 0);
    HideGliderMeter();
    UpdateMultiplier();

    if (GameData::GameState == GameState::Playing) {
        // The hint is for a player who has finished the tutorial, owns a hoverboard and has never
        // used one, and only near the start of a run.
        if (GameData::DistanceThisRun < 20 && PlayerData::CompletedTutorial() && !PlayerData::HasUsedHoverboard() &&
            GameData::m_HelmetQuantity > 0) {
            ShowTutorialPanel(kHoverboardHint, nullptr, true);
            // Marks the panel as belonging to the hint; without it UpdateTutorial would take the
            // panel down on the next frame.
            showingHoverTut_ = true;
            startRoutine(IWaitToDisableHoverTut());
        }
        // During the tutorial the boosts stay out of sight; UpdateTutorial brings back the
        // hoverboard button when its prompt comes.
        if (!PlayerData::CompletedTutorial())
            for (const Powerup* p : {&superboostPowerup_, &deathRocketPowerup_, &hoverboardPowerup_})
                SetActive(p->powerupButtonObject, false);
    }
    // A countdown stopped by Hide may have left its label and digit on screen.
    if (resumeLabel_) resumeLabel_->gameObject().setActive(false);
    if (resumeCountdownLabel_) resumeCountdownLabel_->gameObject().setActive(false);
}

void MenuPlay::Hide() {
    // Hiding stops the routines. Cut short, these would leave their parts as they stood for
    // the rest of the run (the missions overlay over the street and the pause button gone,
    // the hoverboard hint never taken down): end each as it would have ended.
    if (startofRunPlaying_) {
        SetActive(startOfRunHolder_, false);
        SetActive(pauseButton_, true);
        startofRunPlaying_ = false;
    }
    if (showingHoverTut_) {
        SetActive(tutorial_, false);
        showingHoverTut_ = false;
    }
    // The stopped countdown can no longer lower its own flag, and StartResumeCountdown would
    // refuse every later request.
    countingDown_ = false;
    IMenu::Hide();
}

void MenuPlay::OnUpdate() {
    UpdatePowerups();
    // Compared as a whole number, so the text is rebuilt only when the visible figure changes:
    // 120.2 to 120.4 leaves it alone, 120.6 writes 121.
    const int64_t score = std::llround(static_cast<double>(GameData::ScoreThisRun));
    if (score != shownScore_ && scoreText_) {
        shownScore_ = score;
        scoreText_->setText(GameCulture::FormatN0(score));
    }
    // A dialog over the run pauses it. This repeats each frame while the dialog stays up, but once
    // the pause screen has set the state to Pause the call returns early.
    if (KTMsgBox::IsShowingDialog()) OnBackButtonPressed();
    UpdateTutorial();
}

void MenuPlay::OnBackButtonPressed() {
    const GamePlayer* rider = GamePlayer::instance;
    // A dead rider cannot be paused, even while the game state still says Playing.
    if (rider && rider->currentPlayerState == PlayerState::Dead) return;
    if (GameData::GameState != GameState::Playing) return;
    if (NMenuManager::Manager) NMenuManager::Manager->DisplayPauseMenu();
}

// Lets the next Show play the missions overlay again; without this call it is shown once only.
void MenuPlay::Reset() { startOfRunDone_ = false; }

void MenuPlay::UpdateCoinDisplay() {
    // The last figure written is remembered, so an unchanged count costs no formatting and no text
    // update.
    if (coinText_ && GameData::CoinsCollectedOnRun != shownCoins_) {
        shownCoins_ = GameData::CoinsCollectedOnRun;
        coinText_->setText(GameCulture::FormatN0(static_cast<int64_t>(shownCoins_)));
    }
}

void MenuPlay::UpdateMultiplier() {
    const int multiplier = GameData::ScoreMultiplier();
    if (scoreMultiplierText_ && multiplier != shownMultiplier_) {
        shownMultiplier_ = multiplier;
        scoreMultiplierText_->setText("x" + std::to_string(multiplier));
    }
}

void MenuPlay::HidePauseButton() { SetActive(pauseButton_, false); }

// --- next rival ---

void MenuPlay::ReadRivals() {
    rivals_.clear();
    const LeaderboardController* league = LeaderboardController::instance;
    if (!league) return;
    // The position in dataList is kept beside the score, so that the name and picture can be
    // fetched later, when a rival comes up. With no league the list stays empty and the card never
    // shows.
    for (size_t i = 0; i < league->dataList.size(); ++i)
        rivals_.push_back({league->dataList[i].CurrentScore(), static_cast<int>(i)});
}

// Keeps the card of the next score to beat. Every frame it takes the first rival from the end of
// the list whose score is above the run's: with 900, 500, 200 in the list and 300 on the run, 200
// fails and 500 is chosen, leaving 200 to go. A change of rival slides the old card out and the
// new one in.
engine::Routine MenuPlay::IUpdateNextScore() {
    // The league's scores stand still during a run: read them once, not every frame.
    ReadRivals();
    bool canBeActive = true;
    // No rival has been shown yet, so the first card slides in with nothing to slide out.
    int prevIndex = -1;
    const glm::vec2 home = nextScoreHolder_ ? nextScoreHolder_->anchoredPosition() : glm::vec2(0.0f);
    const glm::vec2 away = home + glm::vec2(kRivalSlide, 0);
    while (true) {
        // The routine ends for good when the panel is hidden or the last pass found nobody to
        // beat; Show starts a new one.
        if (!IsPanelShowing() || !canBeActive || !nextScoreHolder_) {
            if (nextScoreHolder_) nextScoreHolder_->gameObject().setActive(false);
            co_return;
        }
        // Stays false if the search below fails, so a run that has passed every rival hides the
        // card and ends the routine on the next frame.
        canBeActive = false;
        const Rival* rival = nullptr;
        for (auto it = rivals_.rbegin(); it != rivals_.rend(); ++it)
            if (static_cast<float>(it->score) > GameData::ScoreThisRun) {
                rival = &*it;
                break;
            }
        if (!rival) {
            co_await engine::NextFrame{};
            continue;
        }
        const LeaderboardController* league = LeaderboardController::instance;
        const bool changed = rival->index != prevIndex;
        // rivals_ is a copy, so its index is checked against the list as it stands now.
        if (changed && league && size_t(rival->index) < league->dataList.size()) {
            const LeaderboardController::Data& data = league->dataList[size_t(rival->index)];
            if (nextScoreImage_ && !league->playerSprites.empty()) {
                auto sprite = engine::ui::Sprite::load(GenericExtensions::IndexOrClamped(league->playerSprites,
                                                                                          data.SpriteIndex()));
                if (sprite) nextScoreImage_->setSprite(*sprite);
            }
            if (nextScoreNameText_) nextScoreNameText_->setText(data.name);
        }
        nextScoreHolder_->gameObject().setActive(true);
        if (changed) {
            // Stands in for the points while the card moves; the remaining distance replaces it
            // once the slide is done.
            if (nextScoreText_) nextScoreText_->setText("New Target!");
            const int index = rival->index;  // the cache is not touched while sliding
            float t = 0;
            if (prevIndex != -1) {
                while (t < 1) {
                    // A factor of 4 makes the slide last a quarter of a second. At 0.1 s a frame t
                    // runs 0.4, 0.8, 1.2, and the clamp turns the last into 1, so the card lands
                    // exactly on its end point.
                    t += 4 * engine::Time::deltaTime();
                    nextScoreHolder_->setAnchoredPosition(glm::mix(home, away, std::clamp(t, 0.0f, 1.0f)));
                    co_await engine::NextFrame{};
                }
                t = 0;
            }
            while (t < 1) {
                t += 4 * engine::Time::deltaTime();
                nextScoreHolder_->setAnchoredPosition(glm::mix(away, home, std::clamp(t, 0.0f, 1.0f)));
                co_await engine::NextFrame{};
            }
            // Recorded only after the slide, so this rival counts as already shown on the
            // following passes.
            prevIndex = index;
        }
        if (nextScoreText_)
            nextScoreText_->setText(GameCulture::FormatN0(static_cast<double>(rival->score) - GameData::ScoreThisRun));
        canBeActive = true;
        co_await engine::NextFrame{};
    }
}

// --- drop-downs ---

void MenuPlay::ShowNotification(const std::string& title, const std::string&) {
    // The two word fields are left empty, which blanks the letters of an earlier letter
    // notification.
    notificationQueue_.push_back({title, {}, {}});
    // A running drop-down empties the queue by itself; a second routine would move the same banner
    // at the same time.
    if (!currentlyShowingNotification_) StartDropDown();
}

void MenuPlay::DisplayLetterNotification() {
    const DailyTaskManager* task = DailyTaskManager::Manager;
    std::string word = task ? task->m_CurrentWord : std::string();
    // The unsigned char parameter matters: toupper is undefined for the negative values a plain
    // char can hold.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    // An index the task has let run past the word marks every letter collected.
    const size_t at = std::min(word.size(), size_t(std::max(0, task ? task->m_WordLetterIndex : 0)));
    std::string front = word;
    // With the word BIKE and index 2 the front label becomes BI, the clear tag, then KE. Only BI
    // is visible there, over the back label that carries the whole word.
    front.insert(at, kColorClear);
    notificationQueue_.push_back({{}, std::move(word), std::move(front)});
    if (!currentlyShowingNotification_) StartDropDown();
}

void MenuPlay::StartDropDown() { startRoutine(DropDownNotification()); }

// Shows the queued notifications one after another, about four seconds each: a 0.4 s slide in
// within a three-second stay, then a 0.4 s slide out within the last second. Entries added
// meanwhile are picked up by the same loop.
engine::Routine MenuPlay::DropDownNotification() {
    while (!notificationQueue_.empty()) {
        currentlyShowingNotification_ = true;
        // Taken out of the queue before the first wait, since later calls may add to the vector
        // and move its elements.
        Notification next = std::move(notificationQueue_.front());
        notificationQueue_.erase(notificationQueue_.begin());
        if (notificationTitle_) notificationTitle_->setText(next.title);
        if (wordBack_) wordBack_->setText(next.wordOfTheDayBack);
        if (wordFront_) wordFront_->setText(next.wordOfTheDayFront);
        engine::GameObject* panel = NotificationObject_ ? &NotificationObject_->gameObject() : nullptr;
        SetActive(panel, true);
        KTUtility::TweenAnchoredPositionEaseInOut(panel, 0.4f, glm::vec2(0.0f));
        co_await engine::WaitSeconds{2.0f};
        co_await engine::WaitSeconds{1.0f};
        KTUtility::TweenAnchoredPositionEaseInOut(panel, 0.4f, origNotificationPos_);
        co_await engine::WaitSeconds{1.0f};
        SetActive(panel, false);
    }
    currentlyShowingNotification_ = false;
}

// --- start of the run ---

engine::Routine MenuPlay::IAnimateStartOfRunMissions() {
    startofRunPlaying_ = true;
    // Set at the beginning, so an overlay cut short by Hide is not played again in the same run.
    startOfRunDone_ = true;
    MissionSet& set = MissionSet::GetMissionSet();
    startRunMissionTabs_[0].SetUp(set.missionA);
    startRunMissionTabs_[1].SetUp(set.missionB);
    startRunMissionTabs_[2].SetUp(set.missionC);
    SetActive(startOfRunHolder_, true);
    float t = 0;
    while (t < kStartOfRunSeconds) {
        co_await engine::NextFrame{};
        // Only time in GameState::Playing counts, so the overlay holds while the game is in any
        // other state.
        if (GameData::GameState == GameState::Playing) t += engine::Time::deltaTime();
    }
    SetActive(startOfRunHolder_, false);
    // Show had switched the panel off again, so the menu is shown a second time. The rival routine
    // below has to come after this, since it ends at once when the panel is hidden.
    IMenu::Show();
    if (nextScoreHolder_) nextScoreHolder_->gameObject().setActive(false);
    startRoutine(IUpdateNextScore());
    ShowPowerups();
    t = 0;
    while (t < kStartingBoostsSeconds) {
        co_await engine::NextFrame{};
        if (GameData::GameState == GameState::Playing) t += engine::Time::deltaTime();
    }
    ShowPause();
    // Lowered only after the boosts' turn: until then the pause button is hidden, and Hide relies
    // on this flag to bring it back.
    startofRunPlaying_ = false;
}

// --- tutorial prompts ---

void MenuPlay::ShowTutorialPanel(const char* text, engine::GameObject* arrow, bool finger) {
    SetActive(tutorial_, true);
    for (engine::GameObject* a : {TutorialLeftArrow_, TutorialRightArrow_, TutorialDownArrow_, TutorialUpArrow_})
        SetActive(a, a == arrow);
    SetActive(FingerTap_, finger);
    if (tutorialText_) tutorialText_->setText(text);
}

// Picks the prompt anew every frame from the cell under the rider. The end cell comes first and is
// timed, then the tile's name decides, and while a hoverboard is active the prompts stay down.
void MenuPlay::UpdateTutorial() {
    if (PlayerData::CompletedTutorial()) {
        // After the tutorial the panel may be up only for the hoverboard hint, which has its own
        // routine to end it.
        if (!showingHoverTut_ && tutorial_ && tutorial_->activeSelf()) tutorial_->setActive(false);
        return;
    }
    const stCell* cell = GameData::PlayerCurrentCell.get();
    const bool boardOn = GameData::HelmetTimeRemaining > 0;
    if (cell && cell->cellType == enCellType::TutorialEnd && endTutorialTime_ > 0) {
        ShowTutorialPanel(kHoverboardHint, nullptr, true);
        // Counts down only while the rider is on the end cell. Using the board sets it to zero, so
        // this branch does not come back.
        endTutorialTime_ -= GameData::deltaTime;
        if (!boardOn) {
            ShowTutorialHoverboardButton();
            return;
        }
        endTutorialTime_ = 0;
        SetActive(tutorial_, false);
    }
    const std::string_view name = cell && cell->tileDefinition ? std::string_view(cell->tileDefinition->Name) : "";
    if (name.starts_with("Tutorial") && !boardOn) {
        const Prompt* prompt = nullptr;
        for (const Prompt& p : kPrompts)
            if (name.ends_with(p.suffix)) {
                prompt = &p;
                break;
            }
        // A tutorial tile that matches no row still gets a prompt: the hoverboard hint, with the
        // finger and the button.
        const char* text = prompt ? prompt->text : kHoverboardHint;
        const Arrow arrow = prompt ? prompt->arrow : Arrow::None;
        const Finger finger = prompt ? prompt->finger : Finger::ShowWithBoard;
        engine::GameObject* shown = arrow == Arrow::Left    ? TutorialLeftArrow_
                                    : arrow == Arrow::Right ? TutorialRightArrow_
                                    : arrow == Arrow::Up    ? TutorialUpArrow_
                                    : arrow == Arrow::Down  ? TutorialDownArrow_
                                                            : nullptr;
        // Read before ShowTutorialPanel sets the finger, since Keep depends on its present state.
        const bool fingerOn = finger == Finger::ShowWithBoard || (finger == Finger::Keep && FingerTap_ &&
                                                                  FingerTap_->activeSelf());
        ShowTutorialPanel(text, shown, fingerOn);
        if (finger == Finger::ShowWithBoard) ShowTutorialHoverboardButton();
        return;
    }
    // Reached off the tutorial tiles or with a board active; either way no prompt applies.
    SetActive(tutorial_, false);
}

// The button was hidden since the run began, its count left from the last run (or the
// template's): write the stock as it comes up. Once up, taps and the rider keep it current.
void MenuPlay::ShowTutorialHoverboardButton() {
    engine::GameObject* button = hoverboardPowerup_.powerupButtonObject;
    // UpdateTutorial asks for this every frame the prompt is up; a button already shown keeps its
    // count.
    if (!button || button->activeSelf()) return;
    SetBoostCount(hoverboardPowerup_, GameData::m_HelmetQuantity, true);
    button->setActive(true);
}

// Takes the hint down once the run reaches 50 or a hoverboard is active, whichever comes first.
// Lowering showingHoverTut_ hands the panel back to UpdateTutorial.
engine::Routine MenuPlay::IWaitToDisableHoverTut() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (GameData::DistanceThisRun < 50 && GameData::HelmetTimeRemaining <= 0) co_await engine::NextFrame{};
    SetActive(tutorial_, false);
    showingHoverTut_ = false;
}

// --- boost meter ---

void MenuPlay::ShowGliderMeter() { SetActive(GliderBarObject_, true); }
void MenuPlay::HideGliderMeter() { SetActive(GliderBarObject_, false); }
void MenuPlay::ShowHillTutorial() { SetActive(TapGliderCenter_, true); }
void MenuPlay::HideHillTutorial() { SetActive(TapGliderCenter_, false); }
void MenuPlay::HideGliderTutorial() { SetActive(TiltGliderCenter_, false); }
void MenuPlay::HideDeathRocketTilt() { SetActive(TiltGliderCenter_, false); }

// Works in two phases. On the ground it shows the charge in GliderPower and records that fill with
// the flight time it buys; in the air it drains the recorded fill in step with the time left. The
// ground call therefore has to come before the flying ones.
void MenuPlay::UpdateGliderBar(PlayerState currentState, float timeRemaining) {
    if (GameData::IsPaused || GameData::GameState != GameState::Playing) return;
    if (currentState == PlayerState::Flying) {
        SetActive(MaxBoostText_, false);
        // Scales the fill at take-off by the time left: a fill of 0.5 that bought 4 s stands at
        // 0.25 with 2 s to go. With no recorded time the meter reads empty and the division is
        // skipped.
        gliderFillAmount_ = timeTick_ > 0 ? gliderTopFillAmount_ / timeTick_ * timeRemaining : 0.0f;
    } else {
        gliderFillAmount_ = GameData::GliderPower;
        if (gliderFillAmount_ <= 0) {
            SetActive(MaxBoostText_, false);
            // Writes the limit back to GliderPower as well, so taps that went past 1 do not
            // lengthen the flight.
            gliderFillAmount_ = GameData::GliderPower = 0;
        } else if (gliderFillAmount_ >= 1) {
            SetActive(MaxBoostText_, true);
            gliderFillAmount_ = GameData::GliderPower = 1;
        } else {
            SetActive(MaxBoostText_, false);
        }
        gliderTopFillAmount_ = gliderFillAmount_;
        // The base time plus the charged share of the upgrade's time: with a base of 2 s, an
        // upgrade of 4 s and half a charge, 4 s in all.
        timeTick_ = GameData::BaseGlider +
                    LengthOf(StoreInventory::Ladder::Glider, GameData::GliderLevel) * GameData::GliderPower;
        // Plain running discards the charge, but only after the fill and the time have been
        // recorded above.
        if (currentState == PlayerState::Running) GameData::GliderPower = 0;
    }
    if (fireEffect_) {
        const glm::vec2 p = fireEffect_->anchoredPosition();
        // The flame sits at InitGliderY when empty and at 0 when full; a fill of 0.25 leaves it at
        // three quarters of InitGliderY.
        fireEffect_->setAnchoredPosition({p.x, InitGliderY - InitGliderY * std::clamp(gliderFillAmount_, 0.0f, 1.0f)});
    }
}

void MenuPlay::TapGlider(PlayerState currentState) {
    if (!GliderBarObject_ || !GliderBarObject_->activeInHierarchy() || currentState == PlayerState::Flying ||
        GameData::GameState != GameState::Playing || GameData::IsPaused)
        return;
    // The last tap may carry the power above 1; UpdateGliderBar brings it back to 1.
    if (GameData::GliderPower < 1) GameData::GliderPower += kGliderTap;
}

// --- power-up bars ---

void MenuPlay::UpdatePowerups() {
    using L = StoreInventory::Ladder;
    // The part of the effect still to run, such as 5 s of 20 as 0.25. An effect that is over, or
    // has no length, gives 0 without dividing.
    auto share = [](float remaining, float length) { return remaining > 0 && length > 0 ? remaining / length : 0.0f; };
    const float jump = share(GameData::DoubleJumpTimeRemaining, LengthOf(L::DoubleJump, PlayerData::DoubleJump()));
    const float magnet = share(GameData::MagnetTimeRemaining, LengthOf(L::Magnet, PlayerData::Magnet()));
    const float board = share(GameData::HelmetTimeRemaining, kHoverboardSeconds);
    const float score =
        share(GameData::ScoreMultiplierTimeRemaining, LengthOf(L::ScoreDoubler, PlayerData::ScoreDoubler()));
    // The bars have no fixed owner: each frame the first one takes the largest share. With jump
    // 0.2, magnet 0.8, board 0 and score 0.5 the order becomes magnet, score, jump, board.
    powerupvalues_ = {{{PowerUpType::DoubleJump, jump},
                       {PowerUpType::Magnet, magnet},
                       {PowerUpType::Helmet, board},
                       {PowerUpType::ScoreMultiplier, score}}};
    // Largest share first, ties in the order above. An insertion sort: stable, in place (the
    // library's stable sort takes a buffer from the heap every frame).
    for (size_t i = 1; i < powerupvalues_.size(); ++i)
        for (size_t j = i; j > 0 && powerupvalues_[j].value > powerupvalues_[j - 1].value; --j)
            std::swap(powerupvalues_[j], powerupvalues_[j - 1]);
    for (size_t i = 0; i < powerupFills_.size(); ++i) powerupFills_[i].SetValue(powerupvalues_[i].type, powerupvalues_[i].value);
}

// --- boost buttons ---

void MenuPlay::SetBoostCount(const Powerup& button, int stock, bool buyWhenEmpty) {
    if (!button.powerupAmount) return;
    // At zero stock the label reads BUY when the buttons are being offered, and a plain 0 right
    // after the last one was used.
    button.powerupAmount->setText(buyWhenEmpty && stock <= 0 ? std::string("BUY") : std::to_string(stock));
}

void MenuPlay::ShowPowerups() {
    // The pause button gives way to the boosts; ShowPause later makes the opposite exchange.
    HidePauseButton();
    ShowPowerupButtons();
}

void MenuPlay::ShowPowerupButtons() {
    SetBoostCount(deathRocketPowerup_, GameData::m_DeathRocketQuantity, true);
    SetBoostCount(superboostPowerup_, GameData::m_SuperBoostQuantity, true);
    SetBoostCount(hoverboardPowerup_, GameData::m_HelmetQuantity, true);
    for (const Powerup* p : {&deathRocketPowerup_, &superboostPowerup_, &hoverboardPowerup_}) {
        if (!p->powerupButtonObject) continue;
        // Shrunk to nothing before it is switched on, so that no frame shows it at full size ahead
        // of the growing tween.
        p->powerupButtonObject->transform().setLocalScale(glm::vec3(0.0f));
        p->powerupButtonObject->setActive(true);
        KTUtility::TweenScaleEaseInOut(p->powerupButtonObject, 0.5f, glm::vec3(1.0f));
    }
}

void MenuPlay::ShowPause() {
    if (!pauseButton_ || pauseButton_->activeInHierarchy()) return;
    // The run asks again every frame, and with the HUD off the stack the button never joins
    // the hierarchy: once it is up and the boosts are gone there is nothing left to hide.
    if (pauseButton_->activeSelf() && !ActiveSelf(superboostPowerup_.powerupButtonObject) &&
        !ActiveSelf(deathRocketPowerup_.powerupButtonObject))
        return;
    pauseButton_->setActive(true);
    startRoutine(HidePowerupButtons());
}

// Removes the two boosts that are offered at the start of a run; the hoverboard button stays. The
// wait equals the tween's half second, so they are switched off only once they have shrunk away.
engine::Routine MenuPlay::HidePowerupButtons() {
    KTUtility::TweenScaleEaseInOut(superboostPowerup_.powerupButtonObject, 0.5f, glm::vec3(0.0f));
    KTUtility::TweenScaleEaseInOut(deathRocketPowerup_.powerupButtonObject, 0.5f, glm::vec3(0.0f));
    co_await engine::WaitSeconds{0.5f};
    SetActive(superboostPowerup_.powerupButtonObject, false);
    SetActive(deathRocketPowerup_.powerupButtonObject, false);
}

void MenuPlay::SuperBoostButtonOnClick() {
    // A boost already under way ignores the tap, so it cannot use up a second one.
    if (GameData::IsSuperBoosting) return;
    if (GameData::m_SuperBoostQuantity <= 0) {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayBuyBoostMenu(BuyBoostType::Superboost);
        return;
    }
    Mission::AddProgressToMissions(Mission::Type::UseSuperBoost, 1);
    // Stock is lowered before the label is written, as the label reads the new quantity.
    GameData::SetSuperBoostQuantity(GameData::m_SuperBoostQuantity - 1);
    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    SetBoostCount(superboostPowerup_, GameData::m_SuperBoostQuantity, false);
    GameAudioController::PlayRewardOne();
}

void MenuPlay::DeathRocketButtonOnClick() {
    // Once the blast has been asked for, further taps neither spend stock nor add mission
    // progress.
    if (GameData::ShouldDeathRocket) return;
    if (GameData::m_DeathRocketQuantity <= 0) {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayBuyBoostMenu(BuyBoostType::BonusBlast);
        return;
    }
    Mission::AddProgressToMissions(Mission::Type::UseBonusBlast, 1);
    GameData::SetDeathRocketQuantity(GameData::m_DeathRocketQuantity - 1);
    GameData::ShouldDeathRocket = true;
    SetBoostCount(deathRocketPowerup_, GameData::m_DeathRocketQuantity, false);
    GameAudioController::PlayRewardOne();
}

void MenuPlay::HoverboardButtonOnClick() {
    if (GameData::HelmetTimeRemaining > 0) return;
    if (GameData::m_HelmetQuantity <= 0) {
        if (NMenuManager::Manager) NMenuManager::Manager->DisplayBuyBoostMenu(BuyBoostType::Hoverboard);
        return;
    }
    // The button passes an empty touch to the rider's double-tap handling, so the button and the
    // gesture share one path. This method does not lower the stock itself, and reads the count
    // again afterwards.
    if (GamePlayer::instance && InputManager::Instance)
        GamePlayer::instance->OnDoubleTap(*InputManager::Instance, engine::Touch{});
    SetBoostCount(hoverboardPowerup_, GameData::m_HelmetQuantity, false);
    GameAudioController::PlayRewardOne();
}

void MenuPlay::UpdateHoverboardCount(int count) { SetBoostCount(hoverboardPowerup_, count, false); }

// --- resume countdown ---

void MenuPlay::StartResumeCountdown() {
    // Two countdowns at once would fight over the same digit label and both restart the run.
    if (countingDown_) return;
    countingDown_ = true;
    startRoutine(WaitForPauseResume());
}

// Counts 3, 2, 1 at 0.7 s each, about 2.1 s in all, and only then lets the run go on. Until the
// end the game state is left as it was, so whatever waits for Playing keeps waiting.
engine::Routine MenuPlay::WaitForPauseResume() {
    co_await engine::NextFrame{};
    HidePauseButton();
    if (resumeLabel_) resumeLabel_->gameObject().setActive(true);
    engine::GameObject* digitObject = resumeCountdownLabel_ ? &resumeCountdownLabel_->gameObject() : nullptr;
    SetActive(digitObject, true);
    for (const char* digit : {"3", "2", "1"}) {
        if (resumeCountdownLabel_) resumeCountdownLabel_->setText(digit);
        GameAudioController::PlayCountdown();
        if (digitObject) {
            // Each digit starts at three times its size and shrinks to normal in 0.6 s, just
            // inside its 0.7 s turn.
            digitObject->transform().setLocalScale(glm::vec3(3.0f));
            KTUtility::TweenScaleEaseInOut(digitObject, 0.6f, glm::vec3(1.0f));
        }
        co_await engine::WaitSeconds{0.4f};
        co_await engine::WaitSeconds{0.3f};
    }
    GameAudioController::PlayCountdownGo();
    if (resumeLabel_) resumeLabel_->gameObject().setActive(false);
    SetActive(digitObject, false);
    // From 20 units on the pause button returns and the boosts leave; earlier than that, an
    // unfinished tutorial brings up the boost buttons.
    if (GameData::DistanceThisRun >= 20)
        ShowPause();
    else if (!PlayerData::CompletedTutorial())
        ShowPowerups();
    countingDown_ = false;
    // Undoes what the pause screen's Show did: the state first, then the general audio and the
    // obstacles' own sounds.
    GameData::GameState = GameState::Playing;
    if (AudioManager::Manager) AudioManager::Manager->ResumeAll();
    if (csVelmor::Instance) csVelmor::Instance->PauseObstacleAudio(false);
}
