#pragma once
// Every tile and segment the level editor knows, and the two level files they are kept
// in ("ServerData_Segments.json" and "ServerData_Tiles.json" in the streaming-assets
// folder, which a test play's track loaders read).
//
// The files are a designer's work, so:
// - a save replaces both files and the coin settings as one group (KTFileGroup): a failed
//   save leaves the old files as they were, and after a kill at any point the next load
//   (the editor's or the game's) finds all the old files or all the new ones;
// - a load reads both files on top of the catalogue, and only when both read cleanly: tiles
//   and segments whose names the catalogue holds keep their catalogue version with its
//   unsaved edits, the others are added. A load that fails (a missing second file
//   included) leaves the catalogue as it was and refuses every save until a good load or a
//   new catalogue, so half a catalogue is never written over the files;
// - names are checked where they enter, and a tile still used by a segment is not deleted.
//
// Sections: files (load, save, documents), lookups and names, creating, renaming and
// deleting, the test-play check.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGSegmentInstance.h"
#include "game/editor/SGTileData.h"

class SGCatalogue {
public:
    static constexpr std::string_view TempFileName = "ServerData";

    std::vector<SGTileData::Ref> masterTiles;                       // order of loading and creation
    std::vector<std::unique_ptr<SGSegmentInstance>> masterSegments;  // likewise

    // The folder of the two files; the streaming-assets folder unless set.
    std::filesystem::path Folder() const;
    void SetFolder(std::filesystem::path folder) { m_Folder = std::move(folder); }

    // --- files ---
    // Reads the editor's coin settings, then both files on top of the catalogue (above).
    // With neither file there it changes nothing (a new editor).
    engine::Status Load();
    // Writes the segments document, then the tiles document, then the coin settings.
    engine::Status Save(std::string_view baseName = TempFileName);
    bool SavingRefused() const { return !m_SaveRefusal.empty(); }
    bool LastSaveFailed() const { return m_LastSaveFailed; }
    const std::string& SaveRefusal() const { return m_SaveRefusal; }
    // An empty catalogue that may be saved again, whatever the last load did.
    void NewCatalogue();
    std::string SegmentsDocument() const;
    std::string TilesDocument() const;

    // --- lookups and names ---
    SGTileData::Ref GetTileByName(std::string_view name) const;  // the first of that name
    SGSegmentInstance* GetSegmentByName(std::string_view name) const;
    // A name the create and rename dialogs may give: not blank, no control characters and
    // not used by another tile (or segment). `renaming` is the object keeping its name.
    engine::Status CheckName(std::string_view name, bool isTile, const void* renaming = nullptr) const;

    // --- creating, renaming, deleting ---
    // Appends a new segment or tile of that name and saves (a failed save is reported in
    // the log; the new object stays). A bad name creates nothing.
    engine::Result<SGSegmentInstance*> CreateNewSegment(const std::string& name);
    engine::Result<SGTileData::Ref> CreateNewTile(const std::string& name);
    // A tile's new name is saved at once and marks every segment holding it dirty; a
    // segment's new name waits for the next save.
    engine::Status OnRename(std::string_view oldName, const std::string& newName, bool isTile);
    engine::Status OnDelete(std::string_view name, bool isTile);
    // Refused while a segment holds the tile, naming the segments and slots.
    engine::Status DeleteTile(const SGTileData::Ref& tile);
    void DeleteSegment(const SGSegmentInstance* segment);

    // --- the test-play check ---
    // What would keep the game from playing the catalogue as designed: no segment at all, a
    // segment without tiles, a segment slot whose tile is not (or no longer) the catalogue's
    // tile of that name, a spawn window whose minimum lies above its maximum. Empty when
    // all is well.
    std::vector<std::string> CheckForTestPlay() const;

private:
    // A segment object; reading one never fails (what cannot be read is reported and
    // left at its default).
    std::unique_ptr<SGSegmentInstance> ParseSegment(const engine::JsonValue& node,
                                                    const std::vector<SGTileData::Ref>& tiles) const;
    engine::Status RefuseSaving(const std::string& reason);

    std::filesystem::path m_Folder;
    std::string m_SaveRefusal;
    bool m_LastSaveFailed = false;
};
