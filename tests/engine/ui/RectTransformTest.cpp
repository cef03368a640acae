// Anchors, pivots and sizes resolve to the rects and places a designer expects, for parents
// of different sizes, and the Transform and the rect never disagree.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UiRoot.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Sets anchors, pivots, offsets and sizes against parents of known size, then checks the outcome
// in both the rect and the Transform. A table of ResolveCase rows drives the parameterised test,
// while the other tests change a parent, a Transform or the screen afterwards and read the values
// back. Local positions count from the parent's centred pivot, so a 400 x 300 parent spans
// -200..200 by -150..150. Canvas tests set the screen size and step a frame before reading, since
// the canvas picks up the new size in that step.
struct ResolveCase {
    // Becomes part of the gtest test name, so it has to be unique in the table and made of letters
    // and digits.
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 parentSize;
    // Parent size times the anchor span, plus sizeDelta. For "stretched" that is 400 * 1 - 20 =
    // 380 by 300 * 1 - 40 = 260; when both anchors coincide the span is zero and sizeDelta is the
    // size itself.
    glm::vec2 expectSize;
    glm::vec2 expectLocal;  // pivot position in the parent's space (parent pivot at its centre)
};

class RectTransforms : public UiTest {};
// TEST_P needs a fixture that carries a parameter. Keeping it separate lets the other tests use
// TEST_F without one.
class RectResolve : public UiTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(RectResolve, SizeAndPlaceInParent) {
    const ResolveCase& c = GetParam();
    RectTransform* parent = rect("parent", {0, 0}, c.parentSize);
    RectTransform* child = rect(&parent->gameObject(), "child", {0, 0}, {0, 0});
    child->setAnchors(c.anchorMin, c.anchorMax);
    child->setPivot(c.pivot);
    child->setSizeDelta(c.sizeDelta);
    // Set last, so nothing the earlier setters do to the position can show in the result.
    child->setAnchoredPosition(c.anchored);
    EXPECT_FLOAT_EQ(child->rect().size.x, c.expectSize.x);
    EXPECT_FLOAT_EQ(child->rect().size.y, c.expectSize.y);
    // The expected place is the anchor point in the parent plus the anchored position. For
    // "bottomStrip" the anchor point is the middle of the bottom edge, (0, -480), and the offset
    // of 10 lifts it to -470.
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, c.expectLocal.x);
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, c.expectLocal.y);
    EXPECT_EQ(child->anchoredPosition(), c.anchored);
}

