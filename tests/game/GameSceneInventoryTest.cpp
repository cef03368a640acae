// The game scene as the runner builds it holds every object a run needs, each with the
// component the rest of the game reaches it through, and comes up without an error.
#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/foundation/PoolingManager.h"
#include "game/rider/AnimationSpeedController.h"
#include "game/rider/BoostHelicopter.h"
#include "game/rider/RunStarter.h"
#include "game/track/Clouds.h"
#include "game/track/GameCoinManager.h"
#include "game/track/KTSegmentLoader.h"
#include "game/track/KTTileLoader.h"
#include "game/ui/IMenu.h"
#include "game/ui/MenuFlags.h"
#include "game/ui/NMenuManager.h"
#include "game/ui/TopBar.h"

namespace {

using engine::GameObject;

// Compares the loaded game scene with a table of the objects it must hold. A row names an object,
// tests it for a component and, where a static pointer exists, tests that the pointer leads to
// that very component. MainSceneHoldings() builds the table and ExpectHoldings() finds the objects
// by name and runs the tests, so a scene has to be loaded first. The two tests apply the same
// table to the menu scene and the run scene, then let half a second pass and check the game state
// and the error log.
struct Holding {
    const char* object;
    // Used only in failure messages, so it may be a description such as "its rivals" instead of a
    // type name.
    const char* component;
    std::function<bool(GameObject&)> has;
    // The static the rest of the game reaches it through, where it has one.
    std::function<bool(GameObject&)> reached = nullptr;
};

template <typename T>
std::function<bool(GameObject&)> Has() {
    return [](GameObject& o) { return o.getComponent<T>() != nullptr; };
}
// Holds a reference to the static, so its value is read when the check runs, not when the row is
// made. Pass the static variable itself: a pointer returned by value from a call would be gone by
// then.
template <typename T>
std::function<bool(GameObject&)> Is(T* const& instance) {
    // The null test matters: with an unset static and a missing component, both sides would be
    // null and compare equal.
    return [&instance](GameObject& o) { return instance && instance == o.getComponent<T>(); };
}

// The screen rows keep a bare character pointer from row.menu, so the names in the flag table must
// outlive the returned vector and end in a null character.
std::vector<Holding> MainSceneHoldings() {
    std::vector<Holding> holdings = {
        {"NMenuManager", "NMenuManager", Has<NMenuManager>(), Is(NMenuManager::Manager)},
        {"TopBar", "TopBar", Has<TopBar>()},
        {"Main Camera", "Camera", Has<engine::Camera>()},
        {"Main Camera", "csSmoothFollow", Has<csSmoothFollow>()},
        {"PoolingManager", "PoolingManager", Has<PoolingManager>()},
        {"LevelData", "KTTileLoader", Has<KTTileLoader>()},
        {"LevelData", "KTSegmentLoader", Has<KTSegmentLoader>()},
        {"GameCoinManager", "GameCoinManager", Has<GameCoinManager>(), Is(GameCoinManager::Instance)},
        {"Clouds", "Clouds", Has<Clouds>(), Is(Clouds::m_Instance)},
        {"Rider", "GamePlayer", Has<GamePlayer>(), Is(GamePlayer::instance)},
        {"csVelmor", "csVelmor", Has<csVelmor>(), Is(csVelmor::Instance)},
        {"InputManager", "InputManager", Has<InputManager>(), Is(InputManager::Instance)},
        {"BoostHelicopter", "BoostHelicopter", Has<BoostHelicopter>()},
        {"AnimationSpeedController", "AnimationSpeedController", Has<AnimationSpeedController>()},
        {"GameAudioController", "GameAudioController", Has<GameAudioController>(), Is(GameAudioController::Instance)},
        {"AudioManager", "AudioManager", Has<AudioManager>(), Is(AudioManager::Manager)},
        {"KTMsgBox", "KTMsgBox", Has<KTMsgBox>(), Is(KTMsgBox::instance)},
        {"NotificationController", "NotificationController", Has<NotificationController>()},
        {"DailyTaskManager", "DailyTaskManager", Has<DailyTaskManager>(), Is(DailyTaskManager::Manager)},
        {"DailyTaskManager", "the letter template",
         [](GameObject& o) { auto* d = o.getComponent<DailyTaskManager>(); return d && d->LetterPrefab; }},
        {"LeaderboardController", "LeaderboardController", Has<LeaderboardController>(), Is(LeaderboardController::instance)},
        {"LeaderboardController", "its rivals",
         [](GameObject& o) { auto* l = o.getComponent<LeaderboardController>(); return l && !l->dataList.empty(); }},
        {"CharacterData", "CharacterData", Has<CharacterData>(), Is(CharacterData::instance)},
        {"HoverboardData", "HoverboardData", Has<HoverboardData>(), Is(HoverboardData::instance)},
        {"MissionBadges", "MissionBadges", Has<MissionBadges>(), Is(MissionBadges::Instance)},
    };
    // Every screen of the flag table, on an object of its name.
    for (const MenuFlags& row : MenuFlags::Table())
        holdings.push_back({row.menu.data(), "IMenu", [name = row.menu](GameObject& o) {
                                // Looked up through the IMenu base, so one check serves all screen
                                // classes. Comparing the name catches an object that carries some
                                // other screen.
                                auto* menu = o.getComponent<IMenu>();
                                return menu && menu->MenuName() == name;
                            }});
    return holdings;
}

class GameSceneInventoryTest : public GameSceneFixture {
protected:
    // A missing object ends the walk through the table, but ASSERT returns only from this helper,
    // so the calling test carries on.
    void ExpectHoldings() {
        for (const Holding& h : MainSceneHoldings()) {
            GameObject* object = GameObject::find(h.object);
            ASSERT_NE(object, nullptr) << "no object \"" << h.object << "\"";
            EXPECT_TRUE(h.has(*object)) << h.object << " has no " << h.component;
            // Rows without a static leave this empty, and calling an empty std::function would
            // throw.
            if (h.reached) {
                EXPECT_TRUE(h.reached(*object)) << h.component << " on " << h.object << " is not the one the game reaches";
            }
        }
    }
};

}  // namespace

TEST_F(GameSceneInventoryTest, MainHoldsEveryObjectOfARunAndComesUpClean) {
    LoadScene(GameSceneInventory::kMainScene);
    ExpectHoldings();
    EXPECT_EQ(GameObject::find("RunStarter"), nullptr) << "\"main\" waits for the play button";
    // 30 frames of 1/60 s are half a second, on top of the first frame LoadScene() ran. With no
    // input the state must still be the main menu.
    Frames(30, 1 / 60.0f);
    EXPECT_TRUE(csVelmor::Instance->StartedUp());
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    // The message quotes the last captured line, and the emptiness test is needed because back()
    // on an empty list is undefined.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << (log.lines().empty() ? "" : log.lines().back().text);
}

// RunStarter is what sets this scene apart from "main": with it present, the same half second
// without input has to end in Playing.
TEST_F(GameSceneInventoryTest, MainRunIsTheSameSceneWithARunUnderWay) {
    LoadScene(GameSceneInventory::kRunScene);
    ExpectHoldings();
    ASSERT_NE(GameObject::find("RunStarter"), nullptr);
    Frames(30, 1 / 60.0f);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << (log.lines().empty() ? "" : log.lines().back().text);
}
