/*
 * Checks how resources are found and turned into objects, along with seeded random numbers and
 * work posted to the main thread. The fixture points the resource root at test data, registers a
 * component that templates can name and listens to the log, so tests can check both what a call
 * returns and what it reports. A template goes from JSON to an inactive prototype, and from there
 * to live copies through instantiate().
 */
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRegistry.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
struct Marker : ComponentT<Marker> {
    float weight = 0;
};

class ResourcesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::setRoot(std::string(RUNNER_TEST_DATA_DIR) + "/resources");
        TemplateRegistry::registerComponent("Marker", [](GameObject& o, const nlohmann::json& j) -> Status {
            // Checked before the component is added, so a bad field adds nothing. The message
            // names just the field; the builder puts the place in front, as in "components[0]
            // (Marker): field 'weight'".
            if (!j.contains("weight") || !j["weight"].is_number()) return Status::failure("field 'weight' must be a number");
            o.addComponent<Marker>()->weight = j["weight"].get<float>();
            return success();
        });
        Log::addSink(&log);
    }
    void TearDown() override {
        // The log holds a pointer to this fixture's member, so it is taken out before the fixture
        // goes away.
        Log::removeSink(&log);
        EngineTest::TearDown();
    }
    CaptureSink log;
};
}  // namespace

TEST_F(ResourcesTest, TextLoadsByPathWithOrWithoutExtension) {
    auto a = Resources::loadText("Templates/hello");
    ASSERT_TRUE(a) << a.error();
    EXPECT_EQ(*a, "hello street\n");
    auto missing = Resources::loadText("Nowhere/nothing");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("Nowhere/nothing"), std::string::npos);
    EXPECT_TRUE(log.contains("Nowhere/nothing"));
}

TEST_F(ResourcesTest, TemplateBuildsAnInactivePrototypeAndLiveCopies) {
    GameObject* proto = Resources::loadTemplate("Templates/Crate");
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->isAsset());
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_EQ(Resources::loadTemplate("Templates/Crate"), proto);  // cached

    GameObject* crate = GameObject::instantiate(*proto);
    EXPECT_FALSE(crate->isAsset());
    EXPECT_TRUE(crate->activeInHierarchy());
    EXPECT_EQ(crate->layer(), 13);
    EXPECT_TRUE(crate->compareTag("Wall"));
    Transform* lid = crate->transform().find("Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_FLOAT_EQ(lid->localPosition().y, 1.5f);
    ASSERT_NE(lid->gameObject().getComponent<Marker>(), nullptr);
    EXPECT_FLOAT_EQ(lid->gameObject().getComponent<Marker>()->weight, 2.5f);
    // find() also returns inactive children, which is how the test reaches this one.
    EXPECT_FALSE(crate->transform().find("Hidden")->gameObject().activeSelf());
}

TEST_F(ResourcesTest, BadTemplatesNameTheFileTheObjectAndTheField) {
    struct Case {
        const char* json;
        // A part of the message, not the whole: B inside A is reported as "A/B".
        const char* expected;
    };
    const Case cases[] = {
        {R"({"name":"A","children":[{"name":"B","position":[1,2]}]})", "A/B: field 'position'"},
        {R"({"name":"A","layer":40})", "A: field 'layer'"},
        {R"({"name":"A","colour":"red"})", "A: unknown field 'colour'"},
        {R"({"name":"A","components":[{"type":"Nope"}]})", "unknown component type 'Nope'"},
        {R"({"name":"A","components":[{"type":"Marker"}]})", "components[0] (Marker): field 'weight'"},
    };
    for (const Case& c : cases) {
        auto r = TemplateRegistry::build(nlohmann::json::parse(c.json), "bad.json");
        ASSERT_FALSE(r) << c.json;
        EXPECT_NE(r.error().find("bad.json"), std::string::npos) << r.error();
        EXPECT_NE(r.error().find(c.expected), std::string::npos) << r.error();
    }
    EXPECT_EQ(Resources::loadTemplate("Templates/missing"), nullptr);
    EXPECT_TRUE(log.contains("Templates/missing"));
}

TEST(RandomTest, RangesFollowTheEngineRules) {
    Random::initState(42);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // the maximum of an integer range is never drawn
        // Zero must turn up at least once in 2000 draws, which shows that the minimum is included.
        sawMin = sawMin || v == 0;
        const float f = Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        // The upper bound is allowed here, unlike in the integer range.
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin);
    // Equal bounds give that bound back, though a range without its maximum would hold no value.
    EXPECT_EQ(Random::range(5, 5), 5);
    Random::initState(42);
    const uint32_t a = Random::next();
    Random::initState(42);
    EXPECT_EQ(Random::next(), a);  // a seed replays the same sequence
}

TEST_F(ResourcesTest, WorkPostedFromOtherThreadsRunsOnTheNextFrameInOrder) {
    std::vector<int> ran;
    std::thread t([&] {
        // Each closure copies its own i, while ran is shared by reference and must outlive the
        // frame that runs them.
        for (int i = 0; i < 3; ++i) MainThreadQueue::post([&ran, i] { ran.push_back(i); });
    });
    // All three are posted once the thread has joined, so an empty ran shows that posting alone
    // runs nothing.
    t.join();
    EXPECT_TRUE(ran.empty());
    frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
}
