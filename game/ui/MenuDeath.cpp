/*
 * Runs the screen that follows a run: it counts up the score and coins, offers an advert for more
 * coins, then brings in the reward, word or rank cards. Show prepares either a fresh run or a
 * return visit, and TallyScores ends by revealing the score panel's two buttons. Both lead through
 * ScoreHolderNoThanksOnClick to IClosedScoreHolder, which slides the cards in. The home, play and
 * riders buttons leave through AnimatedHide, which changes screen only once the slide-out is over.
 * visit_ rises at every Show and Hide and goes with each advert request, which ties the request to
 * the visit that made it.
 */
#include "game/ui/MenuDeath.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/PluginInterface/KTAdMobManager.h"
#include "game/PluginInterface/KTConsentManagement.h"
#include "game/PluginInterface/KTFirebaseAnalytics.h"
#include "game/PluginInterface/KTFirebaseManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/GameAudioController.h"
#include "game/foundation/GameCulture.h"
#include "game/foundation/KTMsgBox.h"
#include "game/foundation/KTRateMe.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/Achievements.h"
#include "game/profile/CharacterData.h"
#include "game/profile/DailyTaskManager.h"
#include "game/profile/GameClock.h"
#include "game/profile/GameData.h"
#include "game/profile/HoverboardData.h"
#include "game/profile/LeaderboardController.h"
#include "game/profile/NorvashRemoteConfig.h"
#include "game/profile/PlayerData.h"
#include "game/screens/LeaderboardScrollItem.h"
#include "game/screens/LeagueRanks.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/StoreInventory.h"
#include "game/screens/StoredDate.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/UIMeshRenderer.h"

namespace {

constexpr const char* kAdvertFailedTitle = "Advert Failed";
constexpr const char* kAdvertFailed = "Something went wrong with the advert, please try again later.";

void setActive(engine::GameObject* object, bool active) {
    if (object) object->setActive(active);
}

engine::ui::RectTransform* rectOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
}

void place(engine::GameObject* object, glm::vec2 at) {
    if (auto* rect = rectOf(object)) rect->setAnchoredPosition(at);
}

// The catalogue's row for a listed item; nullptr for an id the catalogue does not have (its
// lookup would give the first row, a different rider or board).
const CatalogueRow* rowOf(const MenuDeath::KnownItem& item) {
    // The cast gives both branches the shared base type, so the row is referred to in place and
    // its id can be compared with the one asked for.
    const CatalogueRow& row = item.isCharacter ? static_cast<const CatalogueRow&>(CharacterData::GetDataForID(item.itemId))
                                               : HoverboardData::GetDataForId(item.itemId);
    return row.id == item.itemId ? &row : nullptr;
}

// The engine's seconds since the game started, the clock the advert pacing is kept on.
double uptime() { return engine::Time::unscaledTime(); }

}  // namespace

MenuDeath::MenuDeath() : press_([this] { return visit_; }) {}
// The callback captures this object, so a copy builds its own press_; one taken from the other
// screen would read that screen's visit_.
MenuDeath::MenuDeath(const MenuDeath& other) : MenuT<MenuDeath>(other), press_([this] { return visit_; }) {}

