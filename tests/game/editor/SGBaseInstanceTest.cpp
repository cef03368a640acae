// The editable-object base: its defaults, and an object going away while the controller,
// the pickers on its colliders and queued GUI operations still know it.
#include <memory>

#include "engine/core/Log.h"
#include "game/editor/EditorFixture.h"
#include "game/editor/PlacedTileStandIn.h"
#include "game/editor/SGSelectableObject.h"

class SGBaseInstanceTest : public EditorFixture {};

TEST_F(SGBaseInstanceTest, AnObjectThatReplacesNothingHasTheBaseDefaults) {
    SGBaseInstance plain;
    plain._PolyCount = 12;
    EXPECT_EQ(plain._GetHeirarchyName(), "Heirarchy Object");
    EXPECT_EQ(plain._GetWorldPosition(), glm::vec3(0));
    EXPECT_EQ(plain._GetPolyCountIncludingChildren(), 12);
    EXPECT_FALSE(plain._DrawInspectorWindow());
    EXPECT_FALSE(plain._IsSelectedInHierarchy());
    editor->SetSelectedHeirarchyObject(&plain);
    EXPECT_TRUE(plain._IsSelectedInHierarchy());
}

TEST_F(SGBaseInstanceTest, ARowClickIsQueuedAndAppliedAtTheNextFrame) {
    SGBaseInstance plain;
    plain._OnClickedInHeirarchy();
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());
    frames(1);
    EXPECT_TRUE(plain._Selected);
}

TEST_F(SGBaseInstanceTest, AGoneObjectLeavesTheSelectionItsPickersAndTheQueue) {
    auto tile = std::make_unique<PlacedTileStandIn>("Going");
    tile->_AddToScene(nullptr, {0, 0, 0});
    editor->workspaceTiles.push_back(tile.get());
    editor->SetSelectedHeirarchyObject(tile.get());
    frames(2);
    // A picker that outlives the model's owner (its model kept, as a stale scene would).
    engine::GameObject* kept = engine::GameObject::create("Kept collider");
    auto* picker = kept->addComponent<SGSelectableObject>();
    picker->SetSGObject(tile.get());
    tile->_OnClickedInHeirarchy();  // queued, runs after the object is gone

    tile.reset();
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());
    EXPECT_TRUE(editor->workspaceTiles.empty());
    EXPECT_EQ(picker->SGObject(), nullptr);
    frames(3);  // the queued click, the line pass and the frame's editing reach nothing
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());

    engine::CaptureSink capture;
    engine::Log::addSink(&capture);
    picker->OnMouseDown();
    engine::Log::removeSink(&capture);
    EXPECT_TRUE(capture.contains("This selectable object has gone seriously wrong! (Kept collider)"));
    EXPECT_TRUE(editor->selectedHierarchyObjects.empty());
}

TEST_F(SGBaseInstanceTest, SelectingAnObjectLaysOutItsInspectorAtOnce) {
    struct Counting : SGBaseInstance {
        int layouts = 0;
        void _OnScreenSizeChanged() override { ++layouts; }
    } object;
    editor->SetSelectedHeirarchyObject(&object);
    EXPECT_EQ(object.layouts, 1);
    engine::Screen::setSize(1024, 768);
    frames(1);
    EXPECT_EQ(object.layouts, 2) << "a screen size change lays out the selection's inspector again";
}
