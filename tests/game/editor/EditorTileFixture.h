#pragma once
// The editor scene as the runner builds it (EditorFixture) with one new run tile, "Street",
// in the workspace: the tile the element views of a test are made on.
#include <gtest/gtest.h>

#include "game/editor/EditorFixture.h"
#include "game/editor/SGTileInstance.h"

class EditorTileFixture : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        if (HasFatalFailure()) return;
        editor->CreateNewTileInWorkspace("Street");
        frames(2);
        ASSERT_FALSE(editor->workspaceTileViews.empty());
        tile = editor->workspaceTileViews.back().get();
        tile->data->SetType(enCellType::Run);
    }

    SGTileInstance* tile = nullptr;
};