void MenuDeath::start() {
    Bind("BottomNav/Play", [this] { PlayButtonOnClick(); });
    Bind("BottomNav/Home", [this] { OnBackButtonPressed(); });
    Bind("HomeTutorial/Home", [this] { OnBackButtonPressed(); });
    Bind("BottomNav/Riders", [this] { CharactersButtonOnClick(); });
    Bind("BottomNav/Shop", [this] {
        if (!animating && NMenuManager::Manager) NMenuManager::Manager->DisplayShopMenu();
    });
    Bind("FreeGem/Watch", [this] { GemOnClick(); });
    Bind("ScorePanel/Scale/NoThanks", [this] { ScoreHolderNoThanksOnClick(); });
    Bind("ScorePanel/Scale/AddCoins", [this] { ScoreHolderAddCoinsOnClick(); });
    // All four cards share one handler, because the item being unlocked comes from FirstLockedItem
    // and not from the card pressed.
    for (const char* card : {"MysteryChar", "MysteryBoard", "KnownChar", "KnownBoard"})
        Bind(std::string(card) + "/Watch", [this] { CharBoardOnClick(); });

    scorePanel = ScreenParts::Object(*this, "ScorePanel");
    scoreScaleHolder = ScreenParts::Object(*this, "ScorePanel/Scale");
    scoreText = Find<engine::ui::Text>("ScorePanel/Scale/Score");
    coinText = Find<engine::ui::Text>("ScorePanel/Scale/Coins");
    noThanksButton = ScreenParts::Object(*this, "ScorePanel/Scale/NoThanks");
    addCoinsButton = ScreenParts::Object(*this, "ScorePanel/Scale/AddCoins");
    homeButton = ScreenParts::Object(*this, "BottomNav/Home");
    homeTutorial = ScreenParts::Object(*this, "HomeTutorial");
    characterObject = ScreenParts::Object(*this, "Character");
    freeGemObject = ScreenParts::Object(*this, "FreeGem");
    gemWatchButton = ScreenParts::Object(*this, "FreeGem/Watch");
    mysteryCharObject = ScreenParts::Object(*this, "MysteryChar");
    mysteryBoardObject = ScreenParts::Object(*this, "MysteryBoard");
    knownCharObject = ScreenParts::Object(*this, "KnownChar");
    knownBoardObject = ScreenParts::Object(*this, "KnownBoard");
    dailyWordObject = ScreenParts::Object(*this, "DailyWord");
    rankObject = ScreenParts::Object(*this, "Rank");
    rankRows = ScreenParts::Object(*this, "Rank/Rows");
    bottomNavObject = ScreenParts::Object(*this, "BottomNav");
    // The template's position is the open one, and setPanel works out the closed position from it.
    if (auto* rect = rectOf(scorePanel)) scorePanelOpen = rect->anchoredPosition();
    // These are only patterns for UpdateRanks to copy, so they stay hidden themselves; each copy
    // has its active flag set when it is placed.
    for (const char* name : {"Champion", "Gold", "Silver", "Bronze", "Player", "ChampionHeader", "GoldHeader",
                             "SilverHeader", "BronzeHeader"})
        setActive(ScreenParts::Object(*this, std::string("Rank/Rows/") + name), false);
    setActive(scorePanel, true);
    setActive(homeTutorial, false);
}

std::vector<engine::GameObject*> MenuDeath::Cards() const {
    return {freeGemObject, mysteryCharObject, mysteryBoardObject, knownCharObject, knownBoardObject, dailyWordObject, rankObject};
}

const std::string& MenuDeath::ShownScore() const {
    // A static string, so the returned reference stays valid when there is no text part.
    static const std::string none;
    return scoreText ? scoreText->text() : none;
}

// The score panel open (as after a run) or closed (pushed up and shrunk, out of the cards' way).
static void setPanel(engine::GameObject* panel, glm::vec2 open, bool closed, float seconds) {
    // An open panel at y 0 closes to y 300 at 0.6 of its size. With no seconds to spend it jumps
    // there, which Show uses to set the starting state.
    const glm::vec2 at = closed ? open + glm::vec2(0.0f, 300.0f) : open;
    const glm::vec3 size = closed ? glm::vec3(0.6f, 0.6f, 1.0f) : glm::vec3(1.0f);
    if (seconds <= 0.0f) {
        place(panel, at);
        if (panel) panel->transform().setLocalScale(size);
        return;
    }
    KTUtility::TweenAnchoredPositionEaseInOut(panel, seconds, at);
    KTUtility::TweenScaleEaseInOut(panel, seconds, size);
}

