// Tweens: easing curves at fixed times, zero durations jumping to the end, restarts from the
// current value, finished callbacks, and menus moving while the game is paused.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTest.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Starts tweens with the static begin functions, steps frames of fixed length and compares the
// object with values worked out by hand. begin hands back the tweener, which can still be adjusted
// before the next frame; tests that change its end points by hand call play() to run it again with
// them. Half-way checks stop at half the frame count, and end checks step past the duration so
// that rounding in the summed frame times cannot leave a tween short.
class Tweens : public UiTest {};

TEST(TweenEasing, CurvesAtFixedTimes) {
    using M = Tweener::Method;
    struct Case {
        M method;
        float t, expected;
    };
    // Ease-out follows a quarter sine wave, so at 0.5 it has covered about 0.707 of the way;
    // ease-in is its mirror image, 1 - 0.707 = 0.293.
    const float s = std::sin(0.25f * 3.14159265f);  // sin 45 degrees
    // Ease-in-out is t - sin(2 pi t) / (2 pi), which at 0.25 gives 0.25 - 0.159 = 0.091. The
    // linear case at 1.5 shows that times past the end are clamped to 1.
    const Case cases[] = {
        {M::Linear, 0.25f, 0.25f},   {M::Linear, 1.0f, 1.0f},     {M::EaseOut, 0.5f, s},
        {M::EaseOut, 1.0f, 1.0f},    {M::EaseIn, 0.5f, 1.0f - s}, {M::EaseIn, 0.0f, 0.0f},
        {M::EaseInOut, 0.5f, 0.5f},  {M::EaseInOut, 0.25f, 0.25f - 1.0f / (2.0f * 3.14159265f)},
        {M::EaseInOut, 1.0f, 1.0f},  {M::EaseInOut, 0.0f, 0.0f},  {M::Linear, 1.5f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Tweener::ease(c.method, c.t), c.expected, 1e-5f) << int(c.method) << " at " << c.t;
    // Ease-in-out is slow at both ends and never runs backwards.
    float previous = 0;
    for (int i = 1; i <= 20; ++i) {
        float v = Tweener::ease(M::EaseInOut, float(i) / 20);
        EXPECT_GE(v, previous);
        previous = v;
    }
    // The curve gives about 0.0065 here, far behind linear.
    EXPECT_LT(Tweener::ease(M::EaseInOut, 0.1f), 0.1f);
}

TEST_F(Tweens, AnchoredPositionSlideReachesTheTargetAndReportsOnce) {
    RectTransform* panel = rect("panel", {-1000, 0}, {100, 100});
    auto* t = TweenAnchoredPosition::begin(panel->gameObject(), 0.4f, {0, 0});
    t->setMethod(Tweener::Method::EaseInOut);
    int finished = 0, once = 0;
    t->onFinished.addListener([&] { ++finished; });
    t->whenFinished([&] { ++once; });
    frames(12, 0.4f / 24);  // half way
    EXPECT_NEAR(panel->anchoredPosition().x, -500, 1.0f);
    EXPECT_TRUE(t->isPlaying());
    // Twelve and thirteen make 25 steps of a 24th, one more than the duration needs.
    frames(13, 0.4f / 24);
    // Compared exactly: the last step must land on the target itself, not merely close to it.
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(0, 0));
    EXPECT_FALSE(t->isPlaying());
    EXPECT_FALSE(t->enabled());
    // Further frames would expose a callback that fires again after the end.
    frames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(once, 1);
}

TEST_F(Tweens, ZeroOrNegativeDurationJumpsAtOnceAndStillFinishes) {
    RectTransform* panel = rect("panel", {300, 0}, {100, 100});
    for (float d : {0.0f, -1.0f}) {
        // Moved away again on each pass, so the second jump cannot pass on the first one's result.
        panel->setAnchoredPosition({300, 0});
        auto* t = TweenAnchoredPosition::begin(panel->gameObject(), d, {10, 20});
        EXPECT_EQ(panel->anchoredPosition(), glm::vec2(10, 20));
        EXPECT_FALSE(t->enabled());
        // The follow-up of a slide added after an instant one still runs, at once.
        bool ran = false;
        t->whenFinished([&] { ran = true; });
        EXPECT_TRUE(ran);
    }
    // Every kind jumps the same way.
    GameObject& go = panel->gameObject();
    auto* img = go.addComponent<Image>();
    TweenScale::begin(go, 0, {2, 2, 1});
    TweenRotation::begin(go, 0, {0, 0, 90});
    TweenAlpha::begin(go, 0, 0.25f);
    TweenPosition::begin(go, 0, {5, 6, 0});
    EXPECT_EQ(go.transform().localScale(), glm::vec3(2, 2, 1));
    EXPECT_NEAR(go.transform().localEulerAngles().z, 90, 1e-3f);
    EXPECT_FLOAT_EQ(img->alpha(), 0.25f);
    EXPECT_EQ(go.transform().localPosition(), glm::vec3(5, 6, 0));
    // Comes after the alpha check because it writes the whole colour, alpha included, and would
    // overwrite the 0.25.
    TweenColor::begin(go, 0, {1, 0, 0, 1});
    EXPECT_EQ(img->color(), glm::vec4(1, 0, 0, 1));
}

