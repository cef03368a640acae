#pragma once
// "Rename": a new name for a tile or a segment, opened from its inspector.
#include "game/editor/NameDialog.h"

namespace Segwright {

class RenameDialog : public NameDialog {
public:
    RenameDialog() : NameDialog("Rename", "Rename") {}
    void Open() override;
    std::string originalName;
    bool isTile = false;

protected:
    bool IsTile() const override { return isTile; }
    void Commit() override;
};

}  // namespace Segwright