void MenuDeath::Show() {
    ++visit_;
    // Kept in a local because the flag decides several steps below and is cleared at the end;
    // coming back from another screen then takes the second branch and does not count the run
    // again.
    const bool justRun = GameData::JustRun;
    if (justRun) {
        setPanel(scorePanel, scorePanelOpen, false, 0.0f);
        for (engine::GameObject* card : Cards()) {
            setActive(card, false);
            // Cards wait below the screen, inactive, so that IClosedScoreHolder can switch on the
            // ones it needs and slide them up.
            place(card, downUberOffset);
        }
        setActive(characterObject, false);
        setActive(bottomNavObject, false);
        place(bottomNavObject, downOffset);
        setActive(noThanksButton, false);
        setActive(addCoinsButton, false);
        tallyDone_ = false;
    } else {
        setPanel(scorePanel, scorePanelOpen, true, 0.0f);
        SlideIn(bottomNavObject);
        // AnimatedHide left the cards below, so they are brought back. Only their positions
        // change; the cards that are active are still those chosen after the run.
        for (engine::GameObject* card : Cards()) SlideIn(card);
        // The panel came back closed: its offer was taken or turned down on the first visit.
        setActive(noThanksButton, false);
        setActive(addCoinsButton, false);
    }
    setActive(homeTutorial, false);
    IMenu::Show();
    ShowRider();
    if (GameData::ScoreChanged) {
        // Cleared before the points are added, so a second showing of the same run does not add
        // them to the achievements again.
        GameData::ScoreChanged = false;
        Achievements::AddProgressToAchievements(AchievementType::ScorePoints, GameData::ScoreThisRun);
    }
    if (justRun) {
        // The count-up writes nothing for a score or coin total of 0, so the zero has to be there
        // beforehand.
        if (scoreText) scoreText->setText("0");
        if (coinText) coinText->setText("0");
        startRoutine(TallyScores());
    }
    // The consent form takes the place of the rating request, the run's analytics and the
    // interstitial. As JustRun is cleared below, they are not made up for when the screen is shown
    // again.
    if (PluginInterface::KTConsentManagement::ShouldShowConsentForm())
        PluginInterface::KTConsentManagement::ShowConsentForm();
    else if (justRun)
        lastDecision_ = DecideAfterRun(uptime());
    GameData::JustRun = false;
}

void MenuDeath::Hide() {
    // Moving to a new visit number before cancelling means the request being cancelled already
    // belongs to a past visit.
    ++visit_;
    press_.Cancel();
    animating = false;
    IMenu::Hide();
}

void MenuDeath::SlideIn(engine::GameObject* part) {
    // Every part rests at anchored position zero, so one target serves them all.
    KTUtility::TweenAnchoredPositionEaseInOut(part, kSlideSeconds, glm::vec2(0.0f));
}

// Shows the rider used on the run, who may differ from the one selected since. The previous model
// and its view are destroyed first, and both pointers cleared, so a model that fails to load
// leaves an empty holder and no dangling pointers.
void MenuDeath::ShowRider() {
    if (playerObject) engine::GameObject::destroy(playerObject);
    if (riderView_) engine::GameObject::destroy(riderView_);
    playerObject = riderView_ = nullptr;
    if (!characterObject) return;
    const std::string& path = CharacterData::GetDataForID(GameData::characterUsedOnRun).characterObject;
    engine::GameObject* model = path.empty() ? nullptr : engine::Resources::loadTemplate(path);
    if (!model) {
        engine::Log::error("MenuDeath: no model for the rider of the run (" + path + ")");
        return;
    }
    playerObject = engine::GameObject::instantiate(*model, &characterObject->transform());
    playerObject->transform().setLocalEulerAngles(glm::vec3(0.0f, -31.3f, 0.0f));
    // The drawing takes its size from the model's pose, which an inactive holder does not
    // give: the holder is up while it is made, and hidden again until the cards come in.
    const bool shown = characterObject->activeSelf();
    characterObject->setActive(true);
    if (auto* slot = rectOf(characterObject))
        if (UIMeshRenderer* view = UIMeshRenderer::Show(*slot, *playerObject)) riderView_ = &view->gameObject();
    characterObject->setActive(shown);
}

