#pragma once
// What the tile and segment inspectors ask of the editor's dialogs and explorer windows.
// The windows set these when they exist; until then the buttons that open them are shown
// greyed, so no press is silently lost.
#include <functional>
#include <string>

class SGSegmentInstance;

class SGDialogRequests {
public:
    // The "Rename" dialog for a tile (true) or a segment, with the name to change.
    static std::function<void(const std::string& name, bool isTile)> OpenRename;
    // The "Create Tile" dialog; the new tile goes into the segment, or the workspace.
    static std::function<void(SGSegmentInstance* target)> OpenCreateTile;
    // The tile explorer, whose tiles go into the selected segment.
    static std::function<void()> OpenTileExplorer;

    static void Reset();
};
