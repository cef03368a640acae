#include "game/editor/SGDialogRequests.h"

std::function<void(const std::string&, bool)> SGDialogRequests::OpenRename;
std::function<void(SGSegmentInstance*)> SGDialogRequests::OpenCreateTile;
std::function<void()> SGDialogRequests::OpenTileExplorer;

void SGDialogRequests::Reset() {
    OpenRename = nullptr;
    OpenCreateTile = nullptr;
    OpenTileExplorer = nullptr;
}