// Plays in fixed stages: the panel pops up, the score counts, a high score is held for a moment,
// the coins count, and then the buttons appear. Hide stops it at whichever stage it has reached,
// and the buttons then stay hidden.
engine::Routine MenuDeath::TallyScores() {
    GameAudioController::PlayCard(0);
    for (float s = 0.0f;; s += GameData::deltaTime / kPopSeconds) {
        const float t = std::clamp(s, 0.0f, 1.0f);
        // The quadratic curve through 0, 1.2 and 1: a pop that overshoots and settles.
        const float a = 1.2f * t, b = 1.2f + (1.0f - 1.2f) * t;
        // Halfway through, a is 0.6 and b is 1.1, which gives 0.85. The scale peaks at about 1.03
        // near t 0.86 and ends at exactly 1, because t is clamped before the loop breaks.
        const float scale = a + (b - a) * t;
        if (scoreScaleHolder) scoreScaleHolder->transform().setLocalScale(glm::vec3(scale));
        if (s >= 1.0f) break;
        co_await engine::NextFrame{};
    }

    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
    const int64_t target = static_cast<int64_t>(GameData::ScoreThisRun);
    for (int64_t shown = 0; shown < target;) {
        co_await engine::NextFrame{};
        // The step is a share of the total, so large and small scores take about the same time to
        // count. At least 1 is added, or a small score on a short frame would round to 0 and never
        // finish.
        shown += std::max<int64_t>(1, static_cast<int64_t>(GameData::ScoreThisRun * GameData::deltaTime * kTallyRate));
        // Jumps to the end from one short of it and cuts off any overshoot: for a target of 100,
        // both 99 and 104 become 100.
        if (shown > target - 2) shown = target;
        if (scoreText) scoreText->setText(GameCulture::FormatN0(shown));
    }
    GameAudioController::StopScoreTally();
    if (GameData::HitHighscore) {
        GameAudioController::PlayHighScore();
        // Held on unpaused time only, and never longer: the rider's cell (a broken bridge
        // he fell through, say) no longer changes once the run is over.
        for (float held = 0.0f; held < kHighScoreHold;) {
            co_await engine::NextFrame{};
            if (GameData::GameState != GameState::Pause) held += GameData::deltaTime;
        }
    } else {
        GameAudioController::PlayScoreTallyEnd();
    }

    GameAudioController::PlayScoreTallyEnd();
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTally();
    const int coins = GameData::CoinsCollectedOnRun;
    for (int shown = 0; shown < coins;) {
        co_await engine::NextFrame{};
        // Coins count in the same way, with min holding the last step to the total.
        shown = std::min(coins, shown + std::max(1, static_cast<int>(coins * GameData::deltaTime * kTallyRate)));
        if (coinText) coinText->setText(GameCulture::FormatN0(static_cast<int64_t>(shown)));
    }
    GameAudioController::StopScoreTally();
    GameAudioController::PlayScoreTallyEnd();
    // The offer opens only after both counts are done, so the panel cannot be closed while its
    // numbers are still running.
    setActive(noThanksButton, true);
    setActive(addCoinsButton, true);
    GameData::HasSeenDeathScreenThisRun = true;
    tallyDone_ = true;
}

// Also called after the coins advert has paid out, so both answers to the offer close the panel
// and bring in the cards in the same way.
void MenuDeath::ScoreHolderNoThanksOnClick() {
    setActive(noThanksButton, false);
    setActive(addCoinsButton, false);
    setPanel(scorePanel, scorePanelOpen, true, kHideSeconds);
    GameAudioController::PlayMenuMove();
    startRoutine(IClosedScoreHolder());
}

engine::Routine MenuDeath::IClosedScoreHolder() {
    setActive(bottomNavObject, true);
    SlideIn(bottomNavObject);
    // The free gems come first each day. Once they are taken, the card of the first locked rider
    // or board is used; when nothing is left to unlock, the gem card returns without its watch
    // button.
    engine::GameObject* card = GemsTakenToday() ? SetUpCharBoardHolder() : nullptr;
    if (!card) {
        card = freeGemObject;
        setActive(freeGemObject, true);
        setActive(gemWatchButton, !GemsTakenToday());
    }
    SlideIn(card);
    // Either the daily word or the ranking is shown, not both. The ranking also steps in when the
    // word card is missing.
    if (DailyTaskManager::SpawningLetters && dailyWordObject) {
        UpdateDailyWord();
        setActive(dailyWordObject, true);
        SlideIn(dailyWordObject);
    } else if (rankObject) {
        setActive(rankObject, true);
        UpdateRanks();
        SlideIn(rankObject);
    }
    setActive(characterObject, true);
    // Starts the rider off to the side, so that the slide has a distance to cover.
    place(characterObject, leftOffset);
    SlideIn(characterObject);
    // The home hint keeps appearing until the player has once gone home from this screen, which
    // OnBackButtonPressed records.
    setActive(homeTutorial, !PlayerData::HasBeenForcedToMainMenu());
    co_await engine::WaitSeconds{1.0f};
    GameAudioController::PlayRewardOne();
}

