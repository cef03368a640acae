// Layout groups and the content size fitter place rows and cells where the screens expect.
#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Builds small UI trees, runs a layout pass over them and compares the rects with numbers worked
// out by hand. A test either calls LayoutRebuilder::rebuild for an immediate result or steps
// frames() and lets the canvas run the pass. Places are read through inParent, so they are
// measured from the parent's pivot with y pointing up. Groups, children and settings must be in
// place before the pass, and rects are read after it.
class Layouts : public UiTest {
protected:
    // Child's rect in its parent's space: min corner and size.
    static Rect inParent(const RectTransform* child) {
        // rect() is measured from the child's own pivot, so adding the local position moves it
        // into the parent's space. A 100 x 100 cell with a centred pivot at (-115, 150) has its
        // min at (-50, -50), which becomes (-165, 100). Rotation and scale are not applied, so
        // this holds only for children that have neither.
        Rect r = child->rect();
        r.min += glm::vec2(child->transform().localPosition());
        return r;
    }
};

TEST_F(Layouts, GridCellsFromTheTopLeftWithAFixedColumnCount) {
    // Three 100-wide cells and two gaps of 15 fill the 330 exactly, leaving no spare width that
    // alignment could shift.
    RectTransform* box = rect("grid", {0, 0}, {330, 400});
    auto* grid = box->gameObject().addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 100});
    grid->setSpacing({15, 15});
    grid->setConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->setConstraintCount(3);
    std::vector<RectTransform*> cells;
    // The cells start at 10 x 10, so a size of 100 afterwards can only come from the group. Five
    // cells give one full row and one partial row.
    for (int i = 0; i < 5; ++i) cells.push_back(rect(&box->gameObject(), "cell", {0, 0}, {10, 10}));
    LayoutRebuilder::rebuild(*box);

    // Parent rect runs x -165..165, y -200..200.
    struct Expect {
        float x, y;
    };
    // The step is 100 + 15 = 115 on both axes. The first row hangs from the top edge at 200, so
    // its min y is 100, and the second row's is 100 - 115 = -15.
    const Expect where[] = {{-165, 100}, {-50, 100}, {65, 100}, {-165, -15}, {-50, -15}};
    for (size_t i = 0; i < cells.size(); ++i) {
        Rect r = inParent(cells[i]);
        EXPECT_NEAR(r.min.x, where[i].x, 1e-3f) << "cell " << i;
        EXPECT_NEAR(r.min.y, where[i].y, 1e-3f) << "cell " << i;
        EXPECT_EQ(r.size, glm::vec2(100, 100));
    }
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 330);
    // Five cells in three columns need two rows: 2 * 100 + 15 = 215. The preferred height follows
    // the content, not the 400 of the box.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 215);

    // Inactive children leave no hole.
    cells[1]->gameObject().setActive(false);
    LayoutRebuilder::rebuild(*box);
    // The third cell moves up into the second slot, from x 65 to -50.
    EXPECT_NEAR(inParent(cells[2]).min.x, -50, 1e-3f);
}

TEST_F(Layouts, GridFillsFromOtherCornersAndByColumn) {
    RectTransform* box = rect("grid", {0, 0}, {200, 200});
    auto* grid = box->gameObject().addComponent<GridLayoutGroup>();
    grid->setCellSize({100, 100});
    // With the lower right corner and the vertical axis, cells climb the right-hand column first
    // and then move one column to the left.
    grid->setStartCorner(GridLayoutGroup::Corner::LowerRight);
    grid->setStartAxis(GridLayoutGroup::StartAxis::Vertical);
    RectTransform* a = rect(&box->gameObject(), "a", {0, 0}, {1, 1});
    RectTransform* b = rect(&box->gameObject(), "b", {0, 0}, {1, 1});
    RectTransform* c = rect(&box->gameObject(), "c", {0, 0}, {1, 1});
    LayoutRebuilder::rebuild(*box);
    EXPECT_EQ(inParent(a).min, glm::vec2(0, -100));  // bottom right
    EXPECT_EQ(inParent(b).min, glm::vec2(0, 0));     // above it
    // A column holds 200 / 100 = 2 cells, so the third starts the next column, again from the
    // bottom.
    EXPECT_EQ(inParent(c).min, glm::vec2(-100, -100));
}

