// The old immediate-mode control tree: rectangles scaled to the screen and anchored in their
// parents, the button's bounce and pulse, the scroll view moved by the touch input, and the
// draw pass inside a Dear ImGui frame (a click through the GUI's own mouse input, labels and
// pictures drawn only while they overlap their parent).
#include <gtest/gtest.h>

#include <imgui.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture.h"
#include "game/foundation/DrawingSettings.h"
#include "game/profile/GameData.h"
#include "game/rider/InputManager.h"
#include "game/ui/GUIButtonControl.h"
#include "game/ui/GUILabelControl.h"
#include "game/ui/GUIRectangleControl.h"
#include "game/ui/GUIScrollViewControl.h"
#include "game/ui/GUITextureControl.h"
#include "support/EngineTest.h"

using engine::ui::Rect;

namespace {

// Drives the controls directly, without a scene: a test calls OnUpdate with a parent rectangle and
// reads back the draw rectangle, scale or scroll position. The controls depend on shared statics
// for screen dimensions, game state, frame time and input, so these are reset both before and
// after each test. Touches reach the scroll view through the input manager. The derived ImGuiFrame
// fixture adds a GUI context and a full frame, in which the same tree is updated first and drawn
// afterwards.
class LegacyGui : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DrawingSettings::Reset();
        GameData::Reset();
        // A fixed step set after the resets; the bounce, pulse and coasting expectations below are
        // all worked out for 60 updates a second.
        GameData::deltaTime = 1.0f / 60.0f;
        GUIControl::Reset();
        GUITextureControl::Reset();
        InputManager::Reset();
    }
    void TearDown() override {
        DrawingSettings::Reset();
        GameData::Reset();
        GUIControl::Reset();
        GUITextureControl::Reset();
        InputManager::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(LegacyGui, DesignRectanglesScaleByTheirTypeAndSitInTheirParentByAnchor) {
    DrawingSettings::DetectDimensions(1280, 1440);  // twice the reference width, 1.5 its height
    const Rect design{{10, 20}, {100, 50}};
    struct Case {
        KTScaleType type;
        Rect scaled;
    };
    // The screen is 1280 x 1440 against a reference of 640 x 960. Width multiplies both axes by 2
    // and Height both by 1.5, which keeps the shape, while Both uses 2 across and 1.5 down, so 100
    // x 50 becomes 200 x 75.
    const Case cases[] = {
        {KTScaleType::Width, {{20, 40}, {200, 100}}},
        {KTScaleType::Height, {{15, 30}, {150, 75}}},
        {KTScaleType::Both, {{20, 30}, {200, 75}}},
        {KTScaleType::NoScale, design},
    };
    for (const Case& c : cases) EXPECT_EQ(GUIControl::Scale(design, c.type), c.scaled) << int(c.type);

    const Rect parent{{100, 100}, {400, 300}};
    GUIControl control(design, KTScaleType::NoScale);
    struct Anchored {
        glm::vec2 anchor, at;
    };
    // The anchor shares out the space left over in the parent, then the control's own offset is
    // added. For anchor (1, 1): x = 100 + (400 - 100) + 10 = 410 and y = 100 + (300 - 50) + 20 =
    // 370. For 0.5 across, x = 100 + 150 + 10 = 260.
    for (const Anchored& a : {Anchored{{0, 0}, {110, 120}}, Anchored{{1, 1}, {410, 370}}, Anchored{{0.5f, 0}, {260, 120}}}) {
        control.OnUpdate(parent, a.anchor);
        EXPECT_EQ(control.DrawRect.min, a.at);
    }
    GUIRectangleControl box(design, KTScaleType::NoScale);
    box.OnUpdate(parent);
    EXPECT_EQ(box.DrawRect, (Rect{{110, 120}, {500, 350}})) << "a rectangle adds its parent's to its own";
}

TEST_F(LegacyGui, SwitchingOnReachesTheWholeTreeParentsFirstAndRestartsTheBounce) {
    // Writes its name to a log shared by the whole tree, so the order of the OnActivated calls can
    // be read back. The log is held by reference and has to outlive the controls.
    struct Recorder : GUIRectangleControl {
        Recorder(std::vector<std::string>& log, std::string name)
            : GUIRectangleControl({{0, 0}, {10, 10}}, KTScaleType::NoScale), log(log), name(std::move(name)) {}
        void OnActivated() override { log.push_back(name); }
        std::vector<std::string>& log;
        std::string name;
    };
    std::vector<std::string> log;
    Recorder root(log, "root");
    // AddChild takes ownership and hands back a plain pointer of the child's own type, valid as
    // long as the parent keeps the child.
    Recorder* a = root.AddChild(std::make_unique<Recorder>(log, "a"));
    a->AddChild(std::make_unique<Recorder>(log, "a1"));
    root.AddChild(std::make_unique<Recorder>(log, "b"));
    // Switching off must not call OnActivated, so the log is still empty when the tree is switched
    // on again. Children[1] is "b", the second child added.
    root.SetActiveRecursively(false);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(root.Children[1]->Active());
    root.SetActiveRecursively(true);
    EXPECT_EQ(log, (std::vector<std::string>{"root", "a", "a1", "b"}));

    GUIButtonControl button({{0, 0}, {100, 40}}, KTScaleType::NoScale, "GO", {}, nullptr);
    button.SetActive(true);
    EXPECT_FLOAT_EQ(button.CurrentScale, 0.0f);
    EXPECT_FLOAT_EQ(button.BounceVelocity, 1.0f);
}

TEST_F(LegacyGui, AButtonBouncesUpToFullSizeAndAPulsingOneBreathes) {
    const Rect parent{{0, 0}, {640, 960}};
    GUIButtonControl button({{0, 0}, {100, 40}}, KTScaleType::NoScale, "GO", {}, nullptr, {0.5f, 0.5f});
    button.SetActive(true);
    // A second copy of the bounce, run in step with the button. Velocity gains 0.4 an update and
    // scale gains velocity / 60, so after 14 updates scale is about 0.93 and after 15 it is 1.05
    // with velocity 7. The button must then hold scale at 1 and turn the velocity round at half
    // strength, to -3.5.
    float velocity = 1.0f, scale = 0.0f;
    bool reachedFull = false;
    for (int i = 0; i < 600 && !reachedFull; ++i) {
        velocity += 0.4f;
        scale += velocity / 60.0f;
        button.OnUpdate(parent);
        if (scale >= 1.0f) {
            reachedFull = true;
            EXPECT_FLOAT_EQ(button.CurrentScale, 1.0f);
            EXPECT_NEAR(button.BounceVelocity, -0.5f * velocity, 1e-4f);
        } else {
            EXPECT_NEAR(button.CurrentScale, scale, 1e-4f);
        }
    }
    EXPECT_TRUE(reachedFull);
    // Centred by the anchor: (640 - 100) / 2 = 270 and (960 - 40) / 2 = 460. At full scale the
    // scaled rectangle equals the draw rectangle.
    EXPECT_EQ(button.DrawRect.min, glm::vec2(270, 460));
    EXPECT_EQ(button.ScaledRect(), button.DrawRect);

    button.Pulsing = true;
    // Both start outside the possible range, so the first update replaces them. Four seconds of
    // updates must reach both ends of the pulse.
    float lo = 2, hi = 0;
    for (int i = 0; i < 60 * 4; ++i) {
        button.OnUpdate(parent);
        lo = std::min(lo, button.CurrentScale);
        hi = std::max(hi, button.CurrentScale);
    }
    EXPECT_FLOAT_EQ(lo, 0.85f);
    EXPECT_FLOAT_EQ(hi, 1.0f);

    button.SetActive(false);
    float before = button.CurrentScale;
    button.OnUpdate(parent);
    EXPECT_EQ(button.CurrentScale, before) << "an inactive button does not update";
}

TEST_F(LegacyGui, TheScrollViewFollowsTouchesOnTheStatisticsScreenAndCoastsToAStop) {
    auto* input = engine::GameObject::create("Input")->addComponent<InputManager>();
    ASSERT_EQ(InputManager::Instance, input);
    const Rect parent{{0, 0}, {640, 960}};
    // Content 1000 high in a view 400 high leaves 600 to scroll, the upper limit used below.
    GUIScrollViewControl view({{0, 0}, {300, 400}}, KTScaleType::NoScale, {{0, 0}, {300, 1000}});
    engine::Touch touch;
    touch.deltaPosition = {0, 20};
    touch.deltaTime = 1.0f / 60.0f;

    input->OnTouchMoved(touch);  // the main menu: not this view's drag
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 0.0f);

    GameData::GameState = GameState::MenuStatistics;
    input->OnTouchBegin(touch);
    input->OnTouchMoved(touch);
    EXPECT_TRUE(view.Touching);
    EXPECT_FLOAT_EQ(view.ScrollVelocity, 30.0f);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 30.0f);
    touch.deltaPosition = {0, 200};
    input->OnTouchMoved(touch);
    EXPECT_FLOAT_EQ(view.ScrollVelocity, 50.0f) << "one step is at most 50";
    // Lifting the finger ends the touch but keeps the velocity of 50, which is what the coasting
    // starts from.
    input->OnTouchEnded(touch);
    EXPECT_FALSE(view.Touching);

    // Coasting: 40 slower each second; held at the content's end (600) before each step.
    int frames = 0;
    // The loop has a frame limit so a view that fails to stop cannot hang the test. Slowing from
    // 50 at 40 a second, with the rest cut off below 1, takes 49 / 40 = 1.225 s, about 74 frames.
    // The position may pass 600 by one step of at most 50, because the limit is applied before the
    // step.
    while (view.ScrollVelocity != 0.0f && frames < 600) {
        view.OnUpdate(parent);
        EXPECT_LE(view.ScrollPosition.y, 600.0f + 50.0f);
        ++frames;
    }
    EXPECT_EQ(view.ScrollVelocity, 0.0f);
    EXPECT_NEAR(float(frames) / 60.0f, (50.0f - 1.0f) / 40.0f, 0.05f);
    view.OnUpdate(parent);
    EXPECT_LE(view.ScrollPosition.y, 600.0f);

    // The velocity is zero by now, so only the limit acts: a position beyond either end comes back
    // exactly to 600 or 0.
    view.ScrollPosition.y = 5000;
    view.OnUpdate(parent);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 600.0f);
    view.ScrollPosition.y = -3;
    view.OnUpdate(parent);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 0.0f);
}