TEST_F(Tweens, RestartCarriesOnFromWhereTheObjectStands) {
    RectTransform* panel = rect("panel", {0, 0}, {100, 100});
    auto* first = TweenAnchoredPosition::begin(panel->gameObject(), 1.0f, {100, 0});
    frames(30, 1.0f / 60);
    float mid = panel->anchoredPosition().x;
    EXPECT_NEAR(mid, 50, 1.0f);
    auto* second = TweenAnchoredPosition::begin(panel->gameObject(), 1.0f, {-100, 0});
    EXPECT_EQ(first, second);  // one tweener per kind and object
    // The new run starts from the present value, not from the old start or target, so the panel
    // does not jump.
    EXPECT_EQ(second->from, glm::vec2(mid, 0));
    frames(1, 1.0f / 60);
    // One frame covers a sixtieth of the remaining way: from 50 that is -150 / 60, so about 47.5.
    EXPECT_NEAR(panel->anchoredPosition().x, mid + (-100 - mid) / 60.0f, 0.01f);
    // A follow-up queued on the first slide runs when the replacement ends.
    int done = 0;
    second->whenFinished([&] { ++done; });
    frames(70, 1.0f / 60);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(-100, 0));
}

TEST_F(Tweens, MenusMoveWhileTheGameIsPausedUnlessAskedNotTo) {
    RectTransform* a = rect("a", {0, 0}, {10, 10});
    RectTransform* b = rect("b", {0, 0}, {10, 10});
    Time::setTimeScale(0);
    TweenScale::begin(a->gameObject(), 0.5f, {0, 0, 0});
    auto* scaled = TweenScale::begin(b->gameObject(), 0.5f, {0, 0, 0});
    // This tween now counts scaled time, which stands still at scale 0, so its object keeps its
    // full size.
    scaled->setIgnoreTimeScale(false);
    frames(40);
    EXPECT_EQ(a->transform().localScale(), glm::vec3(0));
    EXPECT_EQ(b->transform().localScale(), glm::vec3(1));
    // The time scale is global state and has to be put back for whatever runs next.
    Time::setTimeScale(1);
}

TEST_F(Tweens, RotationTurnsTheShortWayUnlessAskedToSpin) {
    RectTransform* rt = rect("camera", {0, 0}, {10, 10});
    Transform& t = rt->transform();
    t.setLocalEulerAngles({-10, 0, 0});  // reads back as 350
    TweenRotation::begin(rt->gameObject(), 1.0f, {-20, 0, 0});
    frames(30);
    glm::vec3 e = t.localEulerAngles();
    EXPECT_NEAR(e.x, 345, 0.5f);  // half way: -15, not a swing through 180
    frames(40);
    EXPECT_NEAR(t.localEulerAngles().x, 340, 1e-3f);

    t.setLocalEulerAngles({0, 0, 0});
    auto* spin = TweenRotation::begin(rt->gameObject(), 1.0f, {0, 0, 360});
    // 0 and 360 degrees are the same orientation, so the short way would not turn at all.
    // Interpolating each angle separately passes through 180.
    spin->perAxis = true;
    spin->from = {0, 0, 0};
    spin->play();
    frames(30);
    EXPECT_NEAR(t.localEulerAngles().z, 180, 0.5f);
}

TEST_F(Tweens, DelayHoldsTheStartAndAlphaFadesAPanelGroup) {
    RectTransform* panel = rect("panel", {0, 0}, {10, 10});
    auto* t = TweenAnchoredPosition::begin(panel->gameObject(), 0.5f, {0, 0});
    t->setDelay(0.5f);
    // begin was given the place where the panel already stands; the real target is set here and
    // play() starts the run again with it.
    t->to = {100, 0};
    t->play();
    // One frame short of the half-second delay, so the panel must not have moved.
    frames(29);
    EXPECT_EQ(panel->anchoredPosition().x, 0);
    frames(45);
    EXPECT_EQ(panel->anchoredPosition().x, 100);

    // With a canvas group the whole panel fades, not the first graphic found.
    auto* group = panel->gameObject().addComponent<CanvasGroup>();
    auto* image = panel->gameObject().addComponent<Image>();
    TweenAlpha::begin(panel->gameObject(), 1.0f, 0.0f);
    frames(30);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f);
    // The image must stay opaque: if it faded along with its group, the two alphas would multiply.
    EXPECT_EQ(image->alpha(), 1.0f);
}

}  // namespace
