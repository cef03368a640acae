// Pointer routing: the top-most raycast target under the finger gets it, hits pass through
// graphics that don't take them, and a touch that landed on the UI is marked as taken.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds buttons that count their clicks and sends touches at them through the event system.
// Positions are given from the canvas centre and turned into screen pixels by screen(), so a rect
// and the tap meant for it can be compared directly. Besides the click counts, the tests ask
// isPointerTaken, which tells a touch the UI used from one left to the game.
class Routing : public UiTest {
protected:
    // The Image gives the button its hit area. The listener keeps the clicks pointer itself, so
    // the int must outlive every tap on the button; the tests use locals declared before it.
    Button* button(GameObject* parent, const std::string& name, glm::vec2 pos, glm::vec2 size, int* clicks) {
        RectTransform* rt = rect(parent, name, pos, size);
        rt->gameObject().addComponent<Image>();
        auto* b = rt->gameObject().addComponent<Button>();
        b->onClick.addListener([clicks] { ++*clicks; });
        return b;
    }
    // Canvas centre is screen (320, 480).
    static glm::vec2 screen(glm::vec2 canvasPos) { return canvasPos + glm::vec2(320, 480); }
};

TEST_F(Routing, OverlappingButtonsTheLastDrawnWinsAndNonTargetsLetHitsThrough) {
    int under = 0, over = 0;
    // This one covers x -100 to 100 and the next one -50 to 150. The shared tap at x = 100 lies
    // exactly on this button's right edge, so the last part of the test also relies on an edge
    // counting as a hit.
    button(canvasObject, "under", {0, 0}, {200, 100}, &under);
    Button* top = button(canvasObject, "over", {50, 0}, {200, 100}, &over);
    frames(1);

    tap(screen({100, 0}));  // inside both: the later sibling is drawn on top
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // x = -80 is left of where the upper button begins, at -50.
    tap(screen({-80, 0}));  // only the lower one
    EXPECT_EQ(under, 1);

    // A label over the button that doesn't take hits lets the tap reach the button.
    RectTransform* label = rect("label", {100, 0}, {50, 50});
    label->gameObject().addComponent<Image>()->setRaycastTarget(false);
    frames(1);
    tap(screen({100, 0}));
    EXPECT_EQ(over, 2);

    // Moving the lower button to the front reverses the order.
    top->transform().setSiblingIndex(0);
    // Index 0 is drawn first, so "over" now lies beneath "under" and the same tap goes to the
    // other counter.
    frames(1);
    tap(screen({100, 0}));
    EXPECT_EQ(under, 2);
    EXPECT_EQ(over, 2);
}

TEST_F(Routing, LockedControlsStillTakeTheTouchButDoNothing) {
    int clicks = 0;
    Button* b = button(canvasObject, "b", {0, 0}, {200, 100}, &clicks);
    frames(1);
    // From here on no frame runs in this test: each change to the button or the group must already
    // count for the next tap.
    b->setInteractable(false);
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    // A locked button swallows the touch, so it does not fall through to the game behind. The mark
    // can still be read after the release.
    EXPECT_TRUE(events().isPointerTaken(0));
    b->setInteractable(true);

    auto* group = canvasObject->addComponent<CanvasGroup>();
    group->setInteractable(false);
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    // Interaction is switched back on first, so the missing click that follows can only come from
    // blocksRaycasts. This time the touch is not taken either, because the hit passes through the
    // whole group.
    group->setInteractable(true);
    group->setBlocksRaycasts(false);
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(events().isPointerTaken(0));
    group->setBlocksRaycasts(true);
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    // Hidden buttons take nothing.
    b->gameObject().setActive(false);
    tap(screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events().isPointerTaken(0));
}

TEST_F(Routing, AClickNeedsTheReleaseOverTheSameButton) {
    int a = 0, b = 0;
    // The buttons cover x -250 to -50 and 50 to 250, so no point belongs to both.
    button(canvasObject, "a", {-150, 0}, {200, 100}, &a);
    button(canvasObject, "b", {150, 0}, {200, 100}, &b);
    frames(1);
    events().pointerDown(3, screen({-150, 0}));
    events().pointerUp(3, screen({150, 0}));
    // Neither the button pressed nor the one released over may count a click, hence the sum.
    EXPECT_EQ(a + b, 0);
    // A second finger taps while the first is held elsewhere.
    events().pointerDown(1, screen({-150, 0}));
    // Presses are kept per finger: this tap clicks b and must not disturb finger 1, whose own
    // click on a completes below when it lifts.
    tap(screen({150, 0}));
    EXPECT_EQ(b, 1);
    events().pointerUp(1, screen({-150, 0}));
    EXPECT_EQ(a, 1);
    // A cancelled touch clicks nothing.
    events().pointerDown(2, screen({150, 0}));
    events().pointerCancel(2);
    EXPECT_EQ(b, 1);
}

