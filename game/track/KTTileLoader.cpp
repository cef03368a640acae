/*
 * Reads a tiles document into a dictionary of shared tile definitions keyed by name, which the
 * segment loader then uses to resolve tile names. LoadNonStatic chooses between the editor's file
 * and the built-in document, and LoadDocument walks the tiles, with ReadTile and the readers under
 * it filling one definition each. Every value passes through small helpers that check presence,
 * format and range and put the key in front of the error, while outer levels add the obstacle, the
 * tile and the document. One fault refuses the whole document, and the loader's dictionary is
 * replaced only at the end, so the earlier tiles then stay in use. LoadedEditorFile records which
 * source the dictionary came from and steers the segment loader.
 */
#include "game/track/KTTileLoader.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGMain.h"
#include "game/track/LevelDataParse.h"
#include "game/track/LevelDataSource.h"
#include "game/track/TrixelEnvironmentSet.h"

// Set in awake and cleared in onDestroy or Reset. The segment loader reads LoadedEditorFile and
// LoadedFrom through it.
KTTileLoader* KTTileLoader::m_Instance = nullptr;

namespace {

using engine::JsonValue;
using engine::Result;
using engine::Status;

// Lets a helper return a failure for one result type after a step that produced another, such as a
// text that failed where a number was wanted.
template <typename T>
Result<T> Fail(std::string message) {
    return Result<T>::failure(std::move(message));
}

// Writes a document key the way the error messages show it.
std::string Key(std::string_view key) { return LevelDataParse::Quote(key); }
using Limits = LevelDataLimits;

// Adds the key to an error from a parser or range check that knows the value but not where it
// stood.
template <typename T>
Result<T> InKey(std::string_view key, const std::string& error) {
    return Fail<T>(Key(key) + ": " + error);
}

// A value the document must give: absent or empty is an error.
Result<std::string_view> Required(const JsonValue& owner, std::string_view key, std::string_view what) {
    // The result is a view that does not own its characters. Callers here parse it at once instead
    // of keeping it.
    auto text = LevelDataParse::Text(owner, key);
    if (!text) return text;
    if (text->empty()) return Fail<std::string_view>(Key(key) + " is missing (" + std::string(what) + " is required)");
    return text;
}

// Parses first and checks the range second. It is separate from RequiredFloat so that ReadPowerup
// can apply the same checks to a chance that may be absent.
Result<float> CheckedFloat(std::string_view key, std::string_view text, Limits::Range range) {
    auto value = LevelDataParse::Float(text);
    if (!value) return InKey<float>(key, value.error());
    if (auto s = LevelDataParse::InRange(*value, range); !s) return InKey<float>(key, s.error());
    return *value;
}

Result<float> RequiredFloat(const JsonValue& owner, std::string_view key, Limits::Range range) {
    auto text = Required(owner, key, "a number");
    if (!text) return Fail<float>(text.error());
    return CheckedFloat(key, *text, range);
}

// parse is one of the public name converters further down, so a document and any other caller
// accept the same names. Empty text is refused before it reaches parse.
template <typename E, typename Parse>
Result<E> RequiredEnum(const JsonValue& owner, std::string_view key, Parse parse) {
    auto text = Required(owner, key, "a name");
    if (!text) return Fail<E>(text.error());
    auto value = parse(*text);
    if (!value) return InKey<E>(key, value.error());
    return *value;
}

// Reads an array of "x,y,z" strings into `out`, at most `limit` of them.
Status ReadVectors(const JsonValue& owner, std::string_view key, std::vector<glm::vec3>& out, Limits::Range range,
                   int limit) {
    // An absent list counts as an empty one and succeeds. Where at least one entry is needed, as
    // with an obstacle's position nodes, the caller has to check for that itself.
    const JsonValue list = owner[key];
    if (!list.isNull() && !list.isArray()) return Status::failure(Key(key) + " is not an array");
    // Counted before anything is made: a list of millions must not stall the load first.
    if (auto s = LevelDataParse::AtMost(list.count(), limit, "entries"); !s) return Status::failure(Key(key) + ": " + s.error());
    out.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i) {
        const JsonValue element = list[i];
        // Names the position in the list, counted from 0, because a long coin list is hard to
        // search by eye.
        if (element.isArray() || element.isObject())
            return Status::failure(Key(key) + " element " + std::to_string(i) + " is not an \"x,y,z\" string");
        auto v = LevelDataParse::VectorIn(element.text(), range);
        if (!v) return Status::failure(Key(key) + " element " + std::to_string(i) + ": " + v.error());
        out.push_back(*v);
    }
    return engine::success();
}

