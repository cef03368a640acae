#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::registerScene("boot", [] { GameObject::create("bootThing"); });
        SceneManager::registerScene("main", [] { GameObject::create("mainThing"); });
    }
};

struct Loader : ComponentT<Loader> {
    void update() override {
        if (Time::frameCount() == 2) SceneManager::loadScene("main");
    }
};
}  // namespace

TEST_F(SceneTest, LoadingSwapsSceneObjectsAndKeepsPersistentOnes) {
    ASSERT_TRUE(SceneManager::loadScene("boot"));
    GameObject* keeper = GameObject::create("keeper");
    GameObject::create("keeperChild", &keeper->transform());
    GameObject::dontDestroyOnLoad(keeper);
    keeper->addComponent<Loader>();
    frames(1);
    EXPECT_NE(GameObject::find("bootThing"), nullptr);
    frames(1);  // the load asked for inside the frame happens at its end
    EXPECT_EQ(SceneManager::activeSceneName(), "main");
    EXPECT_EQ(GameObject::find("bootThing"), nullptr);
    EXPECT_NE(GameObject::find("mainThing"), nullptr);
    EXPECT_NE(GameObject::find("keeperChild"), nullptr);
    EXPECT_FALSE(SceneManager::loadScene("nowhere"));
}

TEST_F(SceneTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::loadScene("boot");
    auto op = SceneManager::loadSceneAsync("main");
    ASSERT_NE(op, nullptr);
    op->setAllowSceneActivation(false);
    float last = -1;
    for (int i = 0; i < SceneManager::kBackgroundLoadFrames + 5; ++i) {
        frames(1);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::find("bootThing"), nullptr);
    op->setAllowSceneActivation(true);
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::find("mainThing"), nullptr);
    EXPECT_EQ(SceneManager::loadSceneAsync("nowhere"), nullptr);
}
