#include "autoplay/AutoplayRun.h"

#include <cmath>

#include "autoplay/Autopilot.h"
#include "autoplay/Errands.h"
#include "game/profile/GameClock.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/RenderTemplates.h"
#include "engine/ui/UiSystem.h"
#include "engine/core/Time.h"
#include "game/GameSceneInventory.h"
#include "game/foundation/BootScene.h"
#include "game/ui/IMenu.h"
#include "game/screens/MenuDailyReward.h"
#include "game/ui/MenuDeath.h"
#include "game/ui/MenuMain.h"
#include "game/ui/MenuMain2.h"
#include "game/ui/MenuPause.h"
#include "game/ui/MenuPlay.h"
#include "game/ui/MenuResurrection.h"
#include "game/ui/NMenuManager.h"
#include "game/screens/MenuMysteryCard.h"
#include "platform/core/PlatformSettings.h"
#include "support/ScreenDriver.h"
#include "game/profile/GameData.h"
#include "game/profile/MissionSet.h"
#include "game/rider/GamePlayer.h"
#include "game/track/MainScene.h"
#include "game/track/KTTile.h"
#include "game/track/csVelmor.h"
#include "game/track/stCell.h"

// The headless engine: scripted touches instead of a screen, the silent audio device. The
// pilot steers and the driver taps the screens through the same input.
struct AutoplayRun::Host {
    explicit Host(int fps) : watch(1.0f / static_cast<float>(fps)), errands(driver, fps) {}
    engine::ScriptedInput input;
    ScreenDriver driver{input};
    engine::AudioSystem audioSystem;
    Autopilot pilot{input};
    RunWatch watch;
    Errands errands;
};

namespace {
// The end of a run shows its result screens above the end-of-run screen: at most four.
constexpr int kResultScreens = 4;
}  // namespace

AutoplayRun::AutoplayRun(const AutoplayOptions& options, double bootSeconds)
    : options_(options), host_(std::make_unique<Host>(options.fps)) {
    engine::Engine::reset();
    engine::Engine& e = engine::Engine::get();
    engine::Random::initState(options.seed);
    ScreenDriver::frameSeconds = 1.0f / static_cast<float>(options.fps);
    host_->driver.Install();
    e.addSystem(&host_->audioSystem, engine::AudioSystem::kOrder);
    e.addSystem(&host_->watch, RunWatch::kOrder);
    engine::RenderTemplates::registerTypes();
    engine::AudioTemplates::registerTypes();
    MainScene::RegisterTemplateTypes();
    // The runner's start-up on the data folder's own platform.json, with every service
    // answering at the start of the next frame so the boot costs a few frames, not seconds.
    BootScene::InitialiseProcess(false);
    // The game's calendar on a clock of its own: a fixed first day, on by the game time
    // stepped and a day each time the player comes back, so dailies and weeks come round the
    // same way on any day the autoplay runs.
    const DateTime firstDay(2026, 1, 5, 18, 0, 0);
    const RunWatch* watch = &host_->watch;
    const int* days = &days_;
    GameClock::SetSource([firstDay, watch, days] {
        return firstDay + TimeSpan::FromDays(*days) + TimeSpan::FromSeconds(watch->gameSeconds());
    });
    platform::PlatformSettings settings = platform::PlatformSettings::get();
    settings.callbackDelaySeconds = 0;
    settings.ads.loadSeconds = 0;
    settings.ads.showSeconds = 0;
    settings.analytics.fetchDelaySeconds = 0;
    settings.consent.answerSeconds = 0;
    platform::PlatformSettings::set(settings);
    GameSceneInventory::RegisterAll();
    engine::SceneManager::loadScene(BootScene::kName);
    ScreenDriver::FramesUntil([] { return NMenuManager::Manager && NMenuManager::Manager->Top(); }, Frames(bootSeconds));
}

const RunWatch& AutoplayRun::watch() const { return host_->watch; }

// Whole frames of the run's rate for a span of game time: every wait is in seconds, so it
// is as long at any --fps.
int AutoplayRun::Frames(double seconds) const { return static_cast<int>(std::ceil(seconds * options_.fps)); }

std::string AutoplayRun::WhereItStopped() const {
    const IMenu* top = NMenuManager::Manager ? NMenuManager::Manager->Top() : nullptr;
    std::string where = "stopped in scene '" + engine::SceneManager::activeSceneName() + "'";
    if (top) where += " on " + std::string(top->MenuName());
    if (!host_->driver.LastError().empty()) where += ": " + host_->driver.LastError();
    return where;
}

AutoplayRun::~AutoplayRun() {
    engine::PlayerPrefs::save();
    engine::Engine& e = engine::Engine::get();
    host_->driver.Uninstall();
    e.removeSystem(&host_->audioSystem);
    e.removeSystem(&host_->watch);
    GameClock::SetSource(nullptr);
}

