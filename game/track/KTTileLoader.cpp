#include "game/track/KTTileLoader.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonDocument.h"
#include "game/editor/SGMain.h"
#include "game/track/LevelDataParse.h"
#include "game/track/LevelDataSource.h"

KTTileLoader* KTTileLoader::m_Instance = nullptr;

namespace {

using engine::JsonValue;
using engine::Result;
using engine::Status;

template <typename T>
Result<T> Fail(std::string message) {
    return Result<T>::failure(std::move(message));
}

std::string Key(std::string_view key) { return LevelDataParse::Quote(key); }

// A value the document must give: absent or empty is an error.
Result<std::string_view> Required(const JsonValue& owner, std::string_view key, std::string_view what) {
    const std::string& text = owner[key].text();
    if (text.empty()) return Fail<std::string_view>(Key(key) + " is missing (" + std::string(what) + " is required)");
    return std::string_view(text);
}

Result<float> RequiredFloat(const JsonValue& owner, std::string_view key) {
    auto text = Required(owner, key, "a number");
    if (!text) return Fail<float>(text.error());
    auto value = LevelDataParse::Float(*text);
    if (!value) return Fail<float>(Key(key) + ": " + value.error());
    return *value;
}

template <typename E, typename Parse>
Result<E> RequiredEnum(const JsonValue& owner, std::string_view key, Parse parse) {
    auto text = Required(owner, key, "a name");
    if (!text) return Fail<E>(text.error());
    auto value = parse(*text);
    if (!value) return Fail<E>(Key(key) + ": " + value.error());
    return *value;
}

// Reads an array of "x,y,z" strings into `out`.
Status ReadVectors(const JsonValue& owner, std::string_view key, std::vector<glm::vec3>& out) {
    const JsonValue list = owner[key];
    if (!list.isNull() && !list.isArray()) return Status::failure(Key(key) + " is not an array");
    out.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i) {
        const JsonValue element = list[i];
        if (element.isArray() || element.isObject())
            return Status::failure(Key(key) + " element " + std::to_string(i) + " is not an \"x,y,z\" string");
        auto v = LevelDataParse::Vector(element.text());
        if (!v) return Status::failure(Key(key) + " element " + std::to_string(i) + ": " + v.error());
        out.push_back(*v);
    }
    return engine::success();
}

Result<glm::vec3> OptionalVector(const JsonValue& owner, std::string_view key) {
    const std::string& text = owner[key].text();
    if (text.empty()) return glm::vec3(0.0f);
    auto v = LevelDataParse::Vector(text);
    if (!v) return Fail<glm::vec3>(Key(key) + ": " + v.error());
    return *v;
}

Result<bool> OptionalStrictFlag(const JsonValue& owner, std::string_view key, bool absent) {
    const std::string& text = owner[key].text();
    if (text.empty()) return absent;
    auto v = LevelDataParse::StrictFlag(text);
    if (!v) return Fail<bool>(Key(key) + ": " + v.error());
    return *v;
}

Result<int> OptionalInt(const JsonValue& owner, std::string_view key, int absent) {
    const std::string& text = owner[key].text();
    if (text.empty()) return absent;
    auto v = LevelDataParse::Int(text);
    if (!v) return Fail<int>(Key(key) + ": " + v.error());
    return *v;
}

Status ReadCoinCurve(const JsonValue& json, KTCoinCurveDefinition& curve) {
    auto position = OptionalVector(json, "Position");
    if (!position) return Status::failure(position.error());
    curve.Position = *position;
    auto minCoins = OptionalInt(json, "MinCoins", 6);
    if (!minCoins) return Status::failure(minCoins.error());
    curve.MinCoins = *minCoins;
    auto maxCoins = OptionalInt(json, "MaxCoins", 10);
    if (!maxCoins) return Status::failure(maxCoins.error());
    curve.MaxCoins = *maxCoins;
    auto fromCenter = OptionalStrictFlag(json, "FromCenter", false);
    if (!fromCenter) return Status::failure(fromCenter.error());
    curve.FromCenter = *fromCenter;
    auto jumpType = RequiredEnum<CoinCurveJumpType>(json, "JumpType", KTTileLoader::GetJumpTypeFromName);
    if (!jumpType) return Status::failure(jumpType.error());
    curve.JumpType = *jumpType;
    return engine::success();
}