void MenuDeath::UpdateDailyWord() {
    DailyTaskManager* daily = DailyTaskManager::Manager;
    if (!daily) return;
    std::string word = daily->m_CurrentWord;
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string front = word;
    // The tag makes every letter after it transparent, so the front text shows only the collected
    // ones above the full word behind. For "RUN" with one letter found it is
    // "R<color=#00000000>UN". The index is held between 0 and the word's length, as inserting past
    // the end would throw.
    front.insert(std::min(front.size(), static_cast<size_t>(std::max(0, daily->m_WordLetterIndex))), "<color=#00000000>");
    if (auto* back = Find<engine::ui::Text>("DailyWord/Back")) back->setText(word);
    if (auto* shown = Find<engine::ui::Text>("DailyWord/Front")) shown->setText(front);
}

void MenuDeath::UpdateRanks() {
    // The lines are copies made by an earlier call, so they are removed before new ones are built.
    // This happens ahead of the early return, which leaves the card empty when there is no
    // leaderboard.
    for (engine::GameObject* line : rankLines) engine::GameObject::destroy(line);
    rankLines.clear();
    const LeaderboardController* league = LeaderboardController::instance;
    if (!league || !rankRows) return;
    static const char* const kRowTemplates[] = {"Champion", "Gold", "Silver", "Bronze"};
    static const char* const kHeaders[] = {"ChampionHeader", "GoldHeader", "SilverHeader", "BronzeHeader"};
    const auto lines = LeagueRanks::Build(league->dataList, LeaderboardController::WeekBestScore());
    // Each line steps down by its own template's height, so rows never overlap their neighbours
    // whatever height the card's template gives them.
    auto sourceOf = [](const LeagueRanks::Line& line) -> std::string {
        // The section's value indexes both name tables, so their order has to follow the enum's.
        const int section = static_cast<int>(line.section);
        const bool player = !line.header && line.rival == LeagueRanks::kPlayer;
        return line.header ? kHeaders[section] : player ? "Player" : kRowTemplates[section];
    };
    auto heightOf = [this](const std::string& source) {
        auto* rect = rectOf(ScreenParts::Object(*this, "Rank/Rows/" + source));
        return rect ? rect->rect().size.y : 0.0f;
    };
    // Top down; when the card is too short for every line, the player's line stays in view.
    auto* area = rectOf(rankRows);
    const float height = area ? area->sizeDelta().y : 0.0f;
    float total = 0.0f, playerBottom = 0.0f;
    for (const auto& line : lines) {
        // A first pass adds up the heights, since the starting position depends on the whole list
        // and on where the player's line ends.
        total += heightOf(sourceOf(line));
        if (!line.header && line.rival == LeagueRanks::kPlayer) playerBottom = total;
    }
    // y is a line's top edge, measured from the middle of the area. With a height of 200, lines
    // totalling 500 and the player's line ending at 350, the shift is the smaller of 300 and 250,
    // so y starts at 350 and that line ends at the middle. A player near the top gives a negative
    // shift, raised to 0 so the list starts at the top edge; the first value keeps the list from
    // ending above the bottom.
    float y = height / 2.0f + std::max(0.0f, std::min(total - height, playerBottom - height / 2.0f));
    for (const auto& line : lines) {
        const bool player = !line.header && line.rival == LeagueRanks::kPlayer;
        const std::string source = sourceOf(line);
        engine::GameObject* tmpl = ScreenParts::Object(*this, "Rank/Rows/" + source);
        // A missing template was also counted as height 0 above, so skipping it leaves the other
        // lines where they were planned.
        if (!tmpl) continue;
        const float h = heightOf(source);
        engine::GameObject* copy = engine::GameObject::instantiate(*tmpl, &rankRows->transform());
        // Lines that do not fit completely are hidden rather than cut off; the half unit allows
        // for rounding.
        copy->setActive(y - h >= -height / 2.0f - 0.5f && y <= height / 2.0f + 0.5f);
        // Half the height is taken off because the line is placed by its middle, while y marks its
        // top.
        place(copy, glm::vec2(0.0f, y - h / 2.0f));
        y -= h;
        rankLines.push_back(copy);
        if (line.header) continue;
        LeaderboardScrollItem& item = LeaderboardScrollItem::Of(*copy);
        // Tested first because kPlayer marks the player's own line and is not an index into
        // dataList.
        if (player)
            item.SetUpAsPlayer();
        else
            item.SetUp(league->dataList[static_cast<size_t>(line.rival)]);
        item.ShowSplitter(line.splitter);
    }
}

