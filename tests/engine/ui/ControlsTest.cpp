// Toggles, sliders and scroll views: values, listeners, silent sets and touch handling.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Adds nothing to UiTest; the name groups the tests that build one control each and drive it in
// two ways: by calling its setters and by sending pointer events. Controls placed at {0, 0} sit
// around screen point (320, 480), which is where the taps go. Listeners append to a vector, so a
// check on it covers how many events came, in which order and with which values.
class Controls : public UiTest {};

TEST_F(Controls, ToggleFlipsOnTapAndSilentSetsStaySilent) {
    RectTransform* rt = rect("sound", {0, 0}, {100, 100});
    // The Image is the raycast target the tap lands on; the toggle itself draws nothing.
    rt->gameObject().addComponent<Image>();
    auto* toggle = rt->gameObject().addComponent<Toggle>();
    RectTransform* mark = rect(&rt->gameObject(), "check", {0, 0}, {50, 50});
    auto* check = mark->gameObject().addComponent<Image>();
    toggle->setGraphic(check);
    std::vector<bool> heard;
    toggle->onValueChanged.addListener([&](bool on) { heard.push_back(on); });
    // No frame has run yet, so the check mark has to be hidden by setGraphic itself, which applies
    // the toggle's off state to the graphic it is given.
    EXPECT_FALSE(check->enabled());
    frames(1);
    tap({320, 480});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    // A silent set skips the listeners but must still update the check mark, or the picture and
    // the value would drift apart.
    toggle->setIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    toggle->setIsOn(false);  // no change, no event
    toggle->setIsOn(true);
    // The first true is the tap and the second is setIsOn(true). Two in a row with no false
    // between them show that the silent set was not reported and that setting false on a toggle
    // already off was not either.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}

TEST_F(Controls, SliderClampsRoundsMovesItsFillAndFollowsTheFinger) {
    RectTransform* rt = rect("slider", {0, 0}, {200, 20});
    rt->gameObject().addComponent<Image>();
    auto* slider = rt->gameObject().addComponent<Slider>();
    RectTransform* area = rect(&rt->gameObject(), "fill area", {0, 0}, {0, 0});
    // Stretched anchors with a zero size delta make the area exactly as large as the slider, 200 x
    // 20, so the anchors of the fill inside it are fractions of the slider's width.
    area->setAnchors({0, 0}, {1, 1});
    RectTransform* fill = rect(&area->gameObject(), "fill", {0, 0}, {0, 0});
    slider->setFillRect(fill);
    slider->setRange(0, 10);
    std::vector<float> heard;
    slider->onValueChanged.addListener([&](float v) { heard.push_back(v); });

    // 2.5 in a range of 0 to 10 is 0.25. The slider writes that into the fill's right anchor, and
    // as the fill has no size of its own its width becomes 0.25 * 200 = 50, without waiting for a
    // frame.
    slider->setValue(2.5f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->anchorMax(), glm::vec2(0.25f, 1));
    EXPECT_FLOAT_EQ(fill->rect().size.x, 50);
    // Above the range: the value stops at 10, and the listener hears the clamped 10 rather than
    // 42.
    slider->setValue(42);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // Goes back to 0 unheard, so no 0 appears in the list below. 0 is already whole, which leaves
    // nothing to round when whole numbers are switched on.
    slider->setValueWithoutNotify(0);
    slider->setWholeNumbers(true);
    slider->setValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4);
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10, 4}));

    frames(1);
    // Press at three quarters of the width (x from 220 to 420 on screen), drag to the end.
    events().pointerDown(0, {370, 480});
    // (370 - 220) / 200 = 0.75, which is 7.5 in the range; whole numbers are still on, so it
    // rounds to 8.
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // x = 500 is 80 pixels beyond the slider's right edge. The finger that pressed the slider
    // keeps driving it outside its rect, and the value stops at the end of the range.
    events().pointerMove(0, {500, 480});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    events().pointerUp(0, {500, 480});

    slider->setInteractable(false);
    // On a live slider x = 230 would be 0.05 of the width, a value near 0, so a 10 that stays put
    // shows the press was ignored.
    events().pointerDown(0, {230, 480});
    events().pointerUp(0, {230, 480});
    EXPECT_FLOAT_EQ(slider->value(), 10);
}

// A view 400 high over content 1000 high, which leaves 1000 - 400 = 600 units to scroll. The tests
// read the content's anchored y as the scroll offset and events_ as the number of notifications.
class Scrolling : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = rect("view", {0, 0}, {300, 400});
        view->gameObject().addComponent<Image>();
        scroll = view->gameObject().addComponent<ScrollRect>();
        content = rect(&view->gameObject(), "content", {0, 0}, {0, 1000});
        // Hung from the view's top edge and stretched over its width, with the pivot on the
        // content's own top edge. Anchored y is then 0 with the top of the list in view and 600
        // with the bottom in view; other anchors or another pivot would shift the numbers in all
        // the tests below.
        content->setAnchors({0, 1}, {1, 1});
        content->setPivot({0.5f, 1});
        content->setAnchoredPosition({0, 0});
        scroll->setContent(content);
        scroll->setHorizontal(false);
        scroll->onValueChanged.addListener([this](glm::vec2) { ++events_; });
        frames(1);
    }
    // Drags one finger by dy in ten equal moves with a frame after each, so that the scroll view
    // sees motion spread over time and has a speed to coast with. Positive dy moves the finger up
    // and the list with it. The release comes at the last point with no frame after it, so callers
    // read the offset before any coasting or springing back.
    void drag(float dy) {
        glm::vec2 p{320, 480};
        events().pointerDown(0, p);
        for (int i = 1; i <= 10; ++i) {
            events().pointerMove(0, p + glm::vec2(0, dy * float(i) / 10));
            frames(1);
        }
        events().pointerUp(0, p + glm::vec2(0, dy));
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    // Counts onValueChanged calls; unrelated to events(), which gives the event system.
    int events_ = 0;
};

