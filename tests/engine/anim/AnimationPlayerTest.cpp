/*
 * Drives an AnimationPlayer by hand, without a scene: slide() builds straight-line clips along x,
 * and Rig stands in for the component that owns the player. A step advances the clock, hands the
 * player a pose seeded with the node's present x, and takes x back only if the player wrote a
 * position. Since x carries over between steps, it shows what the node keeps after a clip stops. A
 * clip has to be added, and so bound, before it can be played.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// A clip that moves node "" along x from `from` to `to` over `length` seconds.
std::shared_ptr<const AnimationClip> slide(const char* name, WrapMode mode, float from, float to, float length = 1.0f) {
    auto clip = std::make_shared<AnimationClip>(name, mode);
    clip->addPositionKey("", 0.0f, {from, 0, 0});
    clip->addPositionKey("", length, {to, 0, 0});
    return clip;
}

struct Rig {
    AnimationPlayer player{"Rider"};
    std::array<AnimationClip::Pose, 1> poses{};
    float x = 0.0f;  // the node's own position, as the scene holds it

    void add(std::shared_ptr<const AnimationClip> clip) {
        player.addClip(std::move(clip));
        // Binding is repeated after each added clip, so that a later clip gets its nodes resolved
        // too. The resolver knows one node, index 0 for the empty path, and answers -1 for other
        // paths.
        player.bind(1, [](std::string_view path) { return path.empty() ? 0 : -1; });
    }
    // One frame: advance and apply, as the Animation component does.
    void step(float dt) {
        player.update(dt);
        // A fresh pose keeps a hasPosition left from the last step from passing for a new write.
        // It is seeded with x because a clip below full weight blends with the node's own
        // position.
        poses[0] = AnimationClip::Pose{};
        poses[0].position.x = x;
        player.evaluate(poses);
        if (poses[0].hasPosition) x = poses[0].position.x;
    }
    void run(float seconds, float dt = 0.1f) {
        // Sums of 0.1f are inexact, so the bound sits slightly under the target: 0.5 s takes five
        // steps (t = 0 to 0.4), where rounding could otherwise add a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += dt) step(dt);
    }
};

}  // namespace

TEST(AnimationPlayer, OnceEndsOnItsLastPoseAndStopsPlaying) {
    Rig rig;
    rig.add(slide("Jump", WrapMode::Once, 0, 10));
    ASSERT_TRUE(rig.player.play("Jump"));
    rig.run(0.5f);
    EXPECT_TRUE(rig.player.isPlaying("Jump"));
    EXPECT_NEAR(rig.x, 5.0f, 1e-4f);
    rig.run(0.5f);
    EXPECT_FALSE(rig.player.isPlaying("Jump"));
    EXPECT_FALSE(rig.player.isPlaying());
    EXPECT_NEAR(rig.x, 10.0f, 1e-4f);  // the end pose was applied before it stopped
    EXPECT_EQ(rig.player.state("Jump")->time(), 0.0f);  // and it is rewound
    rig.run(0.5f);
    EXPECT_NEAR(rig.x, 10.0f, 1e-4f);  // a stopped clip leaves the node where it was
}

TEST(AnimationPlayer, WrapModesTable) {
    struct Case {
        WrapMode mode;
        float after;  // seconds played of a 1 s clip from 0 to 10
        float x;
        bool playing;
    };
    // x is ten times the clip time left after wrapping. Loop at 10.2 s has 0.2 s left after ten
    // passes, so x = 2; PingPong at 1.5 s reads the clip at 2 - 1.5 = 0.5 s, so x = 5. Clamp and
    // ClampForever both leave x at 10 and differ only in whether the clip still counts as playing.
    const Case cases[] = {
        {WrapMode::Loop, 2.5f, 5.0f, true},
        {WrapMode::Loop, 10.2f, 2.0f, true},
        {WrapMode::PingPong, 0.7f, 7.0f, true},
        {WrapMode::PingPong, 1.5f, 5.0f, true},   // on the way back
        {WrapMode::PingPong, 2.0f, 0.0f, true},   // back at the start
        {WrapMode::PingPong, 2.3f, 3.0f, true},   // and out again
        {WrapMode::ClampForever, 5.0f, 10.0f, true},
        {WrapMode::Clamp, 5.0f, 10.0f, false},
        {WrapMode::Default, 5.0f, 10.0f, false},  // a clip that says Default plays once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.after);
        Rig rig;
        rig.add(slide("Move", c.mode, 0, 10));
        rig.player.play("Move");
        rig.run(c.after);
        EXPECT_NEAR(rig.x, c.x, 1e-3f);
        EXPECT_EQ(rig.player.isPlaying("Move"), c.playing);
    }
}

TEST(AnimationPlayer, CrossFadeBlendsThenReachesTheNewClip) {
    Rig rig;
    rig.add(slide("Run", WrapMode::Loop, 0, 0));     // holds x = 0
    rig.add(slide("Slide", WrapMode::Loop, 8, 8));   // holds x = 8
    rig.player.play("Run");
    rig.run(0.5f);
    // Both clips hold a constant x, so their loop phase cannot matter and x shows the fade weight
    // alone: 0.2 s into 0.4 s gives 0 * 0.5 + 8 * 0.5 = 4.
    ASSERT_TRUE(rig.player.crossFade("Slide", 0.4f));
    rig.run(0.2f);
    EXPECT_NEAR(rig.x, 4.0f, 1e-3f);  // half way through the fade
    EXPECT_TRUE(rig.player.isPlaying("Run"));
    rig.run(0.2f);
    EXPECT_NEAR(rig.x, 8.0f, 1e-3f);
    EXPECT_FALSE(rig.player.isPlaying("Run"));  // what was faded out is stopped
    EXPECT_TRUE(rig.player.isPlaying("Slide"));
    EXPECT_FLOAT_EQ(rig.player.state("Slide")->weight(), 1.0f);
}

TEST(AnimationPlayer, FadingInFromNothingStartsFromTheNodesOwnPose) {
    Rig rig;
    rig.x = 2.0f;
    rig.add(slide("Wave", WrapMode::Loop, 6, 6));
    rig.player.crossFade("Wave", 1.0f);
    // Just one step is taken, because a second would blend from the x this one wrote (3), no
    // longer from 2.
    rig.step(0.25f);
    EXPECT_NEAR(rig.x, 2.0f + (6.0f - 2.0f) * 0.25f, 1e-3f);
}

TEST(AnimationPlayer, PlayRestartsOnlyAfterRewindAndStopsOthers) {
    Rig rig;
    rig.add(slide("Left", WrapMode::Once, 0, 10));
    rig.add(slide("Right", WrapMode::Once, 0, -10));
    rig.player.play("Left");
    rig.run(0.5f);
    rig.player.play("Left");  // already playing: carries on
    rig.step(0.1f);
    EXPECT_NEAR(rig.x, 6.0f, 1e-3f);
    // A rewind moves the clock to 0 without stopping the clip, so the next 0.1 s lands on x = 1
    // instead of going on from 6.
    rig.player.rewind("Left");
    rig.step(0.1f);
    EXPECT_NEAR(rig.x, 1.0f, 1e-3f);
    rig.player.play("Right");
    EXPECT_FALSE(rig.player.isPlaying("Left"));
    EXPECT_EQ(rig.player.state("Left")->time(), 0.0f);
}

TEST(AnimationPlayer, SpeedScalesTheClock) {
    Rig rig;
    rig.add(slide("Jump", WrapMode::Once, 0, 10));
    rig.player.play("Jump");
    // 0.3 s at double speed is 0.6 s of clip, so x = 6. The clock stays there while the speed is
    // 0, and the last 0.4 s at normal speed brings it to 1.0, where the clip ends.
    rig.player.state("Jump")->setSpeed(2.0f);
    rig.run(0.3f);
    EXPECT_NEAR(rig.x, 6.0f, 1e-3f);
    rig.player.state("Jump")->setSpeed(0.0f);  // held, still playing
    rig.run(1.0f);
    EXPECT_NEAR(rig.x, 6.0f, 1e-3f);
    EXPECT_TRUE(rig.player.isPlaying());
    rig.player.state("Jump")->setSpeed(1.0f);
    rig.run(0.4f);
    EXPECT_FALSE(rig.player.isPlaying());
}

TEST(AnimationPlayer, QueuedClipsFollowWhatIsPlaying) {
    Rig rig;
    rig.add(slide("Land", WrapMode::Once, 0, 10));
    rig.add(slide("Run", WrapMode::Loop, 20, 20));
    rig.player.play("Land");
    rig.player.playQueued("Run");
    rig.run(0.5f);
    EXPECT_FALSE(rig.player.isPlaying("Run"));
    // The total is now 1.1 s, a step past the end of Land, so Run has started and been applied. It
    // holds x = 20, so its exact starting moment does not affect the check.
    rig.run(0.6f);
    EXPECT_TRUE(rig.player.isPlaying("Run"));
    EXPECT_NEAR(rig.x, 20.0f, 1e-3f);

    // Queued with a fade: it begins that long before the end.
    Rig fade;
    fade.add(slide("Land", WrapMode::Once, 0, 10));
    fade.add(slide("Run", WrapMode::Loop, 20, 20));
    fade.player.play("Land");
    // Land lasts 1 s, so a 0.3 s fade starts around 0.7 s: Run is still waiting at 0.6 s, and at
    // 0.8 s both clips play.
    fade.player.crossFadeQueued("Run", 0.3f);
    fade.run(0.6f);
    EXPECT_FALSE(fade.player.isPlaying("Run"));
    fade.run(0.2f);
    EXPECT_TRUE(fade.player.isPlaying("Run"));
    EXPECT_TRUE(fade.player.isPlaying("Land"));
}

TEST(AnimationPlayer, UnknownClipIsLoggedOnceAndPlaysNothing) {
    CaptureSink sink;
    Log::addSink(&sink);
    Rig rig;
    rig.add(slide("Run", WrapMode::Loop, 0, 10));
    rig.player.play("Run");
    EXPECT_FALSE(rig.player.play("Hb_Fast"));
    // The second request for the same missing name fails too but logs nothing, hence one warning
    // for two calls.
    EXPECT_FALSE(rig.player.crossFade("Hb_Fast"));
    EXPECT_FALSE(rig.player.isPlaying("Hb_Fast"));
    EXPECT_TRUE(rig.player.isPlaying("Run"));  // nothing was stopped for it
    EXPECT_EQ(sink.count(LogLevel::Warning), 1u);
    EXPECT_TRUE(sink.contains("'Rider' has no clip named 'Hb_Fast'"));
    Log::removeSink(&sink);
}

TEST(AnimationPlayer, SampleAndKeyInterpolation) {
    auto clip = std::make_shared<AnimationClip>("Turn");
    // Keys given out of order are sorted.
    clip->addRotationKey("", 1.0f, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    clip->addRotationKey("", 0.0f, glm::quat(1, 0, 0, 0));
    clip->addScaleKey("", 0.0f, {1, 1, 1});
    clip->addScaleKey("", 2.0f, {3, 3, 3});
    // The length is the latest key time over all curves: rotation ends at 1 s, scale at 2 s.
    EXPECT_FLOAT_EQ(clip->length(), 2.0f);
    Rig rig;
    rig.add(clip);
    // sample() fills the poses without the clip being played. At 0.5 s the rotation is half way to
    // 90 degrees, while scale is a quarter of the way from 1 to 3, which gives 1.5.
    ASSERT_TRUE(rig.player.sample("Turn", 0.5f, rig.poses));
    EXPECT_TRUE(rig.poses[0].hasRotation);
    EXPECT_FALSE(rig.poses[0].hasPosition);
    EXPECT_NEAR(glm::degrees(glm::angle(rig.poses[0].rotation)), 45.0f, 1e-3f);
    EXPECT_NEAR(rig.poses[0].scale.x, 1.5f, 1e-4f);
    ASSERT_TRUE(rig.player.sample("Turn", 9.0f, rig.poses));  // past the end: the last keys
    EXPECT_NEAR(glm::degrees(glm::angle(rig.poses[0].rotation)), 90.0f, 1e-3f);
    EXPECT_NEAR(rig.poses[0].scale.x, 3.0f, 1e-4f);
}
