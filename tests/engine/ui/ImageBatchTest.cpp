// Image geometry (filled, sliced, fitted) and the batches the canvas hands to the renderer:
// tints, group alphas and mask clips applied, consecutive graphics of one texture merged.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "UiTest.h"
#include "engine/core/Resources.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatcher.h"

using namespace engine;
using namespace engine::ui;

namespace {

using engine::ui::Image;
using Picture = engine::Image;

// Sums half the absolute cross product of each index triple, so the winding order does not matter;
// (0, 0), (2, 0), (0, 2) gives |2 * 2 - 0| / 2 = 2. An empty list gives 0. Overlapping triangles
// are counted twice, which means geometry that covers a spot twice shows up as too large an area.
// Converting to vec2 drops any further coordinate, so it works for UI vertices and mesh vertices
// alike.
template <typename V>
float area(const std::vector<V>& verts, const std::vector<uint32_t>& idx) {
    float a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        glm::vec2 p0(verts[idx[i]].position), p1(verts[idx[i + 1]].position), p2(verts[idx[i + 2]].position);
        a += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) * 0.5f;
    }
    return a;
}

class Images : public UiTest {
protected:
    // Image here means the UI graphic; the pixel picture of the same name is called Picture in
    // these tests.
    Image* image(glm::vec2 pos, glm::vec2 size) { return rect("image", pos, size)->gameObject().addComponent<Image>(); }
};

TEST_F(Images, FilledShowsTheFillAmountPart) {
    // The image spans -100..100 by -50..50, 20000 units in all, so the expected area is the fill
    // amount times 20000.
    Image* img = image({0, 0}, {200, 100});
    img->setType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        Image::Origin origin;
        float amount, area;
        glm::vec2 lo, hi;  // bounds of what is drawn
    };
    // What an origin means depends on the method: Origin0 is the left edge for Horizontal and the
    // bottom for Vertical. In the second row a quarter from the right is 50 units wide and 100
    // high, 5000, starting at x = 50. A quarter turn clockwise from the top is the upper right
    // quadrant, 100 x 50 = 5000.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Origin::Origin0, 0.5f, 10000, {-100, -50}, {0, 50}},
        {Image::FillMethod::Horizontal, Image::Origin::Origin1, 0.25f, 5000, {50, -50}, {100, 50}},
        {Image::FillMethod::Vertical, Image::Origin::Origin0, 0.5f, 10000, {-100, -50}, {100, 0}},
        {Image::FillMethod::Radial360, Image::Origin::Origin2, 0.25f, 5000, {0, 0}, {100, 50}},  // from the top, clockwise
        {Image::FillMethod::Radial360, Image::Origin::Origin0, 1.0f, 20000, {-100, -50}, {100, 50}},
        {Image::FillMethod::Radial360, Image::Origin::Origin0, 0.0f, 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        img->setFillMethod(c.method);
        img->setFillOrigin(c.origin);
        img->setFillAmount(c.amount);
        // Asked for right after the setters with no frame between, so changing a fill setting must
        // renew the geometry.
        const UiVertexBuffer& g = img->geometry();
        EXPECT_NEAR(area(g.vertices(), g.indices()), c.area, 1.0f) << int(c.method) << " " << c.amount;
        // Nothing is drawn at amount 0, so there are no bounds to compare and lo and hi would keep
        // their starting extremes.
        if (g.empty()) continue;
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const auto& v : g.vertices()) {
            lo = glm::min(lo, glm::vec2(v.position));
            hi = glm::max(hi, glm::vec2(v.position));
        }
        EXPECT_NEAR(lo.x, c.lo.x, 0.01f);
        EXPECT_NEAR(lo.y, c.lo.y, 0.01f);
        EXPECT_NEAR(hi.x, c.hi.x, 0.01f);
        EXPECT_NEAR(hi.y, c.hi.y, 0.01f);
    }
    // Amounts above 1 are clamped when set.
    img->setFillAmount(7);
    EXPECT_FLOAT_EQ(img->fillAmount(), 1);
}