Status ReadPowerup(const JsonValue& json, KTPowerupDefinition& slot) {
    auto type = RequiredEnum<PowerUpType>(json, "type", KTTileLoader::GetPowerupTypeFromName);
    if (!type) return Status::failure(type.error());
    slot.Type = *type;
    const std::string& chance = json["chance"].text();
    if (!chance.empty()) {
        auto value = LevelDataParse::Float(chance);
        if (!value) return Status::failure(Key("chance") + ": " + value.error());
        slot.Chance = *value;
    }
    auto global = OptionalStrictFlag(json, "UseGlobalChance", true);
    if (!global) return Status::failure(global.error());
    slot.UseGlobalChance = *global;
    auto location = OptionalVector(json, "location");
    if (!location) return Status::failure(location.error());
    slot.Position = *location;
    return engine::success();
}

template <typename E, typename Parse>
Status OptionalEnum(const JsonValue& json, std::string_view key, Parse parse, E& out) {
    const std::string& text = json[key].text();
    if (text.empty()) return engine::success();  // keeps the definition's DEFAULT
    auto value = parse(text);
    if (!value) return Status::failure(Key(key) + ": " + value.error());
    out = *value;
    return engine::success();
}

const char* WrapModeName(WrapMode mode) {
    for (const auto& entry : kWrapModeNames) {
        if (entry.value == mode) return entry.name.data();
    }
    return "?";
}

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
    if (auto s = ReadVectors(json, "locationNodes", obstacle.PositionNodes); !s) return s;
    if (auto s = ReadVectors(json, "rotationNodes", obstacle.RotationNodes); !s) return s;

    auto activation = RequiredFloat(json, "activationDistance");
    if (!activation) return Status::failure(activation.error());
    obstacle.MovementActivationDistance = *activation;
    auto rotationActivation = RequiredFloat(json, "rotationActivationDistance");
    if (!rotationActivation) return Status::failure(rotationActivation.error());
    obstacle.RotationActivationDistance = *rotationActivation;
    auto wrap = KTTileLoader::GetWrapModeFromName(json["wrapMode"].text());
    if (!wrap) return Status::failure(Key("wrapMode") + ": " + wrap.error());
    obstacle.NodeWrapMode = *wrap;
    auto speed = RequiredFloat(json, "speed");
    if (!speed) return Status::failure(speed.error());
    obstacle.MovementSpeed = *speed;
    // Lenient on purpose: old editor builds wrote junk here and those files still play.
    const std::string& rotationSpeed = json["rotationSpeed"].text();
    if (rotationSpeed.empty()) {
        obstacle.RotationSpeed = 1.0f;
    } else {
        auto value = LevelDataParse::Float(rotationSpeed);
        obstacle.RotationSpeed = value ? *value : 0.0f;
    }
    if (auto s = ReadVectors(json, "CoinLocations", obstacle.CoinLocations); !s) return s;

    // An obstacle stands on its first node: without one it has nowhere to be.
    if (obstacle.PositionNodes.empty())
        return Status::failure(Key("locationNodes") + " is empty (an obstacle needs at least one position node)");
    // Faults the obstacle would raise in the middle of a run are caught here instead.
    const WrapMode mode = obstacle.NodeWrapMode;
    const bool canWalk = mode == WrapMode::Once || mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (obstacle.PositionNodes.size() >= 2 && obstacle.MovementActivationDistance > 0.0f && !canWalk)
        return Status::failure(Key("wrapMode") + ": " + WrapModeName(mode) +
                               " cannot move an obstacle along its position nodes (use Once, Loop or PingPong)");
    if (obstacle.RotationNodes.size() >= 2 && obstacle.RotationActivationDistance > 0.0f && mode != WrapMode::Once)
        return Status::failure(Key("wrapMode") + ": " + WrapModeName(mode) +
                               " cannot turn an obstacle through its rotation nodes (only Once can; or set "
                               "\"rotationActivationDistance\" to 0)");
    return engine::success();
}

