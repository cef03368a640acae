#pragma once
// "Tile Explorer": the catalogue's tiles with a search, and buttons that put the selected
// tile into the workspace or the selected segment, or delete it.
#include <string>
#include <string_view>

#include "game/editor/BaseWindow.h"
#include "game/editor/SGTileData.h"

namespace Segwright {

class TileExplorerWindow : public BaseWindow {
public:
    TileExplorerWindow();
    void Open() override;
    void DrawWindow(int index) override;
    void OnDeleteResponse();
    // A search hit: the name holds the term, case ignored; an empty term matches all.
    static bool Matches(std::string_view name, std::string_view term);

    SGTileData::Ref selectedTile;
    std::string searchTerm;
};

}  // namespace Segwright
