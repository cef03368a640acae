/*
 * Drives the pool through its static calls, using a fixture that builds one owner object and two
 * templates for each test. A copy leaves through Create, returns through Recycle and is found
 * again by a later Create; the tests follow that loop by comparing handles, active flags and
 * transforms. Ordinary destruction is checked only after the engine has stepped a frame, while
 * destroyImmediate is checked at once. The manager pointer and the engine are static state, so
 * both are reset before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/PoolingManager.h"

class PoolingManagerTest : public ::testing::Test {
protected:
    // The owner is made after both resets, so the static Manager pointer names this test's
    // component; the first test asserts that before it relies on it. The sink goes in last, which
    // keeps messages from this setup out of log_.
    void SetUp() override {
        engine::Engine::reset();
        PoolingManager::Reset();
        owner_ = engine::GameObject::create("PoolingManager");
        owner_->addComponent<PoolingManager>();
        bus_ = MakeTemplate("Bus");
        taxi_ = MakeTemplate("Taxi");
        engine::Log::addSink(&log_);
    }
    // The log was given the address of a fixture member, so the sink has to be taken out before
    // the fixture is destroyed.
    void TearDown() override {
        engine::Log::removeSink(&log_);
        engine::Engine::reset();
        PoolingManager::Reset();
    }
    // The child exists so that a test can look for it in a copy. The tree is finished before it is
    // marked as an asset, and the template itself is never handed out, only copies of it.
    static engine::GameObject* MakeTemplate(const char* name) {
        engine::GameObject* t = engine::GameObject::create(name);
        engine::GameObject::create("Wheel", &t->transform());
        t->markAsAsset();
        return t;
    }
    engine::GameObject* owner_ = nullptr;
    engine::GameObject* bus_ = nullptr;
    engine::GameObject* taxi_ = nullptr;
    engine::CaptureSink log_;
};

TEST_F(PoolingManagerTest, FirstCreateMakesAPooledActivePlacedCopy) {
    ASSERT_EQ(PoolingManager::Manager, owner_->getComponent<PoolingManager>());
    const glm::quat yaw = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    KTManagedGameObject* h = PoolingManager::Create(bus_, {1, 2, 3}, yaw);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->gameObject(), nullptr);
    EXPECT_NE(h->gameObject(), bus_);
    EXPECT_TRUE(h->activeInScene());
    EXPECT_TRUE(h->gameObject()->activeInHierarchy());
    EXPECT_EQ(h->prefab(), bus_);
    EXPECT_EQ(h->transform()->parent(), &owner_->transform());
    EXPECT_EQ(h->transform()->position(), glm::vec3(1, 2, 3));
    // Two unit quaternions for the same rotation have a dot product of 1, so this allows for
    // rounding where the position check above is exact.
    EXPECT_NEAR(glm::dot(h->transform()->rotation(), yaw), 1.0f, 1e-5f);
    EXPECT_NE(h->transform()->find("Wheel"), nullptr);  // the whole tree is copied
    EXPECT_EQ(PoolingManager::Manager->PoolFor(bus_)->Objects.size(), 1u);
    // Looking up a template that was never used gives null and does not make an empty pool.
    EXPECT_EQ(PoolingManager::Manager->PoolFor(taxi_), nullptr);

    // Recycle and create again: the same handle and copy come back.
    engine::GameObject* copy = h->gameObject();
    PoolingManager::Recycle(h);
    EXPECT_FALSE(h->activeInScene());
    EXPECT_FALSE(copy->activeSelf());
    // Position and rotation can be left out. The size staying at 1 further down shows that the
    // idle copy was reused and nothing was added.
    KTManagedGameObject* again = PoolingManager::Create(bus_);
    EXPECT_EQ(again, h);
    EXPECT_EQ(again->gameObject(), copy);
    EXPECT_EQ(PoolingManager::Manager->PoolFor(bus_)->Objects.size(), 1u);
}

TEST_F(PoolingManagerTest, ReuseTakesTheOldestIdleCopy) {
    KTManagedGameObject* first = PoolingManager::Create(bus_);
    KTManagedGameObject* second = PoolingManager::Create(bus_);
    ASSERT_NE(first, second);
    EXPECT_EQ(PoolingManager::Manager->PoolFor(bus_)->Objects.size(), 2u);

    PoolingManager::Recycle(second);
    EXPECT_EQ(PoolingManager::Create(bus_), second);  // the first is still out

    // The copies go back as second, then first, yet first comes out first. Age is counted from
    // creation, not from the time of return.
    PoolingManager::Recycle(second);
    PoolingManager::Recycle(first);
    EXPECT_EQ(PoolingManager::Create(bus_), first);
    EXPECT_EQ(PoolingManager::Create(bus_), second);
    // All out: the pool grows by one.
    KTManagedGameObject* third = PoolingManager::Create(bus_);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(PoolingManager::Manager->PoolFor(bus_)->Objects.size(), 3u);
    // Pools are per template.
    KTManagedGameObject* taxi = PoolingManager::Create(taxi_);
    EXPECT_EQ(taxi->prefab(), taxi_);
    // One pool for the bus with three copies, and one for the taxi with a single copy.
    EXPECT_EQ(PoolingManager::Manager->PoolCount(), 2u);
}

TEST_F(PoolingManagerTest, IsOneInPool) {
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(bus_));  // never used
    EXPECT_EQ(PoolingManager::Manager->PoolCount(), 0u);  // and asking made nothing
    KTManagedGameObject* a = PoolingManager::Create(bus_);
    KTManagedGameObject* b = PoolingManager::Create(bus_);
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(bus_));  // all handed out
    PoolingManager::Recycle(b);
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus_));
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(taxi_));
    // From here both copies are idle, b since the earlier call, so getting a back at the end again
    // depends on creation order.
    PoolingManager::Recycle(a);
    PoolingManager::Recycle(a);  // recycling an idle copy again changes nothing
    EXPECT_FALSE(a->activeInScene());
    EXPECT_EQ(PoolingManager::Create(bus_), a);
}

TEST_F(PoolingManagerTest, RecycledCopyKeepsItsStateUntilHandedOutAgain) {
    KTManagedGameObject* h = PoolingManager::Create(bus_, {5, 0, 40});
    h->transform()->setLocalScale({2, 2, 2});
    h->SetName("Bus (lane 2)");
    PoolingManager::Recycle(h);
    // Recycle leaves the transform alone, and the frame stepped next shows that nothing moves the
    // copy later either.
    EXPECT_EQ(h->transform()->position(), glm::vec3(5, 0, 40));
    engine::Engine::get().step(1.0f / 60);
    EXPECT_EQ(h->transform()->position(), glm::vec3(5, 0, 40));
    // Create writes the position of a reused copy but not its scale or name. A caller that changes
    // those has to put them back itself, or the next user of the copy inherits them. The result is
    // ignored because h already stands for the only copy.
    PoolingManager::Create(bus_, {0, 0, 80});
    EXPECT_EQ(h->transform()->position(), glm::vec3(0, 0, 80));
    EXPECT_EQ(h->transform()->localScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(h->name(), "Bus (lane 2)");
}

TEST_F(PoolingManagerTest, RecyclingACopyByItsObjectGoesThroughItsHandle) {
    KTManagedGameObject* h = PoolingManager::Create(bus_);
    engine::GameObject* copy = h->gameObject();
    // This overload takes the object and not the handle. The frame stepped afterwards gives a
    // delayed destruction time to happen, so the checks below cannot pass too early.
    PoolingManager::Recycle(copy);
    engine::Engine::get().step(1.0f / 60);
    // Not destroyed: back in the pool, idle, and handed out again whole.
    ASSERT_EQ(h->gameObject(), copy);
    EXPECT_FALSE(copy->isDestroyed());
    EXPECT_FALSE(h->activeInScene());
    EXPECT_TRUE(PoolingManager::GetIsOneInPool(bus_));
    KTManagedGameObject* again = PoolingManager::Create(bus_);
    EXPECT_EQ(again, h);
    EXPECT_TRUE(again->gameObject()->activeInHierarchy());

    // Objects the pool did not make are destroyed.
    engine::GameObject* target = engine::GameObject::create("Camera Lookat");
    // The id is read while the object is still alive. After the destruction the pointer must not
    // be followed, but an id can still be looked up and gives null.
    const uint64_t id = target->id();
    KTManagedGameObject lookat(target);
    EXPECT_EQ(lookat.prefab(), nullptr);
    // A handle wrapped round an object by hand has no template and reports itself as not active,
    // although nothing here switched the object off.
    EXPECT_FALSE(lookat.activeInScene());
    PoolingManager::Recycle(target);
    engine::Engine::get().step(1.0f / 60);
    EXPECT_EQ(engine::GameObject::fromId(id), nullptr);
    EXPECT_EQ(lookat.gameObject(), nullptr);
}

TEST_F(PoolingManagerTest, CopyDestroyedBehindThePoolIsNeverHandedOut) {
    KTManagedGameObject* h = PoolingManager::Create(bus_);
    // Destroys the copy without telling the pool, as other scene code might. After one frame the
    // handle answers null for its object.
    engine::GameObject::destroy(h->gameObject());
    engine::Engine::get().step(1.0f / 60);
    EXPECT_EQ(h->gameObject(), nullptr);
    PoolingManager::Recycle(h);  // the caller still gives it back; nothing breaks
    KTManagedGameObject* fresh = PoolingManager::Create(bus_);
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->gameObject(), nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
    EXPECT_TRUE(log_.contains("destroyed outside the pool"));
    // The dead entry was dropped, not kept beside the fresh one: the pool holds one entry, not
    // two.
    EXPECT_EQ(PoolingManager::Manager->PoolFor(bus_)->Objects.size(), 1u);
}

TEST_F(PoolingManagerTest, ErrorsAreClear) {
    EXPECT_EQ(PoolingManager::Create(nullptr), nullptr);
    EXPECT_TRUE(log_.contains("missing template"));
    // The casts choose the overload; a bare nullptr would fit both pointer types and not compile.
    PoolingManager::Recycle(static_cast<KTManagedGameObject*>(nullptr));
    PoolingManager::Recycle(static_cast<engine::GameObject*>(nullptr));

    // Destroying the owner clears the static pointer at once, with no frame stepped. The log is
    // then emptied so that the message checked below can only come from the Create that follows.
    engine::GameObject::destroyImmediate(owner_);
    EXPECT_EQ(PoolingManager::Manager, nullptr);
    log_.clear();
    EXPECT_EQ(PoolingManager::Create(bus_), nullptr);
    EXPECT_TRUE(log_.contains("no pool owner"));
}

// One copy is still handed out and the other is idle, so the purge is seen to reach both kinds.
TEST_F(PoolingManagerTest, PurgeDestroysEveryCopy) {
    KTManagedGameObject* a = PoolingManager::Create(bus_);
    KTManagedGameObject* b = PoolingManager::Create(taxi_);
    PoolingManager::Recycle(b);
    PoolingManager::_NUKE();
    engine::Engine::get().step(1.0f / 60);
    EXPECT_EQ(PoolingManager::Manager->PoolCount(), 0u);
    EXPECT_EQ(a->gameObject(), nullptr);  // held handles stay safe to ask
    EXPECT_EQ(b->gameObject(), nullptr);
    EXPECT_FALSE(PoolingManager::GetIsOneInPool(taxi_));
    // The next copy comes with a different handle; the purged one is not revived.
    EXPECT_NE(PoolingManager::Create(bus_), a);
}