TEST_F(Images, SlicedKeepsBordersAndFittedKeepsTheSpriteShape) {
    auto tex = Texture::fromImage(Picture(64, 64), "panel");
    Image* img = image({0, 0}, {300, 100});
    img->setSprite(Sprite::region(tex, {{0, 0}, {64, 64}}, {16, 16, 16, 16}));
    img->setType(Image::Type::Sliced);
    const UiVertexBuffer& g = img->geometry();
    // Three columns by three rows make nine cells of two triangles, six indices each.
    EXPECT_EQ(g.indices().size(), 9u * 6u);
    // Finds the inner edge of the left border by its texture coordinate: 16 of 64 pixels is 0.25,
    // which a float holds exactly, so == is enough. The border must stay 16 units wide although
    // the image is 300 wide; if no vertex has that coordinate, the starting value fails the check.
    float leftColumnRight = -1e9f;
    for (const auto& v : g.vertices())
        if (v.uv.x == 16.0f / 64.0f) leftColumnRight = v.position.x;
    EXPECT_FLOAT_EQ(leftColumnRight, -150 + 16);

    img->setType(Image::Type::Simple);
    img->setPreserveAspect(true);
    const UiVertexBuffer& fitted = img->geometry();
    // A square sprite in a 300 x 100 rect is limited by the height and becomes 100 x 100.
    EXPECT_NEAR(area(fitted.vertices(), fitted.indices()), 100.0f * 100.0f, 0.5f);
}

TEST_F(Images, BatchesMergeByTextureAndCarryTintAlphaAndClip) {
    Image* a = image({-100, 0}, {100, 100});
    Image* b = image({100, 0}, {100, 100});
    a->setColor({1, 0, 0, 1});
    b->setColor({0, 0, 1, 1});
    frames(1);
    UiBatcher batcher;
    batcher.build();
    ASSERT_EQ(batcher.batches().size(), 1u);  // both plain white
    // Two quads of four vertices. The different tints do not split the batch because colour is
    // stored per vertex.
    EXPECT_EQ(batcher.vertexCount(), 8u);

    // A label drawn between the two images: away from the second one, the second joins the
    // first's batch; over it, the second must wait for the letters and draw after them.
    RectTransform* label = rect("label", {-300, 0}, {200, 50});
    auto* text = label->gameObject().addComponent<Text>();
    text->setText("Hi");
    text->setAlignment(TextAnchor::MiddleCenter);
    // The drawing order is now a, label, b. The label covers x -400 to -200, clear of b at 50 to
    // 150, so drawing b together with a changes nothing on screen.
    b->transform().setAsLastSibling();
    frames(1);
    batcher.build();
    ASSERT_EQ(batcher.batches().size(), 2u);
    EXPECT_EQ(batcher.batches()[0].texture, nullptr);
    EXPECT_EQ(batcher.batches()[0].mesh->vertices().size(), 8u);
    label->setAnchoredPosition({100, 0});
    frames(1);
    batcher.build();
    // Now the label covers x 0 to 200, over b. Joining b to the first batch would put it under the
    // letters, so it needs a batch of its own after them.
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.batches()[0].texture, nullptr);
    EXPECT_NE(batcher.batches()[1].texture, nullptr);
    EXPECT_EQ(batcher.batches()[2].texture, nullptr);

    // Pressed look and group alpha reach the vertices; the image's own colour is kept.
    label->gameObject().setActive(false);
    auto* button = b->gameObject().addComponent<Button>();
    auto* group = canvasObject->addComponent<CanvasGroup>();
    group->setAlpha(0.5f);
    frames(1);
    // (420, 480) is canvas point (100, 0), the middle of b. The press is held while the batches
    // are built, so the pressed tint is in force.
    events().pointerDown(0, {420, 480});
    batcher.build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    // b is drawn last, so the last vertex is one of its own. Its blue of 1 times the pressed tint
    // leaves the tint's blue, and the group halves the alpha.
    glm::vec4 c = batcher.batches()[0].mesh->vertices().back().color;
    EXPECT_NEAR(c.b, button->colors().pressed.b, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_EQ(b->color(), glm::vec4(0, 0, 1, 1));
    events().pointerUp(0, {420, 480});

    // A 100 x 100 mask over the lower-left corner of a 200 x 200 image: a 50 x 50 corner shows.
    RectTransform* view = rect("view", {0, 300}, {100, 100});
    view->gameObject().addComponent<Mask>()->setShowMaskGraphic(false);
    view->gameObject().addComponent<Image>();
    // Measured from the view's centre the mask covers -50 to 50 and this image 0 to 200 on both
    // axes, so 0 to 50 remains each way: 2500 units.
    RectTransform* big = rect(&view->gameObject(), "big", {100, 100}, {200, 200});
    big->gameObject().addComponent<Image>();
    // The two earlier images would add their own area to the sum.
    a->gameObject().setActive(false);
    b->gameObject().setActive(false);
    frames(1);
    batcher.build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    const Mesh& m = *batcher.batches()[0].mesh;
    EXPECT_NEAR(area(m.vertices(), m.indices()), 50.0f * 50.0f, 0.5f);
}

