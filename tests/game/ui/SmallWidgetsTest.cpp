// The small components the screen templates carry: the slide and fade tweens, the fast
// toggle, and the decorations that run by themselves, on the clocks they are meant to follow.
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "game/foundation/KTUtility.h"
#include "game/profile/GameData.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/UiTemplates.h"
#include "game/ui/FastToggle.h"
#include "game/ui/SmallWidgetTemplates.h"
#include "game/ui/FlashSprite.h"
#include "game/ui/ImageLooper.h"
#include "game/ui/ScaleBouncer.h"
#include "game/ui/ScoreboardScore.h"
#include "game/ui/TweenTKAlpha.h"
#include "support/ScreenDriver.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::GameObject;

// Runs the widgets on a live canvas: a test builds its objects in code or from a JSON template,
// lets frames() pass, then reads back what the components did to their objects. Sixty frames make
// one second, so the frame counts here are times. Taps go through the driver, while slides, fades
// and toggles are also called directly. The profile data and the time scale are shared by the
// whole process, so the fixture resets the data around each test and puts the scale back after it.
class SmallWidgetsTest : public UiTest {
protected:
    // The base fixture comes up before the driver is installed on top of it, and TearDown undoes
    // the two in the opposite order.
    void SetUp() override {
        UiTest::SetUp();
        driver.Install();
        GameData::Reset();
    }
    void TearDown() override {
        driver.Uninstall();
        // One test stops the game clock. Restoring it here rather than trusting the test body
        // means that a body left early cannot hand a stopped clock to the next test.
        engine::Time::setTimeScale(1.0f);
        GameData::Reset();
        UiTest::TearDown();
    }
    // A one by one picture without a texture. Nothing looks at its pixels: the looper test tells
    // the pictures apart by name alone.
    static std::shared_ptr<engine::ui::Sprite> Dot(const char* name) {
        return engine::ui::Sprite::region(nullptr, {{0, 0}, {1, 1}}, glm::vec4(0), name);
    }
    ScreenDriver driver;
};

}  // namespace

TEST_F(SmallWidgetsTest, ASlideOfNoTimeJumpsAndALaterSlideStartsWhereTheLastOneStands) {
    auto* panel = rect("Panel", {0, 0}, {100, 100});
    // With no duration the target is applied inside the call, so the position is checked before
    // any frame has run. The tween component stays on the object, switched off, and the slides
    // below have to work with it there.
    KTUtility::TweenAnchoredPositionEaseInOut(&panel->gameObject(), 0.0f, {0, 300});
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(0, 300));
    EXPECT_FALSE(panel->gameObject().getComponent<engine::ui::TweenAnchoredPosition>()->enabled());

    KTUtility::TweenAnchoredPositionEaseInOut(&panel->gameObject(), 0.4f, {0, 0});
    // 0.4 s is 24 frames. The bounds below are wide because they only need to show a slide under
    // way between 300 and 0, whatever its easing.
    frames(12);  // half way
    const glm::vec2 middle = panel->anchoredPosition();
    ASSERT_GT(middle.y, 10.0f);
    ASSERT_LT(middle.y, 290.0f);
    // Started while the slide to 0 is still running, so it must take the present position as its
    // start. From about 150, an even pace to 300 would cover 150 / 24 = 6.25 in the first frame;
    // the 5 allowed below therefore also expects a gentle start.
    engine::ui::TweenAnchoredPosition::begin(panel->gameObject(), 0.4f, {0, 300});
    frames(1);
    EXPECT_NEAR(panel->anchoredPosition().y, middle.y, 5.0f) << "no jump back to the first slide's start";
    // With the frame above that makes 31, more than the 24 needed, so the slide is over and must
    // stand exactly on its target.
    frames(30);
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(0, 300));
}

