/*
 * Reads, holds and writes the editor's lists of tiles and segments. Load parses both files into
 * local lists and joins them by name to what is already held; when it refuses a level it records
 * why, and Save then refuses until both files load or a new catalogue is started. Tile data is
 * shared with the views in the segments, while segments are owned here. Creating anything and
 * renaming a tile save at once; deleting and renaming a segment do not.
 */
#include "game/editor/SGCatalogue.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGCoinSettings.h"
#include "game/editor/SGJSONParsing.h"
#include "game/foundation/KTFile.h"
#include "game/foundation/KTFileGroup.h"
#include "game/track/LevelDataSource.h"

namespace {

namespace fs = std::filesystem;
using engine::Status;

std::string Q(std::string_view text) { return LevelDataParse::Quote(text); }

// An empty text counts as blank too, since all_of is true for an empty range.
bool Blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

// A folder set in m_Folder takes the place of the streaming assets folder for both loading and
// saving.
fs::path SGCatalogue::Folder() const { return m_Folder.empty() ? LevelDataSource::StreamingAssetsFolder() : m_Folder; }

// --- files ---

Status SGCatalogue::RefuseSaving(const std::string& reason) {
    // Kept so that Save can quote it; a non-empty reason is recorded on each refusal path of Load.
    m_SaveRefusal = reason;
    engine::Log::error("Error Loading [ServerData]: " + reason);
    return Status::failure(reason);
}

// Each step that can refuse the level comes before the two lists are changed, so a failed load
// leaves them as they were. The coin settings are read on the way and may have changed by then.
Status SGCatalogue::Load() {
    const fs::path folder = Folder();
    const fs::path tilesPath = folder / std::string(LevelDataSource::kEditorTilesFile);
    const fs::path segmentsPath = folder / std::string(LevelDataSource::kEditorSegmentsFile);
    // A save that a kill interrupted is finished or undone first: the files read below are
    // then all of one save.
    if (Status s = LevelDataSource::SettleEditorFiles(folder); !s) return RefuseSaving(s.error());
    {
        // The error_code overloads keep a failed test or removal from throwing; the load goes on
        // either way.
        std::error_code ec;
        const fs::path stray = folder / (std::string(SGCoinSettings::kFileName) + ".tmp");
        if (fs::is_regular_file(stray, ec)) fs::remove(stray, ec);
    }
    // The coin settings shape every coin set read below, and hold with or without a level.
    if (Status s = SGCoinSettings::Load(folder); !s) engine::Log::error("SGMain: coin settings: " + s.error());
    const bool haveTiles = KTFile::Exists(tilesPath);
    const bool haveSegments = KTFile::Exists(segmentsPath);
    // Neither file being there is taken as a level not saved yet, so this is a success and the
    // lists stay as they are.
    if (!haveTiles && !haveSegments) {
        engine::Log::info("Tile/Segment file doesn't exist");
        return engine::success();
    }
    // One file alone is half a level: saving over it would lose the other half for good.
    if (!haveTiles || !haveSegments) {
        const fs::path& missing = haveTiles ? segmentsPath : tilesPath;
        const fs::path& present = haveTiles ? tilesPath : segmentsPath;
        return RefuseSaving(missing.string() + " is missing (" + present.string() +
                            " is there); nothing was loaded and saving is refused so that file is not overwritten");
    }

    auto tilesText = KTFile::ReadAllText(tilesPath);
    if (!tilesText) return RefuseSaving(tilesText.error());
    auto segmentsText = KTFile::ReadAllText(segmentsPath);
    if (!segmentsText) return RefuseSaving(segmentsText.error());
    auto tilesDoc = engine::JsonDocument::parse(*tilesText);
    if (!tilesDoc) return RefuseSaving(tilesPath.string() + ": " + tilesDoc.error());
    auto segmentsDoc = engine::JsonDocument::parse(*segmentsText);
    if (!segmentsDoc) return RefuseSaving(segmentsPath.string() + ": " + segmentsDoc.error());

    std::vector<SGTileData::Ref> tiles;
    const engine::JsonValue tileList = tilesDoc->root()["Tiles"];
    tiles.reserve(tileList.count());
    for (size_t i = 0; i < tileList.count(); ++i) {
        // One unreadable tile stops the whole load: if it were skipped, the next save would write
        // the file without it.
        auto tile = SGTileData::CreateFromJSONNode(tileList[i]);
        if (!tile) {
            return RefuseSaving(tilesPath.string() + ": tile " + std::to_string(i) + " " +
                                Q(tileList[i]["Name"].text()) + ": " + tile.error());
        }
        const std::string& name = (*tile)->Name;
        // Segments refer to tiles by name alone, so a name must lead to one tile. If tiles 0 and 4
        // are both called "Ramp", tile 0 stays and tile 4 is reported and dropped.
        const bool taken = std::any_of(tiles.begin(), tiles.end(), [&](const SGTileData::Ref& t) { return t->Name == name; });
        if (taken) {
            engine::Log::warning("SGMain: " + tilesPath.string() + ": tile " + std::to_string(i) + " " + Q(name) +
                                 ": an earlier tile has this name; the earlier one is kept");
            continue;
        }
        tiles.push_back(*tile);
    }

    // Read on top of the catalogue: what it holds stays as it is, unsaved edits and all,
    // and only what the files add joins it. Segments name tiles of the merged catalogue.
    std::vector<SGTileData::Ref> merged = masterTiles;
    size_t keptTiles = 0;
    for (SGTileData::Ref& tile : tiles) {
        // Looking in masterTiles is enough, because the names within `tiles` were made unique
        // above.
        if (GetTileByName(tile->Name)) {
            ++keptTiles;
        } else {
            merged.push_back(std::move(tile));
        }
    }
    std::vector<std::unique_ptr<SGSegmentInstance>> segments;
    const engine::JsonValue segmentList = segmentsDoc->root()["Segments"];
    size_t keptSegments = 0;
    for (size_t i = 0; i < segmentList.count(); ++i) {
        if (GetSegmentByName(segmentList[i]["Name"].text())) {
            ++keptSegments;
            continue;
        }
        // Takes the merged list because masterTiles does not hold the new tiles yet.
        segments.push_back(ParseSegment(segmentList[i], merged));
    }

    // The first change to the lists; no path below returns a failure. Both files have been read
    // through by now, so an earlier refusal to save is lifted.
    masterTiles = std::move(merged);
    for (auto& segment : segments) masterSegments.push_back(std::move(segment));
    m_SaveRefusal.clear();
    std::string message = "SGMain: read " + std::to_string(tileList.count()) + " tiles and " +
                          std::to_string(segmentList.count()) + " segments from " + folder.string();
    // With 10 tiles in the file and 3 of those names already held, the message says 10 were read
    // and 3 kept, and 7 have joined.
    if (keptTiles + keptSegments > 0) {
        message += "; " + std::to_string(keptTiles) + " tiles and " + std::to_string(keptSegments) +
                   " segments of those names were already here and are kept as they are";
    }
    engine::Log::info(message);
    return engine::success();
}

// Returns a segment whatever the node holds: an unknown location or tile name is logged and left
// out. The caller has to pass every tile the segment may name, as the lookup sees nothing else.
std::unique_ptr<SGSegmentInstance> SGCatalogue::ParseSegment(const engine::JsonValue& node,
                                                             const std::vector<SGTileData::Ref>& tiles) const {
    auto segment = std::make_unique<SGSegmentInstance>();
    segment->SetName(node["Name"].text());
    segment->SetMaxPolyCount(node["MaxPolyCount"].asInt());
    segment->SetShouldTest(node["ShouldTest"].asBool());
    if (segment->ShouldTest()) engine::Log::info("Should test: " + segment->Name());
    // Read as the track reads it: no location is Anywhere. An unknown one is reported and
    // read as Anywhere; the flags around it are read all the same.
    const std::string& location = node["location"].text();
    if (!location.empty()) {
        auto value = SGJSONParsing::EnumFromName<SegmentSpawnLoc>(location, kSegmentSpawnLocNames, "SegmentSpawnLoc");
        if (value) {
            segment->SetSegmentLocation(*value);
        } else {
            engine::Log::warning("Exception on le parsing: segment " + Q(segment->Name()) + ": \"location\": " +
                                 value.error());
        }
    }
    segment->SetIsEditorDevVersion(node["EditorDev"].asBool());
    segment->SetMinSpawn(node["MinSpawnDistance"].asFloat());
    segment->SetMaxSpawn(node["MaxSpawnDistance"].asFloat());
    segment->TimeUntilNextAllowed = node["TimeUntilNextAllowed"].asFloat();
    const engine::JsonValue names = node["Tiles"];
    for (size_t i = 0; i < names.count(); ++i) {
        const std::string& name = names[i].text();
        // Names must match exactly. A tile may be listed more than once: "A", "B", "A" gives three
        // views, the first and third of them on the same shared data.
        auto found = std::find_if(tiles.begin(), tiles.end(), [&](const SGTileData::Ref& t) { return t->Name == name; });
        if (found == tiles.end()) {
            engine::Log::warning("SGMain: segment " + Q(segment->Name()) + ": no tile is named " + Q(name) +
                                 "; the segment is loaded without it");
            continue;
        }
        segment->AddTileToSegment(std::make_unique<SGTileInstance>(*found), false);
    }
    // The setters above have just given the segment its name; that is reading and not a rename by
    // the designer.
    segment->ClearNameChanged();
    // The location drop-down must show what was read: choosing the entry it shows would
    // otherwise change the segment.
    segment->_UpdateGUIWidgets();
    // Comes after the widgets are updated, so that nothing done while reading leaves the segment
    // marked as edited.
    segment->SetIsDirty(false);
    return segment;
}

std::string SGCatalogue::SegmentsDocument() const {
    std::string out = "{\"Version\":1,\"Level\":\"default\",\"Segments\":[";
    for (size_t i = 0; i < masterSegments.size(); ++i) {
        // A comma goes before each entry but the first, so an empty list gives [] and two entries
        // give [a,b].
        if (i) out += ',';
        out += masterSegments[i]->ConstructJSONString();
    }
    return out + "]}";
}

std::string SGCatalogue::TilesDocument() const {
    std::string out = "{\"Version\":1,\"Tiles\":[";
    for (size_t i = 0; i < masterTiles.size(); ++i) {
        if (i) out += ',';
        out += masterTiles[i]->ConstructJSONString();
    }
    return out + "]}";
}

Status SGCatalogue::Save(std::string_view baseName) {
    engine::Log::info("Save");
    // Set before anything is tried, so each early return below leaves it true; only the end of a
    // complete save clears it.
    m_LastSaveFailed = true;
    // After a failed load the lists may hold less than the files do, and writing them would
    // destroy the rest.
    if (SavingRefused()) {
        const std::string message = "Saving is refused: the last load failed (" + m_SaveRefusal +
                                    "). Mend the files and load again, or start a new catalogue.";
        engine::Log::error("SGMain: " + message);
        return Status::failure(message);
    }
    const fs::path folder = Folder();
    std::error_code ec;
    // A folder that already exists is no error, and the error_code overload keeps a failure from
    // throwing out of Save.
    fs::create_directories(folder, ec);
    // One group: the game never reads the segments of one save with the tiles of another,
    // and the coin positions never part from the settings they were laid out with.
    const std::vector<KTFileGroup::File> files = {
        {std::string(baseName) + "_Segments.json", SegmentsDocument()},
        {std::string(baseName) + "_Tiles.json", TilesDocument()},
        {std::string(SGCoinSettings::kFileName), SGCoinSettings::Document()},
    };
    // A base name of "Test" writes Test_Segments.json and Test_Tiles.json, while the coin settings
    // keep their one fixed file name. Load reads fixed names whatever was passed here.
    if (Status s = KTFileGroup::Replace(folder, baseName, files); !s) {
        engine::Log::error("SGMain: " + s.error());
        return s;
    }
    // Only a warning, given once the files are written: an unfinished level can still be saved.
    for (const auto& segment : masterSegments) {
        if (segment->Tiles().empty())
            engine::Log::warning("SGMain: segment " + Q(segment->Name()) +
                                 " has no tiles: the game leaves it out until it holds one");
    }
    m_LastSaveFailed = false;
    return engine::success();
}

// Destroying the segments also makes SGMain forget them, through the base destructor. Dropping the
// refusal lets the next Save replace files that could not be loaded, so calling this gives up what
// they held.
void SGCatalogue::NewCatalogue() {
    masterSegments.clear();
    masterTiles.clear();
    m_SaveRefusal.clear();
}

// --- lookups and names ---

SGTileData::Ref SGCatalogue::GetTileByName(std::string_view name) const {
    // Compares exactly, case included, and returns a share of the catalogue's own tile, so a
    // change made through it shows in every view of that tile.
    for (const SGTileData::Ref& tile : masterTiles) {
        if (tile->Name == name) return tile;
    }
    return nullptr;
}

// The pointer stays good while segments are added, since growing the list moves only the owning
// pointers. It dangles once the segment is deleted or the catalogue is renewed.
SGSegmentInstance* SGCatalogue::GetSegmentByName(std::string_view name) const {
    for (const auto& segment : masterSegments) {
        if (segment->Name() == name) return segment.get();
    }
    return nullptr;
}

// `renaming` is the address of the object being renamed, whose own name is then no clash; with
// null, any holder of the name is one. Only the same kind is searched, so a tile and a segment may
// share a name.
Status SGCatalogue::CheckName(std::string_view name, bool isTile, const void* renaming) const {
    const char* kind = isTile ? "tile" : "segment";
    if (Blank(name)) return Status::failure(std::string("A ") + kind + " needs a name");
    for (char c : name) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and count as below
        // 0x20; as unsigned it is 195 and passes.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) return Status::failure(std::string("A ") + kind + " name cannot hold control characters");
    }
    const void* other = isTile ? static_cast<const void*>(GetTileByName(name).get())
                               : static_cast<const void*>(GetSegmentByName(name));
    if (other && other != renaming) return Status::failure(std::string("There is already a ") + kind + " named " + Q(name));
    return engine::success();
}

