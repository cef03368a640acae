/*
 * Proposes a numbered name on opening and hands the accepted one to SGMain.
 */
#include "game/editor/CreateSegmentDialog.h"

#include "game/editor/SGCatalogue.h"
#include "game/editor/SGMain.h"

namespace Segwright {

void CreateSegmentDialog::Open() {
    const size_t count = SGMain::instance && SGMain::instance->catalogue ? SGMain::instance->catalogue->masterSegments.size() : 0;
    name = "New Segment " + std::to_string(count);
    // The count can repeat a name after a deletion, so the suggestion is checked too.
    RunDuplicateCheck(name);
    NameDialog::Open();
}

void CreateSegmentDialog::Commit() {
    if (SGMain::instance) SGMain::instance->CreateNewSegmentInWorkspace(name);
}

}  // namespace Segwright