// A number for one choice of this run, fixed by the seed, the run and what it is for.
uint32_t AutoplayRun::Roll(uint32_t salt) const {
    uint32_t x = (options_.seed * 2654435761u) ^ (static_cast<uint32_t>(runIndex_) * 40503u) ^ (salt * 2246822519u);
    x ^= x >> 15;
    x *= 0x2c1b3c6dU;
    x ^= x >> 12;
    return x;
}

bool AutoplayRun::StartFromTheMenus(int runIndex) {
    NMenuManager* menus = NMenuManager::Manager;
    if (!menus) return false;
    ScreenDriver& driver = host_->driver;
    // A run that ran out of time is left as the pause screen's home leaves it.
    if (menus->Top() == menus->playMenu) {
        if (GamePlayer::instance) GamePlayer::instance->KillPlayer(true, nullptr, false);
        menus->EndGame();
        menus->DisplayMainMenu();
        driver.Frames(1);
    }
    IMenu* top = menus->Top();
    if (top == menus->deathMenu) {
        // The tally, any box it raised answered, then "No thanks" to bring in the bottom bar.
        MenuDeath* death = menus->deathMenu;
        if (!driver.FramesUntil([death] { return death->TallyDone(); }, Frames(10.0)) || !host_->errands.CloseOverlays() ||
            !driver.Tap(top, "ScorePanel/Scale/NoThanks"))
            return false;
        driver.Frames(Frames(MenuDeath::kSlideSeconds) + 2);
        return host_->errands.FromTheEndOfRun(Roll(1));
    }
    if (top == menus->dailyRewardMenu) {
        // The first main menu of a day opens the day's reward, which only claiming closes.
        if (!driver.Tap(top, "Card/Claim") || !driver.Tap(top, "ClaimPanel/Collect") || !driver.Tap(top, "Card/Close"))
            return false;
        top = menus->Top();
    }
    // The first showing of a menu loads for six seconds and takes no tap meanwhile; its buttons
    // then slide in.
    const int slideIn = Frames(IMenu::TweenPositionTime) + 2;
    const int loading = Frames(MenuMain::FakeLoadingSeconds + 1);
    if (top == menus->mainMenu) {
        MenuMain* first = menus->mainMenu;
        if (!driver.FramesUntil([first] { return !first->Loading(); }, loading)) return false;
        driver.Frames(slideIn);
        return driver.Tap(top, runIndex % 2 == 0 ? "Boy" : "Girl");
    }
    if (top == menus->mainMenu2) return host_->errands.FromTheMainMenu(Roll(2));
    return false;
}

void AutoplayRun::CloseResultScreens() {
    NMenuManager* menus = NMenuManager::Manager;
    if (!menus) return;
    ScreenDriver& driver = host_->driver;
    for (int i = 0; i < kResultScreens && menus->Top() && menus->Top() != menus->deathMenu; ++i) {
        if (menus->Top() == menus->mysteryCarMenu) {
            const IMenu* card = menus->mysteryCarMenu;
            host_->errands.PlayMysteryCard();
            if (menus->Top() == card) break;
            continue;
        }
        if (!driver.ContinueResultScreen(menus->Top())) break;
    }
}

AutoplayResult AutoplayRun::Play(int runIndex) {
    Begin(runIndex);
    while (Frame()) {
    }
    return Finish();
}

void AutoplayRun::Begin(int runIndex) {
    current_ = AutoplayResult{};
    current_.run = runIndex;
    current_.seed = options_.seed;
    runIndex_ = runIndex;
    offers_ = 0;
    pausedOnce_ = false;
    maxFrames_ = 0;
    boostsOffered_ = false;
    // The player comes back the next day after every second run.
    if (runIndex > 0 && runIndex % 2 == 0) ++days_;
    host_->watch.StartRun();
    host_->pilot.Reset();
    if (GamePlayer::instance) GamePlayer::instance->lastCrash = GamePlayer::Crash{};
    if (!csVelmor::Instance || !StartFromTheMenus(runIndex) || GameData::GameState != GameState::Playing) {
        current_.ended = "no run started: " + WhereItStopped();
        return;
    }
    current_.started = true;
    gesturesBefore_ = host_->pilot.gestures();
    maxFrames_ = static_cast<long>(std::ceil(options_.maxSeconds * options_.fps));
    current_.ended = "time limit";
}

bool AutoplayRun::Frame() {
    if (current_.frames >= maxFrames_) return false;
    AnswerReviveOffer();
    UseStartOfRunBoosts();
    PauseAndResumeOnce();
    if (GameData::GameState == GameState::Death) return EndedByDeath();
    host_->pilot.Think(1.0f / static_cast<float>(options_.fps));
    engine::Engine::get().step(1.0f / static_cast<float>(options_.fps));
    ++current_.frames;
    if (GameData::GameState == GameState::Death) return EndedByDeath();
    return current_.frames < maxFrames_;
}

