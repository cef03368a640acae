// The canvas lays out only what was marked: after any change a player or a screen's code can
// make, the next frame's rects are those a layout of the whole canvas from scratch gives, and
// a frame in which nothing changed lays out nothing and keeps its batches.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnchoredPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiBatcher.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A column that counts its layout passes.
class CountingColumn : public VerticalLayoutGroup {
public:
    // Without this override a copy would be made by the base class and come out as a plain column
    // that no longer counts.
    std::unique_ptr<Component> clone() const override { return std::make_unique<CountingColumn>(*this); }
    void setLayoutHorizontal() override {
        // Counted in the horizontal half alone, so one full layout, horizontal then vertical, adds
        // one and not two.
        ++passes;
        VerticalLayoutGroup::setLayoutHorizontal();
    }
    int passes = 0;
};

// A shop-like screen: a header row of labels, a masked scrolling list of rows (a wrapped
// label each) in a fitted column, and a second, hidden list.
class IncrementalLayout : public UiTest {
protected:
    // Builds the tree once and then runs two frames, so each test starts from a screen that is
    // already laid out. The parts depend on each other on purpose: label text sets row heights,
    // rows set the list's height, and the panel's size reaches its stretched backdrop.
    void SetUp() override {
        UiTest::SetUp();
        panel = rect("Panel", {0, 0}, {500, 800});
        // A backdrop stretched over the panel: its rect follows the panel's size.
        RectTransform* backdrop = rect(&panel->gameObject(), "Backdrop", {0, 0}, {0, 0});
        backdrop->setAnchors({0, 0}, {1, 1});
        backdrop->gameObject().addComponent<Image>();
        header = rect(&panel->gameObject(), "Header", {0, 350}, {400, 60});
        auto* row = header->gameObject().addComponent<HorizontalLayoutGroup>();
        row->setSpacing(8);
        // The group gives each label the width its text asks for and the fitter sizes the header
        // from their sum, so a longer word moves its neighbour and widens the header.
        row->setChildControlWidth(true);
        row->setChildForceExpandWidth(false);
        header->gameObject().addComponent<ContentSizeFitter>()->setHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (const char* word : {"Coins", "Gems"}) label(header, word, false);

        view = rect(&panel->gameObject(), "View", {0, -50}, {460, 600});
        view->gameObject().addComponent<Image>();
        view->gameObject().addComponent<Mask>();
        list = rect(&view->gameObject(), "List", {0, 0}, {0, 0});
        // The width comes from the view through the stretched anchors and the height from the
        // fitter below, so the zero size given at creation is only a start.
        list->setAnchors({0, 1}, {1, 1});
        list->setPivot({0.5f, 1});
        list->setAnchoredPosition({0, 0});
        // Only the list uses the counting column; the rows have ordinary ones. passes therefore
        // tells whether the list itself was laid out again.
        column = list->gameObject().addComponent<CountingColumn>();
        column->setSpacing(10);
        column->setChildControlWidth(true);
        // Rows are as tall as their wrapped labels need and are not stretched to fill the list, so
        // one longer label pushes down the rows after it.
        column->setChildControlHeight(true);
        column->setChildForceExpandHeight(false);
        list->gameObject().addComponent<ContentSizeFitter>()->setVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        scroll = view->gameObject().addComponent<ScrollRect>();
        scroll->setContent(list);
        scroll->setHorizontal(false);
        for (int i = 0; i < 16; ++i) rows.push_back(addRow(list, "Upgrade " + std::to_string(i)));

        other = rect(&panel->gameObject(), "Other", {0, -50}, {300, 400});
        auto* otherColumn = other->gameObject().addComponent<VerticalLayoutGroup>();
        otherColumn->setChildControlWidth(true);
        otherColumn->setChildForceExpandHeight(false);
        addRow(other, "Hidden row");
        // Hidden before the first frame of the set-up, so showing it later has to lay out
        // something that has not been laid out yet.
        other->gameObject().setActive(false);
        plain = GameObject::create("Plain", &panel->transform());
        frames(2);
    }

    Text* label(RectTransform* parent, const std::string& text, bool wrap) {
        auto* t = rect(&parent->gameObject(), text, {0, 0}, {100, 40})->gameObject().addComponent<Text>();
        t->setWrap(wrap);
        t->setText(text);
        return t;
    }
    // A picture with a padded column around a single wrapped label. The label must stay the first
    // child, because textOf looks for it there.
    RectTransform* addRow(RectTransform* parent, const std::string& text) {
        RectTransform* r = rect(&parent->gameObject(), "Row", {0, 0}, {100, 50});
        r->gameObject().addComponent<Image>();
        auto* column = r->gameObject().addComponent<VerticalLayoutGroup>();
        column->setChildControlWidth(true);
        column->setChildControlHeight(true);
        column->setPadding({10, 10, 5, 5});
        label(r, text, true);
        return r;
    }