// --- creating, renaming, deleting ---

engine::Result<SGSegmentInstance*> SGCatalogue::CreateNewSegment(const std::string& name) {
    if (Status s = CheckName(name, false); !s) return engine::Result<SGSegmentInstance*>::failure(s.error());
    masterSegments.push_back(std::make_unique<SGSegmentInstance>());
    SGSegmentInstance* segment = masterSegments.back().get();
    segment->SetName(name);
    // The outcome is not returned: a failed save is logged and shows in m_LastSaveFailed, and the
    // segment stays in the list.
    Save();
    return segment;
}

engine::Result<SGTileData::Ref> SGCatalogue::CreateNewTile(const std::string& name) {
    if (Status s = CheckName(name, true); !s) return engine::Result<SGTileData::Ref>::failure(s.error());
    masterTiles.push_back(std::make_shared<SGTileData>());
    masterTiles.back()->Name = name;
    // Shares ownership with the list, so the caller gets the catalogue's tile itself and not a
    // copy.
    const SGTileData::Ref tile = masterTiles.back();
    Save();
    return tile;
}

Status SGCatalogue::OnRename(std::string_view oldName, const std::string& newName, bool isTile) {
    if (isTile) {
        const SGTileData::Ref tile = GetTileByName(oldName);
        if (!tile) return Status::failure("There is no tile named " + Q(oldName));
        // An unchanged name returns here, which spares a write of all the files.
        if (tile->Name == newName) return engine::success();
        if (Status s = CheckName(newName, true, tile.get()); !s) return s;
        // The views share this data, so they carry the new name at once. It stays in memory even
        // if the save below fails.
        tile->Name = newName;
        // A segment is stored with the names of its tiles, so its saved form changes although none
        // of its own fields did.
        for (const auto& segment : masterSegments) {
            if (segment->HoldsTile(*tile)) segment->SetIsDirty(true);
        }
        return Save();
    }
    SGSegmentInstance* segment = GetSegmentByName(oldName);
    if (!segment) return Status::failure("There is no segment named " + Q(oldName));
    if (Status s = CheckName(newName, false, segment); !s) return s;
    segment->SetName(newName);
    return engine::success();
}