TEST_F(SmallWidgetsTest, TheAlphaTweenFadesTheSpriteElseTheLabel) {
    auto* sprite = rect("Sprite", {0, 0}, {10, 10});
    auto* image = sprite->gameObject().addComponent<engine::ui::Image>();
    image->setColor({1, 0, 0, 0.8f});
    // No start value is given here, so the tween reads it from the image at the moment of the
    // call; the colour has to be set first.
    TweenTKAlpha* fade = TweenTKAlpha::Begin(sprite->gameObject(), 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(fade->from, 0.8f) << "from the sprite's own alpha";
    frames(30);
    // Half of the one second fade from 0.8 to 0 leaves 0.4. One frame is worth 0.8 / 60 = 0.013,
    // so the tolerance forgives being one frame out.
    EXPECT_NEAR(image->color().a, 0.4f, 0.02f);
    EXPECT_EQ(glm::vec3(image->color()), glm::vec3(1, 0, 0)) << "only the alpha changes";

    auto* label = rect("Label", {0, 0}, {10, 10});
    auto* text = label->gameObject().addComponent<engine::ui::Text>();
    text->setColor({0, 1, 0, 1});
    // This object has no Image, so the fade falls to its Text. The duration is 0: the alpha lands
    // on the last argument, 0.25, within the call, and the tween is left disabled.
    TweenTKAlpha* jump = TweenTKAlpha::Begin(label->gameObject(), 0.0f, 1.0f, 0.25f);
    EXPECT_FLOAT_EQ(text->color().a, 0.25f);
    EXPECT_FALSE(jump->enabled());
}

TEST_F(SmallWidgetsTest, TheFastToggleChangesOnlyOnANewValueAndTellsOnlyWhenAsked) {
    auto* rt = rect("Sound", {0, 0}, {100, 60});
    rt->gameObject().addComponent<engine::ui::Image>();
    auto* toggle = rt->gameObject().addComponent<FastToggle>();
    GameObject* mark = GameObject::create("On", &rt->gameObject().transform());
    // A new toggle is off, so the mark starts hidden to agree with it.
    mark->setActive(false);
    toggle->objectToToggle = mark;
    std::vector<bool> heard;
    toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });

    mark->setActive(true);  // out of step on purpose: an unchanged value touches nothing
    toggle->SetValueWithoutNotify(false);
    EXPECT_TRUE(mark->activeSelf());
    toggle->SetValueWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(heard.empty());

    // A left click through the input flips it and tells; another button does not.
    ASSERT_TRUE(driver.TapObject(rt->gameObject())) << driver.LastError();
    // The silent call above left the toggle on, so the tap turns it off, hides the mark and gives
    // the listener its first and only value.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(heard, std::vector<bool>{false});
    const glm::vec2 middle = rt->worldRect().center();
    // Press and release fall on the same point, a complete click but for its button. The toggle is
    // off by now, so a wrong flip would show as on.
    engine::ui::EventSystem::get().pointerDown(9, middle, 1);
    engine::ui::EventSystem::get().pointerUp(9, middle);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(SmallWidgetsTest, TheFastToggleSwitchesItselfOffUnlessSwitchedAgainFirst) {
    struct Case {
        const char* name;
        // When true, the toggle is switched off by hand half a second in, before its one second
        // timer is due.
        bool offBeforeTimer;
    } cases[] = {{"runs out and switches off, telling", false}, {"switched off by hand first", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = rect(c.name, {0, 0}, {100, 60});
        auto* toggle = rt->gameObject().addComponent<FastToggle>();
        toggle->autoClose = true;
        toggle->autoCloseTimer = 1.0f;
        std::vector<bool> heard;
        toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
        toggle->SetIsOn(true);
        toggle->SetIsOn(true);  // twice is one change
        frames(30);
        if (c.offBeforeTimer) toggle->SetIsOn(false);
        // Now 1.5 s after switching on, well past the timer. Both cases must have heard exactly
        // one on and one off, whichever of the two ways switched it off.
        frames(60);
        EXPECT_FALSE(toggle->IsOn());
        EXPECT_EQ(heard, (std::vector<bool>{true, false})) << "no second switch-off from a stale timer";
    }
}

TEST_F(SmallWidgetsTest, DisablingAFastToggleCanForceItsState) {
    auto* rt = rect("Sound", {0, 0}, {100, 60});
    auto* toggle = rt->gameObject().addComponent<FastToggle>();
    toggle->onDisableOverrideIsOn = FastToggle::ToggleStateChange::SetFalse;
    // It is turned on first so that the forced false is a real change, and silently, before the
    // listener is added, so that the list holds only what the disabling reports.
    toggle->SetValueWithoutNotify(true);
    std::vector<bool> heard;
    toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
    // Deactivating the object disables its components, and that is where the override is applied;
    // the listener is still told.
    rt->gameObject().setActive(false);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(heard, std::vector<bool>{false});
}

TEST_F(SmallWidgetsTest, TheBestScoreLabelReadsHiScoreWithThousandsSeparators) {
    auto* rt = rect("Best", {0, 0}, {300, 40});
    auto* text = rt->gameObject().addComponent<engine::ui::Text>();
    rt->gameObject().addComponent<ScoreboardScore>()->texts = {text};
    GameData::BestScore = 1234567;
    frames(1);
    // The digits are grouped in threes from the right. The two spaces after the colon belong to
    // the expected text.
    EXPECT_EQ(text->text(), "Hi-Score:  1,234,567");
}

TEST_F(SmallWidgetsTest, TheImageLooperKeepsRealTimeWhileTheFlashAndThePulseFollowTheGameClock) {
    auto* loopRect = rect("Loop", {0, 0}, {10, 10});
    auto* image = loopRect->gameObject().addComponent<engine::ui::Image>();
    auto* looper = loopRect->gameObject().addComponent<ImageLooper>();
    looper->toLoop = {Dot("a"), Dot("b")};
    looper->loopTime = 0.5f;
    // addComponent has already enabled the looper while its list was still empty, so it must be
    // switched off and on to pick up the pictures.
    looper->setEnabled(false);
    looper->setEnabled(true);  // the list is read when it is enabled

    auto* single = rect("Single", {0, 0}, {10, 10});
    auto* singleImage = single->gameObject().addComponent<engine::ui::Image>();
    auto* one = single->gameObject().addComponent<ImageLooper>();
    // A list of one has nothing to change to: the picture must simply stay through every turn of
    // the loop.
    one->toLoop = {Dot("only")};
    one->setEnabled(false);
    one->setEnabled(true);

    auto* flashRoot = rect("Flash", {0, 0}, {10, 10});
    auto* flash = flashRoot->gameObject().addComponent<FlashSprite>();
    GameObject* first = GameObject::create("First", &flashRoot->gameObject().transform());
    GameObject* second = GameObject::create("Second", &flashRoot->gameObject().transform());
    flash->ButtonsToFlashBetween = {first, second};

    auto* pulse = rect("Pulse", {0, 0}, {10, 10});
    auto* bouncer = pulse->gameObject().addComponent<ScaleBouncer>();
    bouncer->minScale = glm::vec3(1.0f);
    bouncer->maxScale = glm::vec3(2.0f);

    frames(1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf()) << "one at a time";
    EXPECT_EQ(image->sprite()->name(), "a");

    // The game's clock stopped: the looper goes on, the flash and the pulse wait.
    engine::Time::setTimeScale(0.0f);
    const glm::vec3 scaleStopped = pulse->transform().localScale();
    // With the frame before, 41 frames or 0.68 s of real time: past the first change at 0.5 s and
    // short of the one at 1.0 s that would bring "a" back.
    frames(40);
    EXPECT_EQ(image->sprite()->name(), "b");
    EXPECT_EQ(singleImage->sprite()->name(), "only");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(pulse->transform().localScale(), scaleStopped);

    engine::Time::setTimeScale(1.0f);
    // The flash has now had 41 frames of game time, the stopped ones not counted. Its interval is
    // left at the default, so a new default that fits an even number of changes into 0.68 s would
    // fail here.
    frames(40);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(first->activeSelf());
    EXPECT_NE(pulse->transform().localScale(), scaleStopped);
}

TEST_F(SmallWidgetsTest, ThePulseGoesFromItsSmallestToItsLargestAndBackInTwiceItsTime) {
    auto* pulse = rect("Pulse", {0, 0}, {10, 10});
    auto* bouncer = pulse->gameObject().addComponent<ScaleBouncer>();
    bouncer->minScale = glm::vec3(1.0f);
    bouncer->maxScale = glm::vec3(3.0f);
    bouncer->time = 0.5f;
    // At game times 0.25, 0.5, 0.75 and 1.0 s: half way up, the top, half way down, the bottom.
    const float expected[] = {2.0f, 3.0f, 2.0f, 1.0f};
    for (float want : expected) {
        frames(15);
        // Going from 1 to 3 in 30 frames is about 0.067 a frame at an even pace, so the tolerance
        // covers roughly two frames of lag.
        EXPECT_NEAR(pulse->transform().localScale().x, want, 0.15f) << "at " << engine::Time::time() << " s";
    }
}

TEST_F(SmallWidgetsTest, TemplatesCarryTheWidgetsAndTheirCopiesFindTheirOwnParts) {
    // Both registrations must come before build, which looks up the "type" names of the JSON among
    // the registered types.
    engine::ui::UiTemplates::registerTypes();
    SmallWidgetTemplates::RegisterTypes();
    const auto proto = engine::TemplateRegistry::build(nlohmann::json::parse(R"({
        "name": "Options", "components": [{"type": "RectTransform", "sizeDelta": [300, 200]}],
        "children": [
          {"name": "Sound", "components": [{"type": "RectTransform", "sizeDelta": [100, 60]}, {"type": "Image"},
             {"type": "FastToggle", "objectToToggle": "On", "onDisable": "SetFalse"}],
           "children": [{"name": "On", "active": false, "components": [{"type": "RectTransform"}]}]},
          {"name": "Hint", "components": [{"type": "RectTransform"},
             {"type": "FlashSprite", "objects": ["A", "B"], "timeBetweenFlashes": 0.25}],
           "children": [{"name": "A", "components": [{"type": "RectTransform"}]},
                        {"name": "B", "components": [{"type": "RectTransform"}]}]},
          {"name": "Best", "components": [{"type": "RectTransform"}, {"type": "Text"}, {"type": "ScoreboardScore", "texts": [""]}]}
        ]})"), "test options");
    ASSERT_TRUE(proto.ok()) << proto.error();
    // The copy goes under the canvas so that the tap below can reach it. Paths such as "On" start
    // at the object that carries the component.
    GameObject* copy = GameObject::instantiate(**proto, &canvasObject->transform());
    GameData::BestScore = 2500;
    frames(1);
    auto* toggle = copy->transform().find("Sound")->gameObject().getComponent<FastToggle>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(driver.TapObject(toggle->gameObject())) << driver.LastError();
    EXPECT_TRUE(copy->transform().find("Sound/On")->gameObject().activeSelf()) << "the copy's own part, not the template's";
    // The interval of 0.25 s is 15 frames, so A is still the one showing as long as the frame
    // above and the tap together take fewer.
    EXPECT_TRUE(copy->transform().find("Hint/A")->gameObject().activeSelf());
    EXPECT_FALSE(copy->transform().find("Hint/B")->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().find("Best")->gameObject().getComponent<engine::ui::Text>()->text(), "Hi-Score:  2,500");

    const auto bad = engine::TemplateRegistry::build(
        nlohmann::json::parse(R"({"name": "Pulse", "components": [{"type": "ScaleBouncer", "time": 0}]})"), "test pulse");
    ASSERT_FALSE(bad.ok());
    // A pulse of no duration is refused when the template is built, before any copy exists, and
    // the message names the field.
    EXPECT_NE(bad.error().find("time"), std::string::npos) << bad.error();
    // A burst names its picture by resource path and its points by path below it; a grid's
    // counts are at least one cell (a zero would divide its box by nothing).
    for (const char* broken : {R"({"type": "UIBurstParticles", "particleSprite": "UI/Sprites/none"})",
                               R"({"type": "UIBurstParticles", "whenToPlay": "Always"})",
                               R"({"type": "UIBurstParticles", "target": "TopBar"})",
                               R"({"type": "FlexibleGridLayoutGroup", "columnCount": 0})",
                               R"({"type": "FlexibleGridLayoutGroup", "rowType": "Square"})",
                               R"({"type": "FlexibleGridLayoutGroup", "padding": [4, 4]})"}) {
        // Each fragment becomes the only component of an object without children, so a path such
        // as "TopBar" finds nothing below it. The check asks only that the message names the
        // template, not the field at fault.
        const auto made = engine::TemplateRegistry::build(
            nlohmann::json::parse(std::string(R"({"name": "Sparks", "components": [)") + broken + "]}"), "test sparks");
        ASSERT_FALSE(made.ok()) << broken;
        EXPECT_NE(made.error().find("test sparks"), std::string::npos) << made.error();
    }
}
