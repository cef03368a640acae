#pragma once
// The "CoinLocations" list of a tile or an obstacle: first the positions its coin sets
// lay out, then any positions no set accounts for. Earlier files (and the built-in
// level) hold coins with no coin set at all; reading keeps those so a save writes every
// coin back instead of dropping it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Result.h"
#include "engine/json/JsonValue.h"
#include "game/editor/SGCoinSetData.h"

class SGCoinLocations {
public:
    // The positions of `list` that follow the ones `sets` lay out under the current coin
    // settings. When the file's leading positions are not the sets' (it was written under
    // other coin settings) `mismatch` is set: the sets' own layout is what a save writes.
    static engine::Result<std::vector<glm::vec3>> ReadLoose(const engine::JsonValue& list,
                                                            const std::vector<SGCoinSetData::Ref>& sets, bool& mismatch);
    // The array text: every set's positions in order, then the loose ones.
    static std::string Write(const std::vector<SGCoinSetData::Ref>& sets, const std::vector<glm::vec3>& loose);
};
