#pragma once
// "Create Segment": a new segment, put into the workspace.
#include "game/editor/NameDialog.h"

namespace Segwright {

class CreateSegmentDialog : public NameDialog {
public:
    CreateSegmentDialog() : NameDialog("Create Segment", "Create") {}
    void Open() override;

protected:
    bool IsTile() const override { return false; }
    void Commit() override;
};

}  // namespace Segwright