TEST_F(Layouts, VerticalListSizesRowsAndTheFitterGrowsTheContent) {
    RectTransform* content = rect("content", {0, 0}, {300, 10});
    auto* list = content->gameObject().addComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: the checks below take 10 off each side, 20 off the
    // top and 5 off the bottom.
    list->setPadding({10, 10, 20, 5});
    list->setSpacing(8);
    list->setChildControlWidth(true);
    list->setChildControlHeight(true);
    list->setChildForceExpandHeight(false);
    auto* fitter = content->gameObject().addComponent<ContentSizeFitter>();
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<RectTransform*> rows;
    for (float h : {40.0f, 60.0f, 50.0f}) {
        RectTransform* row = rect(&content->gameObject(), "row", {0, 0}, {50, 50});
        row->gameObject().addComponent<LayoutElement>()->setPreferredHeight(h);
        rows.push_back(row);
    }
    LayoutRebuilder::rebuild(*content);
    EXPECT_FLOAT_EQ(content->rect().size.y, 20 + 40 + 8 + 60 + 8 + 50 + 5);
    // Read after the pass, because growing from 10 to 191 around a centred pivot moves the top
    // edge from 5 to 95.5.
    float top = content->rect().max().y;
    EXPECT_FLOAT_EQ(inParent(rows[0]).max().y, top - 20);
    EXPECT_FLOAT_EQ(inParent(rows[1]).max().y, top - 20 - 40 - 8);
    EXPECT_FLOAT_EQ(inParent(rows[1]).size.y, 60);
    // The row was made 50 wide; the group stretches it to 300 - 10 - 10.
    EXPECT_FLOAT_EQ(inParent(rows[2]).size.x, 280);
    EXPECT_FLOAT_EQ(inParent(rows[2]).min.x, content->rect().min.x + 10);

    // A row taken out of the layout keeps its own place; the canvas pass does the same work.
    rows[1]->gameObject().getComponent<LayoutElement>()->setIgnoreLayout(true);
    frames(1);
    // The ignored row takes its height and one gap with it: 191 - 60 - 8 = 123.
    EXPECT_FLOAT_EQ(content->rect().size.y, 20 + 40 + 8 + 50 + 5);
}

TEST_F(Layouts, HorizontalRowSharesFreeSpaceByFlexibleWidth) {
    RectTransform* bar = rect("bar", {0, 0}, {400, 50});
    auto* row = bar->gameObject().addComponent<HorizontalLayoutGroup>();
    row->setChildControlWidth(true);
    // With forced expansion off, leftover width goes only to children that have a flexible width.
    row->setChildForceExpandWidth(false);
    row->setChildAlignment(TextAnchor::MiddleCenter);
    RectTransform* fixed = rect(&bar->gameObject(), "fixed", {0, 0}, {10, 20});
    fixed->gameObject().addComponent<LayoutElement>()->setPreferredWidth(100);
    RectTransform* grow = rect(&bar->gameObject(), "grow", {0, 0}, {10, 20});
    auto* e = grow->gameObject().addComponent<LayoutElement>();
    e->setPreferredWidth(50);
    e->setFlexibleWidth(1);
    LayoutRebuilder::rebuild(*bar);
    EXPECT_FLOAT_EQ(inParent(fixed).size.x, 100);
    // The preferred widths use 100 + 50 of the 400. The remaining 250 all goes to the one flexible
    // child, giving 50 + 250.
    EXPECT_FLOAT_EQ(inParent(grow).size.x, 300);
    // Heights not controlled: centred in the row.
    EXPECT_FLOAT_EQ(inParent(grow).center().y, 0);
}

TEST_F(Layouts, FitterSizesALabelToItsTextAndFollowsChanges) {
    RectTransform* rt = rect("label", {0, 0}, {10, 10});
    auto* label = rt->gameObject().addComponent<Text>();
    label->setFontSize(28);
    // Without wrapping, the preferred width is that of the whole line, whatever the label's
    // starting width of 10.
    label->setWrap(false);
    label->setText("1,000");
    auto* fitter = rt->gameObject().addComponent<ContentSizeFitter>();
    fitter->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    frames(1);
    float narrow = rt->rect().size.x;
    EXPECT_NEAR(narrow, label->layout().contentSize().x, 0.01f);
    EXPECT_GT(rt->rect().size.y, 28.0f);
    label->setText("1,000,000");
    // No rebuild is requested here: the change of text alone must make the fitter run again within
    // the next frame.
    frames(1);
    EXPECT_GT(rt->rect().size.x, narrow * 1.5f);
}

// A grid that derives its cells from the container (as the game's flexible grid does) hears
// of every change of the container's size before the cells are placed.
struct SizeWatchingGrid : GridLayoutGroup {
    int changes = 0;
    // Copies the derived type, so a clone keeps the overrides below; the count is copied along
    // with it.
    std::unique_ptr<Component> clone() const override { return std::make_unique<SizeWatchingGrid>(*this); }
    void onRectTransformDimensionsChange() override { ++changes; }
    void setLayoutHorizontal() override {
        // The cell size must be set before the base call, which places the cells with it. In the
        // other order the cells would be placed with the previous width.
        setCellSize({rectTransform().rect().size.x / 2, 50});
        GridLayoutGroup::setLayoutHorizontal();
    }
};

TEST_F(Layouts, DerivedGridsHearOfSizeChangesAndSetTheirCellsFirst) {
    RectTransform* box = rect("grid", {0, 0}, {300, 100});
    auto* grid = box->gameObject().addComponent<SizeWatchingGrid>();
    RectTransform* cell = rect(&box->gameObject(), "cell", {0, 0}, {1, 1});
    frames(2);
    // Two frames but one change: a frame in which the container keeps its size must not notify
    // again.
    EXPECT_EQ(grid->changes, 1);
    EXPECT_FLOAT_EQ(cell->rect().size.x, 150);
    box->setSizeDelta({500, 100});
    frames(1);
    EXPECT_EQ(grid->changes, 2);
    EXPECT_FLOAT_EQ(cell->rect().size.x, 250);
}

}  // namespace
