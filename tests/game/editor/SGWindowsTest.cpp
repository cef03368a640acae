// The editor's name dialogs and explorers in the editor scene the runner builds: the name
// checks the designer sees, and deletes that take exactly the entry selected.
#include <gtest/gtest.h>

#include "EditorViewsFixture.h"
#include "game/editor/CreateSegmentDialog.h"
#include "game/editor/CreateTileDialog.h"
#include "game/editor/RenameDialog.h"
#include "game/editor/SGCatalogue.h"
#include "game/editor/SegmentExplorerWindow.h"
#include "game/editor/TileExplorerWindow.h"

namespace {

using Segwright::BaseWindow;

class SGWindowsTest : public EditorViewsFixture {};

TEST_F(SGWindowsTest, NameDialogsRefuseTakenEmptyAndUnsafeNames) {
    // One segment holding one tile gives a taken name of each kind: "Main" for segments and
    // "Corner" for tiles. The two dialogs are then tried with both.
    SegmentWith("Main", {{"Corner", enCellType::Run}});
    auto* create = BaseWindow::GetWindow<Segwright::CreateSegmentDialog>();
    create->Open();
    EXPECT_EQ(create->name, "New Segment 1");
    // Blanks alone count as empty, and a quote, a backslash or a control character is refused
    // wherever it stands in the name. An empty `problem` after the check means the name is
    // accepted.
    const struct {
        const char* name;
        bool refused;
    } cases[] = {{"Main", true}, {"", true}, {"  ", true}, {"Say \"hi\"", true}, {"Back\\slash", true},
                 {"Tab\there", true}, {"Corner", false} /* a tile's name is free for a segment */, {"Fresh", false}};
    for (const auto& c : cases) {
        create->RunDuplicateCheck(c.name);
        EXPECT_EQ(!create->problem.empty(), c.refused) << c.name;
    }
    create->RunDuplicateCheck("Main");
    EXPECT_EQ(create->problem, "Name already in use.");

    auto* rename = BaseWindow::GetWindow<Segwright::RenameDialog>();
    // Both fields are set before Open, which copies originalName into the edited name. isTile
    // picks the kind of name the check compares with, so "Main" passes here although a segment has
    // it.
    rename->originalName = "Corner";
    rename->isTile = true;
    rename->Open();
    EXPECT_EQ(rename->name, "Corner");
    rename->RunDuplicateCheck("Corner");  // unchanged: still taken
    EXPECT_EQ(rename->problem, "Name already in use.");
    rename->RunDuplicateCheck("Main");  // a segment's name is free for a tile
    EXPECT_TRUE(rename->problem.empty());
    EXPECT_EQ(BaseWindow::GetWindow<Segwright::RenameDialog>(), rename);
}

TEST_F(SGWindowsTest, ACreateAndARenameThroughTheDialogsReachTheCatalogue) {
    auto* create = BaseWindow::GetWindow<Segwright::CreateTileDialog>();
    create->Open();
    frames(3);
    // ImGui builds a window's identity from the part after "###", so the title in front may change
    // freely. The number is the window's place in the list: the dialog was made last, so with one
    // window it is 0.
    press(("Create Tile###SegwrightWindow" + std::to_string(BaseWindow::WindowCount() - 1)).c_str(), "Create");
    frames(2);
    ASSERT_NE(editor->catalogue->GetTileByName("New Tile 0"), nullptr);
    EXPECT_FALSE(create->isOpen);
    // Calls the editor's rename handler directly, without the dialog; the last argument says that
    // a tile is meant.
    editor->OnRename("New Tile 0", "Kerb", true);
    EXPECT_NE(editor->catalogue->GetTileByName("Kerb"), nullptr);
}

TEST_F(SGWindowsTest, DeletingASegmentTakesTheOneSelectedEvenWhenTwoShareItsName) {
    SegmentWith("Twin", {{"A", enCellType::Run}});
    // A loaded level may hold two segments of one name.
    editor->catalogue->masterSegments.push_back(std::make_unique<SGSegmentInstance>());
    // The names are equal, so the two are told apart by address. The vector holds owning pointers,
    // so removing one entry does not move the other segment and `first` stays good to compare
    // with.
    SGSegmentInstance* second = editor->catalogue->masterSegments.back().get();
    second->SetName("Twin");
    SGSegmentInstance* first = editor->catalogue->masterSegments[0].get();

    auto* explorer = BaseWindow::GetWindow<Segwright::SegmentExplorerWindow>();
    explorer->Open();
    frames(2);
    // The selection is set by hand and the answer to the delete question is given directly, so the
    // test needs no clicks. After the frames `second` is gone and must not be read.
    explorer->selectedSegment = second;
    explorer->OnDeleteResponse();
    frames(2);
    ASSERT_EQ(editor->catalogue->masterSegments.size(), 1u);
    EXPECT_EQ(editor->catalogue->masterSegments[0].get(), first);
    EXPECT_EQ(explorer->selectedSegment, nullptr);
    explorer->OnDeleteResponse();  // a second press has nothing to delete
    EXPECT_EQ(editor->catalogue->masterSegments.size(), 1u);
}

TEST(SGExplorerSearch, MatchesIgnoreCaseAndAnEmptyTermShowsAll) {
    // The term may stand anywhere in the name, as "CITY" does at the end of "Tutorial_City". A
    // term longer than the name, "abc" against "ab", is simply no match.
    const struct {
        const char* name;
        const char* term;
        bool hit;
    } cases[] = {{"City_Straight_01", "city", true}, {"Tutorial_City", "CITY", true}, {"Park", "city", false},
                 {"Park", "", true}, {"ab", "abc", false}};
    for (const auto& c : cases)
        EXPECT_EQ(Segwright::TileExplorerWindow::Matches(c.name, c.term), c.hit) << c.name << " / " << c.term;
}

}  // namespace