// The two stretched rows have the same settings and differ only in the parent, which shows that
// the size follows the parent. In the last row the anchor is the right edge at 200, so -8 puts the
// pivot at 192.
INSTANTIATE_TEST_SUITE_P(
    Table, RectResolve,
    ::testing::Values(
        ResolveCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {400, 300}, {100, 50}, {10, -20}},
        ResolveCase{"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {400, 300}, {380, 260}, {0, 0}},
        ResolveCase{"stretchedOtherParent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {640, 960}, {620, 920}, {0, 0}},
        ResolveCase{"topLeftCorner", {0, 1}, {0, 1}, {0, 1}, {16, -16}, {88, 88}, {400, 300}, {88, 88}, {-200 + 16, 150 - 16}},
        ResolveCase{"bottomStrip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 120}, {640, 960}, {640, 120}, {0, -480 + 10}},
        ResolveCase{"rightEdgePivotRight", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {200, 100}, {400, 300}, {200, 100}, {192, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectTransforms, OffsetsAndEdgeInsetsAgreeWithSizeAndPosition) {
    RectTransform* parent = rect("parent", {0, 0}, {400, 300});
    RectTransform* child = rect(&parent->gameObject(), "child", {0, 0}, {0, 0});
    child->setAnchors({0, 0}, {1, 1});
    child->setOffsetMin({10, 20});
    // Offsets run from each anchor to the matching corner of the rect, so a negative max pulls the
    // upper right corner inwards: 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240 high.
    child->setOffsetMax({-30, -40});
    EXPECT_EQ(child->rect().size, glm::vec2(360, 240));
    EXPECT_EQ(child->offsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(child->offsetMax(), glm::vec2(-30, -40));
    // Centre of the inset rect: x from -200+10 to 200-30, y from -150+20 to 150-40.
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, -10);
    EXPECT_FLOAT_EQ(child->transform().localPosition().y, -10);

    // The child was stretched vertically until now. The call must end that stretch, or the height
    // would still depend on the parent's 300.
    child->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 5, 50);
    EXPECT_FLOAT_EQ(child->rect().size.y, 50);
    // Top edge of the child 5 below the parent's top edge (150).
    EXPECT_FLOAT_EQ(child->transform().localPosition().y + child->rect().max().y, 145);
    child->setInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 7, 30);
    // Local position plus the rect's min gives the left edge in the parent's space, whatever the
    // pivot is.
    EXPECT_FLOAT_EQ(child->transform().localPosition().x + child->rect().min.x, -200 + 7);
}

TEST_F(RectTransforms, ResizedParentCarriesStretchedAndCornerChildren) {
    RectTransform* parent = rect("parent", {0, 0}, {400, 300});
    RectTransform* corner = rect(&parent->gameObject(), "corner", {0, 0}, {20, 20});
    corner->setAnchors({1, 1}, {1, 1});
    corner->setAnchoredPosition({-10, -10});
    EXPECT_FLOAT_EQ(corner->transform().localPosition().x, 190);
    // The right edge moves from 200 to 300, so the corner child goes from 190 to 290. No frame is
    // stepped: the new place must be readable at once.
    parent->setSizeDelta({600, 300});
    EXPECT_FLOAT_EQ(corner->transform().localPosition().x, 290);
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10, -10));
}

// Hidden parts are left alone by the layout; the frame they show they stand where the
// parent's rect of that moment puts them, with all they hold.
TEST_F(RectTransforms, APartHiddenWhileItsParentResizedShowsInItsNewPlace) {
    RectTransform* parent = rect("parent", {0, 0}, {400, 300});
    RectTransform* corner = rect(&parent->gameObject(), "corner", {0, 0}, {40, 40});
    corner->setAnchors({1, 1}, {1, 1});
    corner->setAnchoredPosition({-10, -10});
    RectTransform* badge = rect(&corner->gameObject(), "badge", {0, 0}, {10, 10});
    // Pinned to the lower right of the corner part, so its place depends on a size that changes
    // while both are hidden.
    badge->setAnchors({1, 0}, {1, 0});
    corner->gameObject().setActive(false);
    parent->setSizeDelta({600, 500});
    corner->setSizeDelta({80, 40});
    // A whole frame passes while the part is hidden, so the change of size is already behind it
    // when it is shown again.
    Engine::get().step(1.0f / 60.0f);
    corner->gameObject().setActive(true);
    // No frame follows the activation, so the place must be resolved by setActive itself. The
    // parent's upper right is now (300, 250), less 10 on each axis.
    EXPECT_EQ(glm::vec2(corner->transform().localPosition()), glm::vec2(290, 240));
    // The resized corner part is 80 x 40, so its lower right lies at (40, -20) from its centre.
    // This proves the update reaches children too.
    EXPECT_EQ(glm::vec2(badge->transform().localPosition()), glm::vec2(40, -20));
    EXPECT_EQ(corner->anchoredPosition(), glm::vec2(-10, -10));
}

TEST_F(RectTransforms, ChangesMadeThroughTheTransformShowInTheAnchoredPosition) {
    RectTransform* panel = rect("panel", {0, 0}, {100, 100});
    // Anchored to the lower left of the canvas, the anchored position equals the screen pixel
    // position in this test.
    panel->setAnchors({0, 0}, {0, 0});
    panel->setAnchoredPosition({50, 60});
    // World = screen pixels: the canvas is 640 x 960 at scale 1, its pivot in the middle.
    EXPECT_EQ(glm::vec2(panel->transform().position()), glm::vec2(50, 60));
    panel->transform().setPosition({300, 400, 0});
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(300, 400));
    // The last argument makes the target a world position. As a local position, (10, 20) would
    // count from the canvas centre and read back as (330, 500).
    TweenPosition::begin(panel->gameObject(), 0, {10, 20, 0}, true);
    EXPECT_EQ(panel->anchoredPosition(), glm::vec2(10, 20));
}

