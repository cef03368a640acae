/*
 * Turns a segments document into the lists the scheduler draws from. Load hands over to the
 * scene's component, LoadNonStatic picks the editor's text or the built-in one, and LoadDocument
 * parses it, with ReadSegment filling one record at a time and kRoutes deciding which lists the
 * record joins. The tiles must be loaded first, because ReadSegment swaps tile names for shared
 * pointers taken from KTTileLoader's dictionary. Results gather in local lists and are moved into
 * HXSegmentManager at the very end, so a refused document leaves the scheduler as it was.
 */
#include "game/track/KTSegmentLoader.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGMain.h"
#include "game/track/HXSegmentManager.h"
#include "game/track/KTTileLoader.h"
#include "game/track/LevelDataParse.h"
#include "game/track/LevelDataSource.h"

// Set in awake and cleared in onDestroy or Reset. LoadDocument is static and works without it, but
// it does need a tile loader.
KTSegmentLoader* KTSegmentLoader::instance = nullptr;

namespace {

using engine::JsonValue;
using engine::Status;
using Segment = HXSegmentManager::HXSegment;
using SegmentList = HXSegmentManager::SegmentList;

// The scheduler's lists, in the order they are declared there.
enum ListIndex : size_t { kCity, kPark, kBoost, kGlider, kGlider2, kFromPark, kFromCity, kMegaRamp, kTutorial, kListCount };

// Which lists a location puts a segment in, in that order; indexed by location.
struct Route {
    // Only the first count entries are used. Where count is 1 the second entry just repeats the
    // first as filler.
    ListIndex lists[2];
    int count;
};
// The row is picked by the numeric value of the location, so the rows must stay in the order of
// the enum. A segment routed to two lists is one shared record: a GliderOrBoost segment locked
// after being drawn as a boost is locked as a glider too, since CanUseSegment lives in the record.
constexpr Route kRoutes[] = {
    {{kCity, kPark}, 2},          // Anywhere
    {{kCity, kCity}, 1},          // City
    {{kPark, kPark}, 1},          // Park
    {{kGlider, kGlider}, 1},      // Glider
    {{kGlider2, kGlider2}, 1},    // Glider2
    {{kBoost, kBoost}, 1},        // Boost
    {{kBoost, kGlider}, 2},       // GliderOrBoost
    {{kFromCity, kFromCity}, 1},  // TransitionFromCity
    {{kFromPark, kFromPark}, 1},  // TransitionFromPark
    {{kFromCity, kFromPark}, 2},  // TransitionGeneric
    {{kMegaRamp, kMegaRamp}, 1},  // GliderStart
    {{kTutorial, kTutorial}, 1},  // Tutorial
};
// A location name added without a row here stops the build. Only the count is compared, so the
// order of the rows has to be kept by hand.
static_assert(std::size(kRoutes) == kSegmentSpawnLocNames.size());

// Reads a number that has to be present and within range. Every message after the text has been
// fetched starts with the key, so the caller only has to say which segment it was.
engine::Result<float> RequiredFloat(const JsonValue& owner, std::string_view key, LevelDataLimits::Range range) {
    using R = engine::Result<float>;
    auto text = LevelDataParse::Text(owner, key);
    if (!text) return R::failure(text.error());
    if (text->empty()) return R::failure(LevelDataParse::Quote(key) + " is missing (a number is required)");
    auto value = LevelDataParse::Float(*text);
    if (!value) return R::failure(LevelDataParse::Quote(key) + ": " + value.error());
    if (auto s = LevelDataParse::InRange(*value, range); !s) return R::failure(LevelDataParse::Quote(key) + ": " + s.error());
    return *value;
}

// Expects segment.Name to be set already, because room for that name is reserved in each tile. On
// failure the segment may be half filled; the caller drops it together with the whole load.
Status ReadSegment(const JsonValue& json, const KTTileLoader::TileDictionary& tiles, std::string_view tilesOrigin,
                   Segment& segment, SegmentSpawnLoc& location, bool& shouldTest) {
    const JsonValue names = json["Tiles"];
    if (!names.isNull() && !names.isArray()) return Status::failure("\"Tiles\" is not an array of tile names");
    if (names.count() == 0) return Status::failure("\"Tiles\" names no tiles (a segment needs at least one)");
    // The count is bounded before the reserve below, so an oversized list is refused before memory
    // is set aside for it.
    if (auto s = LevelDataParse::AtMost(names.count(), LevelDataLimits::TilesPerSegment, "tiles"); !s)
        return Status::failure("\"Tiles\": " + s.error());
    segment.Definitions.reserve(names.count());
    for (size_t i = 0; i < names.count(); ++i) {
        const JsonValue element = names[i];
        // Only arrays and objects are refused here. Any other value is looked up by its text and
        // fails below unless a tile bears that name.
        if (element.isArray() || element.isObject())
            return Status::failure("\"Tiles\" element " + std::to_string(i) + " is not a tile name");
        auto found = tiles.find(element.text());
        if (found == tiles.end())
            return Status::failure("\"Tiles\" element " + std::to_string(i) + ": no tile is named " +
                                   LevelDataParse::Quote(element.text()) + " in " + std::string(tilesOrigin));
        // Queueing the segment writes its name into the tile: room for it now, not in play.
        found->second->Segment.reserve(segment.Name.size());
        // The segment shares the tile rather than copying it. Naming a tile twice gives two
        // entries pointing to one object, and a later reload of the tiles leaves this segment
        // holding the old ones.
        segment.Definitions.push_back(found->second);
    }
    auto shouldTestText = LevelDataParse::Text(json, "ShouldTest");
    if (!shouldTestText) return Status::failure(shouldTestText.error());
    shouldTest = LevelDataParse::LenientFlag(*shouldTestText);
    // The two ends are checked one by one, not against each other. A reversed window such as 0.7
    // to 0.5 is left to AnyBucketDraws, which finds no speed in it.
    auto minSpawn = RequiredFloat(json, "MinSpawnDistance", LevelDataLimits::SpawnSpeed);
    if (!minSpawn) return Status::failure(minSpawn.error());
    segment.MinSpawnDistance = *minSpawn;
    auto maxSpawn = RequiredFloat(json, "MaxSpawnDistance", LevelDataLimits::SpawnSpeed);
    if (!maxSpawn) return Status::failure(maxSpawn.error());
    segment.MaxSpawnDistance = *maxSpawn;
    auto lockOut = RequiredFloat(json, "TimeUntilNextAllowed", LevelDataLimits::LockOutSeconds);
    if (!lockOut) return Status::failure(lockOut.error());
    segment.TimeUntilNextAllowed = *lockOut;
    auto locationText = LevelDataParse::Text(json, "location");
    if (!locationText) return Status::failure(locationText.error());
    auto loc = KTSegmentLoader::GetSpawnLocFromName(*locationText);
    if (!loc) return Status::failure("\"location\": " + loc.error());
    location = *loc;
    return engine::success();
}

// Whether any of the scheduler's bucket speeds falls in the segment's spawn window.
bool AnyBucketDraws(const Segment& segment) {
    // Both ends of the window count as inside, and a maximum of 0 means no upper end. A window of
    // 0.52 to 0.54 falls between the speeds 0.5 and 0.55 and gives false; 0.62 with a maximum of 0
    // is met by 0.65 and gives true.
    for (float speed : HXSegmentManager::spawnSpeeds) {
        if (segment.MinSpawnDistance <= speed && (segment.MaxSpawnDistance == 0.0f || segment.MaxSpawnDistance >= speed))
            return true;
    }
    return false;
}

}  // namespace