TEST_F(Scrolling, NormalisedPositionRunsFromTheBottomToTheTopEnd) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top of the list in view
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    EXPECT_EQ(events_, 1);
    // The second argument turns the notification off. Half of the 600 units is 300.
    scroll->setVerticalNormalizedPosition(0.5f, false);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 300);
    frames(3);
    EXPECT_EQ(events_, 1);  // the silent set stays silent on the next frames too
}

TEST_F(Scrolling, TheMouseWheelScrollsTheListUnderItAndStopsAtTheEnds) {
    events().scroll({320, 480}, {0, 1});  // up at the top: nothing above
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
    // Each step down moves the content by scrollSensitivity. The expected value is read from the
    // component, so it holds for any sensitivity whose three steps stay within 600.
    for (int i = 0; i < 3; ++i) events().scroll({320, 480}, {0, -1});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 3 * scroll->scrollSensitivity());
    // Far more steps than needed: together with the three above they must pass 600 for the stop at
    // the end to show.
    for (int i = 0; i < 100; ++i) events().scroll({320, 480}, {0, -1});
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
    // The view covers x 170 to 470 and y 280 to 680 on screen, so (10, 10) misses it.
    events().scroll({10, 10}, {0, 1});  // not over the list
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600);
}

TEST_F(Scrolling, ClampedStopsAtTheEndElasticSpringsBackInertiaCoasts) {
    scroll->setMovementType(ScrollRect::MovementType::Clamped);
    drag(-200);  // pulling the top of the list down: already at the top
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);

    scroll->setMovementType(ScrollRect::MovementType::Elastic);
    drag(-200);
    // Read straight after the release, before a frame can start pulling the list back.
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);  // resistance past the end
    frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    // Well inside the 600 units of travel, so the list follows the finger one to one, without the
    // resistance seen past the end.
    drag(150);
    EXPECT_NEAR(content->anchoredPosition().y, 150, 0.5f);
    float released = content->anchoredPosition().y;
    frames(10);
    EXPECT_GT(content->anchoredPosition().y, released);  // keeps moving after release
    // Long enough for the coasting to die out completely: the speed must be exactly 0, and the
    // list must rest no further than its end, give or take half a unit.
    frames(600);
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(content->anchoredPosition().y, 600.5f);
    EXPECT_GT(events_, 0);
}

}  // namespace

namespace {

// Each control holds pointers to other objects: a graphic, a fill, a content. Instantiating must
// turn those into pointers to the matching children of the copy; if they still named the prefab's
// children, the copy would drive the prefab's parts.
TEST_F(Controls, CopiesOfAPrefabDriveTheirOwnParts) {
    // A prefab: toggle with a check mark child, slider with fill and handle, list with content.
    GameObject* prefab = GameObject::create("Prefab");
    prefab->addComponent<RectTransform>()->setSizeDelta({300, 300});
    RectTransform* toggleRect = rect(prefab, "Toggle", {0, 100}, {100, 50});
    auto* toggle = toggleRect->gameObject().addComponent<Toggle>();
    toggle->setGraphic(rect(&toggleRect->gameObject(), "Check", {0, 0}, {20, 20})->gameObject().addComponent<Image>());
    RectTransform* sliderRect = rect(prefab, "Slider", {0, 0}, {200, 20});
    auto* slider = sliderRect->gameObject().addComponent<Slider>();
    slider->setFillRect(rect(&sliderRect->gameObject(), "Fill", {0, 0}, {0, 0}));
    RectTransform* listRect = rect(prefab, "List", {0, -100}, {200, 100});
    auto* list = listRect->gameObject().addComponent<ScrollRect>();
    list->setContent(rect(&listRect->gameObject(), "Content", {0, 0}, {200, 400}));

    GameObject* copy = GameObject::instantiate(*prefab);
    auto* toggleCopy = copy->transform().find("Toggle")->gameObject().getComponent<Toggle>();
    auto* sliderCopy = copy->transform().find("Slider")->gameObject().getComponent<Slider>();
    auto* listCopy = copy->transform().find("List")->gameObject().getComponent<ScrollRect>();
    // Compares addresses of game objects, so an equal-looking child of the prefab would not pass.
    EXPECT_EQ(&toggleCopy->graphic()->gameObject(), &copy->transform().find("Toggle/Check")->gameObject());
    EXPECT_EQ(&sliderCopy->fillRect()->gameObject(), &copy->transform().find("Slider/Fill")->gameObject());
    EXPECT_EQ(&listCopy->content()->gameObject(), &copy->transform().find("List/Content")->gameObject());

    toggleCopy->setIsOn(true);
    EXPECT_TRUE(toggleCopy->graphic()->enabled());
    EXPECT_FALSE(toggle->graphic()->enabled());  // the prefab's check mark is untouched
    sliderCopy->setValue(0.5f);
    // The prefab's slider never had a value set, so its fill still ends at 0; a shared fill would
    // have moved with the copy's value.
    EXPECT_EQ(slider->fillRect()->anchorMax().x, 0.0f);
}

}  // namespace
