#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "platform/core/WindowOverlay.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class WindowOverlayTest : public EngineTest {
protected:
    static ui::Button* button(const char* path) {
        GameObject* root = GameObject::find(platform::WindowOverlay::kObjectName);
        Transform* t = root ? root->transform().find(path) : nullptr;
        return t ? t->gameObject().getComponent<ui::Button>() : nullptr;
    }
    // What the player's tap on a button of the overlay does.
    static void tap(const char* path) {
        ui::Button* b = button(path);
        ASSERT_NE(b, nullptr) << path;
        b->onClick.invoke();
    }
    platform::WindowOverlay overlay;
};
}  // namespace

TEST_F(WindowOverlayTest, RewardedAdvertPaysOnlyWhenItsCountdownHasRunOut) {
    for (bool waitToEnd : {false, true}) {
        std::vector<bool> heard;
        overlay.presentAdvert(platform::AdvertKind::Rewarded, 1.0, [&](bool watched) { heard.push_back(watched); });
        frames(waitToEnd ? 70 : 20);
        ui::Button* close = button("Panel/Close");
        ASSERT_NE(close, nullptr);
        close->onClick.invoke();
        close->onClick.invoke();  // a second tap on a closing advert changes nothing
        frames(1);
        EXPECT_EQ(heard, std::vector<bool>{waitToEnd});
        EXPECT_EQ(GameObject::find(platform::WindowOverlay::kObjectName), nullptr);  // gone after the answer
    }
}

// The phone gives the back key to the advert in front: it closes the advert as the button
// does, paying only once the countdown has run out, and is heard once.
TEST_F(WindowOverlayTest, TheBackKeyClosesTheAdvertLikeItsButton) {
    ScriptedInput keys;
    InputSystem input(&keys);
    Engine::get().addSystem(&input, InputSystem::kOrder);
    for (bool waitToEnd : {false, true}) {
        SCOPED_TRACE(waitToEnd ? "watched to the end" : "cut short");
        std::vector<bool> heard;
        overlay.presentAdvert(platform::AdvertKind::Rewarded, 1.0, [&](bool watched) { heard.push_back(watched); });
        frames(waitToEnd ? 70 : 20);
        keys.keyTap(KeyCode::Escape);
        keys.keyTap(KeyCode::Escape, 1);
        frames(3);
        EXPECT_EQ(heard, std::vector<bool>{waitToEnd});
        EXPECT_EQ(GameObject::find(platform::WindowOverlay::kObjectName), nullptr);
    }
    Engine::get().removeSystem(&input);
}

TEST_F(WindowOverlayTest, ConsentFormAnswersOnce) {
    std::vector<bool> heard;
    overlay.presentConsentForm([&](bool accepted) { heard.push_back(accepted); });
    frames(2);
    tap("Panel/Decline");
    frames(1);
    EXPECT_EQ(heard, std::vector<bool>{false});
}