// An unknown name counts as already deleted and succeeds for both kinds; only a tile still in use
// is refused.
Status SGCatalogue::OnDelete(std::string_view name, bool isTile) {
    if (isTile) {
        const SGTileData::Ref tile = GetTileByName(name);
        return tile ? DeleteTile(tile) : engine::success();
    }
    DeleteSegment(GetSegmentByName(name));
    return engine::success();
}

Status SGCatalogue::DeleteTile(const SGTileData::Ref& tile) {
    // A deleted tile's name would stay in the segments that hold it, and the game refuses
    // to load a segment naming a tile that does not exist.
    std::string users;
    for (const auto& segment : masterSegments) {
        const auto& views = segment->Tiles();
        for (size_t i = 0; i < views.size(); ++i) {
            // Compares the shared data and not the name. All uses are gathered before refusing,
            // with slots counted from 1: a tile first and third in "S" is listed as slot 1 and
            // slot 3.
            if (views[i]->data != tile) continue;
            if (!users.empty()) users += ", ";
            users += "segment " + Q(segment->Name()) + " slot " + std::to_string(i + 1);
        }
    }
    if (!users.empty()) {
        return Status::failure("Tile " + Q(tile->Name) + " is still used (" + users +
                               "): take it out of those segments before deleting it");
    }
    std::erase(masterTiles, tile);
    return engine::success();
}

