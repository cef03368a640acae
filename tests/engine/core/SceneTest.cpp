/*
 * Checks what survives a scene load and when the load takes place. Two scenes are registered as
 * functions that each create one named object, so finding that name tells which scene is in. A
 * load asked for outside a frame happens at once, one asked for in an update waits for the end of
 * that frame, and a background load waits for permission to activate.
 */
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

// Takes another root with it when it goes, as an editor view takes the models it placed.
struct TakesItsModel : ComponentT<TakesItsModel> {
    // An id and not a pointer: fromId gives null once the model is gone, so onDestroy works
    // whichever of the two goes first.
    uint64_t model = 0;
    // Counts the onDestroy calls in a variable of the test. It must be set before the object goes,
    // as onDestroy writes through it unchecked.
    int* gone = nullptr;
    void onDestroy() override {
        if (GameObject* m = GameObject::fromId(model)) GameObject::destroyImmediate(m);
        ++*gone;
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
    // Just the root is marked; its child is kept through it.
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
    // Runs five frames past the length of the load, so the checks after the loop see a load that
    // is held back and not one still under way. Starting last at -1 lets a first progress of 0
    // pass.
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

// The sanitizer build sees the fault this guards against: the unload walked roots it had
// listed before one of them freed another.
TEST_F(SceneTest, AnObjectGoingWithTheSceneMayTakeAnotherRootWithIt) {
    ASSERT_TRUE(SceneManager::loadScene("boot"));
    int gone = 0;
    auto* owner = GameObject::create("owner")->addComponent<TakesItsModel>();
    owner->gone = &gone;
    // The owner takes the middle one of three, so there is a root on either side of the one that
    // vanishes during the unload.
    for (int i = 0; i < 3; ++i) GameObject::create("model" + std::to_string(i));
    owner->model = GameObject::find("model1")->id();
    ASSERT_TRUE(SceneManager::loadScene("main"));
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(GameObject::find("model0"), nullptr);
    EXPECT_EQ(GameObject::find("model1"), nullptr);
    EXPECT_EQ(GameObject::find("model2"), nullptr);
    EXPECT_NE(GameObject::find("mainThing"), nullptr);
}