// Absent means no offset, (0, 0, 0). Text that is present but malformed or out of range is an
// error, not a silent zero.
Result<glm::vec3> OptionalVector(const JsonValue& owner, std::string_view key) {
    auto text = LevelDataParse::Text(owner, key);
    if (!text) return Fail<glm::vec3>(text.error());
    if (text->empty()) return glm::vec3(0.0f);
    auto v = LevelDataParse::VectorIn(*text, Limits::Position);
    if (!v) return InKey<glm::vec3>(key, v.error());
    return *v;
}

// The caller supplies the value for an absent key. Text that cannot be read as a flag is refused,
// unlike the segment loader's ShouldTest, which is read leniently.
Result<bool> OptionalStrictFlag(const JsonValue& owner, std::string_view key, bool absent) {
    auto text = LevelDataParse::Text(owner, key);
    if (!text) return Fail<bool>(text.error());
    if (text->empty()) return absent;
    auto v = LevelDataParse::StrictFlag(*text);
    if (!v) return InKey<bool>(key, v.error());
    return *v;
}

Result<int> OptionalCoinCount(const JsonValue& owner, std::string_view key, int absent) {
    auto text = LevelDataParse::Text(owner, key);
    if (!text) return Fail<int>(text.error());
    if (text->empty()) return absent;
    auto v = LevelDataParse::Int(*text);
    if (!v) return InKey<int>(key, v.error());
    // The conversion to float serves the shared range check only; the whole number itself is
    // returned. The same bounds, 0 to CoinsPerArc, apply to both ends of an arc's coin count.
    if (auto s = LevelDataParse::InRange(static_cast<float>(*v), {0.0f, static_cast<float>(Limits::CoinsPerArc)}); !s)
        return InKey<int>(key, s.error());
    return *v;
}

Status ReadCoinCurve(const JsonValue& json, KTCoinCurveDefinition& curve) {
    auto position = OptionalVector(json, "Position");
    if (!position) return Status::failure(position.error());
    curve.Position = *position;
    // The fallbacks 6 and 10 repeat the defaults in KTCoinCurveDefinition, so change them in both
    // places. An arc that gives only a MinCoins of 4 runs from 4 to 10 coins.
    auto minCoins = OptionalCoinCount(json, "MinCoins", 6);
    if (!minCoins) return Status::failure(minCoins.error());
    curve.MinCoins = *minCoins;
    auto maxCoins = OptionalCoinCount(json, "MaxCoins", 10);
    if (!maxCoins) return Status::failure(maxCoins.error());
    curve.MaxCoins = *maxCoins;
    auto fromCenter = OptionalStrictFlag(json, "FromCenter", false);
    if (!fromCenter) return Status::failure(fromCenter.error());
    curve.FromCenter = *fromCenter;
    // Must be given, even though the definition has a default jump type.
    auto jumpType = RequiredEnum<CoinCurveJumpType>(json, "JumpType", KTTileLoader::GetJumpTypeFromName);
    if (!jumpType) return Status::failure(jumpType.error());
    curve.JumpType = *jumpType;
    return engine::success();
}

Status ReadPowerup(const JsonValue& json, KTPowerupDefinition& slot) {
    auto type = RequiredEnum<PowerUpType>(json, "type", KTTileLoader::GetPowerupTypeFromName);
    if (!type) return Status::failure(type.error());
    slot.Type = *type;
    auto chance = LevelDataParse::Text(json, "chance");
    if (!chance) return Status::failure(chance.error());
    // An absent chance keeps the definition's 100. A given one is checked even when
    // UseGlobalChance leaves it unused.
    if (!chance->empty()) {
        auto value = CheckedFloat("chance", *chance, Limits::Chance);
        if (!value) return Status::failure(value.error());
        slot.Chance = *value;
    }
    // Absent means true, so a slot that gives a chance of 25 and no flag still rolls with the
    // run's own chance. The document has to set the flag to false for the 25 to count.
    auto global = OptionalStrictFlag(json, "UseGlobalChance", true);
    if (!global) return Status::failure(global.error());
    slot.UseGlobalChance = *global;
    auto location = OptionalVector(json, "location");
    if (!location) return Status::failure(location.error());
    slot.Position = *location;
    return engine::success();
}