// Matches by address without reading through the pointer, so null removes nothing. A match
// destroys the segment, and other raw pointers to it must not be used afterwards.
void SGCatalogue::DeleteSegment(const SGSegmentInstance* segment) {
    std::erase_if(masterSegments, [&](const std::unique_ptr<SGSegmentInstance>& s) { return s.get() == segment; });
}

// --- the test-play check ---

std::vector<std::string> SGCatalogue::CheckForTestPlay() const {
    // Gathers every problem instead of stopping at the first; an empty list means the level may be
    // played.
    std::vector<std::string> problems;
    if (masterSegments.empty()) problems.push_back("There is no segment to play");
    for (const auto& segment : masterSegments) {
        const auto& views = segment->Tiles();
        // The game leaves it out: the test play would not be the level as designed.
        if (views.empty()) problems.push_back("Segment " + Q(segment->Name()) + " has no tiles");
        for (size_t i = 0; i < views.size(); ++i) {
            const SGTileData::Ref& tile = views[i]->data;
            // Tests identity, not just the name: a view may hold a tile that has left the list
            // while another carries its name. Saved segments keep only names, so the game would
            // then use that other tile.
            if (GetTileByName(tile->Name) != tile) {
                problems.push_back("Segment " + Q(segment->Name()) + " slot " + std::to_string(i + 1) + ": tile " +
                                   Q(tile->Name) + " is not in the catalogue");
            }
        }
        // A maximum of 0 is no upper limit to the scheduler.
        if (segment->MaxSpawn() > 0.0f && segment->MinSpawn() > segment->MaxSpawn()) {
            // A minimum of 500 with a maximum of 300 is reported; 500 with a maximum of 0 is not.
            problems.push_back("Segment " + Q(segment->Name()) + ": Min Spawn " +
                               SGJSONParsing::FloatText(segment->MinSpawn()) + " is above Max Spawn " +
                               SGJSONParsing::FloatText(segment->MaxSpawn()));
        }
    }
    return problems;
}
