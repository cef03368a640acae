#pragma once
// Reads the tiles document into the tile list, keyed by tile name. A scene component of
// the game scene; the run controller loads the tiles before the segments, which name them.
//
// A load builds a fresh list and replaces the old one only when the whole document read
// cleanly: a bad file never leaves half a catalogue, and loading twice never appends.
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Result.h"
#include "game/track/CoinCurveJumpType.h"
#include "game/track/HXObstacleDefinition.h"
#include "game/track/KTTile.h"
#include "game/track/PowerUpType.h"
#include "game/track/WrapMode.h"
#include "game/track/enCellType.h"

class KTTileLoader : public engine::ComponentT<KTTileLoader> {
public:
    using TileDictionary = std::unordered_map<std::string, KTTile::Ref>;

    static KTTileLoader* m_Instance;
    TileDictionary dict;
    // The last successful load came from the level editor's file, not the built-in one.
    bool LoadedEditorFile = false;
    // Where the current list came from, so a segment naming a missing tile can say where
    // it looked instead of leaving the segments file to take the blame.
    std::string LoadedFrom;

    // Loads through the scene's loader; without one there is nothing to load into.
    static engine::Status Load(std::string_view name);
    // The built-in document `name`, or in a test play the editor's file (falling back to
    // the built-in document, with the problem shown and logged, when that file is bad).
    engine::Status LoadNonStatic(std::string_view name);
    // The built-in document `name`, whatever the mode.
    engine::Status LoadBuiltIn(std::string_view name);
    // Parses one tiles document; `origin` names it in errors.
    engine::Status LoadDocument(std::string_view text, std::string_view origin);

    // The scene's tile list, or nullptr when there is no loader.
    static const TileDictionary* tileList();

    static engine::Result<glm::vec3> GetVectorFromString(std::string_view text);
    static engine::Result<enCellType> GetTileTypeFromName(std::string_view text);
    static engine::Result<CoinCurveJumpType> GetJumpTypeFromName(std::string_view text);
    static engine::Result<PowerUpType> GetPowerupTypeFromName(std::string_view text);
    static engine::Result<HXObstacleType> GetObstacleTypeFromName(std::string_view text);
    static engine::Result<HXObstacleDefinition::AnimationType> GetObstacleAnimationTypeFromName(std::string_view text);
    static engine::Result<HXObstacleDefinition::HitSound> GetObstacleHitSoundFromName(std::string_view text);
    static engine::Result<HXObstacleDefinition::IdleSound> GetObstacleIdleSoundFromName(std::string_view text);
    // The empty text gives Once.
    static engine::Result<WrapMode> GetWrapModeFromName(std::string_view text);

    static void Reset();

protected:
    void awake() override;
    void onDestroy() override;
};
