#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/core/WindowOverlay.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class WindowOverlayTest : public EngineTest {
protected:
    // What the player's tap on a button of the overlay does.
    static void tap(const char* path) {
        GameObject* root = GameObject::find(platform::WindowOverlay::kObjectName);
        ASSERT_NE(root, nullptr);
        Transform* t = root->transform().find(path);
        ASSERT_NE(t, nullptr) << path;
        t->gameObject().getComponent<ui::Button>()->onClick.invoke();
    }
    platform::WindowOverlay overlay;
};
}  // namespace

TEST_F(WindowOverlayTest, RewardedAdvertPaysOnlyWhenItsCountdownHasRunOut) {
    for (bool waitToEnd : {false, true}) {
        std::vector<bool> heard;
        overlay.presentAdvert(platform::AdvertKind::Rewarded, 1.0, [&](bool watched) { heard.push_back(watched); });
        frames(waitToEnd ? 70 : 20);
        tap("Panel/Close");
        frames(1);
        EXPECT_EQ(heard, std::vector<bool>{waitToEnd});
        EXPECT_EQ(GameObject::find(platform::WindowOverlay::kObjectName), nullptr);  // gone after the answer
    }
}

TEST_F(WindowOverlayTest, ConsentFormAnswersOnce) {
    std::vector<bool> heard;
    overlay.presentConsentForm([&](bool accepted) { heard.push_back(accepted); });
    frames(2);
    tap("Panel/Decline");
    frames(1);
    EXPECT_EQ(heard, std::vector<bool>{false});
}