    // Every rect under the canvas, by path, in screen pixels.
    std::map<std::string, Rect> snapshot() const {
        std::map<std::string, Rect> out;
        std::function<void(const GameObject&, const std::string&)> walk = [&](const GameObject& go, const std::string& path) {
            // This stops at the children of a hidden object, not at the object itself: a hidden
            // row's own rect is still recorded by its parent's loop, while its label drops out.
            // Hiding something therefore changes the number of entries.
            if (!go.activeInHierarchy()) return;
            const Transform& t = go.transform();
            for (size_t i = 0; i < t.childCount(); ++i) {
                const GameObject& child = t.child(i)->gameObject();
                // The rows all share one name, so the child index is what keeps the keys apart.
                const std::string p = path + "/" + child.name() + "#" + std::to_string(i);
                // An object without a rect gets no entry, but what lies under it is still visited.
                if (auto* rt = RectTransform::of(child)) out[p] = rt->worldRect();
                walk(child, p);
            }
        };
        walk(*canvasObject, "");
        return out;
    }
    // What a layout of the whole canvas from scratch gives, as every frame used to do.
    std::map<std::string, Rect> fromScratch() {
        // Works on the live tree, not on a copy: afterwards the screen itself holds the full
        // layout. The rects to be compared must be taken before this is called, or the two sides
        // would agree by themselves.
        RectTransform& root = canvas->rectTransform();
        root.refresh();
        LayoutRebuilder::rebuild(root);
        return snapshot();
    }
    // Equal sizes plus every wanted path being found means both maps hold the same keys. The
    // tolerance absorbs rounding from reaching the same place by different sums. A failed ASSERT
    // leaves this helper only, and the calling test carries on.
    static void expectSame(const std::map<std::string, Rect>& got, const std::map<std::string, Rect>& want, const std::string& what) {
        ASSERT_EQ(got.size(), want.size()) << what;
        for (const auto& [path, r] : want) {
            auto it = got.find(path);
            ASSERT_NE(it, got.end()) << what << ": " << path;
            EXPECT_NEAR(it->second.min.x, r.min.x, 1e-3f) << what << ": " << path;
            EXPECT_NEAR(it->second.min.y, r.min.y, 1e-3f) << what << ": " << path;
            EXPECT_NEAR(it->second.size.x, r.size.x, 1e-3f) << what << ": " << path;
            EXPECT_NEAR(it->second.size.y, r.size.y, 1e-3f) << what << ": " << path;
        }
    }

    // What the canvas hands the batcher: each graphic in drawing order with its own rect.
    std::vector<std::pair<const Graphic*, Rect>> drawList() const {
        std::vector<CanvasEntry> entries;
        canvas->gather(entries);
        std::vector<std::pair<const Graphic*, Rect>> out;
        for (const CanvasEntry& e : entries) out.emplace_back(e.graphic, e.rect);
        return out;
    }
    // The same found afresh: every shown, enabled graphic depth first, its rect asked of it.
    std::vector<std::pair<const Graphic*, Rect>> drawListFromScratch() const {
        std::vector<std::pair<const Graphic*, Rect>> out;
        std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
            if (!go.activeInHierarchy()) return;
            // Parents are added before their children, which is the drawing order. A disabled
            // graphic is left out, but its children are still visited.
            if (const auto* g = go.getComponent<Graphic>(); g && g->enabled()) out.emplace_back(g, g->rectTransform().rect());
            for (size_t i = 0; i < go.transform().childCount(); ++i) walk(go.transform().child(i)->gameObject());
        };
        walk(*canvasObject);
        return out;
    }

    RectTransform *panel = nullptr, *header = nullptr, *view = nullptr, *list = nullptr, *other = nullptr;
    GameObject* plain = nullptr;  // no rect of its own yet
    CountingColumn* column = nullptr;
    ScrollRect* scroll = nullptr;
    // In order of creation, not of place in the list: rows[5] is still the same row after it has
    // moved to the top. Once a row is destroyed its entry must not be used again.
    std::vector<RectTransform*> rows;
};

// Relies on addRow making the label the row's first child.
Text* textOf(RectTransform* row) { return row->transform().child(0)->gameObject().getComponent<Text>(); }