// Writes to out only after the name has been recognised. An unknown name is an error; it does not
// fall back to the default.
template <typename E, typename Parse>
Status OptionalEnum(const JsonValue& json, std::string_view key, Parse parse, E& out) {
    auto text = LevelDataParse::Text(json, key);
    if (!text) return Status::failure(text.error());
    if (text->empty()) return engine::success();  // keeps the definition's DEFAULT
    auto value = parse(*text);
    if (!value) return Status::failure(Key(key) + ": " + value.error());
    out = *value;
    return engine::success();
}

// Looks a value up in the same tables the parsers use, to name it in messages. It returns the
// first match, or a question mark for a value that is not listed, so a message can be built either
// way.
template <typename E, typename Table>
std::string_view EnumName(const Table& names, E value) {
    for (const auto& entry : names) {
        if (entry.value == value) return entry.name;
    }
    return "?";
}

// Reads the fields one by one, then checks them against each other at the end, since those rules
// need the nodes, both activation distances and the wrap mode together. The first fault found is
// the one reported.
Status ReadObstacle(const JsonValue& json, HXObstacleDefinition& obstacle) {
    auto type = RequiredEnum<HXObstacleType>(json, "type", KTTileLoader::GetObstacleTypeFromName);
    if (!type) return Status::failure(type.error());
    obstacle.Type = *type;
    if (auto s = OptionalEnum(json, "animation", KTTileLoader::GetObstacleAnimationTypeFromName, obstacle.animationToPlay); !s)
        return s;
    if (auto s = OptionalEnum(json, "hitSound", KTTileLoader::GetObstacleHitSoundFromName, obstacle.hitSoundToPlay); !s)
        return s;
    if (auto s = OptionalEnum(json, "idleSound", KTTileLoader::GetObstacleIdleSoundFromName, obstacle.idleSoundToPlay); !s)
        return s;
    // Position and rotation nodes are separate lists and need not be equally long. Whether the
    // obstacle has any position node is checked further down.
    if (auto s = ReadVectors(json, "locationNodes", obstacle.PositionNodes, Limits::Position, Limits::NodesPerObstacle); !s)
        return s;
    if (auto s = ReadVectors(json, "rotationNodes", obstacle.RotationNodes, Limits::Rotation, Limits::NodesPerObstacle); !s)
        return s;

    // Both activation distances must be given, even for an obstacle that stands still. A value of
    // 0 has a meaning of its own: it lifts the matching wrap mode rule below.
    auto activation = RequiredFloat(json, "activationDistance", Limits::ActivationDistance);
    if (!activation) return Status::failure(activation.error());
    obstacle.MovementActivationDistance = *activation;
    auto rotationActivation = RequiredFloat(json, "rotationActivationDistance", Limits::ActivationDistance);
    if (!rotationActivation) return Status::failure(rotationActivation.error());
    obstacle.RotationActivationDistance = *rotationActivation;
    // Fetched without demanding a value, because GetWrapModeFromName turns an empty text into
    // Once.
    auto wrapText = LevelDataParse::Text(json, "wrapMode");
    if (!wrapText) return Status::failure(wrapText.error());
    auto wrap = KTTileLoader::GetWrapModeFromName(*wrapText);
    if (!wrap) return Status::failure(Key("wrapMode") + ": " + wrap.error());
    obstacle.NodeWrapMode = *wrap;
    auto speed = RequiredFloat(json, "speed", Limits::Speed);
    if (!speed) return Status::failure(speed.error());
    obstacle.MovementSpeed = *speed;
    // Lenient on purpose: old editor builds wrote junk here and those files still play.
    // A real number must still keep the bounds.
    auto rotationSpeed = LevelDataParse::Text(json, "rotationSpeed");
    // There are three outcomes besides an error: absent gives 1, a number within bounds is taken
    // as it is, and text that is not a number gives 0. A number outside the bounds fails the load.
    if (!rotationSpeed) return Status::failure(rotationSpeed.error());
    if (rotationSpeed->empty()) {
        obstacle.RotationSpeed = 1.0f;
    } else if (auto value = LevelDataParse::Float(*rotationSpeed)) {
        if (auto s = LevelDataParse::InRange(*value, Limits::RotationSpeed); !s)
            return Status::failure(Key("rotationSpeed") + ": " + s.error());
        obstacle.RotationSpeed = *value;
    } else {
        // This value must be set explicitly, so that junk text and an absent key end up with
        // different speeds.
        obstacle.RotationSpeed = 0.0f;
    }
    // Limits this obstacle's coins on their own; ReadTile later counts them together with those of
    // the tile.
    if (auto s = ReadVectors(json, "CoinLocations", obstacle.CoinLocations, Limits::Position, Limits::CoinsPerTile); !s)
        return s;

    // An obstacle stands on its first node: without one it has nowhere to be.
    if (obstacle.PositionNodes.empty())
        return Status::failure(Key("locationNodes") + " is empty (an obstacle needs at least one position node)");
    // Faults the obstacle would raise in the middle of a run are caught here instead.
    const WrapMode mode = obstacle.NodeWrapMode;
    // The modes accepted for moving along position nodes. The rule applies only from two nodes
    // upwards and with an activation distance above 0: with one node, or a distance of 0, any mode
    // passes.
    const bool canWalk = mode == WrapMode::Once || mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (obstacle.PositionNodes.size() >= 2 && obstacle.MovementActivationDistance > 0.0f && !canWalk)
        return Status::failure(Key("wrapMode") + ": " + std::string(EnumName(kWrapModeNames, mode)) +
                               " cannot move an obstacle along its position nodes (use Once, Loop or PingPong)");
    // Stricter than the rule for positions. An obstacle with two position nodes, two rotation
    // nodes and Loop passes the check above but is refused here if its rotation activation
    // distance is 5, and accepted if it is 0.
    if (obstacle.RotationNodes.size() >= 2 && obstacle.RotationActivationDistance > 0.0f && mode != WrapMode::Once)
        return Status::failure(Key("wrapMode") + ": " + std::string(EnumName(kWrapModeNames, mode)) +
                               " cannot turn an obstacle through its rotation nodes (only Once can; or set "
                               "\"rotationActivationDistance\" to 0)");
    return engine::success();
}