template <typename Definition, typename Reader>
Status ReadObjects(const JsonValue& tile, std::string_view key, std::string_view what, std::vector<Definition>& out,
                   Reader read) {
    const JsonValue list = tile[key];
    if (!list.isNull() && !list.isArray()) return Status::failure(Key(key) + " is not an array");
    out.reserve(list.count());
    for (size_t i = 0; i < list.count(); ++i) {
        const JsonValue element = list[i];
        const std::string where = std::string(what) + " " + std::to_string(i);
        if (!element.isObject()) return Status::failure(Key(key) + ": " + where + " is not an object");
        Definition definition;
        if (auto s = read(element, definition); !s) return Status::failure(where + ": " + s.error());
        out.push_back(std::move(definition));
    }
    return engine::success();
}

Status ReadTile(const JsonValue& json, KTTile& tile) {
    auto type = RequiredEnum<enCellType>(json, "Type", KTTileLoader::GetTileTypeFromName);
    if (!type) return Status::failure(type.error());
    tile.Type = *type;
    if (auto s = ReadVectors(json, "CoinLocations", tile.CoinLocations); !s) return s;
    if (auto s = ReadObjects(json, "CoinCurveData", "coin arc", tile.CoinCurves, ReadCoinCurve); !s) return s;
    if (auto s = ReadObjects(json, "Powerups", "power-up", tile.Powerups, ReadPowerup); !s) return s;
    if (auto s = ReadObjects(json, "Obstacles", "obstacle", tile.Obstacles, ReadObstacle); !s) return s;
    return engine::success();
}

}  // namespace

engine::Status KTTileLoader::Load(std::string_view name) {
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
            LoadedEditorFile = true;
            return status;
        }
        LevelDataSource::ReportTestPlayFailure(status.error());
    }
    return LoadBuiltIn(name);
}

engine::Status KTTileLoader::LoadBuiltIn(std::string_view name) {
    auto builtIn = LevelDataSource::BuiltIn(name);
    if (!builtIn) {
        engine::Log::error("KTTileLoader: " + builtIn.error());
        return Status::failure(builtIn.error());
    }
    Status status = LoadDocument(builtIn->text, builtIn->origin);
    if (status) LoadedEditorFile = false;
    return status;
}

engine::Status KTTileLoader::LoadDocument(std::string_view text, std::string_view origin) {
    const std::string source(origin);
    auto fail = [&source](const std::string& message) {
        std::string full = source + ": " + message;
        engine::Log::error("KTTileLoader: " + full);
        return Status::failure(full);
    };
    auto document = engine::JsonDocument::parse(text);
    if (!document) return fail(document.error());

    const JsonValue tiles = document->root()["Tiles"];
    if (!tiles.isNull() && !tiles.isArray()) return fail("\"Tiles\" is not an array");
    TileDictionary fresh;
    fresh.reserve(tiles.count());
    std::unordered_map<std::string_view, size_t> firstIndex;
    for (size_t i = 0; i < tiles.count(); ++i) {
        const JsonValue json = tiles[i];
        auto tile = std::make_shared<KTTile>();
        tile->Name = json["Name"].text();
        const std::string where = "tile " + std::to_string(i) + " " + LevelDataParse::Quote(tile->Name);
        if (!json.isObject()) return fail("\"Tiles\": tile " + std::to_string(i) + " is not an object");
        if (auto s = ReadTile(json, *tile); !s) return fail(where + ": " + s.error());
        auto [it, added] = fresh.emplace(tile->Name, tile);
        if (!added)
            return fail(where + ": \"Name\": the name is already used by tile " + std::to_string(firstIndex[it->first]));
        firstIndex[it->first] = i;
    }
    dict = std::move(fresh);
    const std::string& version = document->root()["Version"].text();
    engine::Log::info("KTTileLoader: read " + source + " (version " + (version.empty() ? std::string("none") : version) +
                      ", " + std::to_string(dict.size()) + " tiles)");
    return engine::success();
}

const KTTileLoader::TileDictionary* KTTileLoader::tileList() { return m_Instance ? &m_Instance->dict : nullptr; }

engine::Result<glm::vec3> KTTileLoader::GetVectorFromString(std::string_view text) { return LevelDataParse::Vector(text); }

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
    if (text.empty()) return WrapMode::Once;
    return LevelDataParse::Enum<WrapMode>(text, kWrapModeNames, "wrap mode");
}

void KTTileLoader::awake() { m_Instance = this; }

void KTTileLoader::onDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void KTTileLoader::Reset() { m_Instance = nullptr; }