// Slides the cards and the bottom bar out, then runs finish. The function is taken by value so the
// routine still owns it after the wait, when the caller has long returned. If Hide stops the
// routine during the wait, finish does not run.
engine::Routine MenuDeath::AnimatedHide(std::function<void()> finish) {
    animating = true;
    for (engine::GameObject* card : Cards()) KTUtility::TweenAnchoredPositionEaseInOut(card, kHideSeconds, downUberOffset);
    KTUtility::TweenAnchoredPositionEaseInOut(bottomNavObject, kHideSeconds, downOffset);
    co_await engine::WaitSeconds{kHideSeconds};
    animating = false;
    if (finish) finish();
}

void MenuDeath::OnBackButtonPressed() {
    // The bottom bar is inactive until the score panel closes after a run, so the back key cannot
    // skip the tally.
    if (animating || !homeButton || !homeButton->activeInHierarchy()) return;
    GameAudioController::PlayMenuBack();
    startRoutine(AnimatedHide([] {
        // Recorded once the slide-out has finished, so a departure cut short does not use up the
        // home hint.
        PlayerData::SetHasBeenForcedToMainMenu(true);
        if (NMenuManager* menus = NMenuManager::Manager) {
            menus->EndGame();
            menus->DisplayMainMenu();
        }
    }));
}

void MenuDeath::PlayButtonOnClick() {
    if (animating) return;
    auto& banner = PluginInterface::KTAdMobManager::Banner();
    if (banner.IsBannerShowing()) banner.Hide();
    // Its own clip: the run's start sound comes with the restart itself.
    if (AudioManager::Manager && GameAudioController::Instance)
        AudioManager::Manager->PlaySound(GameAudioController::Instance->MenuBongoTry);
    startRoutine(AnimatedHide([] {
        if (NMenuManager* menus = NMenuManager::Manager) {
            menus->PopMenu(false);
            menus->RestartGame();
            menus->DisplayPlayMenu();
        }
    }));
}

void MenuDeath::CharactersButtonOnClick() {
    if (animating) return;
    GameAudioController::PlayMenuForward();
    startRoutine(AnimatedHide([] {
        if (NMenuManager* menus = NMenuManager::Manager) menus->DisplayCharacterSelect();
    }));
}

// --- after the run ---