TEST_F(Images, SpritesLoadByPathAndAtlasRegionsShareOneTexture) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    fs::path dir = fs::temp_directory_path() / ("ui-sprites-" + std::to_string(::getpid()));
    fs::create_directories(dir / "UI");
    ASSERT_TRUE(Picture(64, 32).writePng(dir / "UI" / "atlas.png"));
    // The resource root is global, so the old one is kept and put back at the end for the tests
    // that follow.
    fs::path previous = Resources::root();
    Resources::setRoot(dir);

    auto whole = Sprite::load("UI/atlas");
    ASSERT_TRUE(whole) << whole.error();
    EXPECT_EQ((*whole)->size(), glm::vec2(64, 32));
    auto icon = Sprite::loadRegion("UI/atlas", {{32, 0}, {32, 32}});
    ASSERT_TRUE(icon) << icon.error();
    // A region is a window onto the texture already loaded for the whole file, not a second
    // upload. It starts at pixel 32 of 64, hence the u of 0.5 below.
    EXPECT_EQ((*icon)->texture(), (*whole)->texture());
    EXPECT_FLOAT_EQ((*icon)->uvRect().min.x, 0.5f);
    // Asking for the same region again returns the very same sprite object.
    EXPECT_EQ(*Sprite::loadRegion("UI/atlas", {{32, 0}, {32, 32}}), *icon);

    // 40 + 32 = 72 runs past the 64 pixels of width. The error must name both the file and the
    // reason, so that a bad region can be found from the message.
    auto outside = Sprite::loadRegion("UI/atlas", {{40, 0}, {32, 32}});
    ASSERT_FALSE(outside);
    EXPECT_NE(outside.error().find("UI/atlas"), std::string::npos);
    EXPECT_NE(outside.error().find("outside"), std::string::npos);
    auto missing = Sprite::load("UI/nothing");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("UI/nothing"), std::string::npos);

    Resources::setRoot(previous);
    fs::remove_all(dir);
}

}  // namespace

namespace {

TEST_F(Images, NestedMasksIntersectAndNestedGroupsMultiply) {
    RectTransform* outer = rect("outer", {0, 0}, {200, 200});
    outer->gameObject().addComponent<Mask>()->setShowMaskGraphic(false);
    outer->gameObject().addComponent<CanvasGroup>()->setAlpha(0.5f);
    RectTransform* inner = rect(&outer->gameObject(), "inner", {100, 100}, {200, 200});  // 0..200 over -100..100
    inner->gameObject().addComponent<Mask>()->setShowMaskGraphic(false);
    inner->gameObject().addComponent<CanvasGroup>()->setAlpha(0.5f);
    // Its centre comes out at (0, 0) on the canvas, so it covers -200 to 200 and overfills both
    // masks. What shows is just their overlap, 0 to 100 each way, which is 10000 units.
    RectTransform* fill = rect(&inner->gameObject(), "fill", {-100, -100}, {400, 400});
    fill->gameObject().addComponent<Image>();
    // Hidden mask graphics are not drawn but still clip.
    outer->gameObject().addComponent<Image>();
    inner->gameObject().addComponent<Image>();
    frames(1);
    UiBatcher batcher;
    batcher.build();
    ASSERT_EQ(batcher.batches().size(), 1u);
    const Mesh& m = *batcher.batches()[0].mesh;
    EXPECT_NEAR(area(m.vertices(), m.indices()), 100.0f * 100.0f, 0.5f);
    // The two groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(m.vertices()[0].color.a, 0.25f, 1e-5f);
    // A graphic that isn't maskable escapes both clips.
    fill->gameObject().getComponent<Image>()->setMaskable(false);
    // No frame runs after setMaskable, so the batcher has to notice the change by itself. The full
    // 400 x 400 then shows.
    batcher.build();
    EXPECT_NEAR(area(batcher.batches()[0].mesh->vertices(), batcher.batches()[0].mesh->indices()), 400.0f * 400.0f, 0.5f);
}

}  // namespace