TEST_F(Routing, TouchesOffTheUiStayWithTheGameAndHigherCanvasesComeFirst) {
    int low = 0, high = 0;
    button(canvasObject, "low", {0, 0}, {200, 100}, &low);
    GameObject* popupObject = GameObject::create("Popup");
    auto* popup = popupObject->addComponent<Canvas>();
    // Canvases are searched by sorting order before anything inside them: the popup's button
    // covers -50 to 50 and wins at the centre, while x = 80 misses it and falls to the canvas
    // below.
    popup->setSortingOrder(10);
    button(popupObject, "high", {0, 0}, {100, 100}, &high);
    frames(1);
    tap(screen({0, 0}));
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    tap(screen({80, 0}));
    EXPECT_EQ(low, 1);

    events().pointerDown(0, {10, 900});  // open street
    EXPECT_FALSE(events().isPointerTaken(0));
    // This asks about a place on screen, while isPointerTaken asks about a finger already down.
    EXPECT_FALSE(events().isPointerOverUi({10, 900}));
    events().pointerUp(0, {10, 900});
}

TEST_F(Routing, MaskedChildrenAreNotHitOutsideTheMask) {
    RectTransform* view = rect("view", {0, 0}, {200, 200});
    view->gameObject().addComponent<Mask>();
    int clicks = 0;
    button(&view->gameObject(), "row", {0, 80}, {200, 100}, &clicks);  // 30..130: sticks out above the mask
    frames(1);
    // y = 120 is inside the row, which ends at 130, but above the mask's edge at 100. The tap at
    // 60 is inside both.
    tap(screen({0, 120}));
    EXPECT_EQ(clicks, 0);
    tap(screen({0, 60}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Routing, DraggingAListStartsOnAButtonWithoutClickingIt) {
    RectTransform* view = rect("view", {0, 0}, {300, 300});
    view->gameObject().addComponent<Image>();
    view->gameObject().addComponent<Mask>();
    auto* scroll = view->gameObject().addComponent<ScrollRect>();
    RectTransform* content = rect(&view->gameObject(), "content", {0, 0}, {300, 900});
    content->setAnchors({0, 1}, {1, 1});
    content->setPivot({0.5f, 1});
    // With anchors stretched over the width, the size delta is added to the view's 300. Keeping
    // the 300 from creation would make the content 600 wide.
    content->setSizeDelta({0, 900});
    content->setAnchoredPosition({0, 0});
    scroll->setContent(content);
    scroll->setHorizontal(false);
    int clicks = 0;
    button(&content->gameObject(), "row", {0, -100}, {300, 100}, &clicks);
    frames(1);
    glm::vec2 start = screen({0, 50});
    events().pointerDown(0, start);
    events().pointerMove(0, start + glm::vec2(0, 5));  // below the drag threshold
    events().pointerMove(0, start + glm::vec2(0, 60));
    events().pointerMove(0, start + glm::vec2(0, 120));
    events().pointerUp(0, start + glm::vec2(0, 120));
    EXPECT_EQ(clicks, 0);
    // The list has moved by the full 120 from the press point, so the distance covered before the
    // drag was recognised is not lost. No frame runs in between: the moves themselves shift the
    // content.
    EXPECT_NEAR(content->anchoredPosition().y, 120, 0.01f);
    EXPECT_TRUE(events().isPointerTaken(0));
}

TEST_F(Routing, FingersFromTheInputSystemReachButtonsAndAreMarkedTaken) {
    // Input is static and shared by the tests in this program, so it is cleared here and again at
    // the end.
    Input::reset();
    ScriptedInput script;
    InputSystem input(&script);
    // The engine keeps a pointer to this local system. It has to be removed before the function
    // returns, or later frames would call a destroyed object.
    Engine::get().addSystem(&input, InputSystem::kOrder);
    int clicks = 0;
    button(canvasObject, "play", {0, 0}, {200, 100}, &clicks);
    frames(1);

    script.fingerDown(1, screen({0, 0}));
    script.fingerUp(1, screen({0, 0}), 2);
    bool takenWhileDown = false;
    for (int i = 0; i < 4; ++i) {
        frames(1);
        // The touches are listed per frame, so the answer is gathered with |= while the script
        // plays; one frame with the finger marked as taken is enough.
        for (const Touch& t : Input::touches()) takenWhileDown |= events().isPointerTaken(t.fingerId);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(takenWhileDown);

    // A swipe on the street is the game's.
    script.drag(1, {20, 100}, {20, 300}, 3);
    // The opposite check: a single frame with the swipe marked as taken would fail it. x = 20 is
    // 300 left of the centre, well outside the button.
    bool takenSwipe = false;
    for (int i = 0; i < 6; ++i) {
        frames(1);
        for (const Touch& t : Input::touches()) takenSwipe |= events().isPointerTaken(t.fingerId);
    }
    EXPECT_FALSE(takenSwipe);
    Engine::get().removeSystem(&input);
    Input::reset();
}

}  // namespace
