/*
 * Runs clips through the Animation component on objects built from JSON templates, with engine
 * frames moving the clock. The fixture registers the template types and one animatable float,
 * which has to happen before a template that names them is built. An instantiated object starts
 * its default clip by itself, and frames then move the child nodes, or component floats, that the
 * curves name by path. Further tests stop time, deactivate the object, remove a node, copy the
 * object and feed in malformed templates.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A bus whose body bobs (loop) and whose door swings open once.
const char* kBus = R"({
    "name": "Bus",
    "components": [ { "type": "Animation", "clip": "Bob", "clips": [
        { "name": "Bob", "wrapMode": "Loop",
          "curves": [ { "path": "Body", "position": [[0, 0,0,0], [0.5, 0,1,0], [1, 0,0,0]] } ] },
        { "name": "Open", "wrapMode": "Once",
          "curves": [ { "path": "Body/Door", "rotation": [[0, 0,0,0], [0.5, 0,90,0]] } ] },
        { "name": "Sink",
          "curves": [ { "path": "Body", "position": [[0, 0,-2,0], [1, 0,-2,0]] } ] } ] } ],
    "children": [ { "name": "Body", "children": [ { "name": "Door" } ] } ]
})";

// A lamp whose glow a clip drives: it brightens over half a second; the bulb cross-fades it
// back down; the shade has no glow to drive.
class Glow : public ComponentT<Glow> {
public:
    // Curves reach this field through the pointer returned by the accessor registered as
    // "Glow.level" in SetUp.
    float level = 0.25f;
};
// Both curves of Off have a single key, so each holds a constant; for the bulb that is 0. The
// Shade node exists but never gets a Glow, which brings out the warning about a missing float.
const char* kLamp = R"({
    "name": "Lamp",
    "components": [ { "type": "Animation", "clip": "On", "clips": [
        { "name": "On", "wrapMode": "ClampForever",
          "curves": [ { "path": "Bulb", "floats": { "Glow.level": [[0, 0], [0.5, 1]] } } ] },
        { "name": "Off", "wrapMode": "ClampForever",
          "curves": [ { "path": "Bulb", "floats": { "Glow.level": [[0, 0]] } },
                      { "path": "Shade", "floats": { "Glow.level": [[0, 1]] } } ] } ] } ],
    "children": [ { "name": "Bulb" }, { "name": "Shade" } ]
})";

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Animation::registerTemplateTypes();
        // Clearing the registry first leaves Glow.level as the only known property, and the
        // template error test relies on that when it expects "(known: Glow.level)".
        AnimatedProperty::reset();
        AnimatedProperty::registerFloat("Glow.level", [](GameObject& o) -> float* {
            auto* glow = o.getComponent<Glow>();
            // Null means that this object has no such float; the curve is then skipped with a
            // warning, as happens for Shade.
            return glow ? &glow->level : nullptr;
        });
    }
    GameObject* bus() {
        auto made = TemplateRegistry::instantiate(nlohmann::json::parse(kBus), "Obstacles/Bus");
        EXPECT_TRUE(made.ok()) << made.error();
        return made.ok() ? *made : nullptr;
    }
    static float bodyY(GameObject* o) { return o->transform().find("Body")->localPosition().y; }
    static float doorYaw(GameObject* o) { return o->transform().find("Body/Door")->localEulerAngles().y; }
};

}  // namespace

TEST_F(AnimationTest, DefaultClipPlaysOnItsOwnAndMovesNamedNodes) {
    GameObject* o = bus();
    auto* anim = o->getComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->isPlaying("Bob"));
    // Bob rises from 0 to 1 in half a second, so 0.25 s gives y = 0.5. The next 45 frames complete
    // one pass of 1 s and bring y back to 0.
    frames(15, 1.0f / 60.0f);  // a quarter second
    EXPECT_NEAR(bodyY(o), 0.5f, 1e-3f);
    frames(45, 1.0f / 60.0f);
    EXPECT_NEAR(bodyY(o), 0.0f, 1e-3f);
    frames(120, 1.0f / 60.0f);
    EXPECT_TRUE(anim->isPlaying("Bob"));  // a loop never ends
}

TEST_F(AnimationTest, OnceClipEndsAndCrossFadeReachesTheNewClip) {
    GameObject* o = bus();
    auto* anim = o->getComponent<Animation>();
    anim->play("Open");
    EXPECT_FALSE(anim->isPlaying("Bob"));
    // 15 frames of 0.02 s are 0.3 s of a 0.5 s swing: 0.3 / 0.5 * 90 = 54 degrees. Another 15 make
    // 0.6 s, past the end, and the door stays at 90.
    frames(15, 0.02f);
    EXPECT_TRUE(anim->isPlaying("Open"));
    EXPECT_NEAR(doorYaw(o), 54.0f, 0.5f);
    frames(15, 0.02f);
    EXPECT_FALSE(anim->isPlaying("Open"));
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_NEAR(doorYaw(o), 90.0f, 0.01f);

    anim->play("Bob");
    frames(10, 0.05f);
    // After 5 frames the fade is half done (0.25 of 0.5 s) and Bob still plays. After 11 it is
    // over at 0.55 s, so Bob has been stopped and y is Sink's constant -2. Sink lasts 1 s, so it
    // is still playing then.
    anim->crossFade("Sink", 0.5f);
    frames(5, 0.05f);
    EXPECT_TRUE(anim->isPlaying("Bob"));
    frames(6, 0.05f);
    EXPECT_FALSE(anim->isPlaying("Bob"));
    EXPECT_TRUE(anim->isPlaying("Sink"));
    EXPECT_NEAR(bodyY(o), -2.0f, 1e-3f);
}

TEST_F(AnimationTest, FollowsScaledTimeAndHoldsStillWithoutTouchingTransforms) {
    GameObject* o = bus();
    auto* anim = o->getComponent<Animation>();
    frames(15);
    Time::setTimeScale(0.0f);
    const uint64_t version = o->transform().find("Body")->worldVersion();
    const float y = bodyY(o);
    frames(30);
    EXPECT_EQ(bodyY(o), y);
    // An unchanged pose is not written: collision caches keyed on the version stay valid.
    EXPECT_EQ(o->transform().find("Body")->worldVersion(), version);
    Time::setTimeScale(1.0f);
    // The clock goes on from the 0.25 s where it was held. 0.25 + 1/6 is about 0.417 s, short of
    // the key at 0.5 s, and on that slope y is twice the time, about 0.833.
    anim->state("Bob")->setSpeed(2.0f);
    frames(5);  // a twelfth of a second at double speed: a sixth of the clip, on the way up
    EXPECT_NEAR(bodyY(o), (0.25f + 1.0f / 6.0f) * 2.0f, 1e-3f);
}

TEST_F(AnimationTest, InactiveObjectsWaitAndReplayTheirDefaultClip) {
    GameObject* o = bus();
    auto* anim = o->getComponent<Animation>();
    // Open is not the default clip and is left part way through, so the reactivation below shows
    // that Bob is started instead of Open being resumed.
    anim->play("Open");
    frames(10, 0.02f);
    // Deactivating takes the component out of the system at once, so the 30 frames that follow
    // leave the door at the yaw it had reached, about 36 degrees after 0.2 s.
    o->setActive(false);
    EXPECT_EQ(AnimationSystem::get().count(), 0u);
    const float yaw = doorYaw(o);
    frames(30, 0.02f);
    EXPECT_EQ(doorYaw(o), yaw);
    o->setActive(true);  // a pooled bus comes back bobbing
    EXPECT_TRUE(anim->isPlaying("Bob"));
}

TEST_F(AnimationTest, MissingNodesAndClipsAreReportedAndHarmless) {
    CaptureSink sink;
    Log::addSink(&sink);
    GameObject* o = bus();
    auto* anim = o->getComponent<Animation>();
    GameObject::destroy(&o->transform().find("Body/Door")->gameObject());
    // A frame runs between the destroy and the play, so the door is gone by the time Open starts.
    frames(1);
    anim->play("Open");  // its node is gone: nothing to move, nothing breaks
    frames(40, 0.02f);
    EXPECT_TRUE(sink.contains("'Bus' has no node 'Body/Door'"));
    o->setActive(false);  // coming back from the pool says it no more
    o->setActive(true);
    frames(2);
    EXPECT_FALSE(anim->play("Fly"));
    EXPECT_FALSE(anim->play("Fly"));
    // One warning is for the missing node and one for "Fly": neither the reactivation nor the
    // second play of the same name adds another.
    EXPECT_EQ(sink.count(LogLevel::Warning), 2u);
    Log::removeSink(&sink);
}

TEST_F(AnimationTest, SampleAndCopiesOwnTheirClips) {
    GameObject* first = bus();
    GameObject* copy = GameObject::instantiate(*first);
    GameObject::destroyImmediate(first);  // the copy keeps the clips alive
    auto* anim = copy->getComponent<Animation>();
    anim->stop();
    // sample() poses the transforms straight away, with no frame run in between: half of the 0.5 s
    // swing is 45 degrees. The default clip was stopped first, so it has no part in the pose.
    ASSERT_TRUE(anim->sample("Open", 0.25f));
    EXPECT_NEAR(doorYaw(copy), 45.0f, 0.01f);
    EXPECT_FLOAT_EQ(anim->state("Open")->length(), 0.5f);
}

// A clip's float curve drives the named float of its node's component, blends in a
// cross-fade, poses on a sample, and passes over a node without the component with one word.
TEST_F(AnimationTest, FloatCurvesDriveAComponentsFloat) {
    CaptureSink sink;
    Log::addSink(&sink);
    auto made = TemplateRegistry::instantiate(nlohmann::json::parse(kLamp), "Props/Lamp");
    ASSERT_TRUE(made.ok()) << made.error();
    GameObject* lamp = *made;
    // The Glow is added before the first frame, so the float is there when On is first applied.
    Glow* glow = lamp->transform().find("Bulb")->gameObject().addComponent<Glow>();
    auto* anim = lamp->getComponent<Animation>();
    frames(15);  // a quarter second
    EXPECT_NEAR(glow->level, 0.5f, 1e-3f);
    frames(30);
    EXPECT_NEAR(glow->level, 1.0f, 1e-3f);
    // On is clamped at 1 by now and Off holds 0, so half way through the fade the level is 1 * 0.5
    // + 0 * 0.5 = 0.5.
    anim->crossFade("Off", 0.5f);
    frames(15);
    EXPECT_NEAR(glow->level, 0.5f, 0.02f) << "half way through the fade";
    frames(30);
    EXPECT_NEAR(glow->level, 0.0f, 1e-3f);
    anim->stop();
    // The level was 0 before this call, so the 0.25 (0.125 s of a 0.5 s rise) can only come from
    // the sample.
    ASSERT_TRUE(anim->sample("On", 0.125f));
    EXPECT_NEAR(glow->level, 0.25f, 1e-3f);
    EXPECT_TRUE(sink.contains("'Lamp' has no Glow.level on 'Shade'"));
    EXPECT_EQ(sink.count(LogLevel::Warning), 1u);
    Log::removeSink(&sink);
}

TEST_F(AnimationTest, TemplateErrorsNameTheField) {
    struct Case {
        const char* component;
        const char* error;
    };
    // Each error is a fragment of the full message, chosen to show which clip, curve, field or key
    // was refused. The fourth case, for instance, has a key of three numbers where time, x, y and
    // z are needed.
    const Case cases[] = {
        {R"({"type": "Animation", "clip": "Run"})", "field 'clip': no clip named 'Run'"},
        {R"({"type": "Animation", "clips": [{"name": "Run", "wrapMode": "Sometimes"}]})", "field 'wrapMode' must be"},
        {R"({"type": "Animation", "clips": [{"wrapMode": "Loop"}]})", "a clip needs a 'name'"},
        {R"({"type": "Animation", "clips": [{"name": "Run", "curves": [{"path": "Body", "position": [[0, 1, 2]]}]}]})",
         "clip 'Run': curves[0]: field 'position' key 0 must be [time, x, y, z]"},
        {R"({"type": "Animation", "clips": [{"name": "Run", "curves": [{"rotation": [[-1, 0, 0, 0]]}]}]})",
         "time 0 or more"},
        {R"({"type": "Animation", "playAutomatically": "yes"})", "field 'playAutomatically' must be true or false"},
        {R"({"type": "Animation", "clips": [{"name": "Run", "curves": [{"floats": {"Glow.hue": [[0, 1]]}}]}]})",
         "clip 'Run': curves[0]: field 'floats': no component float 'Glow.hue' can be animated (known: Glow.level)"},
        {R"({"type": "Animation", "clips": [{"name": "Run", "curves": [{"floats": {"Glow.level": [[0, 1, 2]]}}]}]})",
         "field 'floats' 'Glow.level' must be a list of [time, value]"},
        {R"({"type": "Animation", "clips": [{"name": "Run", "curves": [{"floats": [[0, 1]]}]}]})",
         "field 'floats' must map property names"},
    };
    for (const Case& c : cases) {
        // The component is spliced into an otherwise plain template, so a failure comes from the
        // component alone. The message must also carry the name passed to build().
        auto json = nlohmann::json::parse(std::string(R"({"name": "Rider", "components": [)") + c.component + "]}");
        auto made = TemplateRegistry::build(json, "Riders/Rider");
        ASSERT_FALSE(made.ok()) << c.component;
        EXPECT_NE(made.error().find("Riders/Rider"), std::string::npos) << made.error();
        EXPECT_NE(made.error().find(c.error), std::string::npos) << made.error();
    }
}