engine::Status KTSegmentLoader::Load(std::string_view _filename) {
    // A missing loader is logged as a warning but still returned as a failure, and the scheduler's
    // lists stay untouched.
    if (!instance) {
        engine::Log::warning("KTSegmentLoader: no segment loader in the scene; \"" + std::string(_filename) +
                             "\" not loaded");
        return Status::failure("KTSegmentLoader: no segment loader in the scene");
    }
    return instance->LoadNonStatic(_filename);
}

engine::Status KTSegmentLoader::LoadNonStatic(std::string_view _filename) {
    // Editor segments name editor tiles: they are only read when those tiles were.
    if (SGMain::isInTestingMode && KTTileLoader::m_Instance && KTTileLoader::m_Instance->LoadedEditorFile) {
        auto file = LevelDataSource::EditorFile(LevelDataSource::kEditorSegmentsFile);
        Status status = file ? LoadDocument(file->text, file->origin, true) : Status::failure(file.error());
        // Success ends here. So does a failure when falling back is switched off, and then the
        // caller gets the editor file's own error.
        if (status || !LevelDataSource::TestPlayFallsBack) return status;
        LevelDataSource::ReportTestPlayFailure(status.error());
        // The built-in segments name built-in tiles, so the editor's tiles must be replaced before
        // those segments are read. If that fails too, the segments are not attempted.
        if (Status tiles = KTTileLoader::m_Instance->LoadBuiltIn(LevelDataSource::kTilesResource); !tiles) return tiles;
    }
    // Reached in normal play, in a test play whose tiles did not come from the editor, and after a
    // fallback.
    auto builtIn = LevelDataSource::BuiltIn(_filename);
    if (!builtIn) {
        engine::Log::error("KTSegmentLoader: " + builtIn.error());
        return Status::failure(builtIn.error());
    }
    // In a test play the ShouldTest marks count in the built-in document as well.
    return LoadDocument(builtIn->text, builtIn->origin, SGMain::isInTestingMode);
}

