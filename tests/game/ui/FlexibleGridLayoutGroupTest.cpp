// The flexible grid on the cases a list template sets up: cells sized from a column or row
// count, square cells, a row of custom-width cells growing the container, fits to the parent.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTest.h"
#include "game/ui/FlexibleGridLayoutGroup.h"

using namespace engine;
using namespace engine::ui;
using Axis = FlexibleGridLayoutGroup::AxisType;
using Constraint = GridLayoutGroup::Constraint;

namespace {

// Builds a small UI tree for each case, sets the group's public fields, runs one layout rebuild
// and compares the computed cell size, the grid constraint and the container's final size with
// hand-worked numbers. The fixture keeps the current container in box and its children in cells,
// both filled by grid(). Fields must be set between grid() and the rebuild, because the
// expectations read what that single rebuild left behind. The last two tests cover which children
// count and which of two competing fits wins.
class FlexibleGrid : public UiTest {
protected:
    // Replaces box but appends to cells, so a caller that builds a second grid has to clear cells
    // first. The children start at 10 x 10, a size no case expects, so an unplaced cell shows up.
    FlexibleGridLayoutGroup* grid(glm::vec2 size, int children) {
        box = rect("grid", {0, 0}, size);
        auto* g = box->gameObject().addComponent<FlexibleGridLayoutGroup>();
        for (int i = 0; i < children; ++i) cells.push_back(rect(&box->gameObject(), "cell", {0, 0}, {10, 10}));
        return g;
    }
    RectTransform* box = nullptr;
    std::vector<RectTransform*> cells;
};

TEST_F(FlexibleGrid, CellSizesConstraintsAndContainerSizes) {
    struct Case {
        const char* name;
        Axis columns, rows;
        int columnCount, rowCount;
        float customWidth;
        float spacing, padding;
        bool fitContentH, fitContentV;
        int children;
        glm::vec2 cell;
        Constraint constraint;
        int constraintCount;
        glm::vec2 container;
    };
    // With width 330 and spacing 15, three columns get (330 - 2 * 15) / 3 = 100 each. The
    // custom-width row puts five cells in two rows, so three columns: 3 * 120 + 2 * 10 = 380 wide,
    // while each row is (400 - 10) / 2 = 195 high. Seven cells in three columns need three rows: 3
    // * 100 + 2 * 15 = 330 high. With padding 6 and no cells, 6 + 6 = 12 remains.
    const Case cases[] = {
        {"defaults: one cell fills the container less padding", Axis::FixedCount, Axis::FixedCount, 1, 1, 100, 0, 10,
         false, false, 1, {310, 380}, Constraint::FixedColumnCount, 1, {330, 400}},
        {"three square columns", Axis::FixedCount, Axis::MatchAspect, 3, 1, 100, 15, 0, false, false, 4, {100, 100},
         Constraint::FixedColumnCount, 3, {330, 400}},
        {"custom-width row grows to its five cells", Axis::CustomSize, Axis::FixedCount, 1, 2, 120, 10, 0, true, false, 5,
         {120, 195}, Constraint::FixedRowCount, 2, {380, 400}},
        {"both fits with rows fixed: only the width fits", Axis::CustomSize, Axis::FixedCount, 1, 2, 120, 10, 0, true,
         true, 5, {120, 195}, Constraint::FixedRowCount, 2, {380, 400}},
        {"fixed columns grow downwards", Axis::FixedCount, Axis::MatchAspect, 3, 1, 100, 15, 0, false, true, 7,
         {100, 100}, Constraint::FixedColumnCount, 3, {330, 330}},
        {"no cells: the fit keeps only the padding", Axis::FixedCount, Axis::MatchAspect, 3, 1, 100, 15, 6, false, true,
         0, {96, 96}, Constraint::FixedColumnCount, 3, {330, 12}},
        {"a column count of 0 shares the width as one", Axis::FixedCount, Axis::FixedCount, 0, 0, 100, 15, 0, false,
         false, 2, {330, 400}, Constraint::FixedColumnCount, 1, {330, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous round destroyed its container together with these children, so the old
        // pointers must go before grid() appends new ones.
        cells.clear();
        FlexibleGridLayoutGroup* g = grid({330, 400}, c.children);
        g->columnType = c.columns;
        g->rowType = c.rows;
        g->columnCount = c.columnCount;
        g->rowCount = c.rowCount;
        g->customWidth = c.customWidth;
        g->setSpacing({c.spacing, c.spacing});
        g->setPadding({c.padding, c.padding, c.padding, c.padding});
        g->fitContentHorizontally = c.fitContentH;
        g->fitContentVertically = c.fitContentV;
        LayoutRebuilder::rebuild(*box);

        // A count of 0 used as a divisor would give infinity or NaN; this names that failure
        // before the size comparisons.
        EXPECT_TRUE(std::isfinite(g->xCalculated) && std::isfinite(g->yCalculated));
        EXPECT_FLOAT_EQ(g->xCalculated, c.cell.x);
        EXPECT_FLOAT_EQ(g->yCalculated, c.cell.y);
        EXPECT_EQ(g->cellSize(), c.cell);
        EXPECT_EQ(g->constraint(), c.constraint);
        EXPECT_EQ(g->constraintCount(), c.constraintCount);
        EXPECT_EQ(box->rect().size, c.container);
        for (RectTransform* cell : cells) EXPECT_EQ(cell->rect().size, c.cell) << "placed cell";
        GameObject::destroyImmediate(&box->gameObject());
    }
}

TEST_F(FlexibleGrid, InactiveChildrenAreNotCountedByTheContentFit) {
    FlexibleGridLayoutGroup* g = grid({100, 100}, 5);
    g->columnType = Axis::CustomSize;
    g->customWidth = 120;
    g->rowCount = 2;
    g->setSpacing({10, 10});
    g->fitContentHorizontally = true;
    // Three active cells remain, which two rows hold in two columns: 2 * 120 + 10 = 250. Counting
    // all five would need three columns and give 380.
    cells[3]->gameObject().setActive(false);
    cells[4]->gameObject().setActive(false);
    LayoutRebuilder::rebuild(*box);
    EXPECT_FLOAT_EQ(box->rect().size.x, 2 * 120 + 10);
}

TEST_F(FlexibleGrid, TheParentFitComesFirstAndTheContentFitOverridesItsAxis) {
    RectTransform* parent = rect("parent", {0, 0}, {600, 500});
    box = rect(&parent->gameObject(), "grid", {0, 0}, {100, 100});
    auto* g = box->gameObject().addComponent<FlexibleGridLayoutGroup>();
    for (int i = 0; i < 4; ++i) rect(&box->gameObject(), "cell", {0, 0}, {10, 10});
    g->columnCount = 2;
    g->rowType = Axis::MatchAspect;
    g->fitInsideParentHorizontal = true;
    // The parent's height of 500 is requested here and the content's height on the next line, so
    // the two compete for the same axis; the expected 600 is 2 * 300 from the content.
    g->fitInsideParentVertical = true;
    g->fitContentVertically = true;
    LayoutRebuilder::rebuild(*parent);
    // Width from the parent gives 300-wide square cells; two rows of them set the height.
    EXPECT_FLOAT_EQ(g->xCalculated, 300);
    EXPECT_EQ(box->rect().size, glm::vec2(600, 600));
}

}  // namespace