// Shared by coin arcs, power-ups and obstacles; read is the function that fills one Definition.
// The limit is checked before the reserve, so an oversized list is turned down early.
template <typename Definition, typename Reader>
Status ReadObjects(const JsonValue& tile, std::string_view key, std::string_view what, int limit,
                   std::vector<Definition>& out, Reader read) {
    const JsonValue list = tile[key];
    if (!list.isNull() && !list.isArray()) return Status::failure(Key(key) + " is not an array");
    if (auto s = LevelDataParse::AtMost(list.count(), limit, "entries"); !s) return Status::failure(Key(key) + ": " + s.error());
    out.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i) {
        const JsonValue element = list[i];
        const std::string where = std::string(what) + " " + std::to_string(i);
        if (!element.isObject()) return Status::failure(Key(key) + ": " + where + " is not an object");
        // Starts from the definition's own defaults, which is what lets the readers leave a field
        // alone when its key is absent.
        Definition definition;
        // Adds which entry failed. With the prefixes of the other levels, a message leads from the
        // document to the tile, then to the entry, then to the key.
        if (auto s = read(element, definition); !s) return Status::failure(where + ": " + s.error());
        out.push_back(std::move(definition));
    }
    return engine::success();
}

// Fills everything but the name, which LoadDocument has already set because it needs it for its
// messages.
Status ReadTile(const JsonValue& json, KTTile& tile) {
    auto type = RequiredEnum<enCellType>(json, "Type", KTTileLoader::GetTileTypeFromName);
    if (!type) return Status::failure(type.error());
    tile.Type = *type;
    if (auto s = ReadVectors(json, "CoinLocations", tile.CoinLocations, Limits::Position, Limits::CoinsPerTile); !s)
        return s;
    if (auto s = ReadObjects(json, "CoinCurveData", "coin arc", Limits::CoinArcsPerTile, tile.CoinCurves, ReadCoinCurve); !s)
        return s;
    if (auto s = ReadObjects(json, "Powerups", "power-up", Limits::PowerupsPerTile, tile.Powerups, ReadPowerup); !s)
        return s;
    if (auto s = ReadObjects(json, "Obstacles", "obstacle", Limits::ObstaclesPerTile, tile.Obstacles, ReadObstacle); !s)
        return s;
    // Each list has passed the limit alone, but their sum may not. If the limit were 100, a tile
    // with 60 coins and an obstacle with 60 would pass separately and fail here with 120. Coins
    // from arcs are not part of this sum.
    size_t coins = tile.CoinLocations.size();
    for (const HXObstacleDefinition& obstacle : tile.Obstacles) coins += obstacle.CoinLocations.size();
    if (auto s = LevelDataParse::AtMost(coins, Limits::CoinsPerTile, "coin spots on the tile and its obstacles"); !s)
        return s;
    return engine::success();
}

}  // namespace