engine::Status KTSegmentLoader::LoadDocument(std::string_view text, std::string_view origin, bool honourShouldTest) {
    const std::string source(origin);
    // Puts the origin in front, logs the message and returns it, so each refusal below is both
    // logged and handed to the caller in the same words.
    auto fail = [&source](const std::string& message) {
        std::string full = source + ": " + message;
        engine::Log::error("KTSegmentLoader: " + full);
        return Status::failure(full);
    };
    auto document = engine::JsonDocument::parse(text);
    if (!document) return fail(document.error());
    // A null list means there is no tile loader, so getting past this check also makes the use of
    // m_Instance below valid. A loader that has read nothing yet gives an empty dictionary, and
    // then the first tile name looked up fails.
    const KTTileLoader::TileDictionary* tiles = KTTileLoader::tileList();
    if (!tiles) return fail("no tile list is loaded (load the tiles first)");
    const std::string tilesOrigin = KTTileLoader::m_Instance->LoadedFrom.empty()
                                        ? std::string("the tile list")
                                        : KTTileLoader::m_Instance->LoadedFrom;

    // normal takes every segment that is kept; twins takes only the marked ones, when marks are
    // honoured. Which set is used can be decided only after the last segment has been read.
    std::array<SegmentList, kListCount> normal;
    std::array<SegmentList, kListCount> twins;
    const JsonValue root = document->root();
    if (!root.isObject()) return fail("the document is not an object holding a \"Segments\" list");
    const JsonValue segments = root["Segments"];
    if (segments.isNull()) return fail("the document has no \"Segments\" list");
    if (!segments.isArray()) return fail("\"Segments\" is not an array");
    if (segments.count() == 0) return fail("\"Segments\" holds no segments");
    // Held back until the document is accepted, so a refused document logs its error without a
    // trail of warnings.
    std::vector<std::string> warnings;
    size_t playable = 0;
    for (size_t i = 0; i < segments.count(); ++i) {
        const JsonValue json = segments[i];
        if (!json.isObject()) return fail("\"Segments\": segment " + std::to_string(i) + " is not an object");
        auto segment = std::make_shared<Segment>();
        auto name = LevelDataParse::Text(json, "Name");
        if (!name) return fail("segment " + std::to_string(i) + ": " + name.error());
        // Needed before ReadSegment runs. Segment names may repeat or be empty here, since nothing
        // in the loader looks a segment up by name.
        segment->Name = *name;
        const std::string where = "segment " + std::to_string(i) + " " + LevelDataParse::Quote(segment->Name);
        // A segment of no tiles would queue nothing: the track builder would ask again forever
        // while the rider stood still. It can never be played, so it is left out rather than
        // the whole level refused: the editor saves a new segment before it holds a tile.
        if (const JsonValue names = json["Tiles"]; (names.isNull() || names.isArray()) && names.count() == 0) {
            warnings.push_back(where + ": \"Tiles\" names no tiles, so the segment is left out");
            // The other fields are not read, so a bad location or a missing number in a segment
            // without tiles does not fail the load.
            continue;
        }
        ++playable;
        SegmentSpawnLoc location = SegmentSpawnLoc::Anywhere;
        bool shouldTest = false;
        if (auto s = ReadSegment(json, *tiles, tilesOrigin, *segment, location, shouldTest); !s)
            return fail(where + ": " + s.error());
        // Such a segment still joins its lists; the warning is the only consequence.
        if (!AnyBucketDraws(*segment))
            warnings.push_back(where + ": no spawn speed of the scheduler (0.45 to 0.8) lies between its \"MinSpawnDistance\" " +
                               json["MinSpawnDistance"].text() + " and \"MaxSpawnDistance\" " +
                               json["MaxSpawnDistance"].text() + ", so it is never chosen");
        // An absent location reads as Anywhere, so that segment joins both the city and the park
        // list.
        const Route& route = kRoutes[static_cast<size_t>(location)];
        for (int r = 0; r < route.count; ++r) {
            const ListIndex list = route.lists[r];
            // The tutorial has no test twin: a test play never runs it.
            if (honourShouldTest && shouldTest && list != kTutorial) twins[list].push_back(segment);
            // Marked segments go in here too, which keeps this set complete in case the marked
            // ones cannot be used on their own.
            normal[list].push_back(segment);
        }
    }
    if (playable == 0) return fail("no segment of \"Segments\" names a tile");
    for (const std::string& warning : warnings) engine::Log::warning("KTSegmentLoader: " + source + ": " + warning);

    // Marked segments play on their own only when one of them can be scheduled as ordinary
    // track; transitions or glider starts alone would leave the run with nothing to ride.
    const bool useTwins = !twins[kCity].empty() || !twins[kPark].empty() || !twins[kGlider].empty() ||
                          !twins[kGlider2].empty() || !twins[kBoost].empty();
    // With twins, a list that has no marked segment ends up empty. If a single City segment is
    // marked, CitySegments holds it and the other eight lists are empty, the tutorial included. If
    // only a TransitionFromCity segment is marked, the full normal set is used.
    std::array<SegmentList, kListCount>& chosen = useTwins ? twins : normal;
    HXSegmentManager::CitySegments = std::move(chosen[kCity]);
    HXSegmentManager::ParkSegments = std::move(chosen[kPark]);
    HXSegmentManager::BoostSegments = std::move(chosen[kBoost]);
    HXSegmentManager::GliderSegments = std::move(chosen[kGlider]);
    HXSegmentManager::GliderSegments2 = std::move(chosen[kGlider2]);
    HXSegmentManager::FromParkTransitionSegments = std::move(chosen[kFromPark]);
    HXSegmentManager::FromCityTransitionSegments = std::move(chosen[kFromCity]);
    HXSegmentManager::MegaRampSegments = std::move(chosen[kMegaRamp]);
    HXSegmentManager::TutorialSegments = std::move(chosen[kTutorial]);
    // The buckets were sorted from the lists just replaced. Clearing the flag marks them as out of
    // date; without it the scheduler would take them for current.
    HXSegmentManager::HasSortedLists = false;
    // Used for the log line only. The segment count logged with it is that of the document,
    // including segments that were left out.
    const std::string& version = root["Version"].text();
    engine::Log::info("KTSegmentLoader: read " + source + " (version " + (version.empty() ? std::string("none") : version) +
                      ", " + std::to_string(segments.count()) + " segments" + (useTwins ? ", only those marked ShouldTest" : "") + ")");
    return engine::success();
}

engine::Result<SegmentSpawnLoc> KTSegmentLoader::GetSpawnLocFromName(std::string_view text) {
    if (text.empty()) return SegmentSpawnLoc::Anywhere;
    return LevelDataParse::Enum<SegmentSpawnLoc>(text, kSegmentSpawnLocNames, "SegmentSpawnLoc");
}

void KTSegmentLoader::awake() { instance = this; }

void KTSegmentLoader::onDestroy() {
    // If another loader has woken up since, instance already points to that one and must not be
    // cleared by the old one going away.
    if (instance == this) instance = nullptr;
}

// Forgets the loader only; the lists already given to the scheduler stay.
void KTSegmentLoader::Reset() { instance = nullptr; }
