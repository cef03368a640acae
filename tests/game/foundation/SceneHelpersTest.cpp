/*
 * Tests helpers that act on live scene objects or on screen and device settings: tweens, single
 * instances, the debug buffer, small transform and mesh helpers, and scale factors. Time moves
 * only when Frames steps the engine, 0.1 s a step by default, so the progress of a tween is known
 * at each check. Much of what the helpers read is static, so the fixture clears it around a test.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "game/foundation/DeviceProfiles.h"
#include "game/foundation/DrawingSettings.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/foundation/GenericExtensions.h"
#include "game/foundation/KTDebug.h"
#include "game/foundation/KTUtility.h"
#include "game/foundation/Singleton.h"
#include "platform/device/DeviceInfo.h"

// Passes a line straight to KTDebug::AddLog, so the buffer can be filled without going through the
// logging calls.
class KTDebugTestAccess {
public:
    static void AddLog(KTDebug& d, std::string s) { d.AddLog(std::move(s)); }
};

namespace {
// A minimal component for the singleton test. Its type is local to these tests, so no other code
// shares the static instance of Singleton<Marker>.
struct Marker : engine::ComponentT<Marker> {
    int value = 0;
};
}  // namespace

class SceneHelpersTest : public ::testing::Test {
protected:
    // The static instance holders are cleared together with the engine, so a test does not begin
    // with a pointer to an object of the one before.
    void SetUp() override {
        engine::Engine::reset();
        Singleton<Marker>::Reset();
        KTDebug::Reset();
        engine::Log::addSink(&log_);
    }
    // The screen size, the DPI values and the drawing factors outlive the engine reset, so they
    // are put back one by one for later tests.
    void TearDown() override {
        engine::Log::removeSink(&log_);
        engine::Engine::reset();
        engine::Screen::reset();
        platform::DeviceInfo::reset();
        DrawingSettings::Reset();
    }
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(dt);
    }
    engine::CaptureSink log_;
};

TEST_F(SceneHelpersTest, PositionTweenEasesToItsTarget) {
    engine::GameObject* panel = engine::GameObject::create("Panel");
    panel->transform().setLocalPosition({0, 0, 0});
    KTUtility::TweenPositionEaseInOut(panel, 1.0f, {100, 0, 0});
    auto* tween = panel->getComponent<engine::ui::TweenPosition>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->method(), engine::ui::Tweener::Method::EaseInOut);
    // A linear move would have covered 20 of the 100 units by now. The easing is symmetric, so it
    // meets the linear move at half time, where 50 is expected.
    Frames(2);  // 0.2 s: eased, so behind a linear move
    const float x02 = panel->transform().localPosition().x;
    EXPECT_GT(x02, 0.0f);
    EXPECT_LT(x02, 20.0f);
    Frames(3);  // 0.5 s: half way
    EXPECT_NEAR(panel->transform().localPosition().x, 50.0f, 1e-3f);
    // Five more frames would make up the full second. The sixth is spare, so rounding in the
    // summed steps cannot leave the tween just short of its end.
    Frames(6);
    EXPECT_EQ(panel->transform().localPosition(), glm::vec3(100, 0, 0));
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(SceneHelpersTest, ScaleAndAnchoredTweensRestartFromWhereTheyStand) {
    engine::GameObject* button = engine::GameObject::create("Button");
    KTUtility::TweenScaleEaseInOut(button, 1.0f, {2, 2, 2});
    KTUtility::TweenPositionEaseInOut(button, 1.0f, {0, 10, 0});
    Frames(5);
    // The scale tween is redirected half way through and now has 0.5 s to run. The position tween
    // is not touched: its 5 + 6 frames make 1.1 s, enough to finish its own second.
    KTUtility::TweenScaleEaseInOut(button, 0.5f, {0, 0, 0});  // turn back mid-way
    Frames(6);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(0));
    EXPECT_EQ(button->transform().localPosition(), glm::vec3(0, 10, 0));  // the other kind ran on
    EXPECT_EQ(button->getComponent<engine::ui::TweenScale>()->method(), engine::ui::Tweener::Method::EaseInOut);

    // Menus keep moving whatever the game's time scale.
    engine::Time::setTimeScale(0.0f);
    KTUtility::TweenScaleEaseInOut(button, 0.3f, {1, 1, 1});
    Frames(4);
    EXPECT_EQ(button->transform().localScale(), glm::vec3(1));
    engine::Time::setTimeScale(1.0f);

    engine::GameObject* screen = engine::GameObject::create("Screen");
    // The tween moves the anchored position, which belongs to a RectTransform, so the object is
    // given one first.
    auto* rect = screen->addComponent<engine::ui::RectTransform>();
    KTUtility::TweenAnchoredPositionEaseInOut(screen, 0.4f, {-640, 0});
    EXPECT_EQ(screen->getComponent<engine::ui::TweenAnchoredPosition>()->method(),
              engine::ui::Tweener::Method::EaseInOut);
    Frames(5);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-640, 0));

    // A null object is logged under the helper's name and otherwise ignored.
    KTUtility::TweenPositionEaseInOut(nullptr, 1.0f, {});
    EXPECT_TRUE(log_.contains("TweenPositionEaseInOut on no object"));
}

TEST_F(SceneHelpersTest, SingletonFindsOrMakesTheInstance) {
    engine::GameObject* holder = engine::GameObject::create("Holder");
    Marker* placed = holder->addComponent<Marker>();
    EXPECT_EQ(Singleton<Marker>::Instance(), placed);
    // An instance placed in the scene is found without any message; the warning is kept for the
    // case where one has to be made.
    EXPECT_FALSE(log_.contains("was needed"));

    // The object is gone at once, so the next call must notice that the instance it returned
    // before no longer exists and must not hand out the old pointer.
    engine::GameObject::destroyImmediate(holder);
    Marker* made = Singleton<Marker>::Instance();  // the old one is gone: one is made
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->gameObject().id(), 0u);
    EXPECT_TRUE(log_.contains("was needed in the scene, but there is none, so one was created"));
    EXPECT_TRUE(log_.contains("Marker"));
    EXPECT_EQ(Singleton<Marker>::Instance(), made);
}

TEST_F(SceneHelpersTest, DebugInstanceAndBuffer) {
    KTDebug* d = KTDebug::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(KTDebug::Instance(), d);
    for (int i = 0; i < 60; ++i) KTDebugTestAccess::AddLog(*d, "line " + std::to_string(i));
    ASSERT_EQ(d->LogList().size(), 50u);
    EXPECT_EQ(d->LogList().front(), "line 10");
    EXPECT_EQ(d->LogList().back(), "line 59");
    // From here d must not be used. The next call makes a new instance, and the buffer went with
    // the old one.
    engine::GameObject::destroyImmediate(&d->gameObject());
    EXPECT_NE(KTDebug::Instance(), nullptr);
    EXPECT_TRUE(KTDebug::Instance()->LogList().empty());
}

TEST_F(SceneHelpersTest, SmallSceneHelpers) {
    engine::GameObject* a = engine::GameObject::create("Seat");
    const glm::quat q = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    ExtensionMethods::SetLocalPositionAndRotation(a->transform(), {1, 2, 3}, q);
    EXPECT_EQ(a->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_NEAR(glm::dot(a->transform().localRotation(), q), 1.0f, 1e-6f);

    engine::GameObject* copy = KTUtility::Instantiate(*a);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 2, 3));

    // Random indices cover the list, from the seeded engine source.
    const std::vector<int> rivals(5);
    // A fixed seed makes the draws repeatable. With 500 draws over 5 indices about 100 fall on
    // each, so a floor of 50 leaves room for chance but catches an index that is rarely drawn.
    engine::Random::initState(7);
    std::vector<int> seen(5, 0);
    for (int i = 0; i < 500; ++i) ++seen[size_t(GenericExtensions::RandomIndex(rivals))];
    for (int n : seen) EXPECT_GT(n, 50);
    engine::Random::initState(7);
    const int first = GenericExtensions::RandomIndex(rivals);
    engine::Random::initState(7);
    EXPECT_EQ(GenericExtensions::RandomIndex(rivals), first);

    auto mesh = KTUtility::CreatePlaneMesh(2.0f);
    EXPECT_EQ(mesh->name(), "Scripted_Plane_New_Mesh");
    ASSERT_EQ(mesh->vertices().size(), 4u);
    // With size 2 the right edge runs from this corner up to (2, 2), so the side is 4. The texture
    // coordinate v is 1 at the bottom.
    EXPECT_EQ(mesh->vertices()[1].position, glm::vec3(2, -2, 0.01f));
    EXPECT_EQ(mesh->vertices()[1].uv, glm::vec2(0, 1));
    // Two triangles share the diagonal from corner 0 to corner 2, so four vertices are enough for
    // six indices.
    EXPECT_EQ(mesh->indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh->triangleCount(), 2u);
}

TEST_F(SceneHelpersTest, ScreenAndDpiComeFromTheEngineUnlessSet) {
    engine::Screen::setSize(1080, 1920);
    DrawingSettings::DetectDimensions();
    // The width gives 1080 / 640 = 1.6875, while the height would give 1920 / 960 = 2.
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), 1.6875f);
    engine::Screen::reset();  // the headless default, 540 x 960
    DrawingSettings::DetectDimensions();
    // 540 / 640 = 0.84375, and the height of 960 gives exactly 1. The dimensions are detected
    // again because the screen size has changed.
    EXPECT_FLOAT_EQ(DrawingSettings::WidthMultiplier(), 0.84375f);
    EXPECT_FLOAT_EQ(DrawingSettings::HeightMultiplier(), 1.0f);

    // A DPI set on the device would hide the screen's value, so it is cleared before the screen's
    // own 160 is checked.
    platform::DeviceInfo::reset();
    engine::Screen::setDpi(160.0f);
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), 160.0f);
    platform::DeviceInfo::setScreenDpi(320.0f);  // platform.json wins over the screen
    EXPECT_FLOAT_EQ(DeviceProfiles::GetDeviceDPI(), 320.0f);
}