engine::Status KTTileLoader::Load(std::string_view name) {
    // Without a loader there is no dictionary to fill. This is logged as a warning and returned as
    // a failure.
    if (!m_Instance) {
        engine::Log::warning("KTTileLoader: no tile loader in the scene; \"" + std::string(name) + "\" not loaded");
        return Status::failure("KTTileLoader: no tile loader in the scene");
    }
    return m_Instance->LoadNonStatic(name);
}

engine::Status KTTileLoader::LoadNonStatic(std::string_view name) {
    // The tiles open every load of the level data: a problem of an earlier one is history.
    LevelDataSource::TestPlayProblem.clear();
    if (SGMain::isInTestingMode) {
        auto file = LevelDataSource::EditorFile(LevelDataSource::kEditorTilesFile);
        Status status = file ? LoadDocument(file->text, file->origin) : Status::failure(file.error());
        if (status) {
            // Set only after the editor's document has been accepted. The segment loader relies on
            // it to read editor segments only against editor tiles.
            LoadedEditorFile = true;
            return status;
        }
        // With falling back switched off, the error goes to the caller, and the dictionary and the
        // flag still describe the last load that worked.
        if (!LevelDataSource::TestPlayFallsBack) return status;
        LevelDataSource::ReportTestPlayFailure(status.error());
    }
    return LoadBuiltIn(name);
}

// Also called by the segment loader, when the editor's segments turn out bad after the editor's
// tiles were accepted.
engine::Status KTTileLoader::LoadBuiltIn(std::string_view name) {
    auto builtIn = LevelDataSource::BuiltIn(name);
    if (!builtIn) {
        engine::Log::error("KTTileLoader: " + builtIn.error());
        return Status::failure(builtIn.error());
    }
    Status status = LoadDocument(builtIn->text, builtIn->origin);
    // Cleared only on success. After a failure the dictionary is still the earlier one, and the
    // flag has to go on describing that.
    if (status) LoadedEditorFile = false;
    return status;
}

engine::Status KTTileLoader::LoadDocument(std::string_view text, std::string_view origin) {
    const std::string source(origin);
    // Gives every refusal the origin as a prefix, logs it and returns the same text.
    auto fail = [&source](const std::string& message) {
        std::string full = source + ": " + message;
        engine::Log::error("KTTileLoader: " + full);
        return Status::failure(full);
    };
    auto document = engine::JsonDocument::parse(text);
    if (!document) return fail(document.error());

    const JsonValue root = document->root();
    if (!root.isObject()) return fail("the document is not an object holding a \"Tiles\" list");
    const JsonValue tiles = root["Tiles"];
    if (tiles.isNull()) return fail("the document has no \"Tiles\" list");
    if (!tiles.isArray()) return fail("\"Tiles\" is not an array");
    if (tiles.count() == 0) return fail("\"Tiles\" holds no tiles");
    // Collects the new tiles apart from dict, so that any return before the end leaves the current
    // tiles in place.
    TileDictionary fresh;
    fresh.reserve(tiles.count());
    // Remembers where each name was first used, for the duplicate message. Its keys are views of
    // the names stored in fresh, so it must not be read once fresh has been moved away.
    std::unordered_map<std::string_view, size_t> firstIndex;
    std::vector<std::string> warnings;
    for (size_t i = 0; i < tiles.count(); ++i) {
        const JsonValue json = tiles[i];
        if (!json.isObject()) return fail("\"Tiles\": tile " + std::to_string(i) + " is not an object");
        auto tile = std::make_shared<KTTile>();
        auto name = LevelDataParse::Text(json, "Name");
        if (!name) return fail("tile " + std::to_string(i) + ": " + name.error());
        // Set before ReadTile so that the prefix built next can name the tile in any error.
        tile->Name = *name;
        const std::string where = "tile " + std::to_string(i) + " " + LevelDataParse::Quote(tile->Name);
        if (auto s = ReadTile(json, *tile); !s) return fail(where + ": " + s.error());
        // A type without a road model is only worth a warning: the tile is still added and
        // segments can name it.
        if (!TrixelEnvironmentSet::New_York::HasRoadModel(tile->Type))
            warnings.push_back(where + ": type " + std::string(EnumName(kEnCellTypeNames, tile->Type)) +
                               " has no road model in the city set; the rider would meet no road there");
        // emplace leaves an existing entry alone, so on a duplicate it points to the earlier tile.
        // If tiles 0 and 2 share a name, the load fails at tile 2 and the message refers back to
        // tile 0.
        auto [it, added] = fresh.emplace(tile->Name, tile);
        if (!added)
            return fail(where + ": \"Name\": the name is already used by tile " + std::to_string(firstIndex[it->first]));
        firstIndex[it->first] = i;
    }
    // Reached only when every tile was accepted, so a refused document logs its error and none of
    // these.
    for (const std::string& warning : warnings) engine::Log::warning("KTTileLoader: " + source + ": " + warning);
    LoadedFrom = source;
    // Tiles of the old dictionary live on while a segment or a cell still holds a Ref to them.
    // Segments loaded earlier keep those old tiles, so the segments must be loaded again to pick
    // up the new ones.
    dict = std::move(fresh);
    const std::string& version = root["Version"].text();
    engine::Log::info("KTTileLoader: read " + source + " (version " + (version.empty() ? std::string("none") : version) +
                      ", " + std::to_string(dict.size()) + " tiles)");
    return engine::success();
}