MenuDeath::AfterRun MenuDeath::DecideAfterRun(double uptime) {
    // Allows one interruption per run at most, with the rating request ahead of the interstitial.
    // Returning here also means that a run which brings up the request logs none of the events
    // below.
    if (!PlayerData::AskedToRate() && uptime >= kRateMeAfterSeconds) {
        KTRateMe::ShowRateMePopup(nullptr);
        PlayerData::SetAskedToRate(true);
        return AfterRun::RateMe;
    }
    const int runs = PlayerData::RunsDone();
    if (auto* analytics = PluginInterface::KTFirebaseManager::Analytics()) {
        analytics->LogEvent("Runs", "value", static_cast<int64_t>(runs));
        // Only runs 1 and 20 get distance and time events, named for instance "FirstRunDistance".
        const char* which = runs == 1 ? "First" : runs == 20 ? "Twentieth" : nullptr;
        if (which) {
            analytics->LogEvent(std::string(which) + "RunDistance", "value", static_cast<int64_t>(GameData::DistanceThisRun));
            analytics->LogEvent(std::string(which) + "RunTime", "value", static_cast<double>(GameData::timeRunning));
        }
    }
    GameData::JustShownAd = false;
    if (runs < NorvashRemoteConfig::FirstInterShown()) return AfterRun::Analytics;
    // TimeSinceLastAd holds the uptime at which the last advert was shown, not a span: with 100
    // stored and an uptime of 160, 60 seconds have passed.
    if (uptime - GameData::TimeSinceLastAd < NorvashRemoteConfig::TimeBetweenInter()) return AfterRun::Analytics;
    auto& interstitial = PluginInterface::KTAdMobManager::Interstitial();
    if (!interstitial.IsReady()) return AfterRun::Analytics;
    // Noted only when an advert is ready, so a failed attempt does not push the next one back.
    GameData::TimeSinceLastAd = static_cast<float>(uptime);
    interstitial.Show();
    return AfterRun::Interstitial;
}

// --- rewards ---

DateTime MenuDeath::LastGemCollection() { return StoredDate::Read(kLastGemCollectionKey); }

// The stored date is the day of collection, and a date later than today counts as taken too, so
// setting the clock back gives no second gift.
bool MenuDeath::GemsTakenToday() { return LastGemCollection() >= GameClock::Today(); }

const MenuDeath::KnownItem* MenuDeath::FirstLockedItem() {
    // The order of the array is the order of unlocking. Items without a catalogue row are passed
    // over, so callers may use rowOf on the result without a null check.
    for (const KnownItem& item : knownItemsArray)
        if (const CatalogueRow* row = rowOf(item); row && !row->IsUnlocked()) return &item;
    return nullptr;
}

// Counts one watched advert towards the first locked item and unlocks it when the count reaches
// its price. Returns false when nothing is locked or the change was not stored, and the
// congratulation is shown only after a stored unlock.
bool MenuDeath::AddUnlockStep() {
    const KnownItem* item = FirstLockedItem();
    if (!item) return false;
    const CatalogueRow& row = *rowOf(*item);
    StoreInventory::Change change;
    // The advert just watched is not in the count yet: at a price of 5, a progress of 4 completes
    // the unlock.
    const bool completes = row.VideoProgress() + 1 >= row.price;
    if (completes) {
        if (item->isCharacter)
            change.character = &CharacterData::GetDataForID(item->itemId);
        else
            change.board = &HoverboardData::GetDataForId(item->itemId);
    }
    // The count goes through the same change as the unlock, so one result covers both.
    change.alsoStore = [&row] { row.AddVideoCount(); };
    const auto result = StoreInventory::Apply(change);
    if (!result.done() || !result.saved) {
        engine::Log::error("MenuDeath: the unlock advert's step was not saved");
        return false;
    }
    if (completes)
        KTMsgBox::Show(item->isCharacter ? "New Character!" : "New Board!",
                       "CONGRATULATIONS!!\n\nYou have unlocked " + row.name + "!");
    return true;
}