// The revive offer after a crash: the free revive is always taken (the first offer on a
// device has nothing else); otherwise a rule of the seed, the run and the offer's number
// takes the gems when they cover the price or lets the offer pass, so runs stay repeatable.
void AutoplayRun::AnswerReviveOffer() {
    NMenuManager* menus = NMenuManager::Manager;
    MenuResurrection* offer = menus ? menus->resurrectionMenu : nullptr;
    if (!offer || menus->Top() != offer || !offer->showing) return;
    const uint32_t roll = (options_.seed * 2654435761u) ^ (static_cast<uint32_t>(runIndex_) * 40503u) ^
                          (static_cast<uint32_t>(++offers_) * 2246822519u);
    const auto shown = [&](const char* path) {
        engine::GameObject* o = ScreenDriver::Control(offer, path);
        return o && o->activeInHierarchy();
    };
    const char* choice = "declined";
    const char* path = "Card/Skip";
    if (shown("Card/Free")) {
        choice = "free";
        path = "Card/Free";
    } else if ((roll >> 7) % 2 == 0 && shown("Card/SaveMe")) {
        choice = "gems";
        path = "Card/SaveMe";
    }
    engine::Log::info(std::string("autoplay: revive offer ") + std::to_string(offers_) + " " + choice);
    current_.revives += (current_.revives.empty() ? "" : ">") + std::string(choice);
    const uint64_t before = engine::Time::frameCount();
    host_->driver.Tap(offer, path, 0);
    current_.frames += static_cast<long>(engine::Time::frameCount() - before);
}

// Once a run: asked for (--pause-at), the HUD's pause button and resume at once, as a player
// who looks away; otherwise one run in three pauses 20 s in and looks at the options from
// the pause screen before resuming.
void AutoplayRun::PauseAndResumeOnce() {
    NMenuManager* menus = NMenuManager::Manager;
    const bool asked = options_.pauseAt > 0;
    const double at = asked ? options_.pauseAt : (Roll(3) % 3 == 0 ? 20.0 : 0.0);
    if (pausedOnce_ || at <= 0 || !menus || menus->Top() != menus->playMenu ||
        GameData::GameState != GameState::Playing || current_.frames < static_cast<long>(at * options_.fps))
        return;
    engine::GameObject* button = ScreenDriver::Control(menus->playMenu, "Pause");
    if (!button || !button->activeInHierarchy()) return;
    pausedOnce_ = true;
    const uint64_t before = engine::Time::frameCount();
    bool paused = false;
    if (asked) {
        host_->driver.Tap(menus->playMenu, "Pause", 2);
        paused = menus->Top() == menus->pauseMenu;
        if (paused) host_->driver.Tap(menus->pauseMenu, "Card/Resume", 2);
    } else {
        paused = host_->errands.PauseWithOptions();
    }
    if (paused) current_.pauses += 1;
    else
        engine::Log::error("autoplay: the pause did not open: " + host_->driver.LastError());
    current_.frames += static_cast<long>(engine::Time::frameCount() - before);
}

// The boosts offered as the run starts, once their buttons are up.
void AutoplayRun::UseStartOfRunBoosts() {
    NMenuManager* menus = NMenuManager::Manager;
    if (boostsOffered_ || !menus || menus->Top() != menus->playMenu || GameData::GameState != GameState::Playing) return;
    engine::GameObject* button = ScreenDriver::Control(menus->playMenu, "SuperBoost");
    if (!button || !button->activeInHierarchy()) return;
    boostsOffered_ = true;
    const uint64_t before = engine::Time::frameCount();
    host_->errands.StartOfRunBoosts(Roll(4));
    current_.frames += static_cast<long>(engine::Time::frameCount() - before);
}

bool AutoplayRun::EndedByDeath() {
    current_.ended = "death";
    return false;
}

AutoplayResult AutoplayRun::Finish() {
    AutoplayResult r = current_;
    r.seconds = static_cast<double>(r.frames) / options_.fps;
    r.distance = GameData::DistanceThisRun;
    r.score = static_cast<int>(GameData::ScoreThisRun);
    r.coins = GameData::CoinsCollectedOnRun;
    r.gestures = host_->pilot.gestures() - gesturesBefore_;
    const GamePlayer* rider = GamePlayer::instance;
    if (r.ended == "death" && rider) {
        r.hit = rider->lastCrash.obstacle;
        r.tile = rider->lastCrash.tile;
    } else if (GameData::PlayerCurrentCell && GameData::PlayerCurrentCell->tileDefinition) {
        r.tile = GameData::PlayerCurrentCell->tileDefinition->Name;
    }
    // Down to the end-of-run screen, where the next run starts.
    if (r.ended == "death") CloseResultScreens();
    const RunWatch& watch = host_->watch;
    for (int kind = 0; kind < RunWatch::kKinds; ++kind) r.powerups[static_cast<size_t>(kind)] = watch.count(kind);
    r.letters = watch.count(RunWatch::Letter);
    r.mysteryBoxes = watch.count(RunWatch::Box);
    r.screens = watch.screens();
    r.missionSet = MissionSet::MissionSetIndex() + 1;
    return r;
}
