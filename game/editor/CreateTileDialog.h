#pragma once
// "Create Tile": a new tile, put into the chosen segment or else the workspace.
#include "game/editor/NameDialog.h"
#include "game/editor/SGBaseInstance.h"

class SGSegmentInstance;

namespace Segwright {

class CreateTileDialog : public NameDialog {
public:
    CreateTileDialog() : NameDialog("Create Tile", "Create") {}
    void Open() override;
    // Held as a Ref: the segment may be deleted while the dialog is open.
    SGBaseInstance::Ref SegmentToAddTo;

protected:
    bool IsTile() const override { return true; }
    void Commit() override;
};

}  // namespace Segwright