// Fills and switches on the card for the first locked item and hides the other three. It returns
// nullptr when there is nothing to unlock or the card is missing. The card is not moved here: the
// caller slides it in or places it.
engine::GameObject* MenuDeath::SetUpCharBoardHolder() {
    for (engine::GameObject* card : {mysteryCharObject, mysteryBoardObject, knownCharObject, knownBoardObject}) setActive(card, false);
    const KnownItem* item = FirstLockedItem();
    if (!item) return nullptr;
    // The remote setting chooses between naming the item and keeping it a mystery; only the known
    // cards have their picture set, and a sprite that does not load leaves the picture as it was.
    const bool known = NorvashRemoteConfig::EndOfLevelKnownCharacter();
    const std::string name = known ? (item->isCharacter ? "KnownChar" : "KnownBoard") : (item->isCharacter ? "MysteryChar" : "MysteryBoard");
    engine::GameObject* card = ScreenParts::Object(*this, name);
    if (!card) return nullptr;
    const CatalogueRow& row = *rowOf(*item);
    if (known)
        if (auto* picture = Find<engine::ui::Image>(name + "/Sprite"))
            if (auto sprite = engine::ui::Sprite::load(row.charSprite)) picture->setSprite(*sprite);
    const int progress = row.VideoProgress();
    if (auto* text = Find<engine::ui::Text>(name + "/Progress"))
        text->setText(std::to_string(progress) + "/" + std::to_string(row.price));
    // Three adverts of four fill the bar to 0.75. A price of 0 shows it full instead of dividing
    // by zero.
    if (auto* slider = Find<engine::ui::Slider>(name + "/Slider"))
        slider->setNormalizedValue(row.price > 0 ? static_cast<float>(progress) / static_cast<float>(row.price) : 1.0f);
    card->setActive(true);
    return card;
}

void MenuDeath::ScoreHolderAddCoinsOnClick() {
    press_.Show(
        "DeathMenuAddCoins", visit_,
        [this] {
            StoreInventory::Change change;
            change.coins = kAdvertCoins;
            StoreInventory::Apply(change);
            setActive(addCoinsButton, false);
            // Goes on as if the offer had been declined, which closes the panel and brings in the
            // cards.
            ScoreHolderNoThanksOnClick();
        },
        [] { KTMsgBox::Show(kAdvertFailedTitle, kAdvertFailed); });
}

void MenuDeath::GemOnClick() {
    // Taken today already: with nothing left to unlock the gem card stays, and must not pay again.
    if (GemsTakenToday()) return;
    if (!PluginInterface::KTAdMobManager::Rewarded().IsReady()) {
        KTMsgBox::Show("ADVERT UNAVAILABLE", "Please try again shortly.");
        return;
    }
    press_.Show(
        "DeathFreeGems", visit_,
        [this] {
            // Tested again because the day's gems may have been paid between the press and the end
            // of the advert.
            if (GemsTakenToday()) return;
            StoreInventory::Change change;
            change.gems = kFreeGems;
            // The date is stored through the same change as the gems, so the payment and the mark
            // that prevents a second one go together.
            change.alsoStore = [] { StoredDate::Write(kLastGemCollectionKey, GameClock::Today()); };
            StoreInventory::Apply(change);
            // A rewarded advert also restarts the wait that DecideAfterRun applies to
            // interstitials.
            GameData::TimeSinceLastAd = static_cast<float>(uptime());
            // The next unlock card takes the gem card's place at once, without a slide. With
            // nothing to unlock, the gem card stays and only loses its button.
            if (engine::GameObject* card = SetUpCharBoardHolder()) {
                setActive(freeGemObject, false);
                place(card, glm::vec2(0.0f));
            } else {
                setActive(gemWatchButton, false);
            }
            KTMsgBox::Show("CONGRATULATIONS", "You earned 3 extra Gems!");
        },
        [] { KTMsgBox::Show(kAdvertFailedTitle, kAdvertFailed); });
}

void MenuDeath::CharBoardOnClick() {
    press_.Show(
        "DeathMenuCharBoard", visit_,
        [this] {
            // The result is not needed here, because the card is rebuilt from the stored progress:
            // it shows the same item with its new count, or the next locked item after an unlock.
            AddUnlockStep();
            if (engine::GameObject* card = SetUpCharBoardHolder()) {
                place(card, glm::vec2(0.0f));
            } else {
                setActive(freeGemObject, true);
                // The button comes back if a new day has begun since the gems were taken.
                setActive(gemWatchButton, !GemsTakenToday());
                place(freeGemObject, glm::vec2(0.0f));
            }
        },
        // The text as the game has always shown it.
        [] { KTMsgBox::Show(kAdvertFailedTitle, "Somethign went wrong with the advert, please try again later."); });
}
