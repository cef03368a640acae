/*
 * Proposes a numbered tile name and, once it is accepted, has SGMain create the tile.
 */
#include "game/editor/CreateTileDialog.h"

#include "game/editor/SGCatalogue.h"
#include "game/editor/SGMain.h"
#include "game/editor/SGSegmentInstance.h"

namespace Segwright {

void CreateTileDialog::Open() {
    const size_t count = SGMain::instance && SGMain::instance->catalogue ? SGMain::instance->catalogue->masterTiles.size() : 0;
    name = "New Tile " + std::to_string(count);
    RunDuplicateCheck(name);
    NameDialog::Open();
}

void CreateTileDialog::Commit() {
    if (!SGMain::instance) return;
    // The Ref reads null when no segment was chosen or when it has since been destroyed; both
    // cases create in the workspace.
    if (auto* segment = static_cast<SGSegmentInstance*>(SegmentToAddTo.get())) {
        SGMain::instance->CreateNewTileInSegment(segment, name);
    } else {
        SGMain::instance->CreateNewTileInWorkspace(name);
    }
}

}  // namespace Segwright