TEST_F(RectTransforms, CanvasScalesReferenceUnitsToScreenPixels) {
    struct Case {
        glm::vec2 screen;
        float match, scale;
    };
    // Match 0 uses the width ratio and 1 the height ratio: 540 / 640 = 0.84375 against 960 / 960 =
    // 1. Between them the blend is geometric, so ratios 2 and 1 at 0.5 give the square root of 2,
    // not 1.5.
    const Case cases[] = {
        {{640, 960}, 0, 1},     {{1280, 1920}, 0.5f, 2},  {{540, 960}, 0, 0.84375f},
        {{540, 960}, 1, 1},     {{1280, 960}, 0.5f, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::scaleFactorFor(c.screen, {640, 960}, c.match), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }

    Screen::setSize(1280, 1920);
    frames(1);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(canvas->size(), glm::vec2(640, 960));
    RectTransform* button = rect("button", {0, 0}, {200, 88});
    button->setAnchors({1, 1}, {1, 1});
    button->setPivot({1, 1});
    // The top-right corner of the screen in pixels, whatever the scale.
    Rect world = button->worldRect();
    EXPECT_FLOAT_EQ(world.max().x, 1280);
    EXPECT_FLOAT_EQ(world.max().y, 1920);
    EXPECT_FLOAT_EQ(world.size.x, 400);
}

// Expand keeps at least the reference's 640 x 960 units on every shape: a wide tablet gets
// extra width, a tall phone extra height, and neither loses any.
TEST_F(RectTransforms, AnExpandingCanvasIsNeverSmallerThanTheReference) {
    canvas->setScaleMode(Canvas::ScaleMode::Expand);
    struct Case {
        glm::ivec2 screen;
        glm::vec2 size;
    };
    // The smaller of the two ratios sets the scale. For 1536 x 2048 they are 2.4 and 2.133, so the
    // height stays 960 and the width becomes 1536 / 2.133 = 720.
    const Case cases[] = {{{640, 960}, {640, 960}},  {{540, 960}, {640, 1137.78f}}, {{1080, 2340}, {640, 1386.67f}},
                          {{1536, 2048}, {720, 960}}, {{960, 960}, {960, 960}}};
    for (const Case& c : cases) {
        Screen::setSize(c.screen.x, c.screen.y);
        frames(1);
        EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(RectTransforms, SiblingOrderActiveStateAndLayerAreTheObjectsOwn) {
    RectTransform* a = rect("a", {0, 0}, {10, 10});
    RectTransform* b = rect("b", {0, 0}, {10, 10});
    // Moving the first child to the end also shifts the second one down to index 0.
    a->transform().setAsLastSibling();
    EXPECT_EQ(a->transform().siblingIndex(), 1);
    EXPECT_EQ(b->transform().siblingIndex(), 0);
    canvasObject->setLayerRecursively(Canvas::kUiLayer);
    EXPECT_EQ(a->gameObject().layer(), Canvas::kUiLayer);
    canvasObject->setActive(false);
    // Switching off an ancestor leaves the child's own flag set, so the child comes back with the
    // ancestor.
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_FALSE(a->gameObject().activeInHierarchy());
}

}  // namespace

namespace {

TEST_F(RectTransforms, UiRootShowsItsManualHeightOnAnyScreen) {
    auto* root = canvasObject->addComponent<engine::ui::UiRoot>();
    root->setManualHeight(1133);
    for (glm::ivec2 screen : {glm::ivec2(640, 960), glm::ivec2(1080, 1920)}) {
        Screen::setSize(screen.x, screen.y);
        frames(1);
        EXPECT_NEAR(canvas->size().y, 1133, 0.01f);
        // pixelSizeAdjustment is the number of canvas units per screen pixel: 1133 / 960 = 1.18 on
        // the first screen and 1133 / 1920 = 0.59 on the second.
        EXPECT_NEAR(root->pixelSizeAdjustment() * float(screen.y), 1133, 0.01f);
    }
}

}  // namespace