// One frame of Dear ImGui with the mouse where the caller puts it (GUI pixels, y down).
class ImGuiFrame : public LegacyGui {
protected:
    void SetUp() override {
        LegacyGui::SetUp();
        // A context of its own, whatever the engine's GUI has made before.
        previous_ = ImGui::GetCurrentContext();
        context_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {640, 960};
        // Without a file name Dear ImGui neither loads nor writes window settings, so no layout
        // carries over from another run.
        io.IniFilename = nullptr;
        unsigned char* pixels;
        int w, h;
        // Asking for the pixels builds the font atlas, which NewFrame needs; the pixels themselves
        // are not used.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    // The context goes first and the one found at set-up becomes current again before the base
    // class tears the engine down.
    void TearDown() override {
        ImGui::DestroyContext(context_);
        ImGui::SetCurrentContext(previous_);
        LegacyGui::TearDown();
    }
    ImGuiContext* previous_ = nullptr;
    ImGuiContext* context_ = nullptr;
    // Runs one whole GUI frame. The mouse state has to be in place before NewFrame, which reads it
    // to work out presses and releases. The window covers the display from (0, 0), so control
    // rectangles and mouse positions share one coordinate system. OnUpdate comes before OnDraw
    // because it places the rectangles that are drawn.
    void frame(GUIControl& root, glm::vec2 mouse, bool down, Rect parent = {{0, 0}, {640, 960}}) {
        ImGuiIO& io = ImGui::GetIO();
        io.DeltaTime = 1.0f / 60.0f;
        io.MousePos = {mouse.x, mouse.y};
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({640, 960});
        ImGui::Begin("screen", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
        root.OnUpdate(parent);
        root.OnDraw(parent);
        ImGui::End();
        ImGui::Render();
    }
};

TEST_F(ImGuiFrame, AButtonClickedThroughTheGuiCallsItsFunction) {
    int clicks = 0;
    GUIRectangleControl root({{0, 0}, {0, 0}}, KTScaleType::NoScale);
    auto* button = root.AddChild(std::make_unique<GUIButtonControl>(Rect{{100, 200}, {200, 80}}, KTScaleType::NoScale, "PLAY",
                                                                    GUIStyle{}, [&] { ++clicks; }));
    // Skips the bounce, which would otherwise start the button at scale 0 and leave nothing to hit
    // in these few frames.
    button->Animated = false;
    // A click needs three frames: the pointer over the button, the press, then the release. The
    // count stays 0 while the mouse is held and rises on release.
    frame(root, {200, 240}, false);
    frame(root, {200, 240}, true);
    EXPECT_EQ(clicks, 0);
    frame(root, {200, 240}, false);
    EXPECT_EQ(clicks, 1);
    frame(root, {500, 600}, true);
    frame(root, {500, 600}, false);
    EXPECT_EQ(clicks, 1) << "a click elsewhere";
}

TEST_F(ImGuiFrame, LabelsAndPicturesDrawOnlyWhileTheyOverlapTheirParent) {
    int looked = 0;
    // Stands in for the renderer's texture lookup: it counts the requests and returns an arbitrary
    // non-null handle, enough to show which pictures reached the drawing step.
    GUITextureControl::TextureId = [&](const engine::Texture&) -> void* {
        ++looked;
        return reinterpret_cast<void*>(uintptr_t(7));
    };
    GUIRectangleControl root({{0, 0}, {0, 0}}, KTScaleType::NoScale);
    auto* inside = root.AddChild(std::make_unique<GUILabelControl>(Rect{{20, 20}, {100, 30}}, KTScaleType::NoScale, "IN", GUIStyle{}));
    auto* beyond = root.AddChild(std::make_unique<GUILabelControl>(Rect{{320, 20}, {100, 30}}, KTScaleType::NoScale, "OUT", GUIStyle{}));
    auto texture = std::make_shared<engine::Texture>("icon");
    auto* picture = root.AddChild(std::make_unique<GUITextureControl>(Rect{{250, 100}, {100, 100}}, KTScaleType::NoScale, texture));
    auto* away = root.AddChild(std::make_unique<GUITextureControl>(Rect{{400, 100}, {100, 100}}, KTScaleType::NoScale, texture));
    picture->Alpha = 0.5f;
    // The root has no size of its own, so it takes on the 300 pixel panel. The picture spans x 250
    // to 350 and is cut by the edge but still drawn; the label at 320 and the picture at 400 start
    // beyond it.
    frame(root, {0, 0}, false, {{0, 0}, {300, 960}});  // a panel of the left 300 pixels
    EXPECT_TRUE(inside->Drawn());
    EXPECT_FALSE(beyond->Drawn());
    EXPECT_EQ(picture->DrawnTextures(), 1) << "half over the edge";
    EXPECT_EQ(away->DrawnTextures(), 0);
    EXPECT_EQ(looked, 1);
}

}  // namespace
