#pragma once
// "Segment Explorer": the catalogue's segments with a search, a per-segment " Test" switch,
// and buttons that put the selected segment into the workspace or delete it. A delete asks
// first and acts on the segment selected, never on another of the same name, and leaves
// nothing selected.
#include <string>
#include <vector>

#include "game/editor/BaseWindow.h"

class SGSegmentInstance;

namespace Segwright {

class SegmentExplorerWindow : public BaseWindow {
public:
    SegmentExplorerWindow();
    void Open() override;
    void DrawWindow(int index) override;
    void OnRequiresRefresh() override { selectedSegment = nullptr; confirmingDelete = false; }
    void OnDeleteResponse();

    // Only ever compared with the catalogue's own segments before use: the catalogue may
    // drop it (a load) while the window still names it.
    SGSegmentInstance* selectedSegment = nullptr;
    std::string searchTerm;
    bool confirmingDelete = false;

private:
    bool Listed(const SGSegmentInstance* segment) const;
};

}  // namespace Segwright
