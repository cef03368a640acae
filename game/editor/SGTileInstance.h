#pragma once
// The editor's view of one tile: one per segment slot or workspace entry that shows the
// tile. It subscribes to its tile data for as long as it lives, so a view that is dropped
// never hears of the tile again.
#include "game/editor/SGTileData.h"

class SGSegmentInstance;

class SGTileInstance : public SGTileData::Observer {
public:
    explicit SGTileInstance(SGTileData::Ref tileData);
    SGTileInstance(const SGTileInstance&) = delete;
    SGTileInstance& operator=(const SGTileInstance&) = delete;
    virtual ~SGTileInstance();

    const SGTileData::Ref data;
    // The segment through which the view was last drawn; none in the workspace.
    SGSegmentInstance* currentParent = nullptr;
};