// Null means there is no loader; a loader that has not read a document yet gives an empty
// dictionary. The pointer refers to the loader's own member, so it must not outlive the loader,
// and a reload changes what it shows.
const KTTileLoader::TileDictionary* KTTileLoader::tileList() { return m_Instance ? &m_Instance->dict : nullptr; }

// Checks the format without the position or rotation bounds that the document readers apply.
engine::Result<glm::vec3> KTTileLoader::GetVectorFromString(std::string_view text) { return LevelDataParse::Vector(text); }

// This converter and the ones below pair a name table with the label used in error messages. The
// readers above pass them along as their parse argument, so a new name belongs in the table, not
// here.
engine::Result<enCellType> KTTileLoader::GetTileTypeFromName(std::string_view text) {
    return LevelDataParse::Enum<enCellType>(text, kEnCellTypeNames, "enCellType");
}
engine::Result<CoinCurveJumpType> KTTileLoader::GetJumpTypeFromName(std::string_view text) {
    return LevelDataParse::Enum<CoinCurveJumpType>(text, kCoinCurveJumpTypeNames, "JumpType");
}
engine::Result<PowerUpType> KTTileLoader::GetPowerupTypeFromName(std::string_view text) {
    return LevelDataParse::Enum<PowerUpType>(text, kPowerUpTypeNames, "PowerUpType");
}
engine::Result<HXObstacleType> KTTileLoader::GetObstacleTypeFromName(std::string_view text) {
    return LevelDataParse::Enum<HXObstacleType>(text, kHXObstacleTypeNames, "HXObstacleType");
}
engine::Result<HXObstacleDefinition::AnimationType> KTTileLoader::GetObstacleAnimationTypeFromName(std::string_view text) {
    return LevelDataParse::Enum<HXObstacleDefinition::AnimationType>(text, kObstacleAnimationTypeNames, "AnimationType");
}
engine::Result<HXObstacleDefinition::HitSound> KTTileLoader::GetObstacleHitSoundFromName(std::string_view text) {
    return LevelDataParse::Enum<HXObstacleDefinition::HitSound>(text, kObstacleHitSoundNames, "HitSound");
}
engine::Result<HXObstacleDefinition::IdleSound> KTTileLoader::GetObstacleIdleSoundFromName(std::string_view text) {
    return LevelDataParse::Enum<HXObstacleDefinition::IdleSound>(text, kObstacleIdleSoundNames, "IdleSound");
}
engine::Result<WrapMode> KTTileLoader::GetWrapModeFromName(std::string_view text) {
    // Empty text is accepted here, unlike in the converters above, because an obstacle may leave
    // out its wrap mode.
    if (text.empty()) return WrapMode::Once;
    return LevelDataParse::Enum<WrapMode>(text, kWrapModeNames, "wrap mode");
}

// The loader that woke last is the one in use, with its own dictionary.
void KTTileLoader::awake() { m_Instance = this; }

void KTTileLoader::onDestroy() {
    // Leaves the pointer alone when a newer loader has already taken over.
    if (m_Instance == this) m_Instance = nullptr;
}

// Drops the pointer without touching the loader or its tiles. Until another loader wakes, Load
// fails and tileList returns null.
void KTTileLoader::Reset() { m_Instance = nullptr; }
