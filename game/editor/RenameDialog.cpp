/*
 * Starts the field from the current name and passes both names to SGMain on commit.
 */
#include "game/editor/RenameDialog.h"

#include "game/editor/SGMain.h"

namespace Segwright {

void RenameDialog::Open() {
    name = originalName;
    problem.clear();
    NameDialog::Open();
}

void RenameDialog::Commit() {
    if (SGMain::instance) SGMain::instance->OnRename(originalName, name, isTile);
}

}  // namespace Segwright