TEST_F(IncrementalLayout, AfterEachChangeTheNextFrameMatchesALayoutFromScratch) {
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes run in order on one screen and build on each other: the hidden row is shown
    // again, and rows[0] has to be in the hidden list before the next case changes its text there.
    // Reordering them, or using rows[3] after it is destroyed, would break later cases.
    const Change changes[] = {
        {"a row's label grows to three lines", [&] { textOf(rows[2])->setText("A much longer name that wraps onto more lines than one"); }},
        {"a header label changes", [&] { header->transform().child(0)->gameObject().getComponent<Text>()->setText("Coins 12,500"); }},
        {"a row is hidden", [&] { rows[1]->gameObject().setActive(false); }},
        {"the hidden row shows again", [&] { rows[1]->gameObject().setActive(true); }},
        {"a row is added", [&] { rows.push_back(addRow(list, "Upgrade new")); }},
        {"a row moves to the top", [&] { rows[5]->transform().setSiblingIndex(0); }},
        {"a row is destroyed", [&] { GameObject::destroy(&rows[3]->gameObject()); }},
        {"a row asks for more height", [&] { rows[4]->gameObject().addComponent<LayoutElement>()->setMinHeight(140); }},
        {"the column's spacing", [&] { column->setSpacing(30); }},
        {"the list's padding", [&] { column->setPadding({0, 0, 40, 0}); }},
        {"the panel is resized", [&] { panel->setSizeDelta({420, 900}); }},
        {"the screen turns to landscape", [&] { Screen::setSize(960, 640); }},
        {"a row moves to the hidden list", [&] { rows[0]->transform().setParent(&other->transform(), false); }},
        {"the hidden list shows a frame after its row changed",
         [&] {
             // The frame in between runs while the list is still hidden. The need for a layout
             // must outlast that frame, or the list would appear with the row's old height.
             textOf(rows[0])->setText("Changed while hidden, shown a frame later");
             frames(1);
             other->gameObject().setActive(true);
         }},
        // A screen sizing a part from a text in its own code, as the result screens do.
        {"a screen sizes the view from a label", [&] { view->setSizeDelta({textOf(rows[6])->preferredWidth() + 200, 500}); }},
        {"a row's label is switched off", [&] { textOf(rows[6])->setEnabled(false); }},
        {"a plain object becomes a picture",
         [&] {
             // The object had no rect until now, so the canvas must take in an object that turns
             // into a UI part long after it was created.
             plain->addComponent<RectTransform>()->setSizeDelta({80, 80});
             plain->addComponent<Image>();
         }},
    };
    for (const Change& c : changes) {
        const auto before = snapshot();
        drawList();  // the canvas walk keeps what it found per child until the next change
        c.make();
        // One frame only: the change must be fully laid out by the next picture, not settle over
        // several.
        frames(1);
        // Taken before fromScratch lays out the same tree again. The draw lists are compared
        // before that too, so they also show what the single frame left behind.
        const auto after = snapshot();
        // Guards the case itself: a change that moves nothing would match the full layout even if
        // the canvas ignored it.
        EXPECT_TRUE(after != before) << c.what << " moved nothing: the case tests nothing";
        EXPECT_TRUE(drawList() == drawListFromScratch()) << c.what << ": the graphics drawn, their order or rects";
        expectSame(after, fromScratch(), c.what);
    }
}

TEST_F(IncrementalLayout, AStillFrameLaysOutNothingAndKeepsItsBatches) {
    UiBatcher batcher;
    // The first build fills the batcher, so the counts taken next are a baseline and only further
    // work can raise them.
    batcher.build();
    const int passes = column->passes;
    const uint64_t rebuilds = batcher.rebuildCount();
    for (int i = 0; i < 5; ++i) {
        frames(1);
        batcher.build();
    }
    EXPECT_EQ(column->passes, passes);
    EXPECT_EQ(batcher.rebuildCount(), rebuilds);
    // No layout request may be left waiting, or the following frame would do work for nothing.
    EXPECT_FALSE(LayoutRebuilder::anyMarked());

    // Setting what is already there is no change either.
    textOf(rows[0])->setText("Upgrade 0");
    // Writes back the current size, as the line above writes back the text the row got in the
    // set-up. The setters must compare before marking, or screens that refresh their labels every
    // frame would lay out every frame.
    panel->setSizeDelta(panel->sizeDelta());
    frames(1);
    batcher.build();
    EXPECT_EQ(column->passes, passes);
    EXPECT_EQ(batcher.rebuildCount(), rebuilds);
}

TEST_F(IncrementalLayout, TweensAndScrollsRedrawWithoutLayingOut) {
    UiBatcher batcher;
    batcher.build();
    const int passes = column->passes;
    // moved names the object whose rect on screen has to change, which proves that the move took
    // place.
    struct Move {
        const char* what;
        std::function<void()> make;
        RectTransform* moved;
    };
    // Position, scale and scroll offset are not inputs to the layout groups, so these moves need
    // new vertices but no new layout.
    const Move moves[] = {
        {"a slide of the panel", [&] { TweenAnchoredPosition::begin(panel->gameObject(), 0.1f, {40, 0}); }, panel},
        {"a scale pulse of the header (the transform itself)", [&] { TweenScale::begin(header->gameObject(), 0.1f, {1.2f, 1.2f, 1}); }, header},
        {"a scroll of the list", [&] { scroll->setVerticalNormalizedPosition(0.0f); }, list},
    };
    for (const Move& m : moves) {
        const Rect start = m.moved->worldRect();
        const uint64_t rebuilds = batcher.rebuildCount();
        m.make();
        frames(8);
        batcher.build();
        EXPECT_FALSE(m.moved->worldRect() == start) << m.what;
        // Exactly one more: the eight frames pass without a build, and the single build after them
        // picks up all the movement at once.
        EXPECT_EQ(batcher.rebuildCount(), rebuilds + 1) << m.what << ": the picture must follow";
        // The panel and the list both carry the column along, yet its children keep their places
        // inside it, so its count must not rise.
        EXPECT_EQ(column->passes, passes) << m.what << " laid the list out again";
    }
    expectSame(snapshot(), fromScratch(), "after the moves");
}

}  // namespace
